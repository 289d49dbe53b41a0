// Replacing a file so that readers see either the old or the new one: the
// new bytes go into a temporary file beside the target, flushed to disk,
// which is then renamed over it. Every file the suite replaces (profiles,
// the macro library, the preferences, the mouse's mirror, the pointer
// state, backups) goes through here, under one rule for what stands at the
// path:
//  - a regular file is replaced, and the new one keeps its permission bits;
//  - a symbolic link (or a chain of them) to a regular file is written
//    through: the file it leads to is replaced and the link stays a link
//    (settings kept in a dotfiles folder stay there);
//  - a symbolic link that leads nowhere is refused: the file it names
//    could be anywhere, and creating it is the user's call, not ours;
//  - anything else (a folder, a FIFO, a socket, a device node) is refused
//    and left as it is: renaming over it would replace a device node with
//    a file, and opening it would block or write to the device;
//  - nothing at the path: a new file, in a folder that must exist.
#pragma once

#include "KRWriteAll.h"  // writeAll

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace KRAction {

// writeAll, then the file is flushed to disk.
bool writeAllAndSync(int fd, std::string_view bytes);

// Where a write of a path lands.
struct WriteTarget {
    std::filesystem::path file;  // the path with its symbolic links resolved
    std::optional<mode_t> mode;  // permission bits of the file it replaces; none for a new file
};

// The rule above for `path`: where the write goes, or none with one line in
// `why` ("a FIFO, not a regular file; left as it is") and errno set.
std::optional<WriteTarget> resolveWriteTarget(const std::filesystem::path& path, std::string* why = nullptr);

struct AtomicWriteOptions {
    // A new file's permissions (the umask applies); a replaced file keeps
    // its own.
    mode_t newFileMode = 0644;
    // Flush the file and the folder to disk. Off only for files that are a
    // cache of something else and worth nothing after a power cut.
    bool flush = true;
};

// Writes `bytes` to `path` under the rule above. False on any failure, with
// one line in `why` and errno saying why; the target is then untouched and
// no temporary file is left.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* why = nullptr,
                         const AtomicWriteOptions& options = {});

// Whether `fileName` is the name of a temporary file that a write of
// `targetName` makes: ".<target>.<letters and digits>.tmp".
bool isTemporaryFor(std::string_view fileName, std::string_view targetName);

// Removes the temporary files of writes of `path` that a writer killed
// before its rename left beside the target: this user's regular files of
// that name, last changed at least `minAge` ago (a writer still at work
// keeps its file; a write takes well under a second). Returns how many
// were removed.
size_t removeStaleTemporaries(const std::filesystem::path& path, std::chrono::seconds minAge);

} // namespace KRAction
