// The mirror file of the mouse's memory, as a program finds it beside the
// mouse's lock: whatever it holds is refused or read in whole, and what is
// read in saves and reads back the same.
#include "MorvikTransport/ProfileMirror.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using MorvikAction::ProfileMirror;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    const std::string arrival = "sim /fuzz/mouse.sock inode 1 handle 1";
    (void)ProfileMirror::stampOf(in.substr(0, std::min(in.size(), ProfileMirror::headSize(arrival))), arrival);
    const auto mirror = ProfileMirror::parse(in, arrival);
    if (!mirror)
        return 0;
    const auto again = ProfileMirror::parse(mirror->serialize(), arrival);
    if (!again || again->stamp() != mirror->stamp() || again->serialize() != mirror->serialize())
        std::abort();
    return 0;
}
