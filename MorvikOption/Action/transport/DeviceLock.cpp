#include "MorvikTransport/DeviceLock.h"

#include "MorvikRuntime/MorvikLog.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Morvik {

namespace {

std::atomic<int64_t> gWaitMs{DeviceTransferLock::kDefaultWait.count()};
constexpr std::chrono::milliseconds kRetryEvery{5};

void warnOnce(const std::string& path, int err)
{
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true))
        MORVIK_WARNING("cannot lock %s (%s); transfers of other programs may interleave", path.c_str(),
                       std::strerror(err));
}

// The files whose lock this thread holds for a procedure, with how many
// procedures hold each (nested ones count).
struct HeldByThread {
    std::string path;
    int depth = 0;
};
thread_local std::vector<HeldByThread> tHeld;

HeldByThread* heldByThread(const std::string& path)
{
    const auto it = std::find_if(tHeld.begin(), tHeld.end(), [&](const HeldByThread& h) { return h.path == path; });
    return it == tHeld.end() ? nullptr : &*it;
}

} // namespace

void DeviceTransferLock::setWaitLimit(std::chrono::milliseconds wait)
{
    gWaitMs = wait.count();
}

std::chrono::milliseconds DeviceTransferLock::waitLimit()
{
    return std::chrono::milliseconds(gWaitMs.load());
}

DeviceTransferLock::DeviceTransferLock(const std::optional<std::string>& path)
{
    if (!path)
        return;
    // The procedure this transaction belongs to holds the lock already: a
    // second lock of this thread would wait for the first.
    if (heldByThread(*path)) {
        m_locked = true;
        return;
    }
    // Each transaction opens its own file description, so the lock also
    // keeps apart threads of one process. Nothing is created here (a device
    // node that vanished must not come back as a file), and a symbolic link
    // in the file's place is refused.
    const int fd = ::open(path->c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        warnOnce(*path, errno);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + waitLimit();
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            m_locked = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            warnOnce(*path, errno);
            ::close(fd);
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(kRetryEvery);
    }
    ::close(fd);
    m_busy = true;
}

DeviceTransferLock::~DeviceTransferLock()
{
    if (m_fd >= 0)
        ::close(m_fd);  // closing the last descriptor releases the lock
}

DeviceProcedureLock::DeviceProcedureLock(const std::optional<std::string>& path) : m_lock(path)
{
    if (!path || !m_lock.locked())
        return;
    m_path = *path;
    if (HeldByThread* held = heldByThread(*path))
        ++held->depth;  // within a procedure of this thread
    else
        tHeld.push_back({*path, 1});
}

DeviceProcedureLock::~DeviceProcedureLock()
{
    if (m_path.empty())
        return;
    // Let go of the thread's hold before the descriptor closes: from then on
    // a transaction of this thread locks for itself again.
    if (HeldByThread* held = heldByThread(m_path); held && --held->depth == 0)
        std::erase_if(tHeld, [&](const HeldByThread& h) { return h.depth == 0; });
}

} // namespace Morvik
