// Diagnostic lines of the core and the programs, written through the
// suite's one log (KRLog.h): standard error with a level, which journald
// collects for the daemon. Debug lines are off unless MORVIK_DEBUG is set,
// so hot paths cost a single flag test.
#pragma once

#include "KRLog.h"

namespace Morvik::Log {

using Level = KRLog::Level;

inline bool debugEnabled() { return KRLog::enabled(Level::Debug); }
inline void setDebugEnabled(bool on) { KRLog::setThreshold(on ? Level::Debug : Level::Info); }

void write(Level level, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace Morvik::Log

#define MORVIK_DEBUG(...)                                                        \
    do {                                                                        \
        if (::Morvik::Log::debugEnabled())                                      \
            ::Morvik::Log::write(::Morvik::Log::Level::Debug, __VA_ARGS__);     \
    } while (0)
#define MORVIK_INFO(...) ::Morvik::Log::write(::Morvik::Log::Level::Info, __VA_ARGS__)
#define MORVIK_WARNING(...) ::Morvik::Log::write(::Morvik::Log::Level::Warning, __VA_ARGS__)
#define MORVIK_ERROR(...) ::Morvik::Log::write(::Morvik::Log::Level::Error, __VA_ARGS__)
