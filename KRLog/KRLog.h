// The suite's one log. Every channel (the device requester and listener,
// the core's MORVIK_* macros, the widget library's KRLogger) ends here.
//
// A line is "morvik <level>: <text>" on standard error, which journald
// keeps for the daemon's user unit, so a program's lines form one stream.
// One level setting per process: lines below it cost a flag test and are
// dropped. It is read once from MORVIK_DEBUG (debug when set, else info)
// when first asked for, and programs and tests may change it.
#pragma once

#include <cstdarg>
#include <functional>
#include <string_view>

#define KRLOG_API __attribute__((visibility("default")))

namespace KRLog {

enum class Level { Debug, Info, Warning, Error };

// What MORVIK_DEBUG asks for: Debug when it is set to anything but "" or
// "0", else Info.
KRLOG_API Level levelFromEnvironment();

KRLOG_API Level threshold();
KRLOG_API void setThreshold(Level level);
KRLOG_API bool enabled(Level level);
KRLOG_API const char* levelName(Level level);

// One line; a line end at the end of `text` is dropped (the device
// messages carry their own).
KRLOG_API void write(Level level, std::string_view text);
KRLOG_API void writef(Level level, const char* format, ...) __attribute__((format(printf, 2, 3)));
KRLOG_API void vwritef(Level level, const char* format, va_list args);

// Where lines go instead of standard error; none to go back. Called on the
// thread that wrote the line, for lines at or above the threshold.
using Sink = std::function<void(Level level, std::string_view text)>;
KRLOG_API void setSink(Sink sink);

} // namespace KRLog
