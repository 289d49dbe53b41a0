// Bytes 9 to 14 of the mouse's input report: what each value announces, and
// the bytes a press of the mouse's own buttons puts there. Expected values
// are the device's documented bytes, written out.
#include "MorvikConstants/InputReport.h"

#include <gtest/gtest.h>

#include <optional>

namespace In = Morvik::InputReport;

TEST(InputReport, SwitchByteGivesProfileSlotOrDpiStage)
{
    struct Case {
        uint8_t byte;
        std::optional<int> slot;
        int stage;
    };
    const Case cases[] = {
        {0x00, std::nullopt, 0}, {0x03, std::nullopt, 3}, {0x0F, std::nullopt, 15},
        {0x70, std::nullopt, 0},  // slot bits without bit 7: no switch
        {0x80, 0, 0},  {0x90, 1, 0}, {0xC0, 4, 0},
        {0xD0, 5, 0},  {0xF0, 7, 0},  // slots the mouse does not have are passed on
        {0xB2, 3, 2},  // a switch carries the stage bits too
    };
    for (const Case& c : cases) {
        EXPECT_EQ(In::profileSwitch(c.byte), c.slot) << int(c.byte);
        EXPECT_EQ(In::dpiStage(c.byte), c.stage) << int(c.byte);
    }
}

TEST(InputReport, RateByteGivesRateIndex)
{
    struct Case {
        uint8_t byte;
        std::optional<int> index;
    };
    const Case cases[] = {{0, std::nullopt}, {7, std::nullopt}, {8, 3},  {9, 2},
                          {10, 1},           {11, 0},           {12, std::nullopt}, {0xFF, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(In::rateIndex(c.byte), c.index) << int(c.byte);
}

TEST(InputReport, LaunchByteGivesSlotAndButton)
{
    struct Case {
        uint8_t byte;
        std::optional<In::Launcher> launcher;
    };
    const Case cases[] = {
        {0x00, std::nullopt},  {0x7F, std::nullopt},
        {0x80, In::Launcher{0, 0}},
        {0x88, In::Launcher{0, 8}},  // position 8 of slot 0: no record button, decoded all the same
        {0x89, In::Launcher{1, 0}},
        {0x80 + 9 * 2 + 3, In::Launcher{2, 3}},
        {0xAB, In::Launcher{4, 7}},
        {0xAC, std::nullopt},  {0xFF, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = In::launcher(c.byte);
        ASSERT_EQ(got.has_value(), c.launcher.has_value()) << int(c.byte);
        if (got) {
            EXPECT_EQ(got->slot, c.launcher->slot) << int(c.byte);
            EXPECT_EQ(got->button, c.launcher->button) << int(c.byte);
        }
    }
}

TEST(InputReport, WrittenBytesAreTheDocumentedOnes)
{
    struct Case {
        uint8_t written;
        uint8_t expected;
    };
    const Case cases[] = {
        {In::profileSwitchByte(0), 0x80}, {In::profileSwitchByte(1), 0x90}, {In::profileSwitchByte(4), 0xC0},
        {In::dpiStageByte(0), 0x00},      {In::dpiStageByte(3), 0x03},
        {In::rateByte(3), 8},             {In::rateByte(0), 11},
        {In::launchByte(0, 0), 0x80},     {In::launchByte(1, 2), 0x8B},
        {In::launchByte(4, 7), 0xAB},     {In::launchByte(4, 8), 0xAC},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].written, cases[i].expected) << "case " << i;
}
