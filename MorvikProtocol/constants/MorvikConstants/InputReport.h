// The mouse's input report: besides pointer motion it announces the events
// that its firmware handles itself (profile, DPI stage, report rate and
// launcher buttons) in bytes 9 to 14, counted from 0. The daemon reads these
// bytes and the virtual mouse writes them; both go through this one table.
#pragma once

#include "MorvikConstants/DeviceCounts.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Morvik::InputReport {

// Byte positions.
inline constexpr size_t kSwitchByte = 9;    // bit 7: profile switch; bits 6-4: slot; bits 3-0: DPI stage
inline constexpr size_t kDpiXByte = 10;     // firmware DPI code of the stage; 0: no DPI switch
inline constexpr size_t kDpiYByte = 11;
inline constexpr size_t kLaunchByte = 12;   // kLaunchFirst + positions x slot + button
inline constexpr size_t kRateByte = 13;     // kRateLast - rate index
inline constexpr size_t kExtraByte = 14;    // carries nothing the suite uses
inline constexpr size_t kFirstEventByte = kSwitchByte;
inline constexpr size_t kLastEventByte = kExtraByte;
// A report shorter than this cannot carry the firmware's events.
inline constexpr size_t kMinLength = kLastEventByte + 1;

// Byte 9.
inline constexpr uint8_t kProfileSwitchFlag = 0x80;
inline constexpr int kProfileSlotShift = 4;
inline constexpr uint8_t kProfileSlotMask = 0x07;  // after the shift: slots 0..7 can be named
inline constexpr uint8_t kDpiStageMask = 0x0F;

// Byte 12.
inline constexpr uint8_t kLaunchFirst = 0x80;
inline constexpr int kLaunchPositions = kDeviceButtonSlots;  // positions per profile in the count
inline constexpr uint8_t kLaunchLast = 0xAB;                 // slot 4, position 7: the last record button

// Byte 13: 8 = 1000, 9 = 500, 10 = 250, 11 = 125 reports per second.
inline constexpr uint8_t kRateFirst = 8;
inline constexpr uint8_t kRateLast = kRateFirst + kReportRateCount - 1;

// ---- Reading ----

// The slot of a profile switch, or none when byte 9 announces none. Slots 5
// to 7 are passed on as they come.
constexpr std::optional<int> profileSwitch(uint8_t switchByte)
{
    if (!(switchByte & kProfileSwitchFlag))
        return std::nullopt;
    return (switchByte >> kProfileSlotShift) & kProfileSlotMask;
}

constexpr int dpiStage(uint8_t switchByte)
{
    return switchByte & kDpiStageMask;
}

// Rate index (0 = 125 .. 3 = 1000 reports per second), or none.
constexpr std::optional<int> rateIndex(uint8_t rateByte)
{
    if (rateByte < kRateFirst || rateByte > kRateLast)
        return std::nullopt;
    return kRateLast - rateByte;
}

struct Launcher {
    int slot;
    int button;
    friend constexpr bool operator==(const Launcher&, const Launcher&) = default;
};
constexpr std::optional<Launcher> launcher(uint8_t launchByte)
{
    if (launchByte < kLaunchFirst || launchByte > kLaunchLast)
        return std::nullopt;
    const int n = launchByte - kLaunchFirst;
    return Launcher{n / kLaunchPositions, n % kLaunchPositions};
}

// ---- Writing ----

constexpr uint8_t profileSwitchByte(int slot)
{
    return static_cast<uint8_t>(kProfileSwitchFlag | (slot & kProfileSlotMask) << kProfileSlotShift);
}
constexpr uint8_t dpiStageByte(int stage)
{
    return static_cast<uint8_t>(stage & kDpiStageMask);
}
constexpr uint8_t rateByte(int rateIndex)
{
    return static_cast<uint8_t>(kRateLast - rateIndex);
}
constexpr uint8_t launchByte(int slot, int button)
{
    return static_cast<uint8_t>(kLaunchFirst + kLaunchPositions * slot + button);
}

static_assert(kSwitchByte == 9 && kDpiXByte == 10 && kDpiYByte == 11 && kLaunchByte == 12 && kRateByte == 13
              && kExtraByte == 14);
static_assert(kRateLast == 11);
static_assert(launchByte(kProfileCount - 1, kButtonCount - 1) == kLaunchLast);
static_assert(profileSwitchByte(3) == 0xB0 && profileSwitch(0xB0) == 3 && !profileSwitch(0x70));
static_assert(rateIndex(8) == 3 && rateIndex(11) == 0 && !rateIndex(7) && !rateIndex(12));
static_assert(launcher(0x80 + 9 * 2 + 3) == Launcher{2, 3} && !launcher(0xAC));

} // namespace Morvik::InputReport
