// The hidraw path's rules that need no device.
#include "HidrawRules.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

TEST(HidrawRules, FeatureReportsTravelBehindReportNumberZero)
{
    const uint8_t report[] = {0xde, 0x41, 0x5a};
    // Filled with 0xff so that the leading 0x00 is seen to be written, and one byte longer than
    // the report: 3 bytes give a frame of 4.
    uint8_t frame[4] = {0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(HidrawRules::frameFeatureReport(report, sizeof report, frame), 4u);
    EXPECT_EQ(std::vector<uint8_t>(frame, frame + 4), (std::vector<uint8_t>{0x00, 0xde, 0x41, 0x5a}));

    struct Case {
        int ioctlResult;
        size_t wanted;
        size_t data;
    };
    // The report number takes one byte of the result, and the rest is capped at wanted: 5 gives 4,
    // and 65 gives 64, cut to 8. Results of -1 and 0 must give 0 rather than wrap around in the
    // unsigned length.
    const Case cases[] = {
        {-1, 8, 0},  // failed
        {0, 8, 0},
        {1, 8, 0},   // the report number alone
        {9, 8, 8},   // number and eight bytes
        {5, 8, 4},   // a short answer
        {65, 8, 8},  // more than asked for: cut
    };
    for (const Case& c : cases)
        EXPECT_EQ(HidrawRules::featureAnswerLength(c.ioctlResult, c.wanted), c.data) << c.ioctlResult;
}

TEST(HidrawRules, OnlyInterfaceZeroCarriesTheRequests)
{
    struct Case {
        const char* attribute;
        std::optional<int> number;
    };
    // Digits are read as hexadecimal (0a is 10), a trailing newline is accepted, and other
    // leftover text refuses the whole value, so 1z is not read as 1.
    const Case cases[] = {
        {"00", 0}, {"0", 0}, {"01", 1}, {"0a", 10}, {"00\n", 0},
        {nullptr, std::nullopt}, {"", std::nullopt}, {"x", std::nullopt}, {"1z", std::nullopt},
    };
    for (const Case& c : cases) {
        const char* shown = c.attribute ? c.attribute : "(none)";
        EXPECT_EQ(HidrawRules::interfaceNumber(c.attribute), c.number) << shown;
        // An empty optional does not equal 0, so a missing or unreadable attribute is not taken
        // for interface zero.
        EXPECT_EQ(HidrawRules::isRequestInterface(c.attribute), c.number == 0) << shown;
    }
}

TEST(HidrawRules, TheLongestInputReportOfADescriptor)
{
    using Bytes = std::vector<uint8_t>;
    // Three buttons, five bits of padding, X, Y and wheel: 4 bytes.
    const Bytes bootMouse = {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00, 0x05, 0x09, 0x19, 0x01,
                             0x29, 0x03, 0x15, 0x00, 0x25, 0x01, 0x95, 0x03, 0x75, 0x01, 0x81, 0x02, 0x95, 0x01,
                             0x75, 0x05, 0x81, 0x01, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x09, 0x38, 0x15, 0x81,
                             0x25, 0x7F, 0x75, 0x08, 0x95, 0x03, 0x81, 0x06, 0xC0, 0xC0};
    Bytes numberedMouse = bootMouse;
    // Offset 6 is the item boundary just after the first collection opens; the number adds one
    // byte to the report, so 4 becomes 5.
    numberedMouse.insert(numberedMouse.begin() + 6, {0x85, 0x01});
    struct Case {
        const char* what;
        Bytes descriptor;
        size_t longest;
        bool reachesStatusBytes;  // byte 14
    };
    // Lengths add up over a report's input items, and a report number costs one byte: the two
    // numbered reports are 1 + 4 and 1 + 15, so 16. Push saves count 16, the next input uses count
    // 1, and pop brings 16 back: 1 + 16 = 17. A descriptor that ends inside an item gives 0,
    // though a complete 16-byte input precedes the cut.
    const Case cases[] = {
        {"boot mouse", bootMouse, 4, false},
        {"boot mouse with a report number", numberedMouse, 5, false},
        {"vendor page, 16 bytes",
         {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, 0x10, 0x09, 0x01,
          0x81, 0x02, 0xC0},
         16, true},
        {"two numbered reports, the longest counts",
         {0x85, 0x01, 0x75, 0x08, 0x95, 0x04, 0x81, 0x02, 0x85, 0x02, 0x95, 0x0F, 0x81, 0x02}, 16, true},
        {"exactly to byte 14", {0x75, 0x08, 0x95, 0x0F, 0x81, 0x02}, 15, true},
        {"one byte short of it", {0x75, 0x08, 0x95, 0x0E, 0x81, 0x02}, 14, false},
        {"feature and output reports only", {0x75, 0x08, 0x95, 0x08, 0xB1, 0x02, 0x91, 0x02}, 0, false},
        {"push and pop keep the sizes", {0x75, 0x08, 0x95, 0x10, 0xA4, 0x95, 0x01, 0x81, 0x02, 0xB4, 0x81, 0x02}, 17, true},
        {"long items are passed over", {0xFE, 0x02, 0x00, 0xAA, 0xBB, 0x75, 0x08, 0x95, 0x02, 0x81, 0x02}, 2, false},
        {"cut short", {0x75, 0x08, 0x95, 0x10, 0x81, 0x02, 0x75}, 0, false},
        {"empty", {}, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HidrawRules::longestInputReport(c.descriptor.data(), c.descriptor.size()), c.longest) << c.what;
        // Bytes count from 0, so byte 14 needs a report of at least 15 bytes.
        EXPECT_EQ(HidrawRules::reachesByte(c.descriptor.data(), c.descriptor.size(), 14), c.reachesStatusBytes)
            << c.what;
    }
}

// A node refused for lack of access names the way to access from a session
// without a seat; other failures are told as they are.
TEST(HidrawRules, ARefusedNodeSaysHowToGetAccess)
{
    struct Case {
        int error;
        bool hint;
    };
    const Case cases[] = {{EACCES, true}, {EPERM, true}, {ENOENT, false}, {ENODEV, false}};
    for (const Case& c : cases) {
        const std::string text = HidrawRules::openFailureText("/dev/hidraw3", c.error);
        EXPECT_TRUE(text.starts_with("cannot open /dev/hidraw3 for reading: " + std::string(std::strerror(c.error))))
            << text;
        EXPECT_EQ(text.find("71-morvik-plugdev.rules") != std::string::npos, c.hint) << text;
        EXPECT_EQ(text.find("group plugdev") != std::string::npos, c.hint) << text;
    }
}

} // namespace

// What the suite keeps about a mouse on hidraw lives in the user's runtime
// folder under a name made from the device's place on the bus.
TEST(HidrawRules, StateIsKeptPerDeviceAndArrival)
{
    const std::string usb = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2";
    struct Case {
        const char* runtimeDir;
        std::string syspath;
        std::string file;
    };
    const Case cases[] = {
        {"/run/user/1000", usb, "/run/user/1000/morvik-device_sys_devices_pci0000_00_0000_00_14.0_usb1_1-2"},
        {"/run/user/1000", "/sys/../../etc/x y", "/run/user/1000/morvik-device_sys_.._.._etc_x_y"},
        {nullptr, usb, ""},          // no runtime folder: nowhere private
        {"", usb, ""},
        {"relative", usb, ""},
        {"/run/user/1000", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HidrawRules::stateFileBase(c.runtimeDir, c.syspath), c.file) << c.syspath;

}

// An arrival is named by everything the kernel changes at each connect and
// by the machine's sleep: the same device number on the same port is
// another arrival when it was connected at another time, in another run of
// the kernel, or the machine slept in between (a mouse unplugged during a
// suspend can come back as the same device). Without every fact no arrival
// is named.
TEST(HidrawRules, AnArrivalIsNamedByWhatEachConnectAndEachSleepChanges)
{
    const HidrawRules::ArrivalFacts first{"/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2", "/dev/bus/usb/001/004",
                                          "5123456789", "d4a061f1-b93a-4ab5-b601-c6e89a174c29"};
    constexpr int64_t kSlept = 73000;
    const std::string key = HidrawRules::arrivalKey(first, kSlept);
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(key, HidrawRules::arrivalKey(first, kSlept)) << "one arrival, one name";
    struct Case {
        const char* what;
        std::function<void(HidrawRules::ArrivalFacts&)> change;
        int64_t slept;
        bool named;  // false: no name at all
    };
    const Case cases[] = {
        {"another device number", [](auto& f) { f.usbNode = "/dev/bus/usb/001/005"; }, kSlept, true},
        {"another port", [](auto& f) { f.syspath += ".1"; }, kSlept, true},
        {"the same number again, connected later", [](auto& f) { f.initialized = "9123456789"; }, kSlept, true},
        {"the same connect time in another run of the kernel",
         [](auto& f) { f.kernelBoot = "0b6f7c2e-1111-4ab5-b601-c6e89a174c29"; }, kSlept, true},
        {"the same device after a suspend", [](auto&) {}, kSlept + 4200, true},
        {"no device node", [](auto& f) { f.usbNode.clear(); }, kSlept, false},
        {"no connect time (no udev database)", [](auto& f) { f.initialized.clear(); }, kSlept, false},
        {"no kernel boot id", [](auto& f) { f.kernelBoot.clear(); }, kSlept, false},
        {"no place on the bus", [](auto& f) { f.syspath.clear(); }, kSlept, false},
    };
    for (const Case& c : cases) {
        HidrawRules::ArrivalFacts facts = first;
        c.change(facts);
        const std::string other = HidrawRules::arrivalKey(facts, c.slept);
        if (c.named) {
            EXPECT_NE(other, key) << c.what;
        }
        EXPECT_EQ(other.empty(), !c.named) << c.what << ": " << other;
    }
}

// The sleep since boot is the gap between the two clocks, in milliseconds;
// reading them a moment apart does not move it.
TEST(HidrawRules, TheSleepSinceBootIsTheGapBetweenTheClocks)
{
    struct Case {
        int64_t boottimeNs;
        int64_t monotonicNs;
        int64_t sleptMs;
    };
    const Case cases[] = {
        {5'000'000'000, 5'000'000'000, 0},              // never slept
        {5'000'000'000, 4'999'999'800, 0},              // read 200 ns apart
        {9'200'000'000, 5'000'000'000, 4200},           // slept 4.2 s
        {9'200'000'100, 5'000'000'000, 4200},
        {9'199'999'900, 5'000'000'000, 4200},
        {86'400'000'000'000 + 7, 7, 86'400'000},        // a day asleep
    };
    for (const Case& c : cases)
        EXPECT_EQ(HidrawRules::sleptMs(c.boottimeNs, c.monotonicNs), c.sleptMs) << c.boottimeNs << " " << c.monotonicNs;
}
