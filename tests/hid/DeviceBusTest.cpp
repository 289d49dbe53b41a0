// The bus that the faces of one process share: one start of the backend,
// each arrival and removal handed to every watcher once, one rule for which
// device is the mouse.
#include "KRDeviceBus.h"

#include "FakeBackend.h"

#include <gtest/gtest.h>

namespace {

// A backend that counts its starts and can leave its listing pending.
class CountingBackend final : public KRDeviceBackend {
public:
    // Leaves present untouched while the listing is pending; the list then comes from
    // waitForListing() or the listed callback. On startError it returns before the callbacks are
    // stored.
    std::optional<StartError> start(Callbacks cb, std::vector<KRUsbDevice>& present) override
    {
        // Counted before the error check, so a failed start counts too: one failure and one
        // success make 2.
        ++starts;
        if (startError)
            return startError;
        callbacks = std::move(cb);
        if (!pending)
            present = initial;
        return std::nullopt;
    }
    bool listingPending() const override { return pending; }
    std::vector<KRUsbDevice> waitForListing() override
    {
        // pending stays true after the wait, so a bus that then reports no pending listing must be
        // keeping that state itself.
        ++waits;
        return initial;
    }

    Callbacks callbacks;
    std::vector<KRUsbDevice> initial;
    std::optional<StartError> startError;
    bool pending = false;
    int starts = 0;
    int waits = 0;
};

// Each call makes a new FakeDevice, so two mouse(2) values agree in handle but not in device
// object; a repeat has to be recognised by its handle.
KRUsbDevice mouse(KRServiceHandle handle)
{
    return FakeBackend::mouse(handle, std::make_shared<FakeDevice>());
}

std::vector<KRServiceHandle> handles(const std::vector<KRUsbDevice>& devices)
{
    std::vector<KRServiceHandle> out;
    for (const KRUsbDevice& d : devices)
        out.push_back(d.service);
    return out;
}

// The callbacks capture this, and the tests also pass a Heard's address as the watcher's key, so
// it must not move or die while the bus may still call it.
struct Heard {
    std::vector<KRServiceHandle> added;
    std::vector<KRServiceHandle> removed;
    std::vector<std::vector<KRServiceHandle>> listed;
    KRDeviceBackend::Callbacks callbacks()
    {
        return {[this](const std::vector<KRUsbDevice>& d) {
                    for (KRServiceHandle h : handles(d))
                        added.push_back(h);
                },
                [this](const std::vector<KRServiceHandle>& h) { removed.insert(removed.end(), h.begin(), h.end()); },
                [this](const std::vector<KRUsbDevice>& d) { listed.push_back(handles(d)); }};
    }
};

TEST(KRDeviceBus, TwoWatchersShareOneStartAndHearEachChangeOnce)
{
    auto owned = std::make_unique<CountingBackend>();
    // Taken before the move below: the bus owns the backend from then on, and the reference holds
    // while the bus lives.
    CountingBackend& backend = *owned;
    backend.initial = {mouse(1)};
    KRDeviceBus bus(std::move(owned));
    Heard a, b;
    std::vector<KRUsbDevice> presentA, presentB;
    ASSERT_FALSE(bus.watch(&a, a.callbacks(), presentA, false));
    ASSERT_FALSE(bus.watch(&b, b.callbacks(), presentB, false));
    EXPECT_EQ(backend.starts, 1) << "the bus is listed and watched once";
    EXPECT_EQ(handles(presentA), std::vector<KRServiceHandle>{1});
    EXPECT_EQ(handles(presentB), std::vector<KRServiceHandle>{1});

    backend.callbacks.added({mouse(2)});
    backend.callbacks.added({mouse(2)});  // told twice: heard once
    backend.callbacks.removed({2});
    backend.callbacks.removed({2});
    backend.callbacks.removed({9});  // never there
    // Handle 1 came back through present and is absent from added; the two arrivals and three
    // removals above leave one entry each, for handle 2.
    for (const Heard* h : {&a, &b}) {
        EXPECT_EQ(h->added, std::vector<KRServiceHandle>{2});
        EXPECT_EQ(h->removed, std::vector<KRServiceHandle>{2});
    }

    // A watcher that is alone and watches again lists the bus afresh.
    bus.unwatch(&b);
    std::vector<KRUsbDevice> again;
    // a is still registered here and watches again under the same key; this second call raises
    // starts from 1 to 2.
    ASSERT_FALSE(bus.watch(&a, a.callbacks(), again, false));
    EXPECT_EQ(backend.starts, 2);
}

TEST(KRDeviceBus, APendingListingReachesEveryWatcherOnce)
{
    auto owned = std::make_unique<CountingBackend>();
    CountingBackend& backend = *owned;
    backend.initial = {mouse(4)};
    backend.pending = true;
    KRDeviceBus bus(std::move(owned));
    Heard listener, requester;
    std::vector<KRUsbDevice> present;
    ASSERT_FALSE(bus.watch(&listener, listener.callbacks(), present, false));
    EXPECT_TRUE(present.empty());
    EXPECT_TRUE(bus.listingPending(&listener));

    // The requester needs the list at once: it waits, and the listener is
    // handed the same list through its callback.
    ASSERT_FALSE(bus.watch(&requester, requester.callbacks(), present, true));
    EXPECT_EQ(backend.waits, 1);
    EXPECT_EQ(handles(present), std::vector<KRServiceHandle>{4});
    EXPECT_FALSE(bus.listingPending(&listener));
    EXPECT_EQ(listener.listed, (std::vector<std::vector<KRServiceHandle>>{{4}}));
    // The requester already got handle 4 in present; a callback as well would hand it the same
    // mouse twice.
    EXPECT_TRUE(requester.listed.empty());

    // The backend's own late word on the listing changes nothing.
    backend.callbacks.listed({mouse(4)});
    EXPECT_EQ(listener.listed.size(), 1u);
    EXPECT_TRUE(listener.added.empty());
}

TEST(KRDeviceBus, AFailedStartIsToldToTheWatcherAndTheNextWatchTriesAgain)
{
    auto owned = std::make_unique<CountingBackend>();
    CountingBackend& backend = *owned;
    backend.startError = KRDeviceBackend::StartError{"udev_monitor_enable_receiving", EPERM};
    KRDeviceBus bus(std::move(owned));
    Heard h;
    std::vector<KRUsbDevice> present;
    // watch() returns an empty optional on success, so a value here is the error, with the failing
    // call and its errno passed on unchanged.
    const auto error = bus.watch(&h, h.callbacks(), present, true);
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->call, "udev_monitor_enable_receiving");
    EXPECT_EQ(error->code, EPERM);
    backend.startError.reset();
    EXPECT_FALSE(bus.watch(&h, h.callbacks(), present, true));
    EXPECT_EQ(backend.starts, 2);
}

TEST(KRDeviceBus, OneFaceAnnouncesEachArrivalAndRemoval)
{
    KRDeviceBus bus(std::make_unique<CountingBackend>());
    // Claims go by handle and need no watcher: the first caller gets true, and a successful
    // removal claim makes the handle claimable as an arrival again.
    EXPECT_TRUE(bus.claimArrival(3));
    EXPECT_FALSE(bus.claimArrival(3));
    EXPECT_TRUE(bus.claimRemoval(3));
    EXPECT_FALSE(bus.claimRemoval(3));
    EXPECT_TRUE(bus.claimArrival(3)) << "plugged in again";
}

TEST(KRDeviceBus, TheOneRuleForWhichDeviceIsTheMouse)
{
    struct Case {
        const char* what;
        int32_t vid;
        int32_t pid;
        std::optional<std::string> name;
        bool wanted;
    };
    // Both ids must match and the name must be present and non-empty, but its text is free: "x"
    // passes.
    const Case cases[] = {
        {"the mouse", 0x12CF, 0x0200, "Morvik Gaming Mouse", true},
        {"any product name", 0x12CF, 0x0200, "x", true},
        {"no product name yet", 0x12CF, 0x0200, std::nullopt, false},
        {"an empty product name", 0x12CF, 0x0200, "", false},
        {"another vendor", 0x1234, 0x0200, "Morvik Gaming Mouse", false},
        {"another product", 0x12CF, 0x0201, "Morvik Gaming Mouse", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KRIsWantedDevice(FakeBackend::mouse(1, nullptr, c.name, c.vid, c.pid), 0x12CF, 0x0200), c.wanted)
            << c.what;
}

} // namespace
