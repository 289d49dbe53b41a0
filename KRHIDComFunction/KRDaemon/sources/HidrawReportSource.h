// The real mouse: arrival and removal of its USB device through udev, its
// input reports by read() on the hidraw nodes of all its HID interfaces. The
// kernel's HID driver keeps the mouse working as a pointer; reading hidraw
// only gives us a copy of each report.
#pragma once

#include "KRReportSource.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class HidrawNodeReader;
class QSocketNotifier;
struct udev;
struct udev_device;
struct udev_monitor;

class HidrawReportSource final : public KRReportSource {
public:
    HidrawReportSource();
    ~HidrawReportSource() override;

    std::optional<StartError> start(int32_t vendorID, int32_t productID, Callbacks callbacks,
                                     std::vector<Device>& present) override;

private:
    struct Mouse {
        KRServiceHandle handle = 0;
        std::vector<std::unique_ptr<HidrawNodeReader>> nodes;
    };

    void stop();
    bool isMouse(struct udev_device* usbDevice) const;
    // Starts following a USB device; none when it is not the mouse or is
    // already followed.
    std::optional<Device> track(struct udev_device* usbDevice);
    void openNodesOf(struct udev_device* usbDevice, Mouse& mouse);
    void openNode(struct udev_device* hidraw, const std::string& syspath, Mouse& mouse);
    void forget(const std::string& syspath);
    void onMonitorReadable();

    int32_t m_vendorID = 0;
    int32_t m_productID = 0;
    Callbacks m_callbacks;
    struct udev* m_udev = nullptr;
    struct udev_monitor* m_monitor = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    // Followed mice by the udev path of their USB device: removal events
    // name the device only by its path.
    std::map<std::string, Mouse> m_mice;
    KRServiceHandle m_nextHandle = 1;
};
