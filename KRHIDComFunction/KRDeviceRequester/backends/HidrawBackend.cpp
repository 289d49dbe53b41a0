#include "HidrawBackend.h"

#include "KRUdevAttributes.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <libudev.h>
#include <linux/hidraw.h>
#include <linux/usbdevice_fs.h>
#include <mutex>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using UdevPtr = std::shared_ptr<struct udev>;

// One USB device. Its hidraw node is found and opened on the first request
// (the node appears after the USB device itself) and stays open for the life
// of the handle; a failed transfer closes it so that the next one looks again.
class HidrawDevice final : public KRDeviceHandle {
public:
    HidrawDevice(std::string syspath, std::string usbNode)
        : m_syspath(std::move(syspath)), m_usbNode(std::move(usbNode))
    {
    }
    ~HidrawDevice() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_usbFd >= 0)
            ::close(m_usbFd);
    }

    int deviceRequest(IOUSBDevRequest& req) override
    {
        const auto kind = KRHidRequest::classify(req);
        if (kind == KRHidRequest::Kind::Unsupported)
            return EINVAL;
        std::lock_guard lock(m_mutex);
        if (m_fd < 0) {
            if (const int err = openInterface0())
                return err;
        }
        // hidraw carries the report ID in front of the report.
        uint8_t buffer[1 + KRHidRequest::kMaxReportLength] = {};
        const size_t length = req.wLength;
        int r;
        if (kind == KRHidRequest::Kind::SetFeature) {
            std::memcpy(buffer + 1, req.pData, length);
            r = ::ioctl(m_fd, HIDIOCSFEATURE(1 + length), buffer);
        } else {
            r = ::ioctl(m_fd, HIDIOCGFEATURE(1 + length), buffer);
        }
        if (r < 0) {
            const int err = errno;
            ::close(m_fd);
            m_fd = -1;
            return err;
        }
        if (kind == KRHidRequest::Kind::GetFeature) {
            // The kernel returns the report ID first when the device uses
            // numbered reports; report 0 comes back as data only.
            const size_t got = r > 0 ? static_cast<size_t>(r) - 1 : 0;
            std::memcpy(req.pData, buffer + 1, std::min(got, length));
            req.wLenDone = static_cast<uint32_t>(std::min(got, length));
        } else {
            req.wLenDone = req.wLength;
        }
        return 0;
    }

    int openExclusive() override
    {
        std::lock_guard lock(m_mutex);
        if (m_usbFd >= 0)
            return 0;
        m_usbFd = ::open(m_usbNode.c_str(), O_WRONLY | O_CLOEXEC);
        return m_usbFd < 0 ? errno : 0;
    }

    int resetDevice() override
    {
        std::lock_guard lock(m_mutex);
        if (m_usbFd < 0)
            return EBADF;
        return ::ioctl(m_usbFd, USBDEVFS_RESET, 0) < 0 ? errno : 0;
    }

    // A usbdevfs reset already makes the kernel re-bind (and re-announce)
    // the device's interfaces.
    int reEnumerate() override { return 0; }

    // The hidraw node of interface 0 that carries the transfers.
    std::string lockPath() const override
    {
        std::lock_guard lock(m_mutex);
        if (m_node.empty())
            m_node = findInterface0Node();
        return m_node;
    }

private:
    int openInterface0()
    {
        m_node = findInterface0Node();  // a port reset may give a new node
        if (m_node.empty())
            return ENODEV;
        m_fd = ::open(m_node.c_str(), O_RDWR | O_CLOEXEC);
        return m_fd < 0 ? errno : 0;
    }

    // The hidraw node of the mouse's interface 0; empty when there is none.
    std::string findInterface0Node() const
    {
        // Requests come from worker threads and a udev context must not be
        // shared between threads: this lookup uses a context of its own.
        const UdevPtr context(udev_new(), [](struct udev* u) { if (u) udev_unref(u); });
        if (!context)
            return {};
        struct udev_device* usb = udev_device_new_from_syspath(context.get(), m_syspath.c_str());
        if (!usb)
            return {};
        std::string node;
        struct udev_enumerate* e = udev_enumerate_new(context.get());
        udev_enumerate_add_match_subsystem(e, "hidraw");
        udev_enumerate_add_match_parent(e, usb);
        udev_enumerate_scan_devices(e);
        struct udev_list_entry* item;
        udev_list_entry_foreach(item, udev_enumerate_get_list_entry(e))
        {
            struct udev_device* hid = udev_device_new_from_syspath(context.get(), udev_list_entry_get_name(item));
            if (!hid)
                continue;
            struct udev_device* intf = udev_device_get_parent_with_subsystem_devtype(hid, "usb", "usb_interface");
            const char* number = intf ? udev_device_get_sysattr_value(intf, "bInterfaceNumber") : nullptr;
            const char* devnode = udev_device_get_devnode(hid);
            if (number && devnode && std::strtol(number, nullptr, 16) == 0 && node.empty())
                node = devnode;
            udev_device_unref(hid);
        }
        udev_enumerate_unref(e);
        udev_device_unref(usb);
        return node;
    }

    const std::string m_syspath;
    const std::string m_usbNode;
    mutable std::mutex m_mutex;
    mutable std::string m_node;  // hidraw node of interface 0, once found
    int m_fd = -1;
    int m_usbFd = -1;
};

} // namespace

HidrawBackend::HidrawBackend() = default;

HidrawBackend::~HidrawBackend()
{
    stop();
}

void HidrawBackend::stop()
{
    m_notifier.reset();
    if (m_monitor) {
        udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
    }
    m_handles.clear();
}

KRUsbDevice HidrawBackend::describe(struct udev_device* device)
{
    const std::string syspath = udev_device_get_syspath(device);
    auto [it, inserted] = m_handles.try_emplace(syspath, m_nextHandle);
    if (inserted)
        ++m_nextHandle;

    KRUsbDevice info;
    info.service = it->second;
    info.vendorID = static_cast<int32_t>(hexAttribute(device, "idVendor").value_or(0));
    info.productID = static_cast<int32_t>(hexAttribute(device, "idProduct").value_or(0));
    if (const char* product = udev_device_get_sysattr_value(device, "product"))
        info.productName = product;
    const char* node = udev_device_get_devnode(device);
    info.dev = std::make_shared<HidrawDevice>(syspath, node ? node : "");
    return info;
}

std::optional<KRDeviceBackend::StartError> HidrawBackend::start(Callbacks callbacks,
                                                                 std::vector<KRUsbDevice>& present)
{
    stop();
    m_callbacks = std::move(callbacks);
    if (!m_udev) {
        struct udev* u = udev_new();
        if (!u)
            return StartError{"udev_new", errno ? errno : ENOMEM};
        m_udev = UdevPtr(u, udev_unref);
    }

    // Arm the monitor before listing, so no arrival falls between the two.
    m_monitor = udev_monitor_new_from_netlink(m_udev.get(), "udev");
    if (m_monitor) {
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_device");
        if (udev_monitor_enable_receiving(m_monitor) < 0) {
            udev_monitor_unref(m_monitor);
            m_monitor = nullptr;
        }
    }

    struct udev_enumerate* e = udev_enumerate_new(m_udev.get());
    if (!e)
        return StartError{"udev_enumerate_new", ENOMEM};
    udev_enumerate_add_match_subsystem(e, "usb");
    udev_enumerate_add_match_property(e, "DEVTYPE", "usb_device");
    udev_enumerate_scan_devices(e);
    struct udev_list_entry* item;
    udev_list_entry_foreach(item, udev_enumerate_get_list_entry(e))
    {
        if (struct udev_device* device = udev_device_new_from_syspath(m_udev.get(), udev_list_entry_get_name(item))) {
            present.push_back(describe(device));
            udev_device_unref(device);
        }
    }
    udev_enumerate_unref(e);

    // Without an event loop on this thread (a one-shot command) the list is
    // a snapshot; with one, arrivals and removals follow.
    if (m_monitor && QAbstractEventDispatcher::instance()) {
        m_notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { onMonitorReadable(); });
    }
    return std::nullopt;
}

void HidrawBackend::onMonitorReadable()
{
    while (struct udev_device* device = udev_monitor_receive_device(m_monitor)) {
        const char* action = udev_device_get_action(device);
        const std::string syspath = udev_device_get_syspath(device);
        if (action && std::strcmp(action, "add") == 0) {
            m_handles.erase(syspath);  // a new arrival gets a new handle
            const KRUsbDevice info = describe(device);
            if (m_callbacks.added)
                m_callbacks.added({info});
        } else if (action && std::strcmp(action, "remove") == 0) {
            const auto it = m_handles.find(syspath);
            if (it != m_handles.end()) {
                const KRServiceHandle handle = it->second;
                m_handles.erase(it);
                if (m_callbacks.removed)
                    m_callbacks.removed({handle});
            }
        }
        udev_device_unref(device);
    }
}
