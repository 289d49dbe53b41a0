#include "KRDeviceRequester.h"

#include <cstring>
#include <cerrno>
#include <cstdarg>
#include <cstdio>

namespace {
constexpr const char* kListenName = "-[KRDeviceRequester listenForDevices]";
constexpr const char* kAddedName = "-[KRDeviceRequester deviceAdded:]";
constexpr const char* kRemovedName = "-[KRDeviceRequester deviceRemoved:]";
} // namespace

KRDeviceRequester* KRDeviceRequester::shareDeviceReq()
{
    static KRDeviceRequester* shareDevRequester =
        new KRDeviceRequester(KRDeviceBus::shared(KRDeviceBackend::defaultSpec()));
    return shareDevRequester;
}

KRDeviceRequester::KRDeviceRequester(std::unique_ptr<KRDeviceBackend> backend)
    : m_bus(backend ? std::make_shared<KRDeviceBus>(std::move(backend)) : nullptr)
{
}

KRDeviceRequester::KRDeviceRequester(std::shared_ptr<KRDeviceBus> bus) : m_bus(std::move(bus)) {}

KRDeviceRequester::~KRDeviceRequester()
{
    if (m_bus)
        m_bus->unwatch(this);
}

void KRDeviceRequester::print(const char* format, ...)
{
    if (!m_isPrintMsg)
        return;
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    PrintSink sink;
    {
        std::lock_guard lock(m_mutex);
        sink = m_printSink;
    }
    if (sink) {
        sink(text);
    } else {
        std::fputs(text, stdout);
        std::fflush(stdout);
    }
}

void KRDeviceRequester::setPrintSink(PrintSink sink)
{
    std::lock_guard lock(m_mutex);
    m_printSink = std::move(sink);
}

std::string KRDeviceRequester::printName() const
{
    std::lock_guard lock(m_mutex);
    return m_printName;
}

void KRDeviceRequester::setPrintName(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    m_printName = name;
}

bool KRDeviceRequester::listenDevWithVid(int32_t vendor, int32_t product)
{
    m_vendorID = vendor;
    m_productID = product;
    m_isSingleMode = true;
    const bool ok = listenForDevices();
    if (ok)
        setSelectedDev();
    return ok;
}

bool KRDeviceRequester::listenForDevices()
{
    m_isFillData = true;
    {
        std::lock_guard lock(m_mutex);
        m_deviceArray.clear();
        m_currDevDic.reset();
        m_hasDeviceArray = true;
    }
    if (!m_bus) {
        print("%s(): %s() returned %s\n", kListenName, "KRDeviceBackend::create", std::strerror(EINVAL));
        return false;
    }

    KRDeviceBackend::Callbacks callbacks{
        [this](const std::vector<KRUsbDevice>& devices) { staticDeviceAdded(this, devices); },
        [this](const std::vector<KRServiceHandle>& services) { staticDeviceRemoved(this, services); },
        nullptr,  // the bus is asked to list at once
    };
    std::vector<KRUsbDevice> present;
    // The requester answers at once whether the mouse is there.
    if (const auto error = m_bus->watch(this, std::move(callbacks), present, true)) {
        print("%s(): %s() returned %s\n", kListenName, error->call, std::strerror(error->code));
        return false;
    }
    deviceAdded(present);
    deviceRemoved({});
    m_isFillData = false;
    return true;
}

void KRDeviceRequester::staticDeviceAdded(void* context, const std::vector<KRUsbDevice>& iterator)
{
    if (context)
        static_cast<KRDeviceRequester*>(context)->deviceAdded(iterator);
}

void KRDeviceRequester::staticDeviceRemoved(void* context, const std::vector<KRServiceHandle>& iterator)
{
    if (context)
        static_cast<KRDeviceRequester*>(context)->deviceRemoved(iterator);
}

void KRDeviceRequester::deviceAdded(const std::vector<KRUsbDevice>& iterator)
{
    for (const KRUsbDevice& device : iterator) {
        // In a process with more than one face on the bus, one of them tells.
        if (!m_bus || m_bus->claimArrival(device.service))
            print("%s(): device added %d.\n", kAddedName, static_cast<int>(device.service));
        if (!device.dev) {
            print("%s(): Unable to create a plug-in (%s)\n", kAddedName, std::strerror(device.devError));
            continue;
        }
        // The requester lists every named device; it selects by the same
        // rule the listener follows (KRIsWantedDevice).
        if (!device.productName || device.productName->empty())
            continue;
        print(" *dev = %p\n", static_cast<void*>(device.dev.get()));
        auto entry = std::make_shared<DeviceEntry>(
            DeviceEntry{device.vendorID, device.productID, *device.productName, device.dev, device.service});
        {
            std::lock_guard lock(m_mutex);
            m_deviceArray.push_back(std::move(entry));
        }
        if (!m_isFillData)
            setSelectedDev();
    }
}

void KRDeviceRequester::deviceRemoved(const std::vector<KRServiceHandle>& iterator)
{
    for (KRServiceHandle service : iterator) {
        if (!m_bus || m_bus->claimRemoval(service))
            print("%s(): device removed %d.\n", kRemovedName, static_cast<int>(service));
        bool removed = false;
        {
            std::lock_guard lock(m_mutex);
            for (auto it = m_deviceArray.begin(); it != m_deviceArray.end(); ++it) {
                if ((*it)->service == service) {
                    m_deviceArray.erase(it);
                    removed = true;
                    break;
                }
            }
        }
        if (removed && !m_isFillData)
            setSelectedDev();
    }
}

void KRDeviceRequester::setSelectedDev()
{
    std::lock_guard lock(m_mutex);
    selectLocked();
}

void KRDeviceRequester::selectLocked()
{
    if (!m_hasDeviceArray)
        return;
    m_currDevDic.reset();
    for (const auto& entry : m_deviceArray) {
        KRUsbDevice device;
        device.vendorID = entry->VID;
        device.productID = entry->PID;
        device.productName = entry->name;
        if (KRIsWantedDevice(device, m_vendorID, m_productID)) {
            m_currDevDic = entry;
            m_isListenSelected = true;
            return;
        }
    }
}

bool KRDeviceRequester::isDevOn() const
{
    std::lock_guard lock(m_mutex);
    return m_hasDeviceArray && m_currDevDic != nullptr;
}

std::shared_ptr<KRDeviceHandle> KRDeviceRequester::selectedHandle() const
{
    std::lock_guard lock(m_mutex);
    return m_currDevDic ? m_currDevDic->dev : nullptr;
}

std::vector<KRDeviceRequester::DeviceEntry> KRDeviceRequester::deviceArray() const
{
    std::lock_guard lock(m_mutex);
    std::vector<DeviceEntry> copy;
    copy.reserve(m_deviceArray.size());
    for (const auto& entry : m_deviceArray)
        copy.push_back(*entry);
    return copy;
}

std::optional<KRDeviceRequester::DeviceEntry> KRDeviceRequester::currDevDic() const
{
    std::lock_guard lock(m_mutex);
    if (!m_currDevDic)
        return std::nullopt;
    return *m_currDevDic;
}

bool KRDeviceRequester::sendDeviceRequest(IOUSBDevRequest& req)
{
    // The handle is kept alive by this reference even if the device is
    // unplugged and unlisted while the transfer runs.
    const std::shared_ptr<KRDeviceHandle> dev = selectedHandle();
    if (!dev)
        return false;
    const int result = dev->deviceRequest(req);
    if (result != 0) {
        print("Request failed,OS reported error: %s", std::strerror(-result));
        return false;
    }
    return true;
}

std::optional<std::string> KRDeviceRequester::currentLockPath() const
{
    const std::shared_ptr<KRDeviceHandle> dev = selectedHandle();
    if (!dev)
        return std::nullopt;
    std::string path = dev->lockPath();
    if (path.empty())
        return std::nullopt;
    return path;
}

bool KRDeviceRequester::resetCurrDevice()
{
    const std::shared_ptr<KRDeviceHandle> dev = selectedHandle();
    if (!dev)
        return false;
    if (const int r = dev->openExclusive()) {
        print("Exclusive Device open failed,OS reported error: %s", std::strerror(-r));
        return false;
    }
    if (const int r = dev->resetDevice()) {
        print("Device reset failed,OS reported error: %s", std::strerror(-r));
        return false;
    }
    if (const int r = dev->reEnumerate()) {
        print("USBDeviceReEnumerate failed,OS reported error: %s", std::strerror(-r));
        return false;
    }
    return true;
}
