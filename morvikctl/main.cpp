// morvikctl: the Morvik mouse from the command line.
#include "CtlCommon.h"
#include "DeviceCommands.h"
#include "MacroCommands.h"
#include "ProfileCommands.h"
#include "RuleCommands.h"
#include "KRDeviceBackend.h"
#include "KRLog.h"
#include "NotifyCommands.h"
#include "SyncCommands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace MorvikCtl;

const Command kCommands[] = {
    {"status", "status", cmdStatus},
    {"peek", "peek ADDR [COUNT]", cmdPeek},
    {"poke", "poke ADDR BYTE", cmdPoke},
    {"switch-profile", "switch-profile SLOT", cmdSwitchProfile},
    {"reset", "reset", cmdReset},
    {"active-profile", "active-profile", cmdActiveProfile},
    {"read-all", "read-all", cmdReadAll},
    {"apply", "apply SLOT", cmdApply},
    {"write-buttons", "write-buttons SLOT", cmdWriteButtons},
    {"write-lights", "write-lights SLOT", cmdWriteLights},
    {"write-settings", "write-settings SLOT", cmdWriteSettings},
    {"profile", "profile show FILE.pro [--json] | profile list", cmdProfile},
    {"macros", "macros list | macros export ID FILE.mac | macros import FILE.mac", cmdMacros},
    {"notify", "notify CODE [VALUE...]", cmdNotify},
    {"watch", "watch", cmdWatch},
    {"rules", "rules list | rules add APPLICATION SLOT | rules remove APPLICATION | rules default SLOT|none",
     cmdRules},
};

void usage(FILE* out)
{
    std::fprintf(out,
                 "usage: morvikctl [--device hidraw|sim:SOCKET] COMMAND [ARGS]\n"
                 "\n"
                 "The device defaults to $MORVIK_DEVICE, else hidraw (the real mouse).\n"
                 "Addresses and bytes are decimal or 0x-hex; SLOT is 0 to 4.\n"
                 "\n"
                 "commands:\n");
    for (const Command& c : kCommands)
        std::fprintf(out, "  %s\n", c.synopsis);
}

} // namespace

int main(int argc, char** argv)
{
    // A command's one-line error says why it failed: the libraries' own
    // lines would only repeat it. MORVIK_DEBUG=1 shows them all.
    if (KRLog::levelFromEnvironment() != KRLog::Level::Debug)
        KRLog::setThreshold(KRLog::Level::Error);
    std::vector<std::string> args(argv + 1, argv + argc);
    size_t i = 0;
    for (; i < args.size() && args[i].starts_with("-"); ++i) {
        if (args[i] == "-h" || args[i] == "--help") {
            usage(stdout);
            return kOk;
        }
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
    if (i == args.size()) {
        usage(stderr);
        return kUsage;
    }
    if (!KRDeviceBackend::create(KRDeviceBackend::defaultAddress())) {
        std::fprintf(stderr, "morvikctl: unknown device \"%s\" (use hidraw or sim:SOCKET)\n",
                     KRDeviceBackend::defaultAddress().c_str());
        return kUsage;
    }
    const std::string& name = args[i];
    for (const Command& c : kCommands) {
        if (name != c.name)
            continue;
        try {
            return c.run(Args(args).subspan(i + 1));
        } catch (const UsageError& e) {
            std::fprintf(stderr, "morvikctl %s: %s\nusage: morvikctl %s\n", c.name, e.what(), c.synopsis);
            return kUsage;
        } catch (const Failure& e) {
            std::fprintf(stderr, "morvikctl %s: %s\n", c.name, e.what());
            return kFailed;
        }
    }
    std::fprintf(stderr, "morvikctl: unknown command %s\n", name.c_str());
    usage(stderr);
    return kUsage;
}
