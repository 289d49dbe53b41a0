// One transfer at a time per mouse, across every process and thread. A read
// is two transfers with a pause between them; the firmware answers whichever
// read request came last, so a second program's request in that pause would
// hand this one the wrong byte. Each transaction (a command and its pause,
// or a read request, its pause and the answer) holds an advisory lock on the
// device itself (the requester's lock path: the hidraw node, or a file
// beside the virtual mouse's socket), so every program that can reach the
// mouse meets the same lock whatever its environment.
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
    // once).
    explicit DeviceTransferLock(const std::optional<std::string>& path);
    ~DeviceTransferLock();
    DeviceTransferLock(const DeviceTransferLock&) = delete;
    DeviceTransferLock& operator=(const DeviceTransferLock&) = delete;

    bool locked() const { return m_fd >= 0; }
    // Another program held the lock longer than the wait: the transaction
    // must not go ahead.
    bool busy() const { return m_busy; }

private:
    int m_fd = -1;
    bool m_busy = false;
};

} // namespace Morvik
