// The one translation of Linux key events into stored key codes: every key
// the mouse's key table can play is reachable from its Linux key, and each
// row agrees with that table.
#include "KRLinuxKey.h"
#include "MorvikCodecs/KeyCodes.h"

#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <set>

namespace {

using KRLinuxKey::kNativeScanOffset;
using KRLinuxKey::storedCodeFromScanCode;

TEST(KRLinuxKey, EveryPlayableStoredCodeIsReachableAndBack)
{
    // The stored codes the mouse plays: the modifiers, then the first pair
    // of the usage table for each code (later pairs never apply).
    std::set<uint16_t> playable{59, 56, 58, 55, 60, 61, 62};
    for (const auto& pair : MorvikAction::UsageID_MacVk)
        if (MorvikAction::GetFWKeyCode(pair.macVk) == pair.usage)
            playable.insert(pair.macVk);
    ASSERT_GT(playable.size(), 100u);
    for (uint16_t stored : playable) {
        const KRLinuxKey::KeyRow* row = KRLinuxKey::rowOfStoredCode(stored);
        ASSERT_NE(row, nullptr) << "stored code " << stored << " has no Linux key";
        EXPECT_EQ(storedCodeFromScanCode(row->evdev + kNativeScanOffset), stored);
    }
    // Each row's usage is what the mouse plays for its stored code
    // (modifiers: the mouse's own modifier codes, checked below).
    for (const auto& row : KRLinuxKey::keyTable()) {
        if (row.usage < 0xe0) {
            EXPECT_EQ(MorvikAction::GetFWKeyCode(row.stored), row.usage) << "evdev " << row.evdev;
        }
    }
}

TEST(KRLinuxKey, ModifiersKeepLeftAndRight)
{
    struct Case {
        int evdev;
        uint16_t stored;
        uint8_t device;  // what the mouse plays for it
    };
    const Case cases[] = {
        {KEY_LEFTSHIFT, 56, 0x71}, {KEY_RIGHTSHIFT, 60, 0x75}, {KEY_LEFTCTRL, 59, 0x70},
        {KEY_RIGHTCTRL, 62, 0x77}, {KEY_LEFTALT, 58, 0x72},    {KEY_RIGHTALT, 61, 0x76},
        {KEY_LEFTMETA, 55, 0x73},  {KEY_RIGHTMETA, 54, 0x00},  {KEY_CAPSLOCK, 57, 0x39},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(storedCodeFromScanCode(c.evdev + kNativeScanOffset), c.stored) << c.evdev;
        EXPECT_EQ(MorvikAction::GetFWKeyCode(c.stored), c.device) << c.evdev;
    }
}

TEST(KRLinuxKey, KeysWithoutAStoredCodeAreNone)
{
    // Never code 0: that is "A".
    for (int evdev : {KEY_102ND, KEY_F13, KEY_MUTE, KEY_RESERVED})
        EXPECT_FALSE(storedCodeFromScanCode(evdev + kNativeScanOffset)) << evdev;
    EXPECT_FALSE(storedCodeFromScanCode(3));  // below the offset: no kernel code
    EXPECT_EQ(storedCodeFromScanCode(KEY_A + kNativeScanOffset), 0);
}

} // namespace
