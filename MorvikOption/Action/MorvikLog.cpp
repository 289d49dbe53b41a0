/*
 * Formats one printf-style line into a stack buffer and writes it to standard error under a lock.
 * An atomic flag, first set from the environment, tells the macros whether debug lines are wanted.
 */
#include "MorvikLog.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Morvik::Log {

namespace {
std::atomic<bool> gDebug{[] {
    const char* v = std::getenv("MORVIK_DEBUG");
    // Unset, empty or beginning with 0 means off; "1" or "yes" means on.
    return v && *v && *v != '0';
}()};

const char* levelName(Level level)
{
    switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
    }
    return "?";
}
} // namespace

bool debugEnabled() { return gDebug.load(std::memory_order_relaxed); }
void setDebugEnabled(bool on) { gDebug.store(on, std::memory_order_relaxed); }

void write(Level level, const char* format, ...)
{
    char line[1024];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 1023 bytes and the terminator.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "morvik %s: %s\n", levelName(level), line);
}

} // namespace Morvik::Log
