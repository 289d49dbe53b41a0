// Backing up the whole mouse into one file and restoring it: the same steps
// for morvikctl and the configuration application. The file's layout is
// BackupFormat's.
//
// The transfers run on the calling thread, one paced command after
// another; the steps that touch the profiles in memory are apart from them,
// so that the application can run the transfers on a thread of their own.
#pragma once

#include "MorvikBackup/BackupFormat.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace MorvikAction::Backup {

struct Outcome {
    std::string error;  // empty when it worked; else the one line for the user
    std::vector<std::string> warnings;
    bool ok() const { return error.empty(); }
};

// What a backup takes from this process rather than from the mouse: each
// slot's saved profile (its name, and the pointer settings the mouse does
// not keep, filled from the system's where the profile has none), the macro
// library and the preferences file. Gathered on the thread that owns the
// profiles; `refusal` says why no backup can be made.
struct Sources {
    std::array<std::string, Morvik::kProfileCount> saved;  // each slot's profile file as it would be saved
    std::vector<MacroInfo> macros;
    std::optional<std::string> preferences;
    std::vector<std::string> warnings;
    std::string refusal;
};
Sources gatherSources();

// Why no backup can be written to `file` (one line), checked before the
// mouse is read; empty when one can. A regular file, or a symbolic link to
// one (written through), is replaced; a new file goes into an existing
// folder; anything else (a folder, a FIFO, a device node, a link to
// nothing) is refused and left as it is.
std::string targetRefusal(const std::filesystem::path& file);

// Reads all five profiles and the active profile from the mouse and writes
// them with `sources` to `file` (atomically: a failure leaves whatever was
// there). Checks the target first (targetRefusal): a refused one is not
// read into. Touches nothing else: may run on any thread.
Outcome writeBackup(const Sources& sources, const std::filesystem::path& file);

// gatherSources and writeBackup in one: nothing in the data folder changes.
Outcome backupTo(const std::filesystem::path& file);

// The backup in `file`, checked completely; none, with the line in `why`
// (naming the file), when it cannot be restored.
std::optional<MouseBackup> readBackupFile(const std::filesystem::path& file, std::string* why);

// Why the data folder, the macro library or the mouse cannot take a
// restore now; empty when they can. Checked before anything is written.
std::string restoreRefusal();

// A macro of the library that restoring a backup takes away: the backup
// holds no macro with its identifier and name. `playedBy` names the
// profile files of the profile folder, beyond the five slots (which the
// backup replaces), whose buttons play its identifier: after the restore
// they name a macro the library does not hold, or another one.
struct RemovedMacro {
    int32_t id = 0;
    std::string name;
    std::vector<std::string> playedBy;  // file names in the profile folder, in order
};
// The library's macros the backup lacks, in library order; empty when the
// restore keeps every one.
std::vector<RemovedMacro> macrosRemovedBy(const MouseBackup& backup);
// One line for the user: how many macros go, which, and the files that
// play them ("removes 2 macros from the library: 5 "Jump" (played by
// Race.pro), 9 "Fire""). Empty for none.
std::string removedMacrosText(const std::vector<RemovedMacro>& removed);
// The macro library, the five slot profiles and (when the backup has them)
// the preferences into the data folder, and the profile controller and
// library in memory reloaded from them; on the thread that owns them. The
// first failure ends it with its line: a library or profiles that cannot be
// saved leave the folder and memory as they were.
std::string restoreFiles(const MouseBackup& backup);
// Every slot into the mouse, then the active profile; stops at the first
// failure. Touches nothing but the mouse: may run on any thread.
Outcome restoreMouse(const MouseBackup& backup);

// restoreRefusal, restoreFiles and restoreMouse in turn. The caller tells
// the daemon and the windows.
Outcome restore(const MouseBackup& backup);

} // namespace MorvikAction::Backup
