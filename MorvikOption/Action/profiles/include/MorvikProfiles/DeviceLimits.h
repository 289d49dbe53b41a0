// What the mouse accepts in each field of a profile record. The write
// procedures send a clamped copy, so that a damaged or zero-filled record
// never puts values into the mouse that its firmware cannot use (a DPI
// code 0, a sixth report rate, a colour code past 7).
#pragma once

#include "MorvikCodecs/DeviceRecords.h"

#include <cstdint>

namespace Morvik::Limits {

struct Range {
    uint32_t lo;
    uint32_t hi;
    constexpr uint32_t clamp(uint32_t v) const { return v < lo ? lo : v > hi ? hi : v; }
};

inline constexpr Range kDpiValue{1, 57};       // hundreds of DPI, the FWDpiLevel entries
inline constexpr Range kDpiStage{0, 3};        // currSelectDPI
inline constexpr Range kReportRate{0, 3};      // poRate: 125, 250, 500, 1000 reports/s
inline constexpr Range kOnOff{0, 1};           // islightOnArr
inline constexpr Range kColourIndex{0, 6};     // colour codes 1 to 7
inline constexpr Range kTableCode{0, kTableMaxRead};
inline constexpr Range kPlayMode{0, 3};        // KeyBit[0] of a macro button
inline constexpr Range kRepeatCount{1, 255};   // KeyBit[1] of a macro button

// One button record with every field the mouse stores within its range.
_BTN_INFO clampButton(const _BTN_INFO& btn);
// The whole record with every field the mouse stores within its range;
// fields the mouse does not hold, and those whose encoding already keeps
// within range (modeType: 1 battle, anything else normal), are copied
// unchanged.
_Morvik_PROFILE clampToDevice(const _Morvik_PROFILE& profile);

} // namespace Morvik::Limits
