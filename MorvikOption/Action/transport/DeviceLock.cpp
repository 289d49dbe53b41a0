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
// Short: a program waiting behind the daemon's background read starts as
// soon as that one read is done.
constexpr std::chrono::milliseconds kRetryEvery{1};

thread_local int tGivingWay = 0;

// Records on the lock file say what a transaction is: a shared lock on one
// byte, held by the description the transaction opened, so it goes when
// that is closed. Record locks and the whole-file lock (flock) do not meet
// on Linux. Nothing depends on them but giving way: where one cannot be
// taken, the transaction goes on as before.
//
// The first byte: "a transaction wants the mouse" (waits for it or holds
// it). The second: "a giving-way transaction holds the mouse"; it ends
// within one paced read, so even a transaction that never waits for
// another program (the daemon's) waits for it, up to kGivingWayHold.
constexpr off_t kWantedByte = 0;
constexpr off_t kGivingWayByte = 1;
constexpr std::chrono::milliseconds kGivingWayHold{1000};

struct flock recordOf(short type, off_t byte)
{
    struct flock record {};
    record.l_type = type;
    record.l_whence = SEEK_SET;
    record.l_start = byte;
    record.l_len = 1;
    return record;
}

void say(int fd, off_t byte)
{
    struct flock record = recordOf(F_RDLCK, byte);
    (void)::fcntl(fd, F_OFD_SETLK, &record);
}

bool said(int fd, off_t byte)
{
    struct flock record = recordOf(F_WRLCK, byte);
    return ::fcntl(fd, F_OFD_GETLK, &record) == 0 && record.l_type != F_UNLCK;
}

void sayWanted(int fd)
{
    say(fd, kWantedByte);
}

bool someoneWants(int fd)
{
    return said(fd, kWantedByte);
}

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
    if (tGivingWay > 0) {
        // Said before the lock is taken, so that a transaction finding it
        // taken knows it waits for one read only. Looked at again once the
        // lock is held: one that came in between waits for this read only.
        say(fd, kGivingWayByte);
        if (!someoneWants(fd) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && !someoneWants(fd)) {
            m_fd = fd;
            m_locked = true;
            return;
        }
        ::close(fd);
        m_busy = true;
        return;
    }
    sayWanted(fd);
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + waitLimit();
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
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline && (now >= start + kGivingWayHold || !said(fd, kGivingWayByte)))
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

bool DeviceTransferLock::othersWant(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The lock is taken for an instant only, to see whether it is free.
    const bool used = someoneWants(fd) || ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return used;
}

bool DeviceTransferLock::wanted(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool wants = someoneWants(fd);
    ::close(fd);
    return wants;
}

DeviceTransferLock::GiveWay::GiveWay()
{
    ++tGivingWay;
}

DeviceTransferLock::GiveWay::~GiveWay()
{
    --tGivingWay;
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
