/*
 * Converts single fields between the application's records and the bytes the mouse stores, in
 * matching encode and decode pairs. MorvikAction holds the lookups for DPI, play mode and button
 * class; Morvik::MemoryMap packs their results into settings, light, button, macro-header and name
 * bytes. The functions keep no state and report no errors: values outside a range are masked,
 * passed on or replaced by a default.
 */
#include "MorvikCodecs/FieldCodecs.h"

#include <algorithm>

namespace MorvikAction {

// 1..63 without the codes 5, 15, 25, 35, 45 and 55, which the sensor does
// not accept.
const std::array<uint8_t, 57> FWDpiLevel = [] {
    std::array<uint8_t, 57> table{};
    size_t i = 0;
    // The six skipped codes leave exactly 57 entries, the size of the table. Codes run ahead of
    // values after each gap: value 5 gets code 6, value 14 gets 16 and value 57 gets 63.
    for (int code = 1; code <= 63; ++code)
        if (code % 10 != 5)
            table[i++] = static_cast<uint8_t>(code);
    return table;
}();

uint8_t getFWDpiValue(uint32_t value)
{
    if (value >= 1 && value <= FWDpiLevel.size())
        return FWDpiLevel[value - 1];
    // A value outside 1..57 is passed on as its low byte, without a table lookup.
    return static_cast<uint8_t>(value);
}

uint32_t getDpiValueByFW(uint8_t code)
{
    const auto it = std::find(FWDpiLevel.begin(), FWDpiLevel.end(), code);
    // A code that is not in the table, such as 0 or 15, reads as value 1, so the result stays
    // within 1..57.
    return it == FWDpiLevel.end() ? 1 : static_cast<uint32_t>(it - FWDpiLevel.begin()) + 1;
}

uint32_t getColorIndex(uint32_t code) { return code; }
uint32_t getColorIndex2(uint32_t code) { return code; }

namespace {
// Play mode (index) -> firmware code.
constexpr std::array<uint8_t, 4> kPlayModeCodes{5, 12, 7, 0};
} // namespace

uint8_t getMacroType(uint32_t playMode)
{
    // Mode 2 gives code 7. Modes above 3 give 0, which is also the code of mode 3.
    return playMode < kPlayModeCodes.size() ? kPlayModeCodes[playMode] : 0;
}

uint32_t getMacroType2(uint8_t code)
{
    const auto it = std::find(kPlayModeCodes.begin(), kPlayModeCodes.end(), code);
    // Unknown codes fall back to mode 0, while code 0 itself is found at index 3.
    return it == kPlayModeCodes.end() ? 0 : static_cast<uint32_t>(it - kPlayModeCodes.begin());
}

uint32_t getBtnTypePro(uint32_t tableCode)
{
    switch (tableCode) {
    case Morvik::kTableMacro: return Morvik::kBtnTypeMacro;
    case Morvik::kTableLauncher: return Morvik::kBtnTypeLauncher;
    default: return Morvik::kBtnTypeSingleKey;
    }
}

} // namespace MorvikAction

namespace Morvik::MemoryMap {

namespace {
constexpr uint8_t kSettingsStages = 0x40;   // four DPI stages, bits 4-7
constexpr uint8_t kLightModeMask = 0x30;
constexpr uint8_t kLightNormal = 0x10;
constexpr uint8_t kLightBattle = 0x30;
constexpr uint8_t kLightColourMask = 0x07;
} // namespace

uint8_t encodeSettingsByte(uint32_t poRate, uint32_t currSelectDPI)
{
    // The rate is stored reversed: poRate 0 with stage 1 gives 0x40 | 0x0C | 0x01 = 0x4D. The
    // masks keep each field within its two bits.
    return static_cast<uint8_t>(kSettingsStages | (((3 - poRate) & 3) << 2) | (currSelectDPI & 3));
}

Settings decodeSettingsByte(uint8_t byte)
{
    return {3u - ((byte >> 2) & 3u), byte & 3u};
}

uint8_t encodeLightByte(uint32_t isOn, uint32_t modeType, uint32_t colourIndex)
{
    // An unlit zone is stored as 0, so its colour does not reach the mouse.
    if (!isOn)
        return 0;
    const uint8_t mode = modeType == 1 ? kLightBattle : kLightNormal;
    // Colours are stored one higher, leaving code 0 free: colour 6 in battle mode gives 0x37.
    return static_cast<uint8_t>(mode | ((colourIndex + 1) & kLightColourMask));
}

void decodeLightBytes(const std::array<uint8_t, 4>& bytes, _Morvik_PROFILE& profile)
{
    // The last zone with normal or battle bits decides the mode: 0x31, 0, 0x12, 0 ends as normal.
    // With no such zone it stays 0.
    uint32_t mode = 0;
    for (size_t zone = 0; zone < bytes.size(); ++zone) {
        const uint8_t b = bytes[zone];
        const uint8_t modeBits = b & kLightModeMask;
        if (modeBits == 0) {
            // The zone's colour index is left as the caller had it, since the byte carries none.
            profile.islightOnArr[zone] = 0;
            continue;
        }
        profile.islightOnArr[zone] = 1;
        const uint8_t colourCode = b & kLightColourMask;
        // The test for 0 keeps the unsigned subtraction from wrapping round.
        profile.lightColorIndexArr[zone] = colourCode == 0 ? 0 : MorvikAction::getColorIndex2(colourCode) - 1;
        if (modeBits == kLightBattle)
            mode = 1;
        else if (modeBits == kLightNormal)
            mode = 0;
        // 0x20 is lit but leaves the mode as it was
    }
    profile.modeType = mode;
}

ButtonBytes encodeButton(const _BTN_INFO& btn)
{
    ButtonBytes out{static_cast<uint8_t>(btn.FuncTableId), {}};
    for (int k = 0; k < kKeyBitCount; ++k)
        out.params[k] = static_cast<uint8_t>(btn.KeyBit[k]);
    // A macro button hands the firmware its macro id in place of parameter 2.
    if (out.tableCode == kTableMacro)
        out.params[2] = static_cast<uint8_t>(btn.MacroID);
    return out;
}

void decodeButtonBytes(const ButtonBytes& bytes, _BTN_INFO& btn)
{
    btn.FuncTableId = bytes.tableCode;
    for (int k = 0; k < kKeyBitCount; ++k)
        btn.KeyBit[k] = bytes.params[k];
    // For other table codes MacroID keeps its earlier value; FuncID and btnType are not touched in
    // either case.
    if (bytes.tableCode == kTableMacro)
        btn.MacroID = bytes.params[2];
}

std::array<uint8_t, 4> encodeMacroHeader(uint32_t length, const _BTN_INFO& btn)
{
    // The length has 12 bits, split over bytes 0 and 3. Length 0x123 with play mode 2 gives 0x23
    // in byte 0 and 0x17 in byte 3: high length bits above, mode code 7 below.
    return {
        static_cast<uint8_t>(length & 0xFF),
        kMacroHeaderFixed,
        static_cast<uint8_t>(btn.KeyBit[1]),
        static_cast<uint8_t>((((length >> 8) & 0x0F) << 4) | (MorvikAction::getMacroType(btn.KeyBit[0]) & 0x0F)),
    };
}

MacroHeader decodeMacroHeader(const std::array<uint8_t, 4>& bytes)
{
    return {
        static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[3] >> 4) << 8),
        bytes[2],
        MorvikAction::getMacroType2(bytes[3] & 0x0F),
    };
}

std::vector<NameByte> encodeProfileName(const std::string& name)
{
    const size_t n = std::min<size_t>(name.size(), kProfileNameMaxChars);
    std::vector<NameByte> out;
    out.reserve(n + 1);
    // The length comes first, then characters at odd offsets: "AB" gives (0, 2), (1, 0x41), (3,
    // 0x42). An empty name yields just the zero length.
    out.push_back({0, static_cast<uint8_t>(n)});
    for (size_t i = 0; i < n; ++i)
        out.push_back({static_cast<uint8_t>(2 * i + 1), static_cast<uint8_t>(name[i] & 0x7F)});
    return out;
}

} // namespace Morvik::MemoryMap
