/*
 * Looks up the descriptors that are not served whole: each interface's HID part, as views into the
 * constant tables, and the strings, built on request from a small table.
 */
#include "UsbDescriptors.h"

#include <string_view>

namespace MorvikSim::Usb {

namespace {

constexpr std::string_view kManufacturer = "Morvik";
// Every virtual mouse is the same one, as one mouse moved between ports.
constexpr std::string_view kSerialNumber = "MVKSIM000001";

struct StringEntry {
    uint8_t index;
    std::string_view text;
};
constexpr StringEntry kStrings[] = {
    {kManufacturerString, kManufacturer},
    {kProductString, kProductName},
    {kSerialString, kSerialNumber},
};

} // namespace

std::optional<HidInterface> hidInterface(uint16_t number)
{
    const std::span<const uint8_t> configuration(kConfigurationDescriptorBytes);
    switch (number) {
    // The mouse's HID descriptor is the 9 bytes at offset 18, the keyboard's those at 43.
    case kMouseInterface: return HidInterface{configuration.subspan(kMouseHidDescriptorAt, 9), kMouseReportDescriptor};
    case kKeyboardInterface:
        return HidInterface{configuration.subspan(kKeyboardHidDescriptorAt, 9), kKeyboardReportDescriptor};
    default: return std::nullopt;
    }
}

std::vector<uint8_t> stringDescriptor(uint8_t index)
{
    // Four bytes: length, type, then the language ID low byte first, 09 04.
    if (index == 0)
        return {4, kStringDescriptor, lowByte(kLanguageEnglishUs), highByte(kLanguageEnglishUs)};
    for (const StringEntry& entry : kStrings) {
        if (entry.index != index)
            continue;
        // UTF-16LE; the texts are ASCII.
        std::vector<uint8_t> out{static_cast<uint8_t>(2 + 2 * entry.text.size()), kStringDescriptor};
        // Two bytes a character: "Morvik" gives 2 + 2 * 6 = 14. The length is one byte, so a text
        // can have at most 126 characters.
        for (char c : entry.text) {
            out.push_back(static_cast<uint8_t>(c));
            out.push_back(0);
        }
        return out;
    }
    return {};
}

} // namespace MorvikSim::Usb
