/*
 * Turns raw values from the kernel and udev into lengths, yes-or-no answers and names, without
 * opening a device or keeping state between calls. Input that is rejected comes back as zero, an
 * empty optional or an empty string, so callers test the result instead of catching an error. The
 * descriptor walk feeds the byte-reach test, and the sleep time computed last is meant as the
 * final part of the arrival key.
 */
#include "HidrawRules.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace HidrawRules {

size_t frameFeatureReport(const uint8_t* report, size_t size, uint8_t* frame)
{
    frame[0] = 0;  // report number
    // An empty report may come with a null pointer, which memcpy must not get even for zero bytes.
    if (size)
        std::memcpy(frame + 1, report, size);
    return size + 1;
}

size_t featureAnswerLength(int ioctlResult, size_t wanted)
{
    // Negative is a failed ioctl, and 1 is the report number alone; testing this first also keeps
    // the cast below from turning a negative into a huge size.
    if (ioctlResult <= 1)
        return 0;
    return std::min(static_cast<size_t>(ioctlResult) - 1, wanted);
}

std::optional<int> interfaceNumber(const char* attribute)
{
    if (!attribute || !*attribute)
        return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(attribute, &end, 16);
    // sysfs ends the value with a newline when read raw; udev strips it.
    while (end && (*end == '\n' || *end == ' '))
        ++end;
    if (end == attribute || *end != '\0' || value < 0 || value > 255)
        return std::nullopt;
    return static_cast<int>(value);
}

bool isRequestInterface(const char* attribute)
{
    // A missing number compares unequal to 0, so an unreadable attribute gives false.
    return interfaceNumber(attribute) == 0;
}

namespace {

// The global items of a descriptor that size a report.
struct Globals {
    uint32_t reportSize = 0;   // bits per field
    uint32_t reportCount = 0;  // fields
    uint32_t reportId = 0;
};

// Item data is little-endian: bytes 34 12 give 0x1234. An item without data gives 0.
uint32_t itemValue(const uint8_t* data, size_t size)
{
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value |= static_cast<uint32_t>(data[i]) << (8 * i);
    return value;
}

} // namespace

size_t longestInputReport(const uint8_t* descriptor, size_t size)
{
    constexpr uint8_t kLongItem = 0xFE;
    enum : uint8_t { kInput = 0x80, kReportSize = 0x74, kReportId = 0x84, kReportCount = 0x94, kPush = 0xA4, kPop = 0xB4 };
    Globals globals;
    std::vector<Globals> stack;
    // One report can be built from several Input items, so their bits add up under its number.
    std::map<uint32_t, uint64_t> inputBits;  // per report number
    bool numbered = false;
    size_t i = 0;
    while (i < size) {
        const uint8_t prefix = descriptor[i];
        if (prefix == kLongItem) {
            if (i + 1 >= size)
                return 0;
            // A long item has three header bytes (prefix, data size, tag) before its data.
            i += 3 + descriptor[i + 1];
            continue;
        }
        // The low two bits of the prefix code the data size, and code 3 means four bytes, not
        // three.
        static constexpr size_t kDataSize[] = {0, 1, 2, 4};
        const size_t n = kDataSize[prefix & 0x03];
        if (i + 1 + n > size)
            return 0;  // cut short: not a descriptor to trust
        const uint32_t value = itemValue(descriptor + i + 1, n);
        switch (prefix & 0xFC) {
        case kReportSize: globals.reportSize = value; break;
        case kReportCount: globals.reportCount = value; break;
        case kReportId:
            globals.reportId = value;
            numbered = true;
            break;
        case kPush: stack.push_back(globals); break;
        case kPop:
            if (!stack.empty()) {
                globals = stack.back();
                stack.pop_back();
            }
            break;
        case kInput:
            // Widened before multiplying, as two 32-bit values can overflow 32 bits. Size and
            // count stay in force for later items.
            inputBits[globals.reportId] += static_cast<uint64_t>(globals.reportSize) * globals.reportCount;
            break;
        default: break;
        }
        i += 1 + n;
    }
    uint64_t longest = 0;
    // Bits round up to whole bytes: 5 buttons, 3 padding bits and two 16-bit axes make 40 bits, so
    // 5 bytes, or 6 with a report number.
    for (const auto& [id, bits] : inputBits)
        longest = std::max(longest, (bits + 7) / 8 + (numbered ? 1 : 0));
    return static_cast<size_t>(longest);
}

bool reachesByte(const uint8_t* descriptor, size_t size, size_t lastByte)
{
    // Strictly greater because `lastByte` counts from 0: reaching byte 5 takes 6 bytes.
    return longestInputReport(descriptor, size) > lastByte;
}

std::string openFailureText(const std::string& node, int error)
{
    std::string text = "cannot open " + node + " for reading: " + std::strerror(error);
    if (error == EACCES || error == EPERM)
        text += " (udev gives the mouse to the user of the active local seat; for a session without one, an "
                "administrator can enable 71-morvik-plugdev.rules from the suite's examples folder, giving group "
                "plugdev access, and add the user to plugdev)";
    return text;
}

std::string stateFileBase(const char* runtimeDir, const std::string& syspath)
{
    if (!runtimeDir || runtimeDir[0] != '/' || syspath.empty())
        return {};
    std::string name = syspath;
    for (char& c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
        // Slashes are replaced too, so the whole path becomes one file name: "/sys/a:1" ends up as
        // "morvik-device_sys_a_1".
        if (!plain)
            c = '_';
    }
    return std::string(runtimeDir) + "/morvik-device" + name;
}

std::string arrivalKey(const ArrivalFacts& facts, int64_t slept)
{
    for (const std::string* fact : {&facts.syspath, &facts.usbNode, &facts.initialized, &facts.kernelBoot})
        if (fact->empty())
            return {};
    return facts.syspath + " " + facts.usbNode + " connected " + facts.initialized + " boot " + facts.kernelBoot
           + " slept " + std::to_string(slept);
}

int64_t sleptMs(int64_t boottimeNs, int64_t monotonicNs)
{
    constexpr int64_t kNsPerMs = 1000000;
    // To the nearest millisecond: the two clocks are read a moment apart.
    return (boottimeNs - monotonicNs + kNsPerMs / 2) / kNsPerMs;
}

} // namespace HidrawRules
