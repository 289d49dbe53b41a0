// The device's fixed delays (the pause after each SET_REPORT, the wait
// before reading all profiles, the display's tick, ...) are real values at
// run time. MORVIK_TIME_SCALE (default 1) multiplies all of them, so tests
// run the same code paths fast.
#pragma once

#include <chrono>

namespace Morvik::Timing {

// The factor from MORVIK_TIME_SCALE; 1 when unset, 0 allowed (no waiting),
// a warning and 1 when not a number >= 0.
double timeScale();

std::chrono::microseconds scaled(std::chrono::microseconds nominal);
// Sleeps the scaled time on the calling thread.
void pause(std::chrono::microseconds nominal);

} // namespace Morvik::Timing
