// Device list and selection of the requester, on an in-process bus.
#include "FakeBackend.h"
#include "KRDeviceRequester.h"
#include "KRLog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

namespace {

// The requester owns the backend; `backend` is only a borrowed pointer for plugging, unplugging
// and injecting failures, valid as long as `req` lives. The log sink captures `this`, so a Bus has
// to stay at one address for its whole life.
struct Bus {
    FakeBackend* backend;
    std::unique_ptr<KRDeviceRequester> req;
    // The lines the requester wrote to the log, at every level.
    std::vector<std::string> printed;

    explicit Bus(std::vector<KRUsbDevice> initial = {})
    {
        auto b = std::make_unique<FakeBackend>();
        b->initial = std::move(initial);
        // Taken before the move below, which leaves `b` empty.
        backend = b.get();
        req = std::make_unique<KRDeviceRequester>(std::move(b));
        req->setIsPrintMsg(true);
        // The threshold and the sink belong to KRLog as a whole, not to this requester, so the
        // destructor has to put both back for the next test.
        KRLog::setThreshold(KRLog::Level::Debug);
        KRLog::setSink([this](KRLog::Level, std::string_view text) { printed.emplace_back(text); });
    }
    ~Bus()
    {
        // The sink goes first: `printed` is declared after `req` and so destroyed before it, and a
        // line logged while the requester shuts down would otherwise land in a dead vector.
        KRLog::setSink(nullptr);
        KRLog::setThreshold(KRLog::levelFromEnvironment());
    }
    bool listen() { return req->listenDevWithVid(0x12CF, 0x0200); }
    // Gives 0 when nothing is selected, which is why the tests number their devices from 1.
    KRServiceHandle selected() const
    {
        const auto cur = req->currDevDic();
        return cur ? cur->service : 0;
    }
};

// Builds a HID SET_REPORT: 0x21 is host to device, class request, to an interface, and the high
// byte 3 of wValue means a feature report, the low byte 0 its report number. The request only
// points into `report`, so the caller's array has to outlive it.
IOUSBDevRequest setRequest(std::array<uint8_t, 8>& report)
{
    IOUSBDevRequest r;
    r.bmRequestType = 0x21;
    r.bRequest = 9;
    r.wValue = 0x0300;
    r.wLength = 8;
    r.pData = report.data();
    return r;
}

// Sends eight bytes, `first` followed by seven zeros, from a fresh buffer on each call.
bool sendSet(KRDeviceRequester& req, uint8_t first = 0xDE)
{
    std::array<uint8_t, 8> report{first};
    IOUSBDevRequest r = setRequest(report);
    return req.sendDeviceRequest(r);
}

int sendSetErrno(KRDeviceRequester& req)
{
    std::array<uint8_t, 8> report{0xDE};
    IOUSBDevRequest r = setRequest(report);
    return req.sendDeviceRequestErrno(r);
}

} // namespace

// An empty bus is no error for listening; it is the request and the reset that answer -ENODEV, and
// neither prints anything.
TEST(DeviceRequester, NoMouseListensButRefusesRequests)
{
    Bus bus;
    EXPECT_TRUE(bus.listen());
    EXPECT_FALSE(bus.req->isDevOn());
    EXPECT_FALSE(sendSet(*bus.req));
    EXPECT_EQ(sendSetErrno(*bus.req), -ENODEV);
    EXPECT_EQ(bus.req->resetCurrDeviceErrno(), -ENODEV);
    EXPECT_FALSE(bus.req->isListenSelected());
    EXPECT_TRUE(bus.printed.empty());
}

TEST(DeviceRequester, SelectionFollowsArrivalsAndRemovals)
{
    auto first = std::make_shared<FakeDevice>();
    auto second = std::make_shared<FakeDevice>();
    // Same kind of fake device but with other vendor and product ids, so it must fail the match
    // that listen() sets up.
    Bus bus({FakeBackend::mouse(1, std::make_shared<FakeDevice>(), "Keyboard", 0x046D, 0xC31C)});
    ASSERT_TRUE(bus.listen());
    EXPECT_EQ(bus.req->deviceArray().size(), 1u);  // other devices are listed, never selected
    EXPECT_FALSE(bus.req->isDevOn());

    bus.backend->plug(FakeBackend::mouse(2, first));
    EXPECT_TRUE(bus.req->isDevOn());
    EXPECT_TRUE(bus.req->isListenSelected());
    EXPECT_EQ(bus.selected(), 2u);

    bus.backend->plug(FakeBackend::mouse(3, second));
    EXPECT_EQ(bus.selected(), 2u);  // the first mouse keeps it
    ASSERT_TRUE(sendSet(*bus.req));
    // The count is still 1 after the second mouse arrived, so the request went to the device that
    // `selected` names.
    EXPECT_EQ(first->requests.size(), 1u);

    bus.backend->unplug(2);
    EXPECT_EQ(bus.selected(), 3u);  // the second mouse takes over
    ASSERT_TRUE(sendSet(*bus.req));
    EXPECT_EQ(second->requests.size(), 1u);

    bus.backend->unplug(3);
    EXPECT_FALSE(bus.req->isDevOn());
    EXPECT_TRUE(bus.req->isListenSelected());  // never set back
    bus.backend->unplug(99);                   // unknown handles are ignored
    // The entry left is the keyboard: both mice are gone from the list, and removing handle 99
    // took nothing with it.
    EXPECT_EQ(bus.req->deviceArray().size(), 1u);
}

TEST(DeviceRequester, DevicesWithoutProductNameOrHandleAreNotListed)
{
    Bus bus;
    ASSERT_TRUE(bus.listen());
    bus.backend->plug(FakeBackend::mouse(4, std::make_shared<FakeDevice>(), std::nullopt));
    bus.backend->plug(FakeBackend::mouse(5, std::make_shared<FakeDevice>(), ""));
    KRUsbDevice unreachable = FakeBackend::mouse(6, nullptr);
    // 13 is EACCES on Linux, which gives the "Permission denied" looked for below.
    unreachable.devError = 13;
    bus.backend->plug(unreachable);
    EXPECT_TRUE(bus.req->deviceArray().empty());
    EXPECT_FALSE(bus.req->isDevOn());
    bool sawPluginError = false;
    // Searches every line instead of the last one, so the check does not depend on what else is
    // logged around the error.
    for (const auto& line : bus.printed)
        sawPluginError |= line.find("Unable to create a plug-in (Permission denied)") != std::string::npos;
    EXPECT_TRUE(sawPluginError);
}

TEST(DeviceRequester, MousePresentAtStartIsSelectedOnceFillEnds)
{
    auto dev = std::make_shared<FakeDevice>();
    Bus bus({FakeBackend::mouse(7, dev)});
    ASSERT_TRUE(bus.listen());
    EXPECT_EQ(bus.selected(), 7u);
    // The handle, 7 here, ends the message, and the arrival is the first thing logged.
    EXPECT_EQ(bus.printed.front(), "-[KRDeviceRequester deviceAdded:](): device added 7.");
}

// The cause of a failed request comes back as -errno; the true/false form
// says false, and the message is printed either way.
TEST(DeviceRequester, FailedRequestsGiveTheirCauseAndArePrinted)
{
    auto dev = std::make_shared<FakeDevice>();
    // The fake takes the positive errno; the requester hands it back negated, so EPIPE comes out
    // as -EPIPE.
    dev->failWith = EPIPE;
    Bus bus({FakeBackend::mouse(1, dev)});
    ASSERT_TRUE(bus.listen());
    EXPECT_EQ(sendSetErrno(*bus.req), -EPIPE);
    EXPECT_EQ(bus.printed.back(), "Request failed,OS reported error: Broken pipe");
    EXPECT_EQ(KRDeviceRequester::requestFailureText(-EPIPE), bus.printed.back());
    // Emptied so that the comparison with a whole one-element vector below proves the message is
    // printed exactly once per failure.
    bus.printed.clear();
    EXPECT_FALSE(sendSet(*bus.req));
    EXPECT_EQ(bus.printed, std::vector<std::string>{"Request failed,OS reported error: Broken pipe"});
    dev->failWith = 0;
    EXPECT_EQ(sendSetErrno(*bus.req), 0);
    dev->gone = true;  // unplugged under the request: the platform's ENODEV
    EXPECT_EQ(sendSetErrno(*bus.req), -ENODEV);

    // A failed GET leaves the caller's buffer as it was.
    std::array<uint8_t, 8> buffer{0xDF, 0x0E, 0, 0x01};
    // The device is still marked gone from the step above, which is what makes this GET fail.
    IOUSBDevRequest get;
    get.bmRequestType = 0xA1;
    get.bRequest = 1;
    get.wValue = 0x0300;
    get.wLength = 8;
    get.pData = buffer.data();
    EXPECT_FALSE(bus.req->sendDeviceRequest(get));
    EXPECT_EQ(buffer, (std::array<uint8_t, 8>{0xDF, 0x0E, 0, 0x01}));
}

TEST(DeviceRequester, ResetReportsEachFailingStep)
{
    auto dev = std::make_shared<FakeDevice>();
    Bus bus({FakeBackend::mouse(1, dev)});
    ASSERT_TRUE(bus.listen());
    EXPECT_TRUE(bus.req->resetCurrDevice());
    EXPECT_EQ(bus.req->resetCurrDeviceErrno(), 0);
    // In the second row both steps are set to fail and the open error wins, -EACCES and not -EIO:
    // the device is opened before it is reset, and a failed open ends the attempt.
    const struct {
        int openError, resetError;
        int result;
        const char* printed;
    } cases[] = {
        {0, EIO, -EIO, "Device reset failed,OS reported error: Input/output error"},
        {EACCES, EIO, -EACCES, "Exclusive Device open failed,OS reported error: Permission denied"},
    };
    for (const auto& c : cases) {
        dev->openError = c.openError;
        dev->resetError = c.resetError;
        EXPECT_EQ(bus.req->resetCurrDeviceErrno(), c.result) << c.printed;
        EXPECT_EQ(bus.printed.back(), c.printed);
        EXPECT_FALSE(bus.req->resetCurrDevice());
    }
}

TEST(DeviceRequester, StartFailureIsPrintedAndLeavesNothingSelected)
{
    Bus bus({FakeBackend::mouse(1, std::make_shared<FakeDevice>())});
    // Set after construction and still effective, because the backend is started by listening and
    // not by creating the requester.
    bus.backend->startError = KRDeviceBackend::StartError{"udev_new", ENOMEM};
    EXPECT_EQ(bus.req->listenDevWithVidErrno(0x12CF, 0x0200), -ENOMEM);
    EXPECT_FALSE(bus.req->isDevOn());
    EXPECT_EQ(bus.printed.back(), "-[KRDeviceRequester listenForDevices](): udev_new() returned Cannot allocate memory");
    // The start error stays set, so a second attempt fails as well, this time seen through the
    // true/false form.
    EXPECT_FALSE(bus.listen());

    // A requester without a backend can be constructed; listening then answers -EINVAL.
    KRDeviceRequester none(nullptr);
    EXPECT_EQ(none.listenForDevicesErrno(), -EINVAL);
    EXPECT_FALSE(none.listenDevWithVid(0x12CF, 0x0200));
}

TEST(DeviceRequester, ListeningAgainBuildsTheListAfresh)
{
    auto dev = std::make_shared<FakeDevice>();
    Bus bus({FakeBackend::mouse(1, dev)});
    ASSERT_TRUE(bus.listen());
    // The mouse is still plugged in and is found again by the second start; if the old list were
    // kept, it would be listed twice.
    ASSERT_TRUE(bus.listen());
    EXPECT_EQ(bus.req->deviceArray().size(), 1u);
    EXPECT_EQ(bus.selected(), 1u);
}

// A worker thread keeps sending while the listening thread unplugs and
// replugs the mouse: every request either reaches a live device or fails
// cleanly, and no handle is freed while a transfer uses it. Built with a
// sanitizer in CI.
TEST(DeviceRequester, RemovalDuringBurstOfRequests)
{
    Bus bus;
    // The sink appends to `printed` without a lock, so printing is turned off before the worker
    // starts; otherwise two threads could write to the vector at once.
    bus.req->setIsPrintMsg(false);
    ASSERT_TRUE(bus.listen());
    std::atomic<bool> stop{false};
    std::atomic<int> ok{0}, failed{0};
    std::thread worker([&] {
        while (!stop) {
            if (sendSet(*bus.req))
                ++ok;
            else
                ++failed;
        }
    });
    for (KRServiceHandle h = 1; h <= 300; ++h) {
        // A new device each round, so that `attempts` starts at 0 and the wait below is about this
        // device alone.
        auto dev = std::make_shared<FakeDevice>();
        bus.backend->plug(FakeBackend::mouse(h, dev));
        // Let the worker reach this device before it goes.
        while (dev->attempts == 0)
            std::this_thread::yield();
        // Between this line and the unplug the requester still has the device selected, so the
        // worker's requests meet a handle that no longer answers.
        dev->gone = true;  // the device vanishes before the list learns it
        bus.backend->unplug(h);
    }
    // Has to come before the join, since the worker loops until it sees the flag.
    stop = true;
    worker.join();
    EXPECT_FALSE(bus.req->isDevOn());
    // How many requests succeed or fail depends on scheduling, so the test asks only that both
    // outcomes occurred.
    EXPECT_GT(ok, 0);
    EXPECT_GT(failed, 0);
}

// One request is changed step by step, and each check relies on the fields left by the one before.
TEST(DeviceRequester, OnlyFeatureReportRequestsAreCarried)
{
    IOUSBDevRequest r;
    uint8_t data[8] = {};
    r.pData = data;
    r.wLength = 8;
    r.wValue = 0x0300;
    r.bmRequestType = 0x21;
    r.bRequest = 9;
    EXPECT_EQ(KRHidRequest::classify(r), KRHidRequest::Kind::SetFeature);
    r.bmRequestType = 0xA1;
    r.bRequest = 1;
    EXPECT_EQ(KRHidRequest::classify(r), KRHidRequest::Kind::GetFeature);
    // The direction still says device to host while the code is now the one for SET_REPORT; the
    // two must agree.
    r.bRequest = 9;
    EXPECT_EQ(KRHidRequest::classify(r), KRHidRequest::Kind::Unsupported);
    r.bmRequestType = 0x21;
    r.wValue = 0x0200;  // output report
    EXPECT_EQ(KRHidRequest::classify(r), KRHidRequest::Kind::Unsupported);
    // Back to a feature report, so that the zero length is the only thing wrong.
    r.wValue = 0x0300;
    r.wLength = 0;
    EXPECT_EQ(KRHidRequest::classify(r), KRHidRequest::Kind::Unsupported);
}

// The requester turns the control-request shape into the device's
// feature-report calls once: the two feature requests reach the device as
// such, and anything else is refused before the device is asked.
TEST(DeviceRequester, RequestsReachTheDeviceAsFeatureReportsOrNotAtAll)
{
    auto dev = std::make_shared<FakeDevice>();
    dev->answer = {0xDF, 0x5A, 0, 0x3B, 0, 0, 0, 0x77};
    Bus bus({FakeBackend::mouse(1, dev)});
    ASSERT_TRUE(bus.listen());

    std::array<uint8_t, 8> got{};
    // Filled in field order: type, request, value, index, length, buffer and the count of bytes
    // done, which the call writes back.
    IOUSBDevRequest get{KRHidRequest::kGetReportType, KRHidRequest::kGetReport, KRHidRequest::kFeatureReportId0,
                        0, 8, got.data(), 0};
    EXPECT_EQ(bus.req->sendDeviceRequestErrno(get), 0);
    EXPECT_EQ(got, dev->answer);
    EXPECT_EQ(get.wLenDone, 8u);
    std::array<uint8_t, 8> sent{0xDE, 0x41, 0x5A, 0x3B};
    IOUSBDevRequest set = setRequest(sent);
    EXPECT_EQ(bus.req->sendDeviceRequestErrno(set), 0);
    EXPECT_EQ(set.wLenDone, 8u);
    // An ASSERT because the next line indexes the second entry; entry 0 is the GET.
    ASSERT_EQ(dev->requests.size(), 2u);
    EXPECT_EQ(dev->requests[1].data, std::vector<uint8_t>(sent.begin(), sent.end()));

    // Apart from the standard request, each row departs from an accepted request in a single
    // respect, so a refusal can be put down to that field.
    const struct {
        const char* what;
        IOUSBDevRequest req;
    } refused[] = {
        {"an output report", {0x21, 9, 0x0200, 0, 8, sent.data(), 0}},
        {"a standard request", {0x80, 6, 0x0100, 0, 8, sent.data(), 0}},
        {"a get with the set's code", {0xA1, 9, 0x0300, 0, 8, sent.data(), 0}},
        {"another interface", {0x21, 9, 0x0300, 1, 8, sent.data(), 0}},
        {"no bytes", {0x21, 9, 0x0300, 0, 0, sent.data(), 0}},
        {"more than a report holds", {0x21, 9, 0x0300, 0, 65, sent.data(), 0}},
        {"no buffer", {0xA1, 1, 0x0300, 0, 8, nullptr, 0}},
    };
    // Copied by value because the table is const and the call needs a request it can write to.
    for (auto [what, req] : refused) {
        EXPECT_EQ(bus.req->sendDeviceRequestErrno(req), -EINVAL) << what;
        EXPECT_EQ(req.wLenDone, 0u) << what;
    }
    // The two attempts are the GET and the SET above; the seven refused rows added none.
    EXPECT_EQ(dev->attempts, 2) << "a refused request never reaches the device";
}
