/*
 * Fans the events of one backend out to several watchers, each known by its owner pointer. The
 * first watch starts the backend and fills a device list; later watchers are served from that
 * list, which arrivals and removals keep current. While the backend's first listing is pending, a
 * watcher is marked pending too and gets no arrivals or removals until the listing settles. Only
 * the table behind shared() is locked, so the calls on one bus belong on one thread.
 */
#include "KRDeviceBus.h"

#include <algorithm>
#include <mutex>

KRDeviceBus::KRDeviceBus(std::unique_ptr<KRDeviceBackend> backend) : m_backend(std::move(backend)) {}

KRDeviceBus::~KRDeviceBus() = default;

std::shared_ptr<KRDeviceBus> KRDeviceBus::shared(const std::string& address)
{
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<KRDeviceBus>> buses;
    std::lock_guard lock(mutex);
    // The table holds weak references, so it does not keep a bus alive. Once the last holder lets
    // go, lock() gives null and a new bus replaces the expired entry.
    if (auto bus = buses[address].lock())
        return bus;
    auto backend = KRDeviceBackend::create(address);
    if (!backend)
        return nullptr;
    auto bus = std::make_shared<KRDeviceBus>(std::move(backend));
    buses[address] = bus;
    return bus;
}

std::optional<KRDeviceBackend::StartError> KRDeviceBus::watch(const void* owner, KRDeviceBackend::Callbacks callbacks,
                                                              std::vector<KRUsbDevice>& present, bool waitForListing)
{
    // Erased before the test below, so that an owner renewing its own watch counts as alone and
    // causes a fresh listing. If another watcher remains, the backend is left running and the
    // known list is used.
    m_watchers.erase(owner);
    if (!m_started || m_watchers.empty()) {
        KRDeviceBackend::Callbacks own{
            [this](const std::vector<KRUsbDevice>& devices) { onAdded(devices); },
            [this](const std::vector<KRServiceHandle>& handles) { onRemoved(handles); },
            [this](const std::vector<KRUsbDevice>& devices) { onListed(devices); },
        };
        std::vector<KRUsbDevice> listed;
        // Cleared until start() succeeds, so that after a failure the next watch tries again. The
        // owner is then not registered either.
        m_started = false;
        m_devices.clear();
        if (auto error = m_backend->start(std::move(own), listed))
            return error;
        m_started = true;
        m_pending = m_backend->listingPending();
        for (KRUsbDevice& device : listed)
            m_devices.push_back(std::move(device));
    }
    if (m_pending && waitForListing) {
        // Settles the listing for every watcher, this one not yet among them.
        onListed(m_backend->waitForListing());
    }
    // Registered only after the listing is settled, so this owner gets the devices through
    // `present` and not a second time through its callbacks.
    Watcher& watcher = m_watchers[owner];
    watcher.callbacks = std::move(callbacks);
    watcher.pending = m_pending;
    if (!m_pending)
        present.insert(present.end(), m_devices.begin(), m_devices.end());
    return std::nullopt;
}

void KRDeviceBus::unwatch(const void* owner)
{
    m_watchers.erase(owner);
}

bool KRDeviceBus::listingPending(const void* owner) const
{
    const auto it = m_watchers.find(owner);
    return it != m_watchers.end() && it->second.pending;
}

bool KRDeviceBus::claimArrival(KRServiceHandle handle)
{
    // Each claim clears the opposite one, which lets a handle be announced again later. For handle
    // 7, the first arrival claim gives true and the second false; after a removal claim, an
    // arrival claim gives true again.
    m_removalAnnounced.erase(handle);
    return m_announced.insert(handle).second;
}

bool KRDeviceBus::claimRemoval(KRServiceHandle handle)
{
    m_announced.erase(handle);
    return m_removalAnnounced.insert(handle).second;
}

template <typename Fn>
void KRDeviceBus::forEachWatcher(Fn&& fn)
{
    // The owners are copied first because a callback may add or drop watchers, which would upset a
    // walk over the map itself. Each one is looked up again before its call, so an owner dropped
    // meanwhile is skipped.
    std::vector<const void*> owners;
    for (const auto& [owner, watcher] : m_watchers)
        owners.push_back(owner);
    for (const void* owner : owners) {
        const auto it = m_watchers.find(owner);
        if (it != m_watchers.end())
            fn(it->second);
    }
}

void KRDeviceBus::onAdded(const std::vector<KRUsbDevice>& devices)
{
    std::vector<KRUsbDevice> fresh;
    for (const KRUsbDevice& device : devices) {
        const bool known = std::any_of(m_devices.begin(), m_devices.end(),
                                       [&](const KRUsbDevice& d) { return d.service == device.service; });
        // A handle already in the list is not passed on, so a device reported twice reaches the
        // watchers once.
        if (!known) {
            m_devices.push_back(device);
            fresh.push_back(device);
        }
    }
    if (fresh.empty())
        return;
    forEachWatcher([&](Watcher& w) {
        if (!w.pending && w.callbacks.added)
            w.callbacks.added(fresh);
    });
}

void KRDeviceBus::onRemoved(const std::vector<KRServiceHandle>& handles)
{
    std::vector<KRServiceHandle> gone;
    for (KRServiceHandle handle : handles) {
        // Only handles that were really listed are passed on; an unknown or repeated one is
        // dropped here.
        if (std::erase_if(m_devices, [&](const KRUsbDevice& d) { return d.service == handle; }))
            gone.push_back(handle);
    }
    if (gone.empty())
        return;
    forEachWatcher([&](Watcher& w) {
        if (!w.pending && w.callbacks.removed)
            w.callbacks.removed(gone);
    });
}

void KRDeviceBus::onListed(const std::vector<KRUsbDevice>& devices)
{
    // The listing can come from the backend's callback or from a blocking wait in watch();
    // whichever is first settles it, and a later one is ignored.
    if (!m_pending)
        return;
    m_pending = false;
    m_devices = devices;
    forEachWatcher([&](Watcher& w) {
        if (!w.pending)
            return;
        // Cleared before the callback, so that listingPending() already answers false inside it.
        w.pending = false;
        if (w.callbacks.listed)
            w.callbacks.listed(devices);
        else if (w.callbacks.added && !devices.empty())
            w.callbacks.added(devices);
    });
}
