#include "KRMouseAction.h"

#include <algorithm>
#include <cmath>

namespace KRMouseScale {

namespace {
constexpr int32_t kDoubleClickMidMs = 400;   // GNOME's default
constexpr int32_t kDoubleClickSlowStep = 150; // 1 -> 1000 ms
constexpr int32_t kDoubleClickFastStep = 50;  // 10 -> 150 ms

uint32_t clampScale(long v)
{
    return static_cast<uint32_t>(std::clamp<long>(v, kMouseScaleMin, kMouseScaleMax));
}
} // namespace

// Two linear pieces so that the middle of the scale is the desktop's default
// and both ends reach the desktop's limits.
double speedFromScale(uint32_t value)
{
    const double v = clampScale(value);
    return v <= kMouseScaleMid ? (v - kMouseScaleMid) / 4.0 : (v - kMouseScaleMid) / 5.0;
}

uint32_t scaleFromSpeed(double speed)
{
    speed = std::clamp(speed, -1.0, 1.0);
    return clampScale(std::lround(kMouseScaleMid + (speed <= 0 ? 4.0 : 5.0) * speed));
}

int32_t doubleClickMsFromScale(uint32_t value)
{
    const int32_t v = static_cast<int32_t>(clampScale(value));
    const int32_t mid = static_cast<int32_t>(kMouseScaleMid);
    return v <= mid ? kDoubleClickMidMs + (mid - v) * kDoubleClickSlowStep
                    : kDoubleClickMidMs - (v - mid) * kDoubleClickFastStep;
}

uint32_t scaleFromDoubleClickMs(int32_t ms)
{
    const double mid = kMouseScaleMid;
    if (ms >= kDoubleClickMidMs)
        return clampScale(std::lround(mid - double(ms - kDoubleClickMidMs) / kDoubleClickSlowStep));
    return clampScale(std::lround(mid + double(kDoubleClickMidMs - ms) / kDoubleClickFastStep));
}

} // namespace KRMouseScale
