// morvikctl: the Morvik mouse from the command line.
#include "BackupCommands.h"
#include "CtlCommon.h"
#include "DeviceCommands.h"
#include "MacroCommands.h"
#include "ProfileCommands.h"
#include "ProfileTextCommands.h"
#include "RuleCommands.h"
#include "KRDeviceBackend.h"
#include "KRLog.h"
#include "NotifyCommands.h"
#include "ProgramInfo.h"
#include "SyncCommands.h"
#include "TrayCommands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace MorvikCtl;

// Each row holds the name to match, the synopsis, the function to run and the summary. main()
// dispatches from this table and usage() prints it, so a new row makes a command both callable and
// listed. The synopsis also follows a usage error, so it has to agree with what the function
// accepts.
const Command kCommands[] = {
    {"status", "status", cmdStatus,
     "present or not, product name, active profile"},
    {"peek", "peek ADDR [COUNT]", cmdPeek,
     "bytes of the mouse's memory, in hex"},
    {"poke", "poke ADDR BYTE", cmdPoke,
     "write one byte"},
    {"switch-profile", "switch-profile PROFILE", cmdSwitchProfile,
     "make the profile (1..5) the active one"},
    {"reset", "reset", cmdReset,
     "the firmware's reset command"},
    {"active-profile", "active-profile [--slot]", cmdActiveProfile,
     "the active profile (1..5); --slot: the mouse's slot (0..4)"},
    {"read-all", "read-all", cmdReadAll,
     "read all five profiles into the data folder, tell the daemon"},
    {"apply", "apply PROFILE", cmdApply,
     "write buttons, lights and settings of the saved profile"},
    {"write-buttons", "write-buttons PROFILE", cmdWriteButtons,
     "... only the buttons (with their macros)"},
    {"write-lights", "write-lights PROFILE", cmdWriteLights,
     "... only the light zones"},
    {"write-settings", "write-settings PROFILE", cmdWriteSettings,
     "... only DPI stages, active stage and report rate"},
    {"profile", "profile show FILE.pro|PROFILE [--json] | profile list", cmdProfile,
     "a profile file (or the saved one of a profile), readable or as JSON; the five saved profiles"},
    {"macros", "macros list | macros export ID FILE.mac | macros import FILE.mac", cmdMacros,
     "the macro library; one macro to or from a macro file"},
    {"notify", "notify CODE [VALUE...]", cmdNotify,
     "send \"MorvikSettingChange\" (e.g. notify 111 3 1 16 16)"},
    {"watch", "watch", cmdWatch,
     "print every message on the session bus until Ctrl-C"},
    {"backup", "backup FILE", cmdBackup,
     "the whole mouse, the macro library and the preferences into one file"},
    {"restore", "restore FILE [--replace-library]", cmdRestore,
     "check a backup file whole, then write it to the mouse and the data folder; "
     "--replace-library lets it remove the library's macros that the backup lacks"},
    {"export", "export PROFILE FILE.json [--macros] | export --all DIR", cmdExport,
     "profile 1..5 as JSON text (--macros: with the macros it plays); --all: every profile, "
     "with its macros, into DIR/profile1.json ... profile5.json"},
    {"import", "import FILE.json [PROFILE]", cmdImport,
     "check a profile's text whole, then save it as profile 1..5 (else the one the file names) "
     "and add the macros it brings to the library; apply writes it to the mouse"},
    {"diff", "diff FILE.json [PROFILE]", cmdDiff,
     "what importing the file and applying it would change in the mouse; exit 1 when anything would"},
    {"rules", "rules list | rules add APPLICATION PROFILE | rules remove APPLICATION | rules default PROFILE|none",
     cmdRules, "the profile (1..5) the daemon switches to for an application"},
    {"tray", "tray show|hide|status", cmdTray, "whether the daemon shows its tray icon (its menu can hide it)"},
};

// The caller picks the stream: stdout when help was asked for, stderr when the command line was
// wrong, so that error text stays out of piped output.
void usage(FILE* out)
{
    std::fprintf(out,
                 "Usage: morvikctl [--device hidraw|sim:SOCKET] COMMAND [ARGS]\n"
                 "  or:  morvikctl --version | --help\n"
                 "\n"
                 "The device defaults to $MORVIK_DEVICE, else hidraw (the real mouse).\n"
                 "Addresses and bytes are decimal or 0x-hex.\n"
                 "PROFILE is a profile as the window counts them, 1 to 5, and buttons are\n"
                 "1 to 8; in place of a PROFILE, --slot SLOT names the mouse's own slot,\n"
                 "0 to 4 (profile 1 is slot 0).\n"
                 "MORVIK_DEBUG=1 also shows the libraries' log lines on stderr.\n"
                 "Writes send only the bytes the mouse does not hold already;\n"
                 "MORVIK_NO_MIRROR=1 writes every byte.\n"
                 "\n"
                 "Commands:\n");
    // A synopsis too long for the column gets its summary on the next line.
    constexpr int kColumn = 32;
    for (const Command& c : kCommands) {
        // A synopsis of up to 30 characters leaves at least two spaces before the summary column.
        // "tray show|hide|status" has 21 and shares its line with the summary; "restore FILE
        // [--replace-library]" has 32 and gets a line of its own, with the summary below it in the
        // same column.
        const int width = static_cast<int>(std::strlen(c.synopsis));
        // A row without a summary prints its synopsis alone; passing null on to %s would be
        // undefined.
        if (!c.summary)
            std::fprintf(out, "  %s\n", c.synopsis);
        else if (width + 2 <= kColumn)
            std::fprintf(out, "  %-*s%s\n", kColumn, c.synopsis, c.summary);
        else
            std::fprintf(out, "  %s\n  %-*s%s\n", c.synopsis, kColumn, "", c.summary);
    }
}

} // namespace

// Runs in a fixed order: log level, global options, device check, command lookup, command. The
// device option has to be handled before the check because both go through the default address.
// The exit code is the command's own, or kUsage or kFailed for the errors caught here.
int main(int argc, char** argv)
{
    // A command's one-line error says why it failed: the libraries' own
    // lines would only repeat it. MORVIK_DEBUG=1 shows them all.
    if (KRLog::levelFromEnvironment() != KRLog::Level::Debug)
        KRLog::setThreshold(KRLog::Level::Error);
    // Leaves out the program's name. The command gets a view into this vector, so the vector must
    // stay alive and unchanged until the command returns.
    std::vector<std::string> args(argv + 1, argv + argc);
    size_t i = 0;
    // Only options in front of the command are read here; the first argument without a leading
    // dash ends the loop, and later dashes belong to the command. With "--device sim:S tray show",
    // i steps over the option and its value and stops at 2, on "tray".
    for (; i < args.size() && args[i].starts_with("-"); ++i) {
        if (args[i] == "-h" || args[i] == "--help") {
            usage(stdout);
            return kOk;
        }
        if (args[i] == "--version") {
            Morvik::printVersion("morvikctl");
            return kOk;
        }
        // The value goes into the environment, replacing what was there, so the option wins over
        // an inherited MORVIK_DEVICE. A --device with nothing after it fails this test and ends as
        // an unknown option.
        if (args[i] == "--device" && i + 1 < args.size()) {
            ::setenv("MORVIK_DEVICE", args[++i].c_str(), 1);
        } else if (args[i].starts_with("--device=")) {
            ::setenv("MORVIK_DEVICE", args[i].c_str() + std::strlen("--device="), 1);
        } else {
            std::fprintf(stderr, "morvikctl: unknown option %s\n", args[i].c_str());
            usage(stderr);
            return kUsage;
        }
    }
    // Options alone, or no arguments at all, name no command; this also keeps args[i] below within
    // range.
    if (i == args.size()) {
        usage(stderr);
        return kUsage;
    }
    // The backend made here is dropped at once; only whether the address is understood matters.
    // Checking before the lookup gives every command the same message for a mistyped device.
    if (!KRDeviceBackend::create(KRDeviceBackend::defaultAddress())) {
        std::fprintf(stderr, "morvikctl: unknown device \"%s\" (use hidraw or sim:SOCKET)\n",
                     KRDeviceBackend::defaultAddress().c_str());
        return kUsage;
    }
    const std::string& name = args[i];
    for (const Command& c : kCommands) {
        // Names must match exactly; abbreviations are not accepted.
        if (name != c.name)
            continue;
        try {
            // Hands over only what follows the command's name: for "tray show" the command sees
            // one argument, "show". With nothing left the view is empty, and the command itself
            // checks the count.
            return c.run(Args(args).subspan(i + 1));
        } catch (const UsageError& e) {
            // Wrong arguments also get this command's synopsis, rather than the full usage text.
            std::fprintf(stderr, "morvikctl %s: %s\nusage: morvikctl %s\n", c.name, e.what(), c.synopsis);
            return kUsage;
        } catch (const Failure& e) {
            // The arguments were fine but the work failed, so only the reason is printed, and the
            // exit code differs from that of a usage error.
            std::fprintf(stderr, "morvikctl %s: %s\n", c.name, e.what());
            return kFailed;
        }
    }
    std::fprintf(stderr, "morvikctl: unknown command %s\n", name.c_str());
    usage(stderr);
    return kUsage;
}
