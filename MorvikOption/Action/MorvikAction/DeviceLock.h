// One transfer at a time per mouse, across every process and thread of the
// user. A read is two transfers with a pause between them; the firmware
// answers whichever read request came last, so a second program's request
// in that pause would hand this one the wrong byte. Each transaction (a
// command and its pause, or a read request, its pause and the answer) holds
// an advisory lock on a file named after the device.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Morvik {

class DeviceTransferLock {
public:
    // Waits for the lock of the device named by `key`; without a key (no
    // mouse selected) nothing is locked.
    explicit DeviceTransferLock(const std::optional<std::string>& key);
    ~DeviceTransferLock();
    DeviceTransferLock(const DeviceTransferLock&) = delete;
    DeviceTransferLock& operator=(const DeviceTransferLock&) = delete;

    bool locked() const { return m_fd >= 0; }

    // $XDG_RUNTIME_DIR/morvik/device-<hash of key>.lock (or under
    // /tmp/morvik-<uid> when there is no runtime folder).
    static std::filesystem::path lockFileFor(const std::string& key);

private:
    int m_fd = -1;
};

} // namespace Morvik
