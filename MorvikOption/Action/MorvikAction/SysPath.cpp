#include "MorvikAction/SysPath.h"

#include "KRAction.h"
#include "MorvikLog.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace MorvikAction {

namespace {

fs::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/";
}

// An XDG base folder: the variable when it holds an absolute path (the base
// directory rules ignore relative ones), else the default below home.
fs::path xdgFolder(const char* variable, const char* fallbackBelowHome)
{
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return fs::path(value).lexically_normal();
    return (homeFolder() / fallbackBelowHome).lexically_normal();
}

fs::path& sysPathStorage()
{
    static fs::path path;
    return path;
}

} // namespace

void getSysPath()
{
    fs::path& path = sysPathStorage();
    path = xdgFolder("XDG_DATA_HOME", ".local/share") / kAppIdentifier;
    MORVIK_DEBUG("sysPath = %s", path.c_str());
    if (!KRAction::creatDirectoryPro(path))
        MORVIK_WARNING("cannot create the data folder %s", path.c_str());
}

const fs::path& sysPath()
{
    if (sysPathStorage().empty())
        getSysPath();
    return sysPathStorage();
}

fs::path configHome()
{
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace MorvikAction
