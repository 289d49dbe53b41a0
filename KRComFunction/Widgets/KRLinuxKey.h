// Linux key events to the stored key codes of recorded macros. A key event
// carries the kernel's key code (evdev) as its native scan code plus 8 on
// X11 and on Wayland; the table below maps that code to the key's HID
// keyboard usage and to the stored key code the macro files and the
// mouse's key table use (KRKey names them). Keys without a stored code
// (the ISO key beside Left Shift, F13 and above, media keys) are not in it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace KRLinuxKey {

struct KeyRow {
    uint16_t evdev;   // kernel key code (linux/input-event-codes.h)
    uint8_t usage;    // HID keyboard usage (page 7)
    uint16_t stored;  // stored key code of a macro step
};

// One row per key, modifiers (left and right) and Caps Lock included.
std::span<const KeyRow> keyTable();

// Offset between a key event's native scan code and the kernel key code
// on X11 and Wayland.
inline constexpr uint32_t kNativeScanOffset = 8;

// The stored key code of a key event's native scan code; none for keys
// outside the table.
std::optional<uint16_t> storedCodeFromScanCode(uint32_t nativeScanCode);
// The row of a stored key code (for tests and for showing which key it is).
const KeyRow* rowOfStoredCode(uint16_t stored);

} // namespace KRLinuxKey
