// A private data folder for a fuzz run: XDG_DATA_HOME in a temporary folder
// (never the user's), and a scratch file to hand inputs to readers that
// take a path.
#pragma once

#include "MorvikPrefs/SysPath.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace FuzzHome {

// In memory (/dev/shm) where there is such a folder: readers that write
// their files atomically sync them, which on a disk would cost more than the
// parsing that is being fuzzed.
inline std::filesystem::path scratchRoot()
{
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

inline std::filesystem::path setUp()
{
    std::string pattern = (scratchRoot() / "morvik-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    ::setenv("XDG_DATA_HOME", pattern.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
    ::setenv("MORVIK_RESOURCES", (std::filesystem::path(pattern) / "no-resources").c_str(), 1);
    MorvikAction::getSysPath();
    return pattern;
}

inline void writeFile(const std::filesystem::path& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace FuzzHome
