// How many of each thing the mouse has: profile slots, button slots, DPI
// stages, light zones and report rates. The memory map, the input report and
// the device records are all sized by these.
#pragma once

namespace Morvik {

inline constexpr int kProfileCount = 5;      // on-board profiles, slots 0..4
inline constexpr int kButtonCount = 8;       // buttons per profile record
inline constexpr int kDeviceButtonSlots = 9; // button slots per profile in device memory
inline constexpr int kDpiStageCount = 4;
inline constexpr int kLightZoneCount = 4;
inline constexpr int kLightColourCount = 7;
inline constexpr int kReportRateCount = 4;   // 125, 250, 500 and 1000 reports per second

static_assert(kButtonCount < kDeviceButtonSlots, "the records configure a subset of the mouse's button slots");

} // namespace Morvik
