// The simulated mouse as the host sees it on the bus: plugged or not, the
// handle it is known by, and the firmware behind it. Also the knobs that
// tests turn: failing transfers and the transfer log. Transfers are
// synchronous here; the server adds the configured delay around them.
#pragma once

#include "Firmware.h"
#include "TransferLog.h"

#include <cstdint>
#include <string_view>

namespace MorvikSim {

inline constexpr uint16_t kVendorId = 0x12CF;
inline constexpr uint16_t kProductId = 0x0200;
inline constexpr std::string_view kProductName = "Morvik Gaming Mouse";

// Who hears the mouse arrive, leave and send input reports.
class DeviceEvents {
public:
    virtual ~DeviceEvents() = default;
    virtual void deviceAdded(long handle) = 0;
    virtual void deviceRemoved(long handle) = 0;
    virtual void inputReport(long handle, const InputReport& report) = 0;
};

class VirtualMouse {
public:
    // Result of one transfer: 0 or an errno value (ENODEV: unplugged or a
    // stale handle; EPIPE: told to fail).
    struct Transfer {
        int error = 0;
        FeatureReport data{};
    };

    explicit VirtualMouse(MemoryImage& memory, DeviceEvents* events = nullptr);

    Transfer set(long handle, const FeatureReport& report);
    Transfer get(long handle);
    // USB port reset: the mouse leaves the bus and comes back with a new handle.
    int resetPort(long handle);

    bool plugged() const { return m_plugged; }
    long handle() const { return m_handle; }
    // Both do nothing when the mouse is already in that state.
    void plug();
    void unplug();

    // The next `count` transfers (SET or GET) that find the mouse answer EPIPE.
    void failNext(uint64_t count) { m_failCount = count; }
    void setDelayMs(long ms) { m_delayMs = ms; }
    long delayMs() const { return m_delayMs; }

    // Sends an input report to the listeners; ENODEV while unplugged.
    int sendReport(const InputReport& report);
    // A press of one of the mouse's own buttons; ENODEV while unplugged,
    // EINVAL for a launcher outside the mouse's slots.
    int press(const ButtonPress& press);

    Firmware& firmware() { return m_firmware; }
    TransferLog& log() { return m_log; }

private:
    int admit(long handle);

    Firmware m_firmware;
    TransferLog m_log;
    DeviceEvents* m_events;
    bool m_plugged = true;
    long m_handle = 1;
    uint64_t m_failCount = 0;
    long m_delayMs = 0;
};

} // namespace MorvikSim
