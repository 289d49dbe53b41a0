/*
 * Joins the address tables of the memory map to the byte codecs of FieldCodecs. The encode
 * functions return (address, byte) lists and send nothing themselves; the read functions pull
 * bytes through the caller's ByteSource. List order and call order both matter, so the loops keep
 * one area's bytes in a fixed sequence.
 */
#include "MorvikCodecs/AreaCodecs.h"

namespace Morvik::MemoryMap {

AddrBytes encodeActiveProfile(int slot)
{
    return {{kActiveProfile, static_cast<uint8_t>(kActiveProfileTag + slot)}};
}

int readActiveProfile(const ByteSource& read)
{
    // The mask strips the tag: 0x52 gives slot 2. Values up to 7 can come back, so the caller has
    // to check the range.
    return read(kActiveProfile) & 0x07;
}

AddrBytes encodeButton(int slot, int button, const _BTN_INFO& btn)
{
    // The one-argument overload does the conversion, including the macro id that replaces
    // parameter 2; this function only adds addresses.
    const ButtonBytes bytes = encodeButton(btn);
    AddrBytes out{{kTableCode.at(slot, button), bytes.tableCode}};
    for (int k = 0; k < kKeyBitCount; ++k)
        out.push_back({kParams.at(slot, button, k), bytes.params[k]});
    return out;
}

ButtonBytes readButton(int slot, int button, const ByteSource& read)
{
    ButtonBytes bytes{read(kTableCode.at(slot, button)), {}};
    for (int k = 0; k < kKeyBitCount; ++k)
        bytes.params[k] = read(kParams.at(slot, button, k));
    return bytes;
}

AddrBytes encodeLights(const _Morvik_PROFILE& profile, int slot)
{
    AddrBytes out;
    for (int zone = 0; zone < kLightZoneCount; ++zone)
        out.push_back({kLight.at(slot, zone),
                       encodeLightByte(profile.islightOnArr[zone], profile.modeType,
                                       profile.lightColorIndexArr[zone])});
    return out;
}

void readLights(int slot, const ByteSource& read, _Morvik_PROFILE& profile)
{
    std::array<uint8_t, 4> bytes{};
    for (int zone = 0; zone < kLightZoneCount; ++zone)
        bytes[zone] = read(kLight.at(slot, zone));
    // Decoded together after the last read, because the light mode is one value drawn from all
    // four zones.
    decodeLightBytes(bytes, profile);
}

AddrBytes encodeDpiLevel(const _Morvik_PROFILE& profile, int slot)
{
    // Report rate and active stage share this byte, so changing the stage rewrites the rate as
    // well; the profile must hold the right poRate.
    return {{kSettingsByte.at(slot), encodeSettingsByte(profile.poRate, profile.currSelectDPI)}};
}

AddrBytes encodeSettings(const _Morvik_PROFILE& profile, int slot)
{
    AddrBytes out = encodeDpiLevel(profile, slot);
    for (int stage = 0; stage < kDpiStageCount; ++stage)
        out.push_back({kDpiX.at(slot, stage), MorvikAction::getFWDpiValue(profile.xSensArr[stage])});
    // A second loop, not one shared with X: all X codes go out before the first Y code.
    for (int stage = 0; stage < kDpiStageCount; ++stage)
        out.push_back({kDpiY.at(slot, stage), MorvikAction::getFWDpiValue(profile.ySensArr[stage])});
    return out;
}

void readSettings(int slot, const ByteSource& read, _Morvik_PROFILE& profile)
{
    const Settings settings = decodeSettingsByte(read(kSettingsByte.at(slot)));
    profile.poRate = settings.poRate;
    profile.currSelectDPI = settings.currSelectDPI;
    for (int stage = 0; stage < kDpiStageCount; ++stage)
        profile.xSensArr[stage] = MorvikAction::getDpiValueByFW(read(kDpiX.at(slot, stage)));
    for (int stage = 0; stage < kDpiStageCount; ++stage)
        profile.ySensArr[stage] = MorvikAction::getDpiValueByFW(read(kDpiY.at(slot, stage)));
}

MacroHeader readMacroHeader(int slot, int button, const ByteSource& read)
{
    std::array<uint8_t, 4> bytes{};
    bytes[0] = read(kMacroHeader.at(slot, button, 0));
    // Filled in from the constant without calling `read`, so the byte source sees three requests,
    // for bytes 0, 2 and 3.
    bytes[1] = kMacroHeaderFixed;
    bytes[2] = read(kMacroHeader.at(slot, button, 2));
    bytes[3] = read(kMacroHeader.at(slot, button, 3));
    return decodeMacroHeader(bytes);
}

} // namespace Morvik::MemoryMap
