#include "TrayCommands.h"

#include "MorvikPrefs/AppPreferences.h"

#include <cstdio>

namespace MorvikCtl {

namespace {

// The icon's own menu hides it; this is the way back. A running daemon
// follows the preference at once.
int setShown(bool shown)
{
    const MorvikAction::AppPreferences prefs;
    if (prefs.fileState() == MorvikAction::AppPreferences::FileState::Unreadable)
        throw Failure("the preferences file " + prefs.path().string() + " cannot be read");
    if (!prefs.setBool(MorvikAction::kPrefTrayIcon, shown))
        throw Failure("cannot write the preferences file " + prefs.path().string());
    return kOk;
}

} // namespace

int cmdTray(Args args)
{
    if (args.size() != 1)
        throw UsageError("wrong number of arguments: tray show|hide|status");
    if (args[0] == "show")
        return setShown(true);
    if (args[0] == "hide")
        return setShown(false);
    if (args[0] == "status") {
        const bool shown = MorvikAction::AppPreferences().boolValue(MorvikAction::kPrefTrayIcon).value_or(true);
        std::printf("%s\n", shown ? "shown" : "hidden");
        return kOk;
    }
    throw UsageError("unknown tray command \"" + shown(args[0]) + "\"");
}

} // namespace MorvikCtl
