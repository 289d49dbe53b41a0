#include "MorvikProfiles/DeviceLimits.h"

namespace Morvik::Limits {

namespace {

template <size_t N>
void clampAll(uint32_t (&values)[N], Range range)
{
    for (uint32_t& v : values)
        v = range.clamp(v);
}

} // namespace

_BTN_INFO clampButton(const _BTN_INFO& btn)
{
    _BTN_INFO out = btn;
    out.FuncTableId = kTableCode.clamp(out.FuncTableId);
    if (out.FuncTableId == kTableMacro) {
        // A play mode the mouse does not know reads as the first one (play
        // once), as the T Key dialog shows it, not as the nearest one.
        if (out.KeyBit[0] > kPlayMode.hi)
            out.KeyBit[0] = kPlayMode.lo;
        out.KeyBit[1] = kRepeatCount.clamp(out.KeyBit[1]);
    }
    return out;
}

_Morvik_PROFILE clampToDevice(const _Morvik_PROFILE& profile)
{
    _Morvik_PROFILE out = profile;
    for (_BTN_INFO& btn : out.btnInfo)
        btn = clampButton(btn);
    clampAll(out.xSensArr, kDpiValue);
    clampAll(out.ySensArr, kDpiValue);
    out.currSelectDPI = kDpiStage.clamp(out.currSelectDPI);
    out.poRate = kReportRate.clamp(out.poRate);
    clampAll(out.islightOnArr, kOnOff);
    clampAll(out.lightColorIndexArr, kColourIndex);
    return out;
}

} // namespace Morvik::Limits
