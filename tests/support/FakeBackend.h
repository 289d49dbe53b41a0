// An in-process USB bus for requester and transport tests: devices are
// plugged and unplugged by the test, and every feature report is recorded
// in the control-request shape it came in.
#pragma once

#include "KRDeviceBackend.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <atomic>
#include <mutex>
#include <vector>

struct RecordedRequest {
    uint8_t bmRequestType;
    uint8_t bRequest;
    uint16_t wValue;
    uint16_t wIndex;
    uint16_t wLength;
    std::vector<uint8_t> data;  // what was sent (SET) or returned (GET)
};

class FakeDevice final : public KRDeviceHandle {
public:
    int setFeatureReport(const uint8_t* report, size_t length) override
    {
        std::lock_guard lock(mutex);
        RecordedRequest r{KRHidRequest::kSetReportType, KRHidRequest::kSetReport, KRHidRequest::kFeatureReportId0, 0,
                          static_cast<uint16_t>(length), {}};
        if (const int err = attempt(r))
            return err;
        r.data.assign(report, report + length);
        requests.push_back(r);
        return 0;
    }
    int getFeatureReport(uint8_t* report, size_t length, size_t& received) override
    {
        std::lock_guard lock(mutex);
        RecordedRequest r{KRHidRequest::kGetReportType, KRHidRequest::kGetReport, KRHidRequest::kFeatureReportId0, 0,
                          static_cast<uint16_t>(length), {}};
        if (const int err = attempt(r))
            return err;
        received = std::min(length, answer.size());
        std::copy_n(answer.begin(), received, report);
        r.data.assign(report, report + length);
        requests.push_back(r);
        return 0;
    }
    int openExclusive() override { return -openError; }
    int resetDevice() override { return -resetError; }
    int reEnumerate() override { return 0; }
    std::string lockPath() const override { return {}; }

    // Held for the whole of deviceRequest. A test that touches requests or answer while another
    // thread makes requests has to hold it too; attempts and gone are atomic and can be used
    // without it.
    std::mutex mutex;
    std::vector<RecordedRequest> requests;
    std::array<uint8_t, 8> answer{};
    std::atomic<int> attempts{0};
    std::atomic<bool> gone{false};
    int failWith = 0;  // errno values the calls fail with
    int openError = 0;
    int resetError = 0;

private:
    // Under mutex: counts the request and, for a pulled or failing device,
    // records it and answers the failure.
    int attempt(const RecordedRequest& r)
    {
        ++attempts;
        if (!gone && !failWith)
            return 0;
        requests.push_back(r);
        return -(gone ? ENODEV : failWith);  // calls return -errno
    }
};

class FakeBackend final : public KRDeviceBackend {
public:
    std::optional<StartError> start(Callbacks cb, std::vector<KRUsbDevice>& present) override
    {
        // A refused start leaves both the stored callbacks and the caller's list as they were.
        if (startError)
            return startError;
        callbacks = std::move(cb);
        present = initial;
        return std::nullopt;
    }
    void plug(const KRUsbDevice& device) { callbacks.added({device}); }
    // Only announces the removal. Transfers on the device keep working until the test sets its
    // gone flag.
    void unplug(KRServiceHandle service) { callbacks.removed({service}); }

    static KRUsbDevice mouse(KRServiceHandle service, std::shared_ptr<KRDeviceHandle> dev,
                             std::optional<std::string> name = "Morvik Gaming Mouse", int32_t vid = 0x12CF,
                             int32_t pid = 0x0200)
    {
        KRUsbDevice d;
        d.service = service;
        d.vendorID = vid;
        d.productID = pid;
        d.productName = std::move(name);
        d.dev = std::move(dev);
        return d;
    }

    Callbacks callbacks;
    // Copied out by start(), so devices meant to be there from the beginning have to be added
    // before it.
    std::vector<KRUsbDevice> initial;
    std::optional<StartError> startError;
};
