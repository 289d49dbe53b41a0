// Recorded key codes (the stored virtual key codes of macro steps) to the
// HID keyboard usages that the mouse's macro engine plays.
#pragma once

#include <array>
#include <cstdint>

namespace MorvikAction {

struct UsageMacVk {
    uint8_t usage;   // HID keyboard usage, the device key code
    uint16_t macVk;  // stored virtual key code
};
extern const std::array<UsageMacVk, 105> UsageID_MacVk;

// Device key code of a stored virtual key code; 0 when the key has none.
uint8_t GetFWKeyCode(uint32_t keyCode);

} // namespace MorvikAction
