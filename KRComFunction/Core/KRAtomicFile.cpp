#include "KRAtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace KRAction {

namespace {

constexpr std::string_view kTempSuffix = ".tmp";
constexpr size_t kTempRandomChars = 6;
// Older versions named the temporary with up to nine digits.
constexpr size_t kTempMaxRandomChars = 9;

bool refuse(std::string* why, int err, const std::string& line)
{
    if (why)
        *why = line;
    errno = err;
    return false;
}

std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a file";
}

// errno for a target of that kind, so that callers reporting errno say
// something close.
int errnoOf(mode_t mode)
{
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

fs::path folderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool isTempChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string randomChars()
{
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    std::string out(kTempRandomChars, '0');
    for (char& c : out)
        c = kChars[rng() % (sizeof kChars - 1)];
    return out;
}

// A new file beside `target` that no one else has (O_EXCL), open for
// writing; -1 with errno when none could be made.
int createTemporary(const fs::path& target, mode_t mode, fs::path& temp)
{
    const std::string prefix = "." + target.filename().string() + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folderOf(target) / (prefix + randomChars() + std::string(kTempSuffix));
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool writeAllAndSync(int fd, std::string_view bytes)
{
    return writeAll(fd, bytes) && ::fsync(fd) == 0;
}

namespace {

void syncFolder(const fs::path& folder)
{
    if (const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

std::nullopt_t noTarget(std::string* why, int err, const std::string& line)
{
    refuse(why, err, line);
    return std::nullopt;
}

} // namespace

std::optional<WriteTarget> resolveWriteTarget(const fs::path& path, std::string* why)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        const int err = errno;
        if (err != ENOENT && err != ENOTDIR)
            return noTarget(why, err, std::strerror(err));
        // A new file: its folder must be there (a write into a folder that
        // does not exist fails anyway; better before any work is done).
        const fs::path folder = folderOf(path);
        struct stat fst {};
        if (::stat(folder.c_str(), &fst) != 0) {
            const int folderErr = errno;
            return noTarget(why, folderErr,
                            "its folder " + folder.string()
                                + (folderErr == ENOENT ? " does not exist" : std::string(": ") + std::strerror(folderErr)));
        }
        if (!S_ISDIR(fst.st_mode))
            return noTarget(why, ENOTDIR, folder.string() + " is not a folder");
        return WriteTarget{path, std::nullopt};
    }
    fs::path file = path;
    if (S_ISLNK(st.st_mode)) {
        char real[PATH_MAX];
        if (!::realpath(path.c_str(), real)) {
            const int err = errno;
            if (err == ENOENT)
                return noTarget(why, ENOENT, "a symbolic link to nothing; left as it is");
            return noTarget(why, err, std::string("a symbolic link that cannot be followed: ") + std::strerror(err));
        }
        file = real;
        if (::stat(file.c_str(), &st) != 0) {
            const int err = errno;
            return noTarget(why, err, std::strerror(err));
        }
        if (!S_ISREG(st.st_mode))
            return noTarget(why, errnoOf(st.st_mode),
                            "a symbolic link to " + kindOf(st.st_mode) + ", not to a regular file; left as it is");
    } else if (!S_ISREG(st.st_mode)) {
        return noTarget(why, errnoOf(st.st_mode), kindOf(st.st_mode) + ", not a regular file; left as it is");
    }
    return WriteTarget{file, static_cast<mode_t>(st.st_mode & 07777)};
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes, std::string* why,
                         const AtomicWriteOptions& options)
{
    const std::optional<WriteTarget> target = resolveWriteTarget(path, why);
    if (!target)
        return false;
    fs::path temp;
    const int fd = createTemporary(target->file, options.newFileMode, temp);
    if (fd < 0) {
        const int err = errno;
        return refuse(why, err, "cannot create a file in " + folderOf(target->file).string() + ": "
                                    + std::strerror(err));
    }
    // The replaced file's permissions, set before any byte is in: a
    // private file is never readable by others, not even for a moment.
    bool ok = !target->mode || ::fchmod(fd, *target->mode) == 0;
    ok = ok && (options.flush ? writeAllAndSync(fd, bytes) : writeAll(fd, bytes));
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), target->file.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return refuse(why, err, std::strerror(err));
    }
    // Make the rename itself durable.
    if (options.flush)
        syncFolder(folderOf(target->file));
    return true;
}

bool isTemporaryFor(std::string_view fileName, std::string_view targetName)
{
    const size_t fixed = 2 + targetName.size() + kTempSuffix.size();
    if (fileName.size() <= fixed || fileName.size() > fixed + kTempMaxRandomChars || fileName[0] != '.'
        || fileName.substr(1, targetName.size()) != targetName || fileName[1 + targetName.size()] != '.'
        || !fileName.ends_with(kTempSuffix))
        return false;
    const std::string_view middle = fileName.substr(2 + targetName.size(), fileName.size() - fixed);
    for (char c : middle)
        if (!isTempChar(c))
            return false;
    return true;
}

size_t removeStaleTemporaries(const fs::path& path, std::chrono::seconds minAge)
{
    // Temporaries lie beside the file the path leads to.
    const std::optional<WriteTarget> target = resolveWriteTarget(path);
    if (!target)
        return 0;
    const fs::path folder = folderOf(target->file);
    const std::string name = target->file.filename().string();
    const auto now = std::chrono::system_clock::now();
    size_t removed = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string entryName = entry.path().filename().string();
        if (!isTemporaryFor(entryName, name))
            continue;
        struct stat st {};
        if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const auto changed = std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
        if (now - changed < minAge)
            continue;
        if (::unlink(entry.path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace KRAction
