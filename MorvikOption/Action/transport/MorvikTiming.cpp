#include "MorvikTransport/MorvikTiming.h"

#include "KRTextNumbers.h"
#include "MorvikRuntime/MorvikLog.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <thread>

namespace Morvik::Timing {

double timeScale()
{
    static const double scale = [] {
        const char* text = std::getenv("MORVIK_TIME_SCALE");
        if (!text || !*text)
            return 1.0;
        // Read with a point whatever the locale: the programs that set the
        // user's locale (Qt does) read it too.
        const std::optional<double> value = KRText::parseDecimal(text);
        if (!value || *value < 0) {
            MORVIK_WARNING("MORVIK_TIME_SCALE=\"%s\" is not a number >= 0; using 1", text);
            return 1.0;
        }
        return *value;
    }();
    return scale;
}

std::chrono::microseconds scaled(std::chrono::microseconds nominal)
{
    return std::chrono::microseconds(std::llround(static_cast<double>(nominal.count()) * timeScale()));
}

void pause(std::chrono::microseconds nominal)
{
    const auto d = scaled(nominal);
    if (d.count() > 0)
        std::this_thread::sleep_for(d);
}

} // namespace Morvik::Timing
