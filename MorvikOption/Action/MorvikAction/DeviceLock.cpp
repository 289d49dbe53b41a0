/*
 * Turns a device key into a lock file and holds an exclusive flock() on it for the lifetime of the
 * object. The same key in the same lock folder gives the same file, which is where separate
 * programs meet. Failing to open or lock leaves m_fd at -1, so locked() is false and the
 * destructor has nothing to close.
 */
#include "MorvikAction/DeviceLock.h"

#include "MorvikLog.h"

#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Morvik {

namespace {

std::filesystem::path lockDir()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return std::filesystem::path(runtime) / "morvik";
    return std::filesystem::path("/tmp") / ("morvik-" + std::to_string(::getuid()));
}

// Written out here because every process must get the same number for a key; std::hash gives no
// such promise between programs.
uint64_t fnv1a(const std::string& text)
{
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

void warnOnce(const std::filesystem::path& path, int err)
{
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true))
        MORVIK_WARNING("cannot lock %s (%s); transfers of other programs may interleave", path.c_str(),
                       std::strerror(err));
}

} // namespace

std::filesystem::path DeviceTransferLock::lockFileFor(const std::string& key)
{
    // The name takes 28 characters (7, 16 hex digits and 5) and the closing null, so 40 bytes
    // suffice.
    char name[40];
    std::snprintf(name, sizeof name, "device-%016" PRIx64 ".lock", fnv1a(key));
    return lockDir() / name;
}

DeviceTransferLock::DeviceTransferLock(const std::optional<std::string>& key)
{
    if (!key)
        return;
    const std::filesystem::path path = lockFileFor(*key);
    ::mkdir(path.parent_path().c_str(), 0700);
    // Each transaction opens its own file description, so the lock also
    // keeps apart threads of one process.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        warnOnce(path, errno);
        return;
    }
    // A signal can interrupt the wait with EINTR; that is no failure, so the lock is asked for
    // again.
    int r;
    do {
        r = ::flock(fd, LOCK_EX);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        warnOnce(path, errno);
        ::close(fd);
        return;
    }
    m_fd = fd;
}

DeviceTransferLock::~DeviceTransferLock()
{
    if (m_fd >= 0)
        ::close(m_fd);  // closing the last descriptor releases the lock
}

} // namespace Morvik
