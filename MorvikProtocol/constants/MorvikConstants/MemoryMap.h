// Where the mouse keeps each setting in its 16-bit byte-addressed memory.
//
// Every area is described once, as data: a base address, the distance
// between two profile slots, and the distance between two items of the area.
// Encoders, decoders, the synchronisation procedures and the virtual mouse
// all compute addresses from these tables.
#pragma once

#include "MorvikConstants/DeviceCounts.h"

#include <cstdint>
#include <vector>

namespace Morvik::MemoryMap {

// One area of the memory map, repeated for each profile slot.
struct Area {
    uint16_t base;       // address of item 0 of slot 0
    uint16_t slotStride; // bytes between the same item of two adjacent slots
    uint16_t items;      // items per slot
    uint16_t itemSize;   // bytes per item

    // Address of byte `k` of item `item` of profile slot `slot`; sums wrap at 16 bits.
    constexpr uint16_t at(int slot, int item = 0, int k = 0) const
    {
        return static_cast<uint16_t>(base + slotStride * slot + itemSize * item + k);
    }
    // Whether `addr` is a byte of this area in any of the five slots.
    constexpr bool contains(uint16_t addr) const
    {
        if (addr < base)
            return false;
        const int offset = addr - base;
        return offset / slotStride < kProfileCount && offset % slotStride < items * itemSize;
    }
};

inline constexpr uint16_t kActiveProfile = 140;     // 0x50 + slot written; slot = bits 0-2 read
inline constexpr uint8_t kActiveProfileTag = 0x50;

inline constexpr uint16_t kProfileBlockBase = 256;  // 5 blocks of 64 bytes
inline constexpr uint16_t kProfileBlockSize = 64;

//                                      base   slot stride          items  item size
inline constexpr Area kSettingsByte{ 256,   kProfileBlockSize,   1,     1 };   // rate and stage
inline constexpr Area kDpiX{         257,   kProfileBlockSize,   4,     1 };   // per stage
inline constexpr Area kDpiY{         261,   kProfileBlockSize,   4,     1 };   // per stage
inline constexpr Area kLight{        265,   kProfileBlockSize,   4,     1 };   // per zone
inline constexpr Area kTableCode{    270,   kProfileBlockSize,   9,     1 };   // per button slot
inline constexpr Area kParams{       279,   kProfileBlockSize,   9,     4 };   // 4 per button slot
inline constexpr Area kMacroHeader{  576,   4 * 9,               9,     4 };   // per button slot
inline constexpr Area kMacroData{    768,   256 * 9,             9,     256 }; // per button slot
inline constexpr Area kProfileName{  15104, 64,                  1,     64 };  // per slot

inline constexpr int kMacroAreaSize = 256;
inline constexpr uint8_t kMacroHeaderFixed = 2; // byte 1 of every macro header
inline constexpr int kProfileNameMaxChars = 31;

// The areas tile the profile block exactly as the firmware lays it out.
static_assert(kDpiX.base == kSettingsByte.base + 1);
static_assert(kDpiY.base == kDpiX.base + kDpiX.items);
static_assert(kLight.base == kDpiY.base + kDpiY.items);
static_assert(kTableCode.base == kLight.base + kLight.items + 1); // offset 13 unused
static_assert(kParams.base == kTableCode.base + kTableCode.items);
static_assert(kParams.at(0, 8, 3) == kProfileBlockBase + 58);      // offsets 59-63 unused
static_assert(kSettingsByte.at(4) + kProfileBlockSize - 1 == 0x023F);
static_assert(kMacroHeader.base == 0x0240 && kMacroHeader.at(4, 8, 3) == 0x02F3);
static_assert(kMacroData.base == 0x0300 && kMacroData.at(4, 8, 255) == 0x2FFF);
static_assert(kProfileName.base == 0x3B00);
// Every area has one entry per stage, zone, button slot or profile slot.
static_assert(kDpiX.items == kDpiStageCount && kDpiY.items == kDpiStageCount && kLight.items == kLightZoneCount);
static_assert(kTableCode.items == kDeviceButtonSlots && kParams.items == kDeviceButtonSlots);
static_assert(kMacroHeader.slotStride == kMacroHeader.itemSize * kDeviceButtonSlots);
static_assert(kMacroData.slotStride == kMacroData.itemSize * kDeviceButtonSlots && kMacroData.itemSize == kMacroAreaSize);
static_assert(kActiveProfileTag + kProfileCount - 1 == 0x54);
static_assert(2 * kProfileNameMaxChars < kProfileName.itemSize);
// Worked example: slot 2, button 5.
static_assert(kTableCode.at(2, 5) == 403 && kParams.at(2, 5) == 427);
static_assert(kMacroHeader.at(2, 5) == 668 && kMacroData.at(2, 5) == 6656);
static_assert(kMacroHeader.contains(0x0240) && kMacroHeader.contains(0x02F3) && !kMacroHeader.contains(0x02F4)
              && !kMacroHeader.contains(0x023F));
static_assert(kDpiY.contains(261 + 64) && !kDpiY.contains(265 + 64) && !kDpiY.contains(261 + 5 * 64));

// One byte of the mouse's memory: what a write procedure sends, in order.
struct AddrByte {
    uint16_t addr;
    uint8_t value;
    friend bool operator==(const AddrByte&, const AddrByte&) = default;
};
using AddrBytes = std::vector<AddrByte>;

} // namespace Morvik::MemoryMap
