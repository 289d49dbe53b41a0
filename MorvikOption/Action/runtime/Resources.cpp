/*
 * Locates the resource folder on first use and builds paths under it.
 */
#include "MorvikRuntime/Resources.h"

#include <cstdlib>
#include <system_error>

#ifndef MORVIK_BUILD_RESOURCES
#error "MORVIK_BUILD_RESOURCES must name the build tree's resource folder"
#endif

namespace MorvikAction {

namespace {
std::filesystem::path findResourceDir()
{
    // An empty variable counts as unset; any other value is taken without checking that the folder
    // exists.
    if (const char* env = std::getenv("MORVIK_RESOURCES"); env && *env)
        return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two parents up drops the file name and its folder: /usr/bin/app gives /usr/share/morvik.
        const auto installed = exe.parent_path().parent_path() / "share" / "morvik";
        if (std::filesystem::is_directory(installed, ec))
            return installed;
    }
    return MORVIK_BUILD_RESOURCES;
}
} // namespace

std::filesystem::path resourceDir()
{
    // Searched once per process, so later changes to the environment have no effect.
    static const std::filesystem::path dir = findResourceDir();
    return dir;
}

std::filesystem::path resourcePath(std::string_view name)
{
    return resourceDir() / name;
}

} // namespace MorvikAction
