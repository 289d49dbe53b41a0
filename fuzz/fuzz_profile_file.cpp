// Profile files: any bytes read, then written back unchanged.
#include "FuzzHome.h"
#include "MorvikProfiles/ProfileValue.h"

#include <cstring>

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
    const auto in = g_home / "in.pro";
    FuzzHome::writeFile(in, data, size);
    const auto profile = ProfileValue::initWithPath(in);
    if (!profile)
        std::abort();  // the file exists: a profile is always read
    profile->saveToPath(g_home / "out.pro");
    const auto again = ProfileValue::initWithPath(g_home / "out.pro");
    if (!again || again->name() != profile->name() || again->profileId() != profile->profileId()
        || std::memcmp(&again->profileData(), &profile->profileData(), sizeof(_Morvik_PROFILE)) != 0)
        std::abort();
    return 0;
}
