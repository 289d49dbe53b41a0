// The transport under KRDeviceRequester and KRUSBListen: one interface, one
// folder per kind of device (backends/hidraw, backends/sim), chosen at start
// from a device address ("hidraw" or "sim:<socket path>"). A backend lists
// and watches the bus; the device objects it hands out carry the feature
// reports and the input reports of one device.
#pragma once

#include "KRHIDExport.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A control request on endpoint 0, the shape callers of KRDeviceRequester
// fill; the requester turns it into one of the two feature-report calls of
// the device handle and sets wLenDone and, for a device-to-host request,
// the caller's buffer.
struct IOUSBDevRequest {
    uint8_t bmRequestType = 0;
    uint8_t bRequest = 0;
    uint16_t wValue = 0;
    uint16_t wIndex = 0;
    uint16_t wLength = 0;
    void* pData = nullptr;
    uint32_t wLenDone = 0;
};

// The two HID class requests the mouse is configured with.
namespace KRHidRequest {
inline constexpr uint8_t kSetReportType = 0x21;  // class, interface, host to device
inline constexpr uint8_t kGetReportType = 0xA1;  // class, interface, device to host
inline constexpr uint8_t kSetReport = 9;
inline constexpr uint8_t kGetReport = 1;
inline constexpr uint16_t kFeatureReportId0 = 0x0300;
inline constexpr uint16_t kMaxReportLength = 64;

enum class Kind { SetFeature, GetFeature, Unsupported };
// Which of the two requests a record is; anything else is refused.
KRHID_API Kind classify(const IOUSBDevRequest& req);
} // namespace KRHidRequest

// Number that names a device from its arrival to its removal.
using KRServiceHandle = uint32_t;

// The first 16 bytes of one input report, zero-padded when the report is
// shorter.
inline constexpr size_t kKRReportBlockSize = 16;
using KRReportBlock = std::array<uint8_t, kKRReportBlockSize>;

// Fills `block` from a report of `size` bytes: at most 16 copied, the rest 0.
KRHID_API void KRFillReportBlock(KRReportBlock& block, const uint8_t* report, size_t size);

// Which input reports a reader is handed: every one, or only those with a
// non-zero byte between two positions (a report whose bytes there are all
// zero then carries nothing the reader acts on, and never wakes it).
struct KRHID_API KRReportInterest {
    bool everyReport = true;
    uint8_t first = 0;  // byte positions, both included
    uint8_t last = kKRReportBlockSize - 1;
    bool wants(const uint8_t* report, size_t size) const;
    bool operator==(const KRReportInterest&) const = default;
};

// Where a device's input reports go. Called on the thread that asked for
// them, from its event loop.
struct KRReportSink {
    std::function<void(const KRReportBlock&)> report;
    // Reading has ended for good (ENODEV: the device was pulled); called at
    // most once. The reader may be destroyed inside.
    std::function<void(int error)> gone;
    // A line for the log (a node that could not be opened).
    std::function<void(const std::string&)> note;
};

// Reading of one device's input reports; stops when destroyed.
class KRHID_API KRReportReader {
public:
    virtual ~KRReportReader() = default;
};

// An open line to one device. Shared between the requester's list and any
// thread that is using it, so a removal never frees it under a transfer.
// Every call returns 0 on success or a negative errno value (-EPIPE), which
// the requester passes on as it is.
class KRHID_API KRDeviceHandle {
public:
    virtual ~KRDeviceHandle() = default;
    // Feature report 0 (the only one the mouse has), `length` bytes of it,
    // at most KRHidRequest::kMaxReportLength (-EINVAL past it).
    virtual int setFeatureReport(const uint8_t* report, size_t length) = 0;
    // The device's answer into `report`, at most `length` bytes; `received`
    // says how many it gave.
    virtual int getFeatureReport(uint8_t* report, size_t length, size_t& received) = 0;
    virtual int openExclusive() = 0;
    virtual int resetDevice() = 0;
    virtual int reEnumerate() = 0;
    // The file whose advisory lock keeps the transfers of all programs on
    // this device apart: the device itself (every program that can reach
    // the device finds it, whatever its environment), never a file in a
    // folder another user could prepare. Empty: nothing to lock.
    virtual std::string lockPath() const = 0;
    // Where programs keep what they know about this device between runs
    // (a path to which they add their own suffix), and a name for this
    // arrival of it: the same while the device stays plugged in, another
    // after a replug. Empty: nothing is kept.
    virtual std::string stateFileBase() const { return {}; }
    virtual std::string arrivalKey() const { return {}; }
    // Starts handing the device's input reports to `sink`; none when it has
    // none to give. Needs an event loop on the calling thread.
    virtual std::unique_ptr<KRReportReader> readReports(const KRReportInterest& interest, KRReportSink sink)
    {
        (void)interest;
        (void)sink;
        return nullptr;
    }
};

// One USB device as the bus reports it on arrival.
struct KRUsbDevice {
    KRServiceHandle service = 0;
    int32_t vendorID = 0;
    int32_t productID = 0;
    std::optional<std::string> productName;  // none: the device has no product string
    std::shared_ptr<KRDeviceHandle> dev;     // none: the device cannot be reached
    int devError = 0;                        // why dev is none
    std::string location;                    // where it is (udev path, socket), for the log
};

// The one rule for "this is our mouse": the wanted identifiers and a
// product name (a device that has none is not fully enumerated yet).
KRHID_API bool KRIsWantedDevice(const KRUsbDevice& device, int32_t vendorID, int32_t productID);

class KRHID_API KRDeviceBackend {
public:
    // Called on the thread that started the backend, from its event loop.
    struct Callbacks {
        std::function<void(const std::vector<KRUsbDevice>&)> added;
        std::function<void(const std::vector<KRServiceHandle>&)> removed;
        // For a backend whose start() left the first listing pending: the
        // devices present once known (none when it could not be learnt in
        // time). Called once, before any other callback.
        std::function<void(const std::vector<KRUsbDevice>&)> listed;
    };
    struct StartError {
        const char* call;  // the platform call that failed
        int code;          // its errno value, positive as errno itself is
    };

    virtual ~KRDeviceBackend() = default;
    // Lists the devices present now into `present` and arms the arrival and
    // removal callbacks. Returns the failure, if any. Starting again drops
    // the previous watch and lists the bus afresh.
    virtual std::optional<StartError> start(Callbacks callbacks, std::vector<KRUsbDevice>& present) = 0;
    // True when start() could not list the devices at once (another program
    // has to answer first): the list then comes through Callbacks::listed,
    // or from waitForListing().
    virtual bool listingPending() const { return false; }
    // Blocks (bounded) for a pending listing and takes it: Callbacks::listed
    // is then not called. An empty list when none came in time.
    virtual std::vector<KRUsbDevice> waitForListing() { return {}; }
    // The input reports readers will ask for, told before start() so that
    // the first watch already asks for them only.
    virtual void expectReports(const KRReportInterest& interest) { (void)interest; }

    // "hidraw" or "sim:<socket path>"; none for anything else.
    static std::unique_ptr<KRDeviceBackend> create(const std::string& address);
    // The backend programs use unless told otherwise: MORVIK_DEVICE, else "hidraw".
    static std::string defaultAddress();
};
