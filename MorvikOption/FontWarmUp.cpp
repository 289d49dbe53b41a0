#include "FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <system_error>
#include <thread>

namespace FontWarmUp {

namespace {
// Joined at the latest as the process ends (an end through exit() included):
// a thread still joinable then would abort it.
struct Loader {
    std::mutex mutex;
    std::thread thread;
    ~Loader()
    {
        if (thread.joinable())
            thread.join();
    }
};
Loader gLoader;
} // namespace

void begin()
{
    std::lock_guard lock(gLoader.mutex);
    if (gLoader.thread.joinable())
        return;
    // Without a thread (the user's process limit reached), Qt loads the
    // configuration itself when it first needs it.
    try {
        gLoader.thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

void finish()
{
    std::lock_guard lock(gLoader.mutex);
    if (gLoader.thread.joinable())
        gLoader.thread.join();
}

} // namespace FontWarmUp
