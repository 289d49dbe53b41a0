/*
 * Keeps the list of reachable, named USB devices in step with the bus, holds one of them as the
 * selection, and carries control requests and resets to it. Listening empties the list, fills it
 * from the devices already present, and leaves the bus callbacks to add and remove entries
 * afterwards. Each such change runs the selection again. The list and the selection share one
 * mutex, held just long enough to copy or change them. Transfers run outside it on a handle
 * reference taken beforehand. Until a listen has begun, nothing can be selected.
 */
#include "KRDeviceRequester.h"

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <cstdarg>

namespace {
constexpr const char* kListenName = "-[KRDeviceRequester listenForDevices]";
constexpr const char* kAddedName = "-[KRDeviceRequester deviceAdded:]";
constexpr const char* kRemovedName = "-[KRDeviceRequester deviceRemoved:]";

// The one place the control-request shape becomes a feature-report call;
// any other request is refused before the device sees it.
int carry(KRDeviceHandle& dev, IOUSBDevRequest& req)
{
    auto* data = static_cast<uint8_t*>(req.pData);
    switch (KRHidRequest::classify(req)) {
    case KRHidRequest::Kind::SetFeature:
        if (const int err = dev.setFeatureReport(data, req.wLength))
            return err;
        // Set on success alone: after a failed transfer wLenDone keeps whatever the caller had put
        // there.
        req.wLenDone = req.wLength;
        return 0;
    case KRHidRequest::Kind::GetFeature: {
        size_t received = 0;
        if (const int err = dev.getFeatureReport(data, req.wLength, received))
            return err;
        // Clamped to the caller's buffer: a backend that reports 20 bytes for a wLength of 16 is
        // recorded as 16, so nobody reads past pData.
        req.wLenDone = static_cast<uint32_t>(std::min<size_t>(received, req.wLength));
        return 0;
    }
    case KRHidRequest::Kind::Unsupported:
        break;
    }
    return -EINVAL;
}
} // namespace

KRDeviceRequester* KRDeviceRequester::shareDeviceReq()
{
    // Built once, even when several threads make the first call together, and never deleted, so
    // the pointer stays valid until the process ends.
    static KRDeviceRequester* shareDevRequester =
        new KRDeviceRequester(KRDeviceBus::shared(KRDeviceBackend::defaultAddress()));
    return shareDevRequester;
}

// A null backend leaves m_bus null; listening then answers -EINVAL, and the other methods test for
// it before use.
KRDeviceRequester::KRDeviceRequester(std::unique_ptr<KRDeviceBackend> backend)
    : m_bus(backend ? std::make_shared<KRDeviceBus>(std::move(backend)) : nullptr)
{
}

KRDeviceRequester::KRDeviceRequester(std::shared_ptr<KRDeviceBus> bus) : m_bus(std::move(bus)) {}

KRDeviceRequester::~KRDeviceRequester()
{
    // The callbacks given to the bus capture this object's raw pointer, so the watch has to end
    // before the members are destroyed.
    if (m_bus)
        m_bus->unwatch(this);
}

void KRDeviceRequester::print(KRLog::Level level, const char* format, ...)
{
    // The caller has already evaluated the arguments by now; a cleared flag saves only the
    // formatting and the write.
    if (!m_isPrintMsg)
        return;
    va_list args;
    va_start(args, format);
    KRLog::vwritef(level, format, args);
    va_end(args);
}

std::string KRDeviceRequester::requestFailureText(int error)
{
    // Takes the negative form the handles return and flips it for strerror: -EPIPE becomes "Broken
    // pipe".
    return std::string("Request failed,OS reported error: ") + std::strerror(-error);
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
    return listenDevWithVidErrno(vendor, product) == 0;
}

int KRDeviceRequester::listenDevWithVidErrno(int32_t vendor, int32_t product)
{
    // Stored before listening starts, because the selection compares each entry with these two
    // values.
    m_vendorID = vendor;
    m_productID = product;
    m_isSingleMode = true;
    const int result = listenForDevicesErrno();
    // Listening only fills the list, so the choice is made here, once, over the complete list.
    // After a failure there is nothing to choose: the old selection was already dropped.
    if (result == 0)
        setSelectedDev();
    return result;
}

bool KRDeviceRequester::listenForDevices()
{
    return listenForDevicesErrno() == 0;
}

int KRDeviceRequester::listenForDevicesErrno()
{
    // While this is set, additions and removals change the list without selecting, so the initial
    // fill does not run the selection once per device.
    m_isFillData = true;
    {
        std::lock_guard lock(m_mutex);
        // Handles from an earlier listen may still be in use by a transfer; clearing drops only
        // this object's references to them.
        m_deviceArray.clear();
        m_currDevDic.reset();
        m_hasDeviceArray = true;
    }
    if (!m_bus) {
        print(KRLog::Level::Warning, "%s(): %s() returned %s\n", kListenName, "KRDeviceBackend::create",
              std::strerror(EINVAL));
        return -EINVAL;
    }

    KRDeviceBackend::Callbacks callbacks{
        [this](const std::vector<KRUsbDevice>& devices) { staticDeviceAdded(this, devices); },
        [this](const std::vector<KRServiceHandle>& services) { staticDeviceRemoved(this, services); },
        nullptr,  // the bus is asked to list at once
    };
    std::vector<KRUsbDevice> present;
    // The requester answers at once whether the mouse is there.
    if (const auto error = m_bus->watch(this, std::move(callbacks), present, true)) {
        print(KRLog::Level::Warning, "%s(): %s() returned %s\n", kListenName, error->call,
              std::strerror(error->code));
        // A start error without a positive code becomes -EIO, since returning 0 would read as
        // success.
        return error->code > 0 ? -error->code : -EIO;
    }
    // Devices already present take the same path as later arrivals, so both are filtered alike.
    deviceAdded(present);
    deviceRemoved({});
    // From here on each arrival or removal selects again by itself.
    m_isFillData = false;
    return 0;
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
            print(KRLog::Level::Debug, "%s(): device added %d.\n", kAddedName, static_cast<int>(device.service));
        // Devices without a handle never enter the list, so a selected entry has one to send
        // through.
        if (!device.dev) {
            print(KRLog::Level::Warning, "%s(): Unable to create a plug-in (%s)\n", kAddedName,
                  std::strerror(device.devError));
            continue;
        }
        // The requester lists every named device; it selects by the same
        // rule the listener follows (KRIsWantedDevice).
        if (!device.productName || device.productName->empty())
            continue;
        print(KRLog::Level::Debug, " *dev = %p\n", static_cast<void*>(device.dev.get()));
        auto entry = std::make_shared<DeviceEntry>(
            DeviceEntry{device.vendorID, device.productID, *device.productName, device.dev, device.service});
        {
            // The lock ends with this block because setSelectedDev takes the same mutex, which is
            // not recursive; holding it across that call would deadlock.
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
            print(KRLog::Level::Debug, "%s(): device removed %d.\n", kRemovedName, static_cast<int>(service));
        // Stays false for a device that was never listed, for example one without a product name,
        // and the selection is then left alone.
        bool removed = false;
        {
            std::lock_guard lock(m_mutex);
            for (auto it = m_deviceArray.begin(); it != m_deviceArray.end(); ++it) {
                if ((*it)->service == service) {
                    m_deviceArray.erase(it);
                    removed = true;
                    // Erasing invalidates the iterator, so the loop must end here.
                    break;
                }
            }
        }
        // Selecting again also releases the removed entry if it was the current one. With matching
        // devices 5 and 7 listed in that order, removing 5 selects 7, while removing 7 keeps 5.
        if (removed && !m_isFillData)
            setSelectedDev();
    }
}

void KRDeviceRequester::setSelectedDev()
{
    std::lock_guard lock(m_mutex);
    selectLocked();
}

// The caller must hold m_mutex.
void KRDeviceRequester::selectLocked()
{
    if (!m_hasDeviceArray)
        return;
    // Cleared first, so that a search without a match ends with no selection instead of a stale
    // one.
    m_currDevDic.reset();
    for (const auto& entry : m_deviceArray) {
        // A temporary record with just the identifiers and the name, enough to apply the shared
        // matching rule to a list entry.
        KRUsbDevice device;
        device.vendorID = entry->VID;
        device.productID = entry->PID;
        device.productName = entry->name;
        if (KRIsWantedDevice(device, m_vendorID, m_productID)) {
            m_currDevDic = entry;
            // Stays set when the device later goes away; isDevOn tells whether one is selected
            // now.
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
    // The reference is copied under the lock and used after it is released, so a slow transfer
    // does not hold up arrivals and removals.
    std::lock_guard lock(m_mutex);
    return m_currDevDic ? m_currDevDic->dev : nullptr;
}

std::vector<KRDeviceRequester::DeviceEntry> KRDeviceRequester::deviceArray() const
{
    std::lock_guard lock(m_mutex);
    std::vector<DeviceEntry> copy;
    copy.reserve(m_deviceArray.size());
    // Entries are copied by value, but each copy shares the device handle and keeps it alive as
    // long as the caller holds it.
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
    return sendDeviceRequestErrno(req) == 0;
}

int KRDeviceRequester::sendDeviceRequestErrno(IOUSBDevRequest& req)
{
    // The handle is kept alive by this reference even if the device is
    // unplugged and unlisted while the transfer runs.
    const std::shared_ptr<KRDeviceHandle> dev = selectedHandle();
    if (!dev)
        return -ENODEV;
    const int result = carry(*dev, req);
    if (result != 0)
        print(KRLog::Level::Warning, "%s", requestFailureText(result).c_str());
    return result;
}

std::optional<std::string> KRDeviceRequester::currentLockPath() const
{
    const std::shared_ptr<KRDeviceHandle> dev = selectedHandle();
    if (!dev)
        return std::nullopt;
    std::string path = dev->lockPath();
    // A device with nothing to lock looks the same to the caller as no device at all.
    if (path.empty())
        return std::nullopt;
    return path;
}

std::optional<KRDeviceRequester::DeviceState> KRDeviceRequester::currentDeviceState() const
{
    const std::shared_ptr<KRDeviceHandle> dev = selectedHandle();
    if (!dev)
        return std::nullopt;
    DeviceState state{dev->stateFileBase(), dev->arrivalKey()};
    // Both parts are needed: without the arrival name, state left from before a replug could not
    // be told from current state.
    if (state.fileBase.empty() || state.arrival.empty())
        return std::nullopt;
    return state;
}

bool KRDeviceRequester::resetCurrDevice()
{
    return resetCurrDeviceErrno() == 0;
}

int KRDeviceRequester::resetCurrDeviceErrno()
{
    // One reference serves all three steps, so they act on the same device even if the selection
    // changes in between.
    const std::shared_ptr<KRDeviceHandle> dev = selectedHandle();
    if (!dev)
        return -ENODEV;
    const struct {
        int (KRDeviceHandle::*step)();
        const char* failure;
    } steps[] = {
        {&KRDeviceHandle::openExclusive, "Exclusive Device open failed"},
        {&KRDeviceHandle::resetDevice, "Device reset failed"},
        {&KRDeviceHandle::reEnumerate, "USBDeviceReEnumerate failed"},
    };
    // The steps run in table order and stop at the first failure: if the exclusive open fails,
    // neither the reset nor the re-enumeration is tried.
    for (const auto& [step, failure] : steps) {
        if (const int r = ((*dev).*step)()) {
            print(KRLog::Level::Warning, "%s,OS reported error: %s", failure, std::strerror(-r));
            return r;
        }
    }
    return 0;
}
