// Encodings of single record fields into bytes of the mouse's memory, and
// back. Pure functions: no device, no global state.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "MorvikConstants/MemoryMap.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace MorvikAction {

// DPI: hundreds of DPI (1..57) <-> firmware code (FWDpiLevel).
extern const std::array<uint8_t, 57> FWDpiLevel;
uint8_t getFWDpiValue(uint32_t value);     // outside 1..57: low 8 bits unchanged
uint32_t getDpiValueByFW(uint8_t code);    // code not in the table: 1

// Colour code <-> colour index; both identities on the stored code.
uint32_t getColorIndex(uint32_t code);
uint32_t getColorIndex2(uint32_t code);

// Macro play mode (KeyBit[0]) <-> firmware play-mode code.
uint8_t getMacroType(uint32_t playMode);   // 0->5, 1->12, 2->7, 3->0, other->0
uint32_t getMacroType2(uint8_t code);      // 5->0, 12->1, 7->2, 0->3, other->0

// Display class of a button from its table code: 6 -> 2, 15 -> 3, other -> 1.
uint32_t getBtnTypePro(uint32_t tableCode);

} // namespace MorvikAction

namespace Morvik::MemoryMap {

// Settings byte: bits 4-7 = 4 stages, bits 2-3 = 3 - poRate, bits 0-1 = stage.
uint8_t encodeSettingsByte(uint32_t poRate, uint32_t currSelectDPI);
struct Settings {
    uint32_t poRate;
    uint32_t currSelectDPI;
};
Settings decodeSettingsByte(uint8_t byte);

// Light byte of one zone.
uint8_t encodeLightByte(uint32_t isOn, uint32_t modeType, uint32_t colourIndex);
// Decodes the four zone bytes into the profile's light fields. An unlit zone
// keeps its colour; the light mode is the one left by the last lit zone.
void decodeLightBytes(const std::array<uint8_t, 4>& bytes, _Morvik_PROFILE& profile);

// Table code and four parameter bytes of one button, as the firmware stores them.
struct ButtonBytes {
    uint8_t tableCode;
    std::array<uint8_t, 4> params;
    friend bool operator==(const ButtonBytes&, const ButtonBytes&) = default;
};
ButtonBytes encodeButton(const _BTN_INFO& btn);
// Sets FuncTableId and KeyBit (and MacroID for a macro button) from the
// stored bytes; the remaining fields are worked out by the reader.
void decodeButtonBytes(const ButtonBytes& bytes, _BTN_INFO& btn);

// Macro header of a macro button whose macro is `length` bytes long.
std::array<uint8_t, 4> encodeMacroHeader(uint32_t length, const _BTN_INFO& btn);
struct MacroHeader {
    uint32_t length;
    uint32_t repeat;
    uint32_t playMode;
};
MacroHeader decodeMacroHeader(const std::array<uint8_t, 4>& bytes);

// Profile name area: length byte, then one 7-bit character in every other
// byte. At most 31 characters fit; longer names are cut.
struct NameByte {
    uint8_t offset;
    uint8_t value;
};
std::vector<NameByte> encodeProfileName(const std::string& name);
// `byteAt(offset)` returns the byte at that offset of the area.
template <typename ByteAt>
std::string decodeProfileName(ByteAt&& byteAt)
{
    const int n = byteAt(0);
    std::string name;
    for (int i = 0; i < n && 2 * i + 1 < kProfileName.itemSize; ++i)
        name.push_back(static_cast<char>(byteAt(2 * i + 1) & 0x7F));
    return name;
}

} // namespace Morvik::MemoryMap
