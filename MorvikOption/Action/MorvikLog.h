// Diagnostic lines of the suite: standard error with a level, which journald
// collects for the daemon. Debug lines are off unless MORVIK_DEBUG is set,
// so hot paths cost a single flag test.
#pragma once

#include <cstdarg>

namespace Morvik::Log {

enum class Level { Debug, Info, Warning, Error };

bool debugEnabled();
void setDebugEnabled(bool on);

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
