// The firmware's answers to feature reports and to presses of its own
// buttons, byte for byte, on an in-memory image.
#include "Firmware.h"

#include <gtest/gtest.h>

#include <vector>

using namespace MorvikSim;

namespace {

// Addresses of the mouse's memory as the device documents them, written out
// here so that a wrong entry in the shared memory map cannot hide.
constexpr uint16_t kActiveProfile = 140;
// Profiles lie 64 bytes apart from address 256, so slot 2 has its settings at 256 + 128 = 384.
constexpr uint16_t settingsByte(int slot) { return static_cast<uint16_t>(256 + 64 * slot); }
// The four X codes follow the settings byte: slot 1, stage 3 is 256 + 64 + 1 + 3 = 324, or 0x144.
constexpr uint16_t dpiX(int slot, int stage) { return static_cast<uint16_t>(256 + 64 * slot + 1 + stage); }
// The four Y codes follow the X codes: slot 1, stage 3 is 328, or 0x148.
constexpr uint16_t dpiY(int slot, int stage) { return static_cast<uint16_t>(256 + 64 * slot + 5 + stage); }

// Tests drive the firmware through feature reports and button presses, and set or check the memory
// image directly, so each effect is seen without relying on the firmware's own read command.
class FirmwareTest : public ::testing::Test {
protected:
    // Bytes left out of the list are sent as zero. The list must not be longer than a report, as
    // the copy does not check.
    void send(std::initializer_list<uint8_t> bytes)
    {
        FeatureReport report{};
        std::copy(bytes.begin(), bytes.end(), report.begin());
        firmware.setReport(report);
    }
    // Comparing two whole copies shows a change at any address, not only at those a test thinks
    // of.
    std::vector<uint8_t> snapshot() const
    {
        std::vector<uint8_t> bytes(MemoryImage::kSize);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = memory.at(static_cast<uint16_t>(i));
        return bytes;
    }
    // Builds the full expected report with zero in every byte not named, so a comparison also
    // catches a byte set by mistake.
    static InputReport reportWith(std::initializer_list<std::pair<size_t, uint8_t>> bytes)
    {
        InputReport report{};
        for (const auto& [index, value] : bytes)
            report[index] = value;
        return report;
    }

    // Declared before the firmware, which is constructed on it.
    MemoryImage memory;
    Firmware firmware{memory};
};

} // namespace

TEST_F(FirmwareTest, WriteStoresTheValueAtHighByteThreeLowByteOne)
{
    // The low address byte 0x41 is in byte 1 and the high byte 0x3B in byte 3, with the value
    // between them, which gives address 0x3B41.
    send({0xDE, 0x41, 0x5A, 0x3B});
    EXPECT_EQ(memory.at(0x3B41), 0x5A);
    // This is where the value would land with the two address bytes swapped.
    EXPECT_EQ(memory.at(0x413B), 0x00);
    // The highest address, with bytes 4 to 7 filled to show that they take no part in a write.
    send({0xDE, 0xFF, 0x07, 0xFF, 0x99, 0x99, 0x99, 0x99});
    EXPECT_EQ(memory.at(0xFFFF), 0x07);
}

TEST_F(FirmwareTest, ReadAnswersWithTheRequestAndTheValueInByteOne)
{
    EXPECT_EQ(firmware.getReport(), FeatureReport{}) << "no answer before the first read";
    memory.set(0x010E, 0x46);
    send({0xDF, 0x0E, 0x00, 0x01, 0xAA, 0xBB, 0xCC, 0xDD});
    // The value 0x46 replaces the low address byte 0x0E. The other seven bytes come back as sent,
    // even those the read does not use.
    EXPECT_EQ(firmware.getReport(), (FeatureReport{0xDF, 0x46, 0x00, 0x01, 0xAA, 0xBB, 0xCC, 0xDD}));
}

TEST_F(FirmwareTest, AnswerStaysUntilTheNextRead)
{
    memory.set(0x0020, 7);
    send({0xDF, 0x20, 0x00, 0x00});
    send({0xDE, 0x20, 0x09, 0x00}); // a write is not a read
    send({0xC4, 0x00});
    // Memory already holds 9, but the answer was fixed when the read arrived. Only the second read
    // below picks up the new value.
    EXPECT_EQ(firmware.getReport()[1], 7);
    EXPECT_EQ(firmware.getReport()[1], 7) << "a second GET repeats the answer";
    send({0xDF, 0x20, 0x00, 0x00});
    EXPECT_EQ(firmware.getReport()[1], 9);
}

TEST_F(FirmwareTest, SwitchProfileWritesTheTaggedSlot)
{
    for (uint8_t slot = 0; slot < 5; ++slot) {
        send({0xC4, 0x07, slot});
        // The slot is stored with 0x50 added, so slot 3 becomes 0x53.
        EXPECT_EQ(memory.at(kActiveProfile), 0x50 + slot);
    }
    send({0xC4, 0x07, 0x05});
    EXPECT_EQ(memory.at(kActiveProfile), 0x54) << "slot 5 does not exist";
    EXPECT_EQ(firmware.counters().profileSwitches, 5u);
    EXPECT_EQ(firmware.counters().ignored, 1u);
}

TEST_F(FirmwareTest, TakeOverResetAndUnknownCommandsChangeNoMemory)
{
    // Gives the profile area a different value at each address, so that even a stray copy within
    // it would show in the comparison.
    for (int i = 0; i < 256; ++i)
        memory.set(static_cast<uint16_t>(256 + i), static_cast<uint8_t>(i));
    memory.set(kActiveProfile, 0x52);
    const std::vector<uint8_t> before = snapshot();

    send({0xC4, 0x00});
    send({0xC4, 0x01});
    send({0xC4, 0x01});
    send({0xC4, 0x09, 0x01});
    send({0x12, 0x40, 0x55, 0x01});
    send({0x00});

    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(firmware.getReport(), FeatureReport{});
    EXPECT_EQ(firmware.counters().takeOvers, 1u);
    EXPECT_EQ(firmware.counters().resets, 2u);
    // Ignored are the unknown 0xC4 subcommand 0x09 and the unknown commands 0x12 and 0x00.
    EXPECT_EQ(firmware.counters().ignored, 3u);
}

TEST_F(FirmwareTest, ProfileButtonStepsThroughFiveSlots)
{
    struct Case {
        uint8_t before, after, byte9;
    };
    // The next slot is bits 0-2 plus one, or 0 when that passes 4. Byte 9 reports it as 0x80 + 16
    // * slot: from 0x53 the mouse goes to slot 4, stores 0x54 and reports 0xC0.
    const Case cases[] = {
        {0x50, 0x51, 0x90},
        {0x53, 0x54, 0xC0},
        {0x54, 0x50, 0x80}, // wraps after slot 4
        {0x00, 0x51, 0x90}, // untagged byte: slot from bits 0-2
        {0x57, 0x50, 0x80}, // bits 0-2 beyond the last slot
    };
    for (const Case& c : cases) {
        memory.set(kActiveProfile, c.before);
        const auto report = firmware.press({Button::Profile});
        ASSERT_TRUE(report);
        EXPECT_EQ(*report, reportWith({{9, c.byte9}})) << "from " << int(c.before);
        EXPECT_EQ(memory.at(kActiveProfile), c.after) << "from " << int(c.before);
    }
}

TEST_F(FirmwareTest, DpiButtonsMoveTheStageOfTheActiveSlot)
{
    // Every stage of every slot has its own codes, so a wrong slot or stage shows.
    for (int slot = 0; slot < 5; ++slot)
        for (int stage = 0; stage < 4; ++stage) {
            // Slot 2, stage 3 gets X code 0x24 and Y code 0xA4. X codes end at 0x44 and Y codes
            // start at 0x81, so the two axes cannot be mixed up unnoticed.
            memory.set(dpiX(slot, stage), static_cast<uint8_t>(0x10 * slot + stage + 1));
            memory.set(dpiY(slot, stage), static_cast<uint8_t>(0x10 * slot + stage + 0x81));
        }
    struct Case {
        uint8_t active;
        uint8_t settings;
        Button button;
        int slot;           // whose settings byte must change
        uint8_t after;
        uint8_t stage;
    };
    // Bits 0-1 of the settings byte are the stage and bits 2-3 the rate. 0x46 is stage 2 with rate
    // field 1, so one step up gives 0x47 and one step down 0x45.
    const Case cases[] = {
        {0x52, 0x46, Button::DpiUp, 2, 0x47, 3},
        {0x52, 0x47, Button::DpiUp, 2, 0x47, 3},   // top stage stays
        {0x52, 0x46, Button::DpiDown, 2, 0x45, 1},
        {0x52, 0x4C, Button::DpiDown, 2, 0x4C, 0}, // bottom stage stays, rate bits kept
        {0x54, 0xF5, Button::DpiUp, 4, 0xF6, 2},   // bits 4-7 kept as they are
        {0x50, 0x00, Button::DpiUp, 0, 0x01, 1},   // a blank image gains no bits but the stage
        {0x57, 0x41, Button::DpiDown, 0, 0x40, 0}, // no slot 7: the first profile
    };
    for (const Case& c : cases) {
        memory.set(kActiveProfile, c.active);
        // All slots start with the same byte, so only the expected slot may differ afterwards.
        for (int slot = 0; slot < 5; ++slot)
            memory.set(settingsByte(slot), c.settings);
        const auto report = firmware.press({c.button});
        ASSERT_TRUE(report);
        // Same formula as in the setup, with the stage after the press: the report must carry the
        // codes of the new stage.
        const uint8_t x = static_cast<uint8_t>(0x10 * c.slot + c.stage + 1);
        const uint8_t y = static_cast<uint8_t>(0x10 * c.slot + c.stage + 0x81);
        EXPECT_EQ(*report, reportWith({{9, c.stage}, {10, x}, {11, y}})) << "settings " << int(c.settings);
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(memory.at(settingsByte(slot)), slot == c.slot ? c.after : c.settings)
                << "slot " << slot << ", settings " << int(c.settings);
    }
}

TEST_F(FirmwareTest, RateButtonCyclesTheReportRate)
{
    struct Case {
        uint8_t before, after, byte13;
    };
    // The rate field in bits 2-3 counts down and wraps from 0 to 3, and byte 13 is 8 plus the new
    // field. 0x42 has field 0, so it becomes 0x4E and reports 8 + 3 = 11.
    const Case cases[] = {
        {0x42, 0x4E, 11}, // 1000 Hz -> 125 Hz, stage 2 kept
        {0x4D, 0x49, 10}, // 125 -> 250
        {0x49, 0x45, 9},  // 250 -> 500
        {0x45, 0x41, 8},  // 500 -> 1000
        {0xB0, 0xBC, 11}, // bits 4-7 kept
    };
    memory.set(kActiveProfile, 0x53);
    for (const Case& c : cases) {
        memory.set(settingsByte(3), c.before);
        const auto report = firmware.press({Button::Rate});
        ASSERT_TRUE(report);
        EXPECT_EQ(*report, reportWith({{13, c.byte13}})) << "from " << int(c.before);
        EXPECT_EQ(memory.at(settingsByte(3)), c.after) << "from " << int(c.before);
    }
    EXPECT_EQ(memory.at(settingsByte(0)), 0) << "only the active slot changes";
}

TEST_F(FirmwareTest, LauncherButtonNamesSlotAndButton)
{
    struct Case {
        int slot, button;
        uint8_t byte12;
    };
    // Byte 12 is 0x80 + 9 * slot + button: slot 4, button 7 gives 0x80 + 43 = 0xAB.
    const Case cases[] = {{0, 0, 0x80}, {1, 2, 0x8B}, {4, 7, 0xAB}, {4, 8, 0xAC}};
    const std::vector<uint8_t> before = snapshot();
    for (const Case& c : cases) {
        const auto report = firmware.press({Button::Launch, c.slot, c.button});
        ASSERT_TRUE(report);
        EXPECT_EQ(*report, reportWith({{12, c.byte12}})) << c.slot << "/" << c.button;
    }
    // Out-of-range presses give no report at all. Button 9 of slot 0 would otherwise read as 0x89,
    // the number of slot 1, button 0.
    EXPECT_FALSE(firmware.press({Button::Launch, 5, 0}));
    EXPECT_FALSE(firmware.press({Button::Launch, 0, 9}));
    EXPECT_FALSE(firmware.press({Button::Launch, -1, 0}));
    EXPECT_EQ(snapshot(), before);
}
