// Finds the mouse on the USB bus and carries control requests to it.
//
// The requester lists every USB device that is present and has a product
// name, in order of arrival, and selects the first one with the wanted
// vendor and product identifiers. Arrivals and removals are delivered on the
// thread that started listening (from its Qt event loop); requests may come
// from any thread. A request holds its own reference to the selected
// device's handle, so a removal on the listening thread never frees the
// handle under a transfer: that transfer simply fails.
//
// Errors: each operation that answers true or false has an int form under
// it that answers 0 or a negative errno value, so that callers who must
// say why something failed learn it from the result, never from the log.
// The true/false forms print their messages (while isPrintMsg is set)
// through the suite's log (KRLog.h).
#pragma once

#include "KRDeviceBackend.h"
#include "KRDeviceBus.h"
#include "KRLog.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class KRHID_API KRDeviceRequester {
public:
    // One entry of deviceArray.
    struct DeviceEntry {
        int32_t VID = 0;
        int32_t PID = 0;
        std::string name;
        std::shared_ptr<KRDeviceHandle> dev;
        KRServiceHandle service = 0;
    };

    // The process's requester, on the backend named by MORVIK_DEVICE
    // (default "hidraw"), shared with the process's other faces; created on
    // first call.
    static KRDeviceRequester* shareDeviceReq();

    // A requester on a given backend of its own (tests, tools).
    explicit KRDeviceRequester(std::unique_ptr<KRDeviceBackend> backend);
    // A requester on a bus shared with others (none: no backend).
    explicit KRDeviceRequester(std::shared_ptr<KRDeviceBus> bus);
    // A requester without a backend: it never finds a device.
    explicit KRDeviceRequester(std::nullptr_t) : KRDeviceRequester(std::unique_ptr<KRDeviceBackend>()) {}
    ~KRDeviceRequester();
    KRDeviceRequester(const KRDeviceRequester&) = delete;
    KRDeviceRequester& operator=(const KRDeviceRequester&) = delete;

    bool listenDevWithVid(int32_t vendor, int32_t product);
    bool listenForDevices();
    void setSelectedDev();
    bool isDevOn() const;
    bool sendDeviceRequest(IOUSBDevRequest& req);
    bool resetCurrDevice();

    // The same operations with their cause: 0, or -errno. Listening gives
    // the platform's start failure (-EINVAL without a backend); a request
    // or a reset gives -ENODEV when no mouse is selected (nothing printed)
    // and otherwise the platform's error for the step that failed.
    int listenDevWithVidErrno(int32_t vendor, int32_t product);
    int listenForDevicesErrno();
    int sendDeviceRequestErrno(IOUSBDevRequest& req);
    int resetCurrDeviceErrno();
    // The message of a failed request with error -errno `error`, as printed:
    // "Request failed,OS reported error: <strerror>".
    static std::string requestFailureText(int error);
    // The lock key of the selected device; none when nothing is selected.
    std::optional<std::string> currentLockPath() const;
    // Where state about the selected device is kept and which arrival of it
    // is selected; none when nothing is selected or the backend keeps none.
    struct DeviceState {
        std::string fileBase;
        std::string arrival;
    };
    std::optional<DeviceState> currentDeviceState() const;

    // Arrival and removal handling; the backend's callbacks end here.
    void deviceAdded(const std::vector<KRUsbDevice>& iterator);
    void deviceRemoved(const std::vector<KRServiceHandle>& iterator);
    static void staticDeviceAdded(void* context, const std::vector<KRUsbDevice>& iterator);
    static void staticDeviceRemoved(void* context, const std::vector<KRServiceHandle>& iterator);

    // A copy of the device list and of the selected entry.
    std::vector<DeviceEntry> deviceArray() const;
    std::optional<DeviceEntry> currDevDic() const;

    int32_t vendorID() const { return m_vendorID; }
    void setVendorID(int32_t v) { m_vendorID = v; }
    int32_t productID() const { return m_productID; }
    void setProductID(int32_t v) { m_productID = v; }
    bool isSingleMode() const { return m_isSingleMode; }
    void setIsSingleMode(bool v) { m_isSingleMode = v; }
    bool isListenSelected() const { return m_isListenSelected; }
    void setIsListenSelected(bool v) { m_isListenSelected = v; }
    bool isPrintMsg() const { return m_isPrintMsg; }
    void setIsPrintMsg(bool v) { m_isPrintMsg = v; }
    std::string printName() const;
    void setPrintName(const std::string& name);

private:
    // A diagnostic message, written to the log while isPrintMsg is set: the
    // arrival and removal of each USB device at debug level (every device of
    // the machine passes here), failures as warnings.
    void print(KRLog::Level level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void selectLocked();
    std::shared_ptr<KRDeviceHandle> selectedHandle() const;

    std::shared_ptr<KRDeviceBus> m_bus;

    mutable std::mutex m_mutex;  // guards the list, the selection and the name
    std::vector<std::shared_ptr<DeviceEntry>> m_deviceArray;
    bool m_hasDeviceArray = false;
    std::shared_ptr<DeviceEntry> m_currDevDic;
    std::string m_printName;

    std::atomic<int32_t> m_vendorID{0};
    std::atomic<int32_t> m_productID{0};
    std::atomic<bool> m_isSingleMode{false};
    std::atomic<bool> m_isFillData{false};
    std::atomic<bool> m_isListenSelected{false};
    std::atomic<bool> m_isPrintMsg{false};
};
