#include "MorvikPrefs/SysPath.h"

#include "KRAction.h"
#include "MorvikRuntime/MorvikLog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace MorvikAction {

namespace {

// HOME when it is an absolute path, else the account's home folder. A
// relative one would put the user's data below whatever folder a program
// happens to be started in.
fs::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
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

fs::path dataFolderOfEnvironment()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share") / kAppIdentifier;
}

void getSysPath()
{
    fs::path& path = sysPathStorage();
    path = dataFolderOfEnvironment();
    MORVIK_DEBUG("sysPath = %s", path.c_str());
    // Whoever needs the folder says why it cannot be used (the profile
    // controller, read-all); a line here would only repeat it.
    if (!KRAction::creatDirectoryPro(path))
        MORVIK_DEBUG("cannot create the data folder %s: %s", path.c_str(), std::strerror(errno));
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
