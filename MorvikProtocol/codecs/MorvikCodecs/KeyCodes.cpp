#include "MorvikCodecs/KeyCodes.h"

namespace MorvikAction {

// (HID usage, virtual key code) pairs in lookup order: the first pair whose
// virtual key matches wins, so later duplicates (0x32, 0x64) and the modifier
// rows, which GetFWKeyCode answers before the table, never apply.
const std::array<UsageMacVk, 105> UsageID_MacVk{{
    {0x04, 0}, {0x05, 11}, {0x06, 8}, {0x07, 2}, {0x08, 14}, {0x09, 3},
    {0x0a, 5}, {0x0b, 4}, {0x0c, 34}, {0x0d, 38}, {0x0e, 40}, {0x0f, 37},
    {0x10, 46}, {0x11, 45}, {0x12, 31}, {0x13, 35}, {0x14, 12}, {0x15, 15},
    {0x16, 1}, {0x17, 17}, {0x18, 32}, {0x19, 9}, {0x1a, 13}, {0x1b, 7},
    {0x1c, 16}, {0x1d, 6}, {0x1e, 18}, {0x1f, 19}, {0x20, 20}, {0x21, 21},
    {0x22, 23}, {0x23, 22}, {0x24, 26}, {0x25, 28}, {0x26, 25}, {0x27, 29},
    {0x28, 36}, {0x29, 53}, {0x2a, 51}, {0x2b, 48}, {0x2c, 49}, {0x2d, 27},
    {0x2e, 24}, {0x2f, 33}, {0x30, 30}, {0x31, 42}, {0x32, 42}, {0x33, 41},
    {0x34, 39}, {0x35, 50}, {0x36, 43}, {0x37, 47}, {0x38, 44}, {0x39, 57},
    {0x3a, 122}, {0x3b, 120}, {0x3c, 99}, {0x3d, 118}, {0x3e, 96}, {0x3f, 97},
    {0x40, 98}, {0x41, 100}, {0x42, 101}, {0x43, 109}, {0x44, 103}, {0x45, 111},
    {0x46, 105}, {0x47, 107}, {0x48, 113}, {0x49, 114}, {0x4a, 115}, {0x4b, 116},
    {0x4c, 117}, {0x4d, 119}, {0x4e, 121}, {0x4f, 124}, {0x50, 123}, {0x51, 125},
    {0x52, 126}, {0x53, 71}, {0x54, 75}, {0x55, 67}, {0x56, 78}, {0x57, 69},
    {0x58, 76}, {0x59, 83}, {0x5a, 84}, {0x5b, 85}, {0x5c, 86}, {0x5d, 87},
    {0x5e, 88}, {0x5f, 89}, {0x60, 91}, {0x61, 92}, {0x62, 82}, {0x63, 65},
    {0x64, 0}, {0x65, 110}, {0xe0, 59}, {0xe1, 56}, {0xe2, 58}, {0xe3, 55},
    {0xe4, 62}, {0xe5, 60}, {0xe6, 61},
}};

namespace {
// Modifier keys the firmware knows by fixed codes.
constexpr UsageMacVk kModifiers[] = {
    {0x70, 59}, // Control
    {0x71, 56}, // Shift
    {0x72, 58}, // Option
    {0x73, 55}, // Command
    {0x75, 60}, // right Shift
    {0x76, 61}, // right Option
    {0x77, 62}, // right Control
};
} // namespace

uint8_t GetFWKeyCode(uint32_t keyCode)
{
    for (const auto& m : kModifiers)
        if (m.macVk == keyCode)
            return m.usage;
    for (const auto& p : UsageID_MacVk)
        if (p.macVk == keyCode)
            return p.usage;
    return 0;
}

} // namespace MorvikAction
