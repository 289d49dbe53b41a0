// One writer at a time per mouse, across every process and thread. A read
// is two transfers with a pause between them; the firmware answers whichever
// read request came last, so a second program's request in that pause would
// hand this one the wrong byte. Each transaction (a command and its pause,
// or a read request, its pause and the answer) holds an advisory lock on the
// device itself (the requester's lock path: the hidraw node, or a file
// beside the virtual mouse's socket), so every program that can reach the
// mouse meets the same lock whatever its environment.
//
// A write procedure (buttons with their macros, a whole profile, a restore)
// holds the same lock from its first command to its take-over
// (DeviceProcedureLock): two writers interleaving byte by byte would leave
// a slot that is neither one's profile (one's button codes with the other's
// macro header), and each would decide what to send from a mirror the
// other is changing under it. The transactions of the holding thread pass
// through its lock; those of every other thread and program wait for the
// whole procedure.
//
// A thread can give way (GiveWay): the daemon's background read of the
// mouse must never hold up a program the user is waiting for. Every other
// transaction says, while it waits for the lock and while it holds it, that
// it wants the mouse (a shared record lock on the file's first byte, which
// the whole-file lock does not see); a transaction of a giving-way thread
// goes ahead only when nobody says so, and never waits. So another
// program's transfer waits at most for the one read under way; so does a
// transaction with no wait at all (the daemon's own), as that read ends
// within a paced read.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Morvik {

class DeviceTransferLock {
public:
    // How long a transaction waits for another program's transaction at
    // most. A program stopped while holding the lock (Ctrl-Z) must not stop
    // everyone else for longer than that.
    static constexpr std::chrono::milliseconds kDefaultWait{3000};
    // The wait of this process: the daemon's event loop uses 0, it never
    // waits for another program.
    static void setWaitLimit(std::chrono::milliseconds wait);
    static std::chrono::milliseconds waitLimit();

    // Takes the lock of the existing file at `path`, waiting at most waitLimit();
    // without a path (no mouse selected) nothing is locked. When the file
    // cannot be opened the transaction goes ahead unlocked (with a warning,
    // once). Within a procedure this thread holds on the same file, the
    // transaction is locked already.
    explicit DeviceTransferLock(const std::optional<std::string>& path);
    ~DeviceTransferLock();
    DeviceTransferLock(const DeviceTransferLock&) = delete;
    DeviceTransferLock& operator=(const DeviceTransferLock&) = delete;

    bool locked() const { return m_locked; }
    // Whether this lock took the file itself (not through a procedure of
    // this thread that holds it).
    bool owned() const { return m_fd >= 0; }
    // Another program held the lock longer than the wait: the transaction
    // must not go ahead.
    bool busy() const { return m_busy; }

    // Whether a transaction other than the caller's holds the mouse at
    // `path` or waits for it.
    static bool othersWant(const std::string& path);
    // Whether a transaction that does not give way holds or waits for it.
    static bool wanted(const std::string& path);

    // While one lives, the transactions of the calling thread give way: busy
    // at once when another transaction holds the mouse or waits for it.
    class GiveWay {
    public:
        GiveWay();
        ~GiveWay();
        GiveWay(const GiveWay&) = delete;
        GiveWay& operator=(const GiveWay&) = delete;
    };

private:
    int m_fd = -1;  // owned: closed (and so unlocked) at the end
    bool m_locked = false;
    bool m_busy = false;
};

// The lock held by one thread for a whole write procedure. Nested holds on
// the same file (a restore's procedures inside the restore) take nothing
// more; the lock is let go when the outermost ends.
class DeviceProcedureLock {
public:
    // Waits as a transaction does (waitLimit()); without a path nothing is
    // held and nothing is busy.
    explicit DeviceProcedureLock(const std::optional<std::string>& path);
    ~DeviceProcedureLock();
    DeviceProcedureLock(const DeviceProcedureLock&) = delete;
    DeviceProcedureLock& operator=(const DeviceProcedureLock&) = delete;

    // Another program held the mouse longer than the wait: the procedure
    // must not start.
    bool busy() const { return m_lock.busy(); }
    bool locked() const { return m_lock.locked(); }
    // The outermost hold of this thread: the one that took the lock.
    bool outermost() const { return m_lock.owned(); }

private:
    DeviceTransferLock m_lock;
    std::string m_path;  // the file this thread holds, while it holds it
};

} // namespace Morvik
