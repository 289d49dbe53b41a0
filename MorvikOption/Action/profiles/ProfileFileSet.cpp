#include "MorvikProfiles/ProfileFileSet.h"

#include "KRAction.h"
#include "MorvikRuntime/MorvikLog.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ProfileFileSet {

namespace {

// The journal's first line: the phase the save is in.
constexpr const char* kPhaseWrite = "writing";
constexpr const char* kPhaseRename = "renaming";
// A journal is a few hundred bytes; anything far bigger was not written by
// a save and is not trusted.
constexpr std::streamsize kMaxJournalBytes = 64 * 1024;
// How long a save waits for another program's save of the same folder.
constexpr auto kLockWait = std::chrono::seconds(3);
constexpr auto kLockPoll = std::chrono::milliseconds(20);

std::string failureLine(const std::string& what, int err)
{
    return err ? what + ": " + std::strerror(err) : what;
}

// Where a file of the set is written: through a symbolic link to the file
// it leads to (the link stays), under the rule of every atomic write
// (KRAtomicFile.h). A target that rule refuses is renamed over only when a
// save cut short is finished: that save was decided before.
fs::path targetOf(const fs::path& folder, const std::string& name)
{
    const auto target = KRAction::resolveWriteTarget(folder / name);
    return target ? target->file : folder / name;
}

// The new file beside its target, so that the rename stays in one folder.
// Fixed names, not unique ones: only the holder of the folder's lock
// writes them, and a save cut short is settled by these names.
fs::path newPath(const fs::path& folder, const std::string& name)
{
    fs::path staged = targetOf(folder, name);
    staged += kNewSuffix;
    return staged;
}

bool isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.size() <= 255
           && name.find_first_of(std::string("/\0\n", 3)) == std::string::npos;
}

void syncFolder(const fs::path& folder)
{
    if (const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The folder and every other folder a file of the set lies in (through a
// link).
void syncFolders(const fs::path& folder, const std::vector<std::string>& names)
{
    std::set<fs::path> folders{folder};
    for (const std::string& name : names)
        folders.insert(targetOf(folder, name).parent_path());
    for (const fs::path& f : folders)
        syncFolder(f);
}

// The advisory lock on the folder itself: released by the kernel when the
// holder ends, however it ends.
class FolderLock {
public:
    FolderLock(const fs::path& folder, std::chrono::milliseconds wait)
    {
        m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0) {
            m_why = failureLine("cannot open " + folder.string(), errno);
            return;
        }
        const auto until = std::chrono::steady_clock::now() + wait;
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                m_why = failureLine("cannot lock " + folder.string(), errno);
                release();
                return;
            }
            if (std::chrono::steady_clock::now() >= until) {
                m_why = "another program is saving into " + folder.string();
                release();
                return;
            }
            std::this_thread::sleep_for(kLockPoll);
        }
    }
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return m_fd >= 0; }
    const std::string& why() const { return m_why; }

private:
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int m_fd = -1;
    std::string m_why;
};

// Writes and flushes one new file, with the permissions of the file it
// will replace (none: 0644); errno says why when it failed. A file left at
// that name by an earlier save is one of ours (the journal named it).
bool writeFlushed(const fs::path& path, const std::string& bytes, std::optional<mode_t> mode)
{
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return false;
    errno = 0;
    bool ok = (!mode || ::fchmod(fd, *mode) == 0) && KRAction::writeAllAndSync(fd, bytes);
    const int err = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok && err)
        errno = err;  // the first cause, not close's
    return ok;
}

struct Journal {
    std::string phase;
    std::vector<std::string> names;  // plain names only
};

// "<phase>\n" and the names, each ended by a NUL (a name never holds one).
bool writeJournal(const fs::path& folder, const char* phase, const std::vector<File>& files)
{
    std::string text = std::string(phase) + "\n";
    for (const File& f : files)
        text += f.name + '\0';
    return KRAction::writeFileAtomically(folder / kJournalName, text);
}

std::optional<Journal> readJournal(const fs::path& folder)
{
    std::ifstream in(folder / kJournalName, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text(static_cast<size_t>(kMaxJournalBytes) + 1, '\0');
    in.read(text.data(), kMaxJournalBytes + 1);
    text.resize(static_cast<size_t>(in.gcount()));
    Journal journal;
    if (text.size() > static_cast<size_t>(kMaxJournalBytes))
        return journal;  // not ours: no phase, no names
    const size_t eol = text.find('\n');
    if (eol == std::string::npos)
        return journal;
    journal.phase = text.substr(0, eol);
    for (size_t at = eol + 1; at < text.size();) {
        const size_t end = text.find('\0', at);
        if (end == std::string::npos)
            break;  // a cut-off last name
        std::string name = text.substr(at, end - at);
        if (isPlainName(name))
            journal.names.push_back(std::move(name));
        at = end + 1;
    }
    return journal;
}

void removeJournal(const fs::path& folder)
{
    std::error_code ec;
    fs::remove(folder / kJournalName, ec);
    // What an interrupted journal write leaves (KRAction::writeFileAtomically);
    // under the folder's lock no other save is writing one.
    KRAction::removeStaleTemporaries(folder / kJournalName, std::chrono::seconds(0));
    syncFolder(folder);
}

void dropNewFiles(const fs::path& folder, const std::vector<std::string>& names)
{
    std::error_code ec;
    for (const std::string& name : names)
        fs::remove(newPath(folder, name), ec);
    syncFolder(folder);
}

std::vector<std::string> namesOf(const std::vector<File>& files)
{
    std::vector<std::string> names;
    for (const File& f : files)
        names.push_back(f.name);
    return names;
}

// A folder where a file of the set goes cannot be renamed over: an empty
// one is removed, one with contents is the user's and stops the save.
bool makeRoomFor(const fs::path& folder, const std::vector<File>& files, std::string& why)
{
    for (const File& f : files) {
        std::error_code ec;
        const fs::path target = folder / f.name;
        if (!fs::is_directory(fs::symlink_status(target, ec)))
            continue;
        if (!fs::remove(target, ec)) {
            why = failureLine(target.string() + " is a folder, not a file",
                              ec ? ec.value() : 0);
            return false;
        }
    }
    return true;
}

bool renameInto(const fs::path& folder, const std::string& name)
{
    const fs::path target = targetOf(folder, name);
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(target, ec)))
        fs::remove(target, ec);  // empty only; the rename below tells otherwise
    return ::rename(newPath(folder, name).c_str(), target.c_str()) == 0;
}

std::string settleLocked(const fs::path& folder)
{
    const std::optional<Journal> journal = readJournal(folder);
    if (!journal)
        return {};
    std::string line;
    if (journal->phase == kPhaseRename) {
        std::error_code ec;
        for (const std::string& name : journal->names)
            if (fs::exists(fs::symlink_status(newPath(folder, name), ec)))
                renameInto(folder, name);
        syncFolders(folder, journal->names);
        line = "finished a save into " + folder.string() + " that was cut short between its renames";
    } else {
        dropNewFiles(folder, journal->names);
        line = "dropped the unfinished files of a save into " + folder.string() + " that was cut short";
    }
    removeJournal(folder);
    MORVIK_WARNING("%s", line.c_str());
    return line;
}

bool saveLocked(const fs::path& folder, const std::vector<File>& files, std::string& why)
{
    for (const File& f : files) {
        if (!isPlainName(f.name)) {
            why = "cannot save \"" + f.name + "\": not a plain file name";
            return false;
        }
    }
    if (!makeRoomFor(folder, files, why))
        return false;
    // Every target checked before anything is written: a device node, a
    // FIFO or a link to nothing where a file of the set goes stops the save.
    std::vector<std::optional<mode_t>> modes;
    for (const File& f : files) {
        std::string line;
        const auto target = KRAction::resolveWriteTarget(folder / f.name, &line);
        if (!target) {
            why = "cannot write " + f.name + ": " + line;
            return false;
        }
        modes.push_back(target->mode);
    }
    const std::vector<std::string> names = namesOf(files);
    if (!writeJournal(folder, kPhaseWrite, files)) {
        why = failureLine("cannot write " + (folder / kJournalName).string(), errno);
        return false;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const File& f = files[i];
        if (!writeFlushed(newPath(folder, f.name), f.bytes, modes[i])) {
            why = failureLine("cannot write " + f.name, errno);
            dropNewFiles(folder, names);
            removeJournal(folder);
            return false;
        }
    }
    syncFolders(folder, names);
    // The turning point: from here on an interrupted save is finished, not
    // rolled back.
    if (!writeJournal(folder, kPhaseRename, files)) {
        why = failureLine("cannot write " + (folder / kJournalName).string(), errno);
        dropNewFiles(folder, names);
        removeJournal(folder);
        return false;
    }
    for (const std::string& name : names) {
        if (!renameInto(folder, name)) {
            why = failureLine("cannot replace " + name, errno) + " (the next start finishes the save)";
            return false;
        }
    }
    syncFolders(folder, names);
    removeJournal(folder);
    return true;
}

} // namespace

bool save(const fs::path& folder, const std::vector<File>& files, std::string* why)
{
    std::string reason;
    bool saved = false;
    {
        const FolderLock lock(folder, kLockWait);
        if (!lock.held()) {
            reason = lock.why();
        } else {
            settleLocked(folder);  // an earlier save cut short comes first
            saved = saveLocked(folder, files, reason);
        }
    }
    if (!saved && why)
        *why = reason;
    return saved;
}

std::string settle(const fs::path& folder)
{
    const FolderLock lock(folder, std::chrono::milliseconds(0));
    return lock.held() ? settleLocked(folder) : std::string();
}

} // namespace ProfileFileSet
