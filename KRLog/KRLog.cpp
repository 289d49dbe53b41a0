/*
 * Filters log lines by one process-wide level and passes the rest to a replaceable sink, or to
 * standard error while none is set. The printf-style calls format into a fixed buffer and end in
 * write, which does the output. The level is an atomic, so testing it takes no lock; the sink is
 * guarded by a mutex that also covers the standard error output.
 */
#include "KRLog.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace KRLog {

namespace {

// Lies outside the Level values, which run from 0 to 3, so it cannot be mistaken for a setting.
constexpr int kUnread = -1;
std::atomic<int> gThreshold{kUnread};

std::mutex gMutex;  // guards the sink and keeps lines whole
Sink gSink;

} // namespace

Level levelFromEnvironment()
{
    const char* debug = std::getenv("MORVIK_DEBUG");
    return debug && *debug && std::string_view(debug) != "0" ? Level::Debug : Level::Info;
}

Level threshold()
{
    int level = gThreshold.load(std::memory_order_relaxed);
    if (level == kUnread) {
        // Several first callers read the same environment; any one of them wins.
        int expected = kUnread;
        // Stores only while the level is still unread: a setThreshold that came in between is
        // kept, and the load below picks it up.
        gThreshold.compare_exchange_strong(expected, static_cast<int>(levelFromEnvironment()));
        level = gThreshold.load(std::memory_order_relaxed);
    }
    return static_cast<Level>(level);
}

void setThreshold(Level level)
{
    gThreshold.store(static_cast<int>(level), std::memory_order_relaxed);
}

bool enabled(Level level)
{
    return level >= threshold();
}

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

void write(Level level, std::string_view text)
{
    if (!enabled(level))
        return;
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    // Copied under the lock, so setSink may replace the original during the call; the old sink can
    // therefore still receive a line just after setSink returns.
    Sink sink;
    {
        std::lock_guard lock(gMutex);
        if (!gSink) {
            // A string_view need not end in a null byte, hence the explicit length.
            std::fprintf(stderr, "morvik %s: %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
            std::fflush(stderr);
            return;
        }
        sink = gSink;
    }
    // Outside the lock: a sink may log itself.
    sink(level, text);
}

void vwritef(Level level, const char* format, va_list args)
{
    if (!enabled(level))
        return;
    char line[1024];
    // Text beyond 1023 characters is cut off.
    std::vsnprintf(line, sizeof line, format, args);
    write(level, line);
}

void writef(Level level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vwritef(level, format, args);
    va_end(args);
}

void setSink(Sink sink)
{
    std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}

} // namespace KRLog
