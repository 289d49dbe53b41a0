#include "BackupCommands.h"

#include "MorvikBackup/Backup.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikProfiles/ProfieController.h"
#include "TransferProgress.h"

#include <cstdio>
#include <string>
#include <vector>

namespace MorvikCtl {

namespace {

using namespace MorvikAction;

// Lets a restore take macros out of the library.
constexpr const char* kReplaceLibrary = "--replace-library";

// Commands one whole profile takes either way: five per button and the
// lights and DPI settings, without macros (the bar then stays short of the
// end while they go).
constexpr int kProfileCommands = Morvik::kButtonCount * 5 + Morvik::kLightZoneCount + 1 + 2 * Morvik::kDpiStageCount;

std::string fileArg(Args args, const char* command)
{
    if (args.size() != 1)
        throw UsageError(std::string(command) + " takes one FILE");
    return args[0];
}

// The catalogue, the macro library and the saved profiles.
void loadDataFolder()
{
    initMenuList();
    ProfieController::getShareProCon();
}

void report(const Backup::Outcome& outcome)
{
    for (const std::string& line : outcome.warnings)
        std::fprintf(stderr, "morvikctl: warning: %s\n", line.c_str());
    if (!outcome.ok())
        throw Failure(outcome.error);
}

} // namespace

int cmdBackup(Args args)
{
    const std::string file = fileArg(args, "backup");
    // A target no backup can go to is refused before the mouse is even
    // looked for (reading it takes seconds).
    if (const std::string refusal = Backup::targetRefusal(file); !refusal.empty())
        throw Failure(refusal);
    connectMouse();
    loadDataFolder();
    Backup::Outcome outcome;
    {
        TransferProgress progress("backup", Morvik::kProfileCount * kProfileCommands);
        outcome = Backup::backupTo(file);
    }
    report(outcome);
    std::printf("backed up the mouse into %s\n", file.c_str());
    return kOk;
}

int cmdRestore(Args args)
{
    bool replaceLibrary = false;
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == kReplaceLibrary)
            replaceLibrary = true;
        else if (a.starts_with("--"))
            throw UsageError("unknown option \"" + a + "\"");
        else
            files.push_back(a);
    }
    const std::string file = fileArg(files, "restore");
    // The whole file is checked before the mouse is even looked for.
    std::string why;
    const auto backup = Backup::readBackupFile(file, &why);
    if (!backup)
        throw Failure(why + "; nothing written");
    connectMouse();
    loadDataFolder();
    if (const std::string refusal = Backup::restoreRefusal(); !refusal.empty())
        throw Failure(refusal);
    // The library becomes the backup's: macros made since it was written
    // go, and profile files beyond the five slots may play them. Only when
    // asked for.
    if (const std::string removed = Backup::removedMacrosText(Backup::macrosRemovedBy(*backup)); !removed.empty()) {
        if (!replaceLibrary)
            throw Failure("the restore " + removed + "; give " + kReplaceLibrary
                          + " to restore all the same; nothing written");
        std::printf("the restore %s\n", removed.c_str());
        std::fflush(stdout);
    }
    Backup::Outcome outcome;
    {
        TransferProgress progress("restore", Morvik::kProfileCount * (kProfileCommands + 3));
        outcome = Backup::restore(*backup);
    }
    // Files may have changed even when the mouse then failed.
    announceSettingsChanged();
    report(outcome);
    std::printf("restored the mouse from %s\n", file.c_str());
    return kOk;
}

} // namespace MorvikCtl
