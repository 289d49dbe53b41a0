/*
 * Finds the mouse through libudev and turns its hidraw input into callbacks that carry a service
 * handle. start() arms a udev monitor, lists the mice already plugged in through track(), and then
 * lets onMonitorReadable() deal with later events. track() and openNode() fill m_mice, one entry
 * per USB device with a reader for each hidraw node that could be opened, while forget() is the
 * single way out that announces a removal. Everything after start() depends on the thread's Qt
 * event loop.
 */
#include "HidrawReportSource.h"

#include "HidrawNodeReader.h"
#include "KRUdevAttributes.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <libudev.h>
#include <unistd.h>

HidrawReportSource::HidrawReportSource() = default;

HidrawReportSource::~HidrawReportSource()
{
    stop();
    if (m_udev)
        udev_unref(m_udev);
}

// Leaves the source ready for another start(): m_udev is kept for reuse, and no removal is
// announced for the mice dropped here. The notifier goes first because it watches a descriptor
// that belongs to the monitor.
void HidrawReportSource::stop()
{
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }
    if (m_monitor) {
        udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
    }
    // Destroying the entries destroys their readers, and each reader closes its own node.
    m_mice.clear();
}

bool HidrawReportSource::isMouse(struct udev_device* usbDevice) const
{
    // As the requester sees it: the identifiers and a product name.
    const char* product = udev_device_get_sysattr_value(usbDevice, "product");
    return hexAttribute(usbDevice, "idVendor") == m_vendorID && hexAttribute(usbDevice, "idProduct") == m_productID
        && product && *product;
}

std::optional<KRReportSource::Device> HidrawReportSource::track(struct udev_device* usbDevice)
{
    const char* syspath = udev_device_get_syspath(usbDevice);
    // A device plugged in while start() is listing can turn up both in the list and as a queued
    // "add" event; the path check drops the second sighting.
    if (!syspath || !isMouse(usbDevice) || m_mice.contains(syspath))
        return std::nullopt;
    Mouse& mouse = m_mice[syspath];
    // Handles count up from 1 and are not reset by stop(), so a mouse plugged in again on the same
    // path gets a new handle.
    mouse.handle = m_nextHandle++;
    // On a fresh arrival there may be no hidraw nodes yet; those that come later are opened from
    // onMonitorReadable().
    openNodesOf(usbDevice, mouse);
    return Device{mouse.handle, syspath};
}

void HidrawReportSource::openNodesOf(struct udev_device* usbDevice, Mouse& mouse)
{
    struct udev_enumerate* e = udev_enumerate_new(m_udev);
    if (!e)
        return;
    udev_enumerate_add_match_subsystem(e, "hidraw");
    // Limits the scan to nodes below this USB device, so the nodes of other HID devices are not
    // opened.
    udev_enumerate_add_match_parent(e, usbDevice);
    udev_enumerate_scan_devices(e);
    struct udev_list_entry* item;
    udev_list_entry_foreach(item, udev_enumerate_get_list_entry(e))
    {
        if (struct udev_device* hid = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(item))) {
            openNode(hid, udev_device_get_syspath(usbDevice), mouse);
            udev_device_unref(hid);
        }
    }
    udev_enumerate_unref(e);
}

void HidrawReportSource::openNode(struct udev_device* hidraw, const std::string& syspath, Mouse& mouse)
{
    const char* devnode = udev_device_get_devnode(hidraw);
    if (!devnode)
        return;
    // The same node can be met in the scan and again as a hidraw "add" event. A second reader on
    // it would deliver each report twice.
    for (const auto& reader : mouse.nodes)
        if (reader->node() == devnode)
            return;
    const int fd = ::open(devnode, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // The mouse still counts as present (its settings can be written
        // through interface 0); only its reports do not reach us.
        std::printf("cannot open %s for reading (%08x)\n", devnode, static_cast<unsigned>(errno));
        std::fflush(stdout);
        return;
    }
    // The callbacks capture the handle and the path by value, because forget() erases the map
    // entry, and this reader with it, while the reader's own callback is still running.
    const KRServiceHandle handle = mouse.handle;
    mouse.nodes.push_back(std::make_unique<HidrawNodeReader>(
        fd, devnode,
        [this, handle](const KRReportBlock& block) {
            if (m_callbacks.report)
                m_callbacks.report(handle, block);
        },
        [this, syspath](int) { forget(syspath); }));
}

// The mouse is gone (udev removal, or a read that failed with ENODEV first):
// close its nodes and announce it once.
void HidrawReportSource::forget(const std::string& syspath)
{
    const auto it = m_mice.find(syspath);
    if (it == m_mice.end())
        return;
    // Copied out first, since erase() destroys the entry. The callback then runs with the mouse
    // already gone from m_mice, and the later of the two removal signals finds nothing to do.
    const Device gone{it->second.handle, syspath};
    m_mice.erase(it);
    if (m_callbacks.removed)
        m_callbacks.removed(gone);
}

std::optional<KRReportSource::StartError> HidrawReportSource::start(int32_t vendorID, int32_t productID,
                                                                    Callbacks callbacks, std::vector<Device>& present)
{
    stop();
    m_vendorID = vendorID;
    m_productID = productID;
    m_callbacks = std::move(callbacks);
    if (!m_udev) {
        m_udev = udev_new();
        if (!m_udev)
            return StartError{"udev_new", errno ? errno : ENOMEM};
    }
    // Arm the monitor before listing, so no arrival falls between the two.
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor)
        return StartError{"udev_monitor_new_from_netlink", errno ? errno : ENOMEM};
    // An event passes when it matches either filter: USB devices tell of arrival and removal,
    // hidraw nodes tell when there is something to read.
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_device");
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr);
    // libudev returns a negative errno value here, so -12 is reported as 12.
    if (const int r = udev_monitor_enable_receiving(m_monitor); r < 0)
        return StartError{"udev_monitor_enable_receiving", -r};

    struct udev_enumerate* e = udev_enumerate_new(m_udev);
    if (!e)
        return StartError{"udev_enumerate_new", ENOMEM};
    udev_enumerate_add_match_subsystem(e, "usb");
    // Leaves out the USB interfaces, which are in the same subsystem but have another DEVTYPE.
    udev_enumerate_add_match_property(e, "DEVTYPE", "usb_device");
    udev_enumerate_scan_devices(e);
    struct udev_list_entry* item;
    udev_list_entry_foreach(item, udev_enumerate_get_list_entry(e))
    {
        if (struct udev_device* device = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(item))) {
            if (auto mouse = track(device))
                present.push_back(*mouse);
            udev_device_unref(device);
        }
    }
    udev_enumerate_unref(e);

    // A socket notifier needs an event dispatcher on this thread. Without one the mice present are
    // still returned, but monitor events are not read.
    if (QAbstractEventDispatcher::instance()) {
        m_notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { onMonitorReadable(); });
    }
    return std::nullopt;
}

void HidrawReportSource::onMonitorReadable()
{
    // Takes every queued event in one go; the call returns null once the monitor's queue is empty.
    while (struct udev_device* device = udev_monitor_receive_device(m_monitor)) {
        const char* action = udev_device_get_action(device);
        const char* subsystem = udev_device_get_subsystem(device);
        const bool add = action && std::strcmp(action, "add") == 0;
        const bool remove = action && std::strcmp(action, "remove") == 0;
        if (subsystem && std::strcmp(subsystem, "usb") == 0) {
            if (add) {
                // track() has opened the existing nodes by now, yet no report can overtake the
                // arrival, because the readers only read from the event loop.
                if (auto mouse = track(device); mouse && m_callbacks.arrived)
                    m_callbacks.arrived(*mouse);
            } else if (remove) {
                forget(udev_device_get_syspath(device));
            }
        } else if (subsystem && std::strcmp(subsystem, "hidraw") == 0 && add) {
            // The mouse's HID interfaces come up after the USB device.
            struct udev_device* usb = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device");
            // The parent is owned by the hidraw device, so it gets no unref of its own. A node
            // whose USB device is not followed finds no entry and is ignored.
            const char* syspath = usb ? udev_device_get_syspath(usb) : nullptr;
            if (const auto it = syspath ? m_mice.find(syspath) : m_mice.end(); it != m_mice.end())
                openNode(device, it->first, it->second);
        }
        udev_device_unref(device);
    }
}
