/*
 * Translates between the kernel's key codes, HID usages and stored macro key codes through one
 * constant table. storedCodeFromScanCode goes from a key event to a stored code, and
 * rowOfStoredCode goes back from a stored code to the whole row. Both scan the table from the
 * start and stop at the first match, which is why the table is checked for duplicates while
 * compiling. Nothing is changed at run time, so the functions need no set-up and no order of
 * calls.
 */
#include "KRLinuxKey.h"

#include <linux/input-event-codes.h>

#include <array>

namespace KRLinuxKey {

namespace {

// evdev code, HID usage, stored key code; in HID usage order.
constexpr KeyRow kRows[] = {
    {KEY_A, 0x04, 0},     {KEY_B, 0x05, 11},    {KEY_C, 0x06, 8},     {KEY_D, 0x07, 2},
    {KEY_E, 0x08, 14},    {KEY_F, 0x09, 3},     {KEY_G, 0x0a, 5},     {KEY_H, 0x0b, 4},
    {KEY_I, 0x0c, 34},    {KEY_J, 0x0d, 38},    {KEY_K, 0x0e, 40},    {KEY_L, 0x0f, 37},
    {KEY_M, 0x10, 46},    {KEY_N, 0x11, 45},    {KEY_O, 0x12, 31},    {KEY_P, 0x13, 35},
    {KEY_Q, 0x14, 12},    {KEY_R, 0x15, 15},    {KEY_S, 0x16, 1},     {KEY_T, 0x17, 17},
    {KEY_U, 0x18, 32},    {KEY_V, 0x19, 9},     {KEY_W, 0x1a, 13},    {KEY_X, 0x1b, 7},
    {KEY_Y, 0x1c, 16},    {KEY_Z, 0x1d, 6},
    {KEY_1, 0x1e, 18},    {KEY_2, 0x1f, 19},    {KEY_3, 0x20, 20},    {KEY_4, 0x21, 21},
    {KEY_5, 0x22, 23},    {KEY_6, 0x23, 22},    {KEY_7, 0x24, 26},    {KEY_8, 0x25, 28},
    {KEY_9, 0x26, 25},    {KEY_0, 0x27, 29},
    {KEY_ENTER, 0x28, 36},      {KEY_ESC, 0x29, 53},        {KEY_BACKSPACE, 0x2a, 51},
    {KEY_TAB, 0x2b, 48},        {KEY_SPACE, 0x2c, 49},      {KEY_MINUS, 0x2d, 27},
    {KEY_EQUAL, 0x2e, 24},      {KEY_LEFTBRACE, 0x2f, 33},  {KEY_RIGHTBRACE, 0x30, 30},
    {KEY_BACKSLASH, 0x31, 42},  {KEY_SEMICOLON, 0x33, 41},  {KEY_APOSTROPHE, 0x34, 39},
    {KEY_GRAVE, 0x35, 50},      {KEY_COMMA, 0x36, 43},      {KEY_DOT, 0x37, 47},
    {KEY_SLASH, 0x38, 44},      {KEY_CAPSLOCK, 0x39, 57},
    {KEY_F1, 0x3a, 122},  {KEY_F2, 0x3b, 120},  {KEY_F3, 0x3c, 99},   {KEY_F4, 0x3d, 118},
    {KEY_F5, 0x3e, 96},   {KEY_F6, 0x3f, 97},   {KEY_F7, 0x40, 98},   {KEY_F8, 0x41, 100},
    {KEY_F9, 0x42, 101},  {KEY_F10, 0x43, 109}, {KEY_F11, 0x44, 103}, {KEY_F12, 0x45, 111},
    {KEY_SYSRQ, 0x46, 105},     {KEY_SCROLLLOCK, 0x47, 107}, {KEY_PAUSE, 0x48, 113},
    {KEY_INSERT, 0x49, 114},    {KEY_HOME, 0x4a, 115},       {KEY_PAGEUP, 0x4b, 116},
    {KEY_DELETE, 0x4c, 117},    {KEY_END, 0x4d, 119},        {KEY_PAGEDOWN, 0x4e, 121},
    {KEY_RIGHT, 0x4f, 124},     {KEY_LEFT, 0x50, 123},       {KEY_DOWN, 0x51, 125},
    {KEY_UP, 0x52, 126},        {KEY_NUMLOCK, 0x53, 71},     {KEY_KPSLASH, 0x54, 75},
    {KEY_KPASTERISK, 0x55, 67}, {KEY_KPMINUS, 0x56, 78},     {KEY_KPPLUS, 0x57, 69},
    {KEY_KPENTER, 0x58, 76},
    {KEY_KP1, 0x59, 83},  {KEY_KP2, 0x5a, 84},  {KEY_KP3, 0x5b, 85},  {KEY_KP4, 0x5c, 86},
    {KEY_KP5, 0x5d, 87},  {KEY_KP6, 0x5e, 88},  {KEY_KP7, 0x5f, 89},  {KEY_KP8, 0x60, 91},
    {KEY_KP9, 0x61, 92},  {KEY_KP0, 0x62, 82},  {KEY_KPDOT, 0x63, 65},
    {KEY_COMPOSE, 0x65, 110},
    // Modifiers: left and right keep their own codes.
    {KEY_LEFTCTRL, 0xe0, 59},   {KEY_LEFTSHIFT, 0xe1, 56},  {KEY_LEFTALT, 0xe2, 58},
    {KEY_LEFTMETA, 0xe3, 55},   {KEY_RIGHTCTRL, 0xe4, 62},  {KEY_RIGHTSHIFT, 0xe5, 60},
    {KEY_RIGHTALT, 0xe6, 61},   {KEY_RIGHTMETA, 0xe7, 54},
};

// Compares each row with the rows after it, column by column, so a pair is looked at once. It is
// constexpr so that the static_assert can run it during compilation.
constexpr bool unique()
{
    for (size_t i = 0; i < std::size(kRows); ++i)
        for (size_t j = i + 1; j < std::size(kRows); ++j)
            if (kRows[i].evdev == kRows[j].evdev || kRows[i].usage == kRows[j].usage
                || kRows[i].stored == kRows[j].stored)
                return false;
    return true;
}
// A duplicate would make the lookups return the earlier row and leave the later one unreachable,
// so a bad new row stops the build instead.
static_assert(unique(), "one row per key: no kernel code, usage or stored code twice");

} // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it.
std::span<const KeyRow> keyTable()
{
    return kRows;
}

// Scan code 38 less 8 is 30, which is KEY_A, and gives stored code 0. As 0 is a real key, "no such
// key" has to be an empty optional and cannot be a zero.
std::optional<uint16_t> storedCodeFromScanCode(uint32_t nativeScanCode)
{
    // Keeps the unsigned subtraction below from wrapping round to a huge number.
    if (nativeScanCode < kNativeScanOffset)
        return std::nullopt;
    // Kept at 32 bits: narrowed to the 16 bits of the table column, a large scan code could match
    // the wrong key.
    const uint32_t evdev = nativeScanCode - kNativeScanOffset;
    for (const KeyRow& row : kRows)
        if (row.evdev == evdev)
            return row.stored;
    return std::nullopt;
}

// Stored code 36 finds the KEY_ENTER row with usage 0x28; a code without a row, such as 10, gives
// null. The pointer refers to the table itself and must not be freed.
const KeyRow* rowOfStoredCode(uint16_t stored)
{
    for (const KeyRow& row : kRows)
        if (row.stored == stored)
            return &row;
    return nullptr;
}

} // namespace KRLinuxKey
