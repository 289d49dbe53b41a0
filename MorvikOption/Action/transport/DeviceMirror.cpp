#include "MorvikTransport/DeviceMirror.h"

#include "KRAtomicFile.h"
#include "KRDeviceRequester.h"
#include "MorvikRuntime/MorvikLog.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace MorvikAction::Mirror {

namespace {

constexpr const char* kSuffix = ".mirror";

// A regular file of this user's, opened for reading; -1 otherwise. Another
// user's file could claim bytes the mouse does not hold.
int openOwnFile(const std::string& path)
{
    // O_NONBLOCK: a FIFO put in the file's place must not hold the device
    // lock forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Up to `limit` bytes from the start of the file.
std::optional<std::string> readFile(int fd, size_t limit)
{
    std::string bytes(limit, '\0');
    size_t got = 0;
    while (got < limit) {
        const ssize_t n = ::pread(fd, bytes.data() + got, limit - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

// A temporary file older than this was left by a writer killed between
// writing it and renaming it (a save takes microseconds). A writer only
// stopped for that long finds its file gone: its rename fails and it drops
// the mirror, which is safe.
constexpr std::chrono::seconds kStaleTemporaryAge{60};

// Writes the file anew and renames it into place, so that a reader sees
// the old mirror or the new one, never half of one. Private to the user,
// as the device is; not flushed to disk: a mirror is a cache of the mouse,
// and one lost or cut short by a power cut reads as no mirror.
bool save(const std::string& path, const ProfileMirror& mirror, std::string& why)
{
    return KRAction::writeFileAtomically(path, mirror.serialize(), &why, {.newFileMode = 0600, .flush = false});
}

// Once per process and file: the first save clears what killed writers left.
void removeStaleTemporaries(const std::string& path)
{
    static std::set<std::string> swept;
    if (!swept.insert(path).second)
        return;
    KRAction::removeStaleTemporaries(path, kStaleTemporaryAge);
}

uint64_t freshLineage()
{
    std::random_device random;
    return (static_cast<uint64_t>(random()) << 32) ^ random();
}

// The last mirror this process loaded or saved, by file; the files it
// could not keep; what is still to be told about them.
struct Cache {
    std::mutex mutex;
    std::string file;
    std::optional<ProfileMirror> mirror;
    std::set<std::string> broken;
    std::vector<std::string> warnings;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

// The file's mirror, through the cache; call with the cache's mutex held.
const ProfileMirror* loadLocked(Cache& c, const Place& place)
{
    if (c.broken.contains(place.file)) {
        c.mirror.reset();
        return nullptr;
    }
    const int fd = openOwnFile(place.file);
    if (fd < 0) {
        c.mirror.reset();
        return nullptr;
    }
    const auto head = readFile(fd, ProfileMirror::headSize(place.arrival));
    const auto stamp = head ? ProfileMirror::stampOf(*head, place.arrival) : std::nullopt;
    const bool current = stamp && c.mirror && c.file == place.file && c.mirror->arrival() == place.arrival
                         && c.mirror->stamp() == *stamp;
    if (!current) {
        c.file = place.file;
        c.mirror.reset();
        // One byte more than a whole file: a longer file is refused.
        const auto bytes = stamp ? readFile(fd, 2 * ProfileMirror::kImageSize) : std::nullopt;
        if (bytes)
            c.mirror = ProfileMirror::parse(*bytes, place.arrival);
    }
    ::close(fd);
    return c.mirror ? &*c.mirror : nullptr;
}

// A line for the log now and for the user with the procedure's result.
void tell(Cache& c, std::string line)
{
    MORVIK_WARNING("%s", line.c_str());
    if (std::find(c.warnings.begin(), c.warnings.end(), line) == c.warnings.end())
        c.warnings.push_back(std::move(line));
}

// Empties the user's own file in place: where a new file cannot be made nor
// the name removed (a read-only folder), an existing file can often still
// be cut short, and an empty file claims nothing. False when it cannot.
bool emptyInPlace(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT;
    struct stat st {};
    const bool emptied = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
                         && ::ftruncate(fd, 0) == 0;
    ::close(fd);
    return emptied;
}

// Makes the file claim nothing: removed, else emptied. When neither works
// it stays as it is, and this process never uses it again (others do not
// either: their first save of it fails). Call with the cache's mutex held.
bool removeLocked(Cache& c, const Place& place)
{
    c.mirror.reset();
    if (::unlink(place.file.c_str()) == 0 || errno == ENOENT)
        return true;
    const int error = errno;
    if (emptyInPlace(place.file))
        return true;
    c.broken.insert(place.file);
    tell(c, "cannot remove " + place.file + " (" + std::strerror(error)
                + "): the mouse's mirror is no longer used, every byte is written");
    return false;
}

} // namespace

bool enabled()
{
    const char* off = std::getenv("MORVIK_NO_MIRROR");
    return !off || !*off || std::strcmp(off, "0") == 0;
}

std::optional<Place> placeFor(const KRDeviceRequester* req)
{
    if (!req)
        return std::nullopt;
    const auto state = req->currentDeviceState();
    if (!state)
        return std::nullopt;
    return Place{state->fileBase + kSuffix, state->arrival};
}

bool present(const Place& place)
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    return loadLocked(c, place) != nullptr;
}

std::optional<ProfileMirror> snapshot(const Place& place)
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    const ProfileMirror* mirror = loadLocked(c, place);
    return mirror ? std::optional<ProfileMirror>(*mirror) : std::nullopt;
}

bool knowsAny(const Place& place)
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    const ProfileMirror* mirror = loadLocked(c, place);
    return mirror && !mirror->empty();
}

std::optional<uint8_t> known(const Place& place, uint16_t addr)
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    const ProfileMirror* mirror = loadLocked(c, place);
    return mirror ? mirror->known(addr) : std::nullopt;
}

// Saves `next` as the file's next generation; a file that cannot be saved
// is removed. Call with the cache's mutex held.
void storeLocked(Cache& c, const Place& place, ProfileMirror next)
{
    next.bump();
    removeStaleTemporaries(place.file);
    if (std::string why; !save(place.file, next, why)) {
        // Until the next procedure starts afresh, this process leaves the
        // file alone: each further save would fail the same way.
        tell(c, "cannot save " + place.file + " (" + why + "): the mouse's mirror is dropped, every byte is written");
        removeLocked(c, place);
        c.broken.insert(place.file);
        return;
    }
    c.file = place.file;
    c.mirror = std::move(next);
}

void beginWrite(const Place& place, uint16_t addr)
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    if (c.broken.contains(place.file))
        return;  // not kept any more, nor started afresh
    const ProfileMirror* loaded = loadLocked(c, place);
    if (loaded && loaded->takeOverOwed() && !loaded->known(addr))
        return;  // nothing new
    ProfileMirror next = loaded ? *loaded : ProfileMirror(place.arrival, freshLineage());
    next.forget(addr);
    next.setTakeOverOwed(true);
    storeLocked(c, place, std::move(next));
}

void record(const Place& place, uint16_t addr, uint8_t value)
{
    if (!ProfileMirror::isMirrored(addr))
        return;
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    if (c.broken.contains(place.file))
        return;
    const ProfileMirror* loaded = loadLocked(c, place);
    if (loaded && loaded->known(addr) == value)
        return;  // nothing new
    ProfileMirror next = loaded ? *loaded : ProfileMirror(place.arrival, freshLineage());
    next.record(addr, value);
    storeLocked(c, place, std::move(next));
}

bool takeOverOwed(const Place& place)
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    const ProfileMirror* loaded = loadLocked(c, place);
    return loaded && loaded->takeOverOwed();
}

void tookOver(const Place& place)
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    const ProfileMirror* loaded = loadLocked(c, place);
    if (!loaded || !loaded->takeOverOwed())
        return;
    ProfileMirror next = *loaded;
    next.setTakeOverOwed(false);
    storeLocked(c, place, std::move(next));
}

void invalidate(const Place& place)
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    if (!c.broken.contains(place.file))
        removeLocked(c, place);
}

void beginProcedure(const Place& place)
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    if (c.broken.contains(place.file)) {
        // Believed again only from nothing: once the old file is gone.
        if (removeLocked(c, place))
            c.broken.erase(place.file);
        return;
    }
    // A file that can no longer be replaced must not be believed: what it
    // claims may be what another program could not take back.
    if (const ProfileMirror* loaded = loadLocked(c, place))
        storeLocked(c, place, *loaded);
}

std::vector<std::string> takeWarnings()
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    std::vector<std::string> lines;
    lines.swap(c.warnings);
    return lines;
}

} // namespace MorvikAction::Mirror
