/*
 * Forwards printf-style arguments to KRLog as a va_list, without testing the level.
 */
#include "MorvikRuntime/MorvikLog.h"

namespace Morvik::Log {

void write(Level level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    KRLog::vwritef(level, format, args);
    va_end(args);
}

} // namespace Morvik::Log
