// Saving a set of files into one folder all or nothing, without touching
// any other file in it (the user's backups, notes, other programs' files).
//
// A save first writes every file of the set beside itself, as "<name>.new",
// and flushes it to the disk; only once all of them are there does it rename
// them over the old files, one by one, and flush the folder. What stands
// where a file goes follows the rule of every atomic write (KRAtomicFile.h):
// a link to a regular file is written through (the new file goes beside the
// file it leads to, the link stays), an empty folder is removed, and
// anything else but a regular file stops the save before a file is
// written. A journal in the folder (".saving") names the files of the set
// and the phase the save is in, so that a save cut short (crash, kill,
// power loss) is settled by the next program that opens the folder:
//  - cut while the new files were written: the old set is complete, the
//    new files are removed (rolled back);
//  - cut between renames: every new file is complete, the renames are
//    finished (rolled forward).
// Either way the folder holds one whole set, never a mix. Only one save runs
// at a time per folder (an advisory lock on the folder itself).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ProfileFileSet {

inline constexpr const char* kJournalName = ".saving";
inline constexpr const char* kNewSuffix = ".new";

struct File {
    std::string name;   // a plain file name in the folder
    std::string bytes;  // its new contents
};

// Saves `files` into the existing `folder`. False when it could not: then
// the folder's files are as they were, and `why` holds one line (e.g.
// "cannot write Default2.pro: No space left on device"); an interrupted
// rename phase is the one exception, which the next settle() finishes.
bool save(const std::filesystem::path& folder, const std::vector<File>& files, std::string* why);

// Settles a save that was cut short (see above); nothing when none was, or
// while another program's save holds the folder. Returns one line for the
// log saying what was done, empty when nothing was.
std::string settle(const std::filesystem::path& folder);

} // namespace ProfileFileSet
