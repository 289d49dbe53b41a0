/*
 * Gates each transfer on the plug state, the handle and the failure counter, then passes it to the
 * firmware and the log. Handles grow by one on every plug, so one from before an unplug or port
 * reset stays refused. Listeners are told after the state has changed.
 */
#include "VirtualMouse.h"

#include <cerrno>

namespace MorvikSim {

VirtualMouse::VirtualMouse(MemoryImage& memory, DeviceEvents* events)
    : m_firmware(memory)
    , m_events(events)
{
}

// Whether a transfer for `handle` reaches the firmware. A failed transfer
// never gets there, so it changes nothing and is not logged.
int VirtualMouse::admit(long handle)
{
    if (!m_plugged || handle != m_handle)
        return ENODEV;
    // Counted only after the handle check, so ENODEV answers use up none of the requested
    // failures.
    if (m_failCount > 0) {
        --m_failCount;
        return EPIPE;
    }
    return 0;
}

VirtualMouse::Transfer VirtualMouse::set(long handle, const FeatureReport& report)
{
    if (const int error = admit(handle))
        return {error, {}};
    m_log.add(TransferLog::Direction::Set, report);
    m_firmware.setReport(report);
    return {};
}

VirtualMouse::Transfer VirtualMouse::get(long handle)
{
    if (const int error = admit(handle))
        return {error, {}};
    const FeatureReport answer = m_firmware.getReport();
    // A GET is logged after the firmware has answered, because the entry holds the returned bytes.
    m_log.add(TransferLog::Direction::Get, answer);
    return {0, answer};
}

int VirtualMouse::resetPort(long handle)
{
    if (!m_plugged || handle != m_handle)
        return ENODEV;
    // Listeners hear the old handle removed before the new one is added, for example 1 and then 2.
    unplug();
    plug();
    return 0;
}

void VirtualMouse::plug()
{
    if (m_plugged)
        return;
    m_plugged = true;
    ++m_handle;
    if (m_events)
        m_events->deviceAdded(m_handle);
}

void VirtualMouse::unplug()
{
    if (!m_plugged)
        return;
    m_plugged = false;
    if (m_events)
        m_events->deviceRemoved(m_handle);
}

int VirtualMouse::sendReport(const InputReport& report)
{
    if (!m_plugged)
        return ENODEV;
    if (m_events)
        m_events->inputReport(m_handle, report);
    return 0;
}

int VirtualMouse::press(const ButtonPress& press)
{
    if (!m_plugged)
        return ENODEV;
    const std::optional<InputReport> report = m_firmware.press(press);
    if (!report)
        return EINVAL;
    return sendReport(*report);
}

} // namespace MorvikSim
