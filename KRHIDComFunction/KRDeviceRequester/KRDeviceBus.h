// One backend per process and device address, shared by every face that
// follows the mouse (the requester, the daemon's listener): the bus is
// listed and watched once, and each arrival and removal is handed to every
// watcher once. Lives on the thread that first watches it.
#pragma once

#include "KRDeviceBackend.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class KRHID_API KRDeviceBus {
public:
    explicit KRDeviceBus(std::unique_ptr<KRDeviceBackend> backend);
    ~KRDeviceBus();
    KRDeviceBus(const KRDeviceBus&) = delete;
    KRDeviceBus& operator=(const KRDeviceBus&) = delete;

    // The process's bus for `address` ("hidraw", "sim:<socket>"), made on
    // first use and kept while someone holds it; none for an unknown address.
    static std::shared_ptr<KRDeviceBus> shared(const std::string& address);

    KRDeviceBackend& backend() { return *m_backend; }

    // Adds (or renews) the watcher `owner`. The devices present now go into
    // `present`; while the backend's first listing is pending they come
    // through Callbacks::listed instead, unless `waitForListing` asks to
    // block for them here. A watcher that is alone restarts the backend, so
    // that watching again lists the bus afresh.
    std::optional<KRDeviceBackend::StartError> watch(const void* owner, KRDeviceBackend::Callbacks callbacks,
                                                     std::vector<KRUsbDevice>& present, bool waitForListing);
    void unwatch(const void* owner);
    // True while the first listing is still pending for `owner`.
    bool listingPending(const void* owner) const;

    // True the first time it is asked for this arrival of `handle`: the one
    // face that announces a device on the log.
    bool claimArrival(KRServiceHandle handle);
    bool claimRemoval(KRServiceHandle handle);

private:
    struct Watcher {
        KRDeviceBackend::Callbacks callbacks;
        bool pending = false;
    };
    void onAdded(const std::vector<KRUsbDevice>& devices);
    void onRemoved(const std::vector<KRServiceHandle>& handles);
    void onListed(const std::vector<KRUsbDevice>& devices);
    // Calls `fn` on every current watcher; watchers may come and go inside.
    template <typename Fn>
    void forEachWatcher(Fn&& fn);

    std::unique_ptr<KRDeviceBackend> m_backend;
    bool m_started = false;
    bool m_pending = false;
    std::vector<KRUsbDevice> m_devices;  // present now, in order of arrival
    std::map<const void*, Watcher> m_watchers;
    std::set<KRServiceHandle> m_announced;
    std::set<KRServiceHandle> m_removalAnnounced;
};
