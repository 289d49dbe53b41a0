// The preferences property list (shared by the application and the daemon):
// any bytes read, and a value stored into them keeps the file readable.
#include "FuzzHome.h"
#include "MorvikAction/AppPreferences.h"

namespace {
std::filesystem::path g_home;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_home = FuzzHome::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvikAction::AppPreferences prefs(g_home / "prefs.plist");
    FuzzHome::writeFile(prefs.path(), data, size);
    (void)prefs.boolValue(MorvikAction::kPrefOSDTag);
    (void)prefs.boolValue("FirstUp");
    // Storing a value replaces a file that is not a dictionary, and keeps
    // every other key of one that is.
    if (prefs.setBool(MorvikAction::kPrefOSDTag, size % 2 == 0)
        && prefs.boolValue(MorvikAction::kPrefOSDTag) != (size % 2 == 0))
        std::abort();
    return 0;
}
