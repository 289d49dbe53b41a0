// The transport under KRDeviceRequester: one interface, one file per backend,
// chosen at start from a backend spec ("hidraw" or "sim:<socket path>").
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A control request on endpoint 0, filled by the caller and handed to the
// device unchanged; the backend sets wLenDone and, for a device-to-host
// request, the caller's buffer.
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
Kind classify(const IOUSBDevRequest& req);
} // namespace KRHidRequest

// Number that names a device from its arrival to its removal.
using KRServiceHandle = uint32_t;

// An open line to one device. Shared between the requester's list and any
// thread that is using it, so a removal never frees it under a transfer.
class KRDeviceHandle {
public:
    virtual ~KRDeviceHandle() = default;
    // 0 on success, otherwise an error code (errno value).
    virtual int deviceRequest(IOUSBDevRequest& req) = 0;
    virtual int openExclusive() = 0;
    virtual int resetDevice() = 0;
    virtual int reEnumerate() = 0;
    // The file whose advisory lock keeps the transfers of all programs on
    // this device apart: the device itself (every program that can reach
    // the device finds it, whatever its environment), never a file in a
    // folder another user could prepare. Empty: nothing to lock.
    virtual std::string lockPath() const = 0;
};

// One USB device as the bus reports it on arrival.
struct KRUsbDevice {
    KRServiceHandle service = 0;
    int32_t vendorID = 0;
    int32_t productID = 0;
    std::optional<std::string> productName;  // none: the device has no product string
    std::shared_ptr<KRDeviceHandle> dev;     // none: the device cannot be reached
    int devError = 0;                        // why dev is none
};

class KRDeviceBackend {
public:
    // Called on the thread that started the backend, from its event loop.
    struct Callbacks {
        std::function<void(const std::vector<KRUsbDevice>&)> added;
        std::function<void(const std::vector<KRServiceHandle>&)> removed;
    };
    struct StartError {
        const char* call;  // the platform call that failed
        int code;
    };

    virtual ~KRDeviceBackend() = default;
    // Lists the devices present now into `present` and arms the arrival and
    // removal callbacks. Returns the failure, if any. Starting again drops
    // the previous watch and lists the bus afresh.
    virtual std::optional<StartError> start(Callbacks callbacks, std::vector<KRUsbDevice>& present) = 0;

    // "hidraw" or "sim:<socket path>"; none for anything else.
    static std::unique_ptr<KRDeviceBackend> create(const std::string& spec);
    // The backend programs use unless told otherwise: MORVIK_DEVICE, else "hidraw".
    static std::string defaultSpec();
};
