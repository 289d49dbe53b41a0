#include "HidrawBackend.h"

#include "HidrawReportReader.h"
#include "HidrawRules.h"
#include "UdevAttributes.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <linux/usbdevice_fs.h>
#include <mutex>
#include <sys/ioctl.h>

namespace {

// The hidraw nodes below one USB device, with their interface's attribute.
struct NodeInfo {
    std::string devnode;
    std::string interfaceNumber;
};

std::vector<NodeInfo> hidrawNodesOf(const std::string& usbSyspath)
{
    // Requests come from worker threads and a udev context must not be
    // shared between threads: this lookup uses a context of its own.
    const Udev::Context context(udev_new());
    if (!context)
        return {};
    const Udev::Device usb(udev_device_new_from_syspath(context.get(), usbSyspath.c_str()));
    const Udev::Enumerate e(udev_enumerate_new(context.get()));
    if (!usb || !e)
        return {};
    udev_enumerate_add_match_subsystem(e.get(), "hidraw");
    udev_enumerate_add_match_parent(e.get(), usb.get());
    udev_enumerate_scan_devices(e.get());
    std::vector<NodeInfo> nodes;
    Udev::forEachDevice(context.get(), e.get(), [&](struct udev_device* hid) {
        struct udev_device* intf = udev_device_get_parent_with_subsystem_devtype(hid, "usb", "usb_interface");
        const char* number = intf ? udev_device_get_sysattr_value(intf, "bInterfaceNumber") : nullptr;
        if (const char* devnode = udev_device_get_devnode(hid))
            nodes.push_back({devnode, number ? number : ""});
    });
    return nodes;
}

// The report descriptor of an open hidraw node; empty when it cannot be read.
std::vector<uint8_t> reportDescriptor(int fd)
{
    int size = 0;
    if (::ioctl(fd, HIDIOCGRDESCSIZE, &size) < 0 || size <= 0 || size > HID_MAX_DESCRIPTOR_SIZE)
        return {};
    hidraw_report_descriptor desc{};
    desc.size = static_cast<uint32_t>(size);
    if (::ioctl(fd, HIDIOCGRDESC, &desc) < 0)
        return {};
    return std::vector<uint8_t>(desc.value, desc.value + size);
}

// The kernel's run: its boot id, read once; empty when it cannot be read.
const std::string& kernelBootId()
{
    static const std::string id = [] {
        std::string text;
        if (FILE* f = std::fopen("/proc/sys/kernel/random/boot_id", "re")) {
            char line[64] = {};
            if (std::fgets(line, sizeof line, f))
                text = line;
            std::fclose(f);
        }
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        return text;
    }();
    return id;
}

int64_t nanosecondsOf(clockid_t clock)
{
    timespec ts{};
    ::clock_gettime(clock, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// How long the machine has slept since it booted, from the two clocks read
// around each other.
int64_t sleptSinceBoot()
{
    const int64_t before = nanosecondsOf(CLOCK_MONOTONIC);
    const int64_t boot = nanosecondsOf(CLOCK_BOOTTIME);
    const int64_t after = nanosecondsOf(CLOCK_MONOTONIC);
    return HidrawRules::sleptMs(boot, before + (after - before) / 2);
}

} // namespace

// One USB device. Its hidraw node for requests is found and opened on the
// first request (the node appears after the USB device itself) and stays
// open for the life of the device; a failed transfer closes it so that the
// next one looks again.
class HidrawDevice final : public KRDeviceHandle, public std::enable_shared_from_this<HidrawDevice> {
public:
    HidrawDevice(std::string syspath, std::string usbNode, std::string initialized)
        : m_syspath(std::move(syspath)), m_usbNode(std::move(usbNode)), m_initialized(std::move(initialized))
    {
    }

    int setFeatureReport(const uint8_t* report, size_t length) override
    {
        if (length == 0 || length > KRHidRequest::kMaxReportLength)
            return -EINVAL;
        std::lock_guard lock(m_mutex);
        if (const int err = openedRequestNode())
            return err;
        uint8_t frame[1 + KRHidRequest::kMaxReportLength] = {};
        const size_t framed = HidrawRules::frameFeatureReport(report, length, frame);
        if (::ioctl(m_fd.get(), HIDIOCSFEATURE(framed), frame) < 0)
            return transferFailed();
        return 0;
    }

    int getFeatureReport(uint8_t* report, size_t length, size_t& received) override
    {
        if (length == 0 || length > KRHidRequest::kMaxReportLength)
            return -EINVAL;
        std::lock_guard lock(m_mutex);
        if (const int err = openedRequestNode())
            return err;
        uint8_t frame[1 + KRHidRequest::kMaxReportLength] = {};
        const int r = ::ioctl(m_fd.get(), HIDIOCGFEATURE(1 + length), frame);
        if (r < 0)
            return transferFailed();
        received = HidrawRules::featureAnswerLength(r, length);
        std::memcpy(report, frame + 1, received);
        return 0;
    }

    int openExclusive() override
    {
        std::lock_guard lock(m_mutex);
        if (m_usbFd)
            return 0;
        m_usbFd.reset(::open(m_usbNode.c_str(), O_WRONLY | O_CLOEXEC));
        return m_usbFd ? 0 : -errno;
    }

    int resetDevice() override
    {
        std::lock_guard lock(m_mutex);
        if (!m_usbFd)
            return -EBADF;
        return ::ioctl(m_usbFd.get(), USBDEVFS_RESET, 0) < 0 ? -errno : 0;
    }

    // A usbdevfs reset already makes the kernel re-bind (and re-announce)
    // the device's interfaces.
    int reEnumerate() override { return 0; }

    std::string lockPath() const override
    {
        std::lock_guard lock(m_mutex);
        if (m_node.empty())
            m_node = findRequestNode();
        return m_node;
    }

    std::string stateFileBase() const override
    {
        return HidrawRules::stateFileBase(std::getenv("XDG_RUNTIME_DIR"), m_syspath);
    }
    // Read at each use: a resume from a suspend in between names another
    // arrival, whatever the kernel kept of the device.
    std::string arrivalKey() const override
    {
        return HidrawRules::arrivalKey({m_syspath, m_usbNode, m_initialized, kernelBootId()}, sleptSinceBoot());
    }

    std::unique_ptr<KRReportReader> readReports(const KRReportInterest& interest, KRReportSink sink) override;

    // A hidraw node of this device came up after it: readers take it in.
    void nodesChanged();

private:
    class Reader;

    // Under m_mutex: the node open for a request, opened now if it is not.
    int openedRequestNode() { return m_fd ? 0 : openRequestNode(); }

    // Under m_mutex, right after a failed ioctl: its error, with the node
    // closed so that the next request looks for it again.
    int transferFailed()
    {
        const int err = errno;
        m_fd.reset();
        return -err;
    }

    int openRequestNode()
    {
        m_node = findRequestNode();  // a port reset may give a new node
        if (m_node.empty())
            return -ENODEV;
        m_fd.reset(::open(m_node.c_str(), O_RDWR | O_CLOEXEC));
        return m_fd ? 0 : -errno;
    }

    std::string findRequestNode() const
    {
        for (const NodeInfo& node : hidrawNodesOf(m_syspath))
            if (HidrawRules::isRequestInterface(node.interfaceNumber.c_str()))
                return node.devnode;
        return {};
    }

    const std::string m_syspath;
    const std::string m_usbNode;
    const std::string m_initialized;  // udev's USEC_INITIALIZED of this connect
    mutable std::mutex m_mutex;
    mutable std::string m_node;  // hidraw node of interface 0, once found
    FileDescriptor m_fd;
    FileDescriptor m_usbFd;
    Reader* m_reader = nullptr;  // the loop thread's reader, if any
};

// Opens the nodes whose reports reach the last byte the reader looks at and
// reads them; opens them afresh when a node comes up.
class HidrawDevice::Reader final : public KRReportReader {
public:
    Reader(std::shared_ptr<HidrawDevice> device, const KRReportInterest& interest, KRReportSink sink)
        : m_device(std::move(device)), m_interest(interest), m_sink(std::move(sink))
    {
        m_device->m_reader = this;
        reopen();
    }
    ~Reader() override { m_device->m_reader = nullptr; }

    void reopen()
    {
        m_thread.reset();
        const size_t lastByte = m_interest.everyReport ? 0 : m_interest.last;
        std::vector<HidrawReportReader::Node> nodes;
        for (const NodeInfo& node : hidrawNodesOf(m_device->m_syspath)) {
            FileDescriptor fd(::open(node.devnode.c_str(), O_RDONLY | O_CLOEXEC));
            if (!fd) {
                // The mouse still counts as present (its settings can be
                // written through interface 0); only its reports do not
                // reach us.
                if (m_sink.note)
                    m_sink.note(HidrawRules::openFailureText(node.devnode, errno));
                continue;
            }
            const std::vector<uint8_t> desc = reportDescriptor(fd.get());
            // A node whose reports never reach the status bytes (plain
            // pointer motion) is not read at all. One whose descriptor
            // cannot be read is read, to be safe.
            if (!desc.empty() && !HidrawRules::reachesByte(desc.data(), desc.size(), lastByte))
                continue;
            nodes.push_back({node.devnode, std::move(fd)});
        }
        if (!nodes.empty())
            m_thread = std::make_unique<HidrawReportReader>(std::move(nodes), m_interest, m_sink);
    }

private:
    std::shared_ptr<HidrawDevice> m_device;
    const KRReportInterest m_interest;
    const KRReportSink m_sink;
    std::unique_ptr<HidrawReportReader> m_thread;
};

std::unique_ptr<KRReportReader> HidrawDevice::readReports(const KRReportInterest& interest, KRReportSink sink)
{
    return std::make_unique<Reader>(shared_from_this(), interest, std::move(sink));
}

void HidrawDevice::nodesChanged()
{
    if (m_reader)
        m_reader->reopen();
}

HidrawBackend::HidrawBackend() = default;

HidrawBackend::~HidrawBackend()
{
    stop();
}

void HidrawBackend::stop()
{
    if (m_notifier) {
        // This can run inside the notifier's own signal: let Qt delete it later.
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }
    m_monitor.reset();
    m_listed.clear();
}

KRUsbDevice HidrawBackend::describe(struct udev_device* device)
{
    const std::string syspath = udev_device_get_syspath(device);
    const char* node = udev_device_get_devnode(device);
    const char* initialized = udev_device_get_property_value(device, "USEC_INITIALIZED");
    auto dev = std::make_shared<HidrawDevice>(syspath, node ? node : "", initialized ? initialized : "");
    auto [it, inserted] = m_listed.try_emplace(syspath, Listed{m_nextHandle, dev});
    if (inserted)
        ++m_nextHandle;
    else
        it->second.device = dev;

    KRUsbDevice info;
    info.service = it->second.handle;
    info.vendorID = static_cast<int32_t>(hexAttribute(device, "idVendor").value_or(0));
    info.productID = static_cast<int32_t>(hexAttribute(device, "idProduct").value_or(0));
    if (const char* product = udev_device_get_sysattr_value(device, "product"))
        info.productName = product;
    info.location = syspath;
    info.dev = std::move(dev);
    return info;
}

std::optional<KRDeviceBackend::StartError> HidrawBackend::start(Callbacks callbacks,
                                                                 std::vector<KRUsbDevice>& present)
{
    stop();
    m_callbacks = std::move(callbacks);
    if (!m_udev) {
        m_udev.reset(udev_new());
        if (!m_udev)
            return StartError{"udev_new", errno ? errno : ENOMEM};
    }

    // Arm the monitor before listing, so no arrival falls between the two.
    // Without it the mouse could not be followed: that is a failure, told.
    m_monitor.reset(udev_monitor_new_from_netlink(m_udev.get(), "udev"));
    if (!m_monitor)
        return StartError{"udev_monitor_new_from_netlink", errno ? errno : ENOMEM};
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor.get(), "usb", "usb_device");
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor.get(), "hidraw", nullptr);
    if (const int r = udev_monitor_enable_receiving(m_monitor.get()); r < 0) {
        m_monitor.reset();
        return StartError{"udev_monitor_enable_receiving", -r};
    }

    const Udev::Enumerate e(udev_enumerate_new(m_udev.get()));
    if (!e)
        return StartError{"udev_enumerate_new", ENOMEM};
    udev_enumerate_add_match_subsystem(e.get(), "usb");
    udev_enumerate_add_match_property(e.get(), "DEVTYPE", "usb_device");
    udev_enumerate_scan_devices(e.get());
    Udev::forEachDevice(m_udev.get(), e.get(), [&](struct udev_device* device) { present.push_back(describe(device)); });

    // Without an event loop on this thread (a one-shot command) the list is
    // a snapshot; with one, arrivals and removals follow.
    if (QAbstractEventDispatcher::instance()) {
        m_notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(m_monitor.get()), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { onMonitorReadable(); });
    }
    return std::nullopt;
}

void HidrawBackend::onMonitorReadable()
{
    while (const Udev::Device device{udev_monitor_receive_device(m_monitor.get())}) {
        const char* action = udev_device_get_action(device.get());
        const char* subsystem = udev_device_get_subsystem(device.get());
        const bool add = action && std::strcmp(action, "add") == 0;
        const bool remove = action && std::strcmp(action, "remove") == 0;
        if (subsystem && std::strcmp(subsystem, "hidraw") == 0) {
            // The mouse's HID interfaces come up after the USB device.
            struct udev_device* usb = udev_device_get_parent_with_subsystem_devtype(device.get(), "usb", "usb_device");
            const char* syspath = usb ? udev_device_get_syspath(usb) : nullptr;
            const auto it = syspath && add ? m_listed.find(syspath) : m_listed.end();
            if (it != m_listed.end())
                if (const auto dev = it->second.device.lock())
                    dev->nodesChanged();
            continue;
        }
        const std::string syspath = udev_device_get_syspath(device.get());
        if (add) {
            m_listed.erase(syspath);  // a new arrival gets a new handle
            const KRUsbDevice info = describe(device.get());
            if (m_callbacks.added)
                m_callbacks.added({info});
        } else if (remove) {
            const auto it = m_listed.find(syspath);
            if (it != m_listed.end()) {
                const KRServiceHandle handle = it->second.handle;
                m_listed.erase(it);
                if (m_callbacks.removed)
                    m_callbacks.removed({handle});
            }
        }
    }
}
