// How often the listener wakes for the mouse's reports. A moving mouse
// sends up to 1000 reports a second; waking for each one would cost the
// daemon a few percent of a core. After a wake that found reports, the
// source rests this long and then reads everything that queued up meanwhile
// (hidraw keeps 64 reports per reader, the simulator's socket far more), in
// order. A switch shown on screen comes at most this much later.
#pragma once

#include <chrono>

inline constexpr std::chrono::milliseconds kKRReportBatchInterval{10};
