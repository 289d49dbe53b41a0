// Button, profile and profile-file records of the Morvik mouse.
//
// These are plain value records: copied whole, zero-filled to mean "empty",
// and their byte image is the profile file format (little-endian, natural
// alignment). Every size and field offset is pinned below so that a change
// that would break existing profile files fails to compile.
#pragma once

#include "MorvikConstants/DeviceCounts.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Morvik {

inline constexpr int kKeyBitCount = 4;
inline constexpr int kAppPathSize = 256;
inline constexpr int kProfileNameSize = 256;

// Fixed function identifiers (FuncID) and table codes (FuncTableId).
inline constexpr uint32_t kFuncIdLeftClick = 1;
inline constexpr uint32_t kFuncIdMacro = 6;
inline constexpr uint32_t kFuncIdLauncher = 15;
inline constexpr uint32_t kFuncIdTKey = 239;     // macro button without a macro
inline constexpr uint32_t kFuncIdPageUpWin = 240;
inline constexpr uint32_t kFuncIdPageDownWin = 241;

inline constexpr uint32_t kTableMouseButton = 1;
inline constexpr uint32_t kTableMacro = 6;
inline constexpr uint32_t kTableLauncher = 15;
inline constexpr uint32_t kTableMaxRead = 61;    // larger codes read back as 61

// Display class of an assignment (btnType).
enum BtnType : uint32_t {
    kBtnTypeDefault = 0,
    kBtnTypeSingleKey = 1,
    kBtnTypeMacro = 2,
    kBtnTypeLauncher = 3,
};

} // namespace Morvik

// What one button does. 292 bytes.
struct _BTN_INFO {
    uint32_t FuncID;          // catalogue function id; not stored in the mouse
    uint32_t FuncTableId;     // table code the firmware executes (one byte in the mouse)
    uint32_t btnType;         // display class, Morvik::BtnType; not stored in the mouse
    uint32_t KeyBit[4];       // four parameters, low byte each in the mouse; macro: mode, repeat, -, -
    char app_path[256];       // launcher target, zero-terminated UTF-8; not stored in the mouse
    uint32_t singlekey_code;  // carried unchanged
    uint32_t MacroID;         // macro library id for a macro button, 0 = none
};

// One on-board profile. 2432 bytes.
struct _Morvik_PROFILE {
    _BTN_INFO btnInfo[8];
    uint32_t modeType;              // light mode: 0 normal, 1 battle
    uint32_t islightOnArr[4];       // per zone: 0 off, else on
    uint32_t lightColorIndexArr[4]; // per zone: colour 0..6
    uint32_t xSensArr[4];           // per stage: X resolution in hundreds of DPI, 1..57
    uint32_t ySensArr[4];           // per stage: Y resolution, same scale
    uint32_t currSelectDPI;         // active stage 0..3
    uint32_t acceler;               // pointer speed 1..10 (system setting)
    uint32_t doubleSpeed;           // double-click speed 1..10 (system setting)
    uint32_t srcSpeed;              // scroll speed 1..10 (system setting)
    uint32_t poRate;                // 0 = 125, 1 = 250, 2 = 500, 3 = 1000 reports/s
    uint32_t enableSrcDes;          // on-screen display flag of the profile
    uint32_t liftHeight;            // carried unchanged
};

// Byte image of one profile file. 2776 bytes; 20-23, 297-299 and 2732-2735
// are alignment gaps.
struct _Morvik_CONFIG {
    uint32_t setProfileId[5];
    uint64_t profileId;
    uint64_t currProfileId;
    uint8_t isDefault;
    char profileName[256];
    _Morvik_PROFILE profile;
    uint64_t fwProfileID[5];
};

// The records are file formats: pin byte order, every size and every offset.
static_assert(std::endian::native == std::endian::little, "profile files are little-endian byte images");
#define MORVIK_RECORD_FIELD(type, field, offset) \
    static_assert(offsetof(type, field) == (offset), #type "." #field " moved")

static_assert(std::is_standard_layout_v<_BTN_INFO> && std::is_trivially_copyable_v<_BTN_INFO>);
static_assert(std::is_standard_layout_v<_Morvik_PROFILE> && std::is_trivially_copyable_v<_Morvik_PROFILE>);
static_assert(std::is_standard_layout_v<_Morvik_CONFIG> && std::is_trivially_copyable_v<_Morvik_CONFIG>);

// Arrays hold one entry per button, stage, zone and slot of the mouse.
static_assert(std::extent_v<decltype(_Morvik_PROFILE::btnInfo)> == Morvik::kButtonCount);
static_assert(std::extent_v<decltype(_Morvik_PROFILE::islightOnArr)> == Morvik::kLightZoneCount);
static_assert(std::extent_v<decltype(_Morvik_PROFILE::lightColorIndexArr)> == Morvik::kLightZoneCount);
static_assert(std::extent_v<decltype(_Morvik_PROFILE::xSensArr)> == Morvik::kDpiStageCount);
static_assert(std::extent_v<decltype(_Morvik_PROFILE::ySensArr)> == Morvik::kDpiStageCount);
static_assert(std::extent_v<decltype(_BTN_INFO::KeyBit)> == Morvik::kKeyBitCount);
static_assert(std::extent_v<decltype(_Morvik_CONFIG::setProfileId)> == Morvik::kProfileCount);
static_assert(std::extent_v<decltype(_Morvik_CONFIG::fwProfileID)> == Morvik::kProfileCount);

static_assert(sizeof(_BTN_INFO) == 292);
MORVIK_RECORD_FIELD(_BTN_INFO, FuncID, 0);
MORVIK_RECORD_FIELD(_BTN_INFO, FuncTableId, 4);
MORVIK_RECORD_FIELD(_BTN_INFO, btnType, 8);
MORVIK_RECORD_FIELD(_BTN_INFO, KeyBit, 12);
MORVIK_RECORD_FIELD(_BTN_INFO, app_path, 28);
MORVIK_RECORD_FIELD(_BTN_INFO, singlekey_code, 284);
MORVIK_RECORD_FIELD(_BTN_INFO, MacroID, 288);

static_assert(sizeof(_Morvik_PROFILE) == 2432);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, btnInfo, 0);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, btnInfo[7], 2044);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, modeType, 2336);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, islightOnArr, 2340);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, lightColorIndexArr, 2356);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, xSensArr, 2372);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, ySensArr, 2388);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, currSelectDPI, 2404);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, acceler, 2408);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, doubleSpeed, 2412);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, srcSpeed, 2416);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, poRate, 2420);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, enableSrcDes, 2424);
MORVIK_RECORD_FIELD(_Morvik_PROFILE, liftHeight, 2428);

static_assert(sizeof(_Morvik_CONFIG) == 2776);
MORVIK_RECORD_FIELD(_Morvik_CONFIG, setProfileId, 0);
MORVIK_RECORD_FIELD(_Morvik_CONFIG, profileId, 24);
MORVIK_RECORD_FIELD(_Morvik_CONFIG, currProfileId, 32);
MORVIK_RECORD_FIELD(_Morvik_CONFIG, isDefault, 40);
MORVIK_RECORD_FIELD(_Morvik_CONFIG, profileName, 41);
MORVIK_RECORD_FIELD(_Morvik_CONFIG, profile, 300);
MORVIK_RECORD_FIELD(_Morvik_CONFIG, fwProfileID, 2736);

#undef MORVIK_RECORD_FIELD
