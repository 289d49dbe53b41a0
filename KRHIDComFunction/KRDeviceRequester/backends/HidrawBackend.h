// The real mouse: USB devices from udev, control requests as HID feature
// reports on the hidraw node of the mouse's interface 0, port reset through
// usbdevfs.
#pragma once

#include "KRDeviceBackend.h"

#include <map>
#include <memory>
#include <string>

class QSocketNotifier;
struct udev;
struct udev_monitor;

class HidrawBackend final : public KRDeviceBackend {
public:
    HidrawBackend();
    ~HidrawBackend() override;

    std::optional<StartError> start(Callbacks callbacks, std::vector<KRUsbDevice>& present) override;

private:
    void stop();
    void onMonitorReadable();
    KRUsbDevice describe(struct udev_device* device);

    Callbacks m_callbacks;
    std::shared_ptr<struct udev> m_udev;
    struct udev_monitor* m_monitor = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    // The udev sys path of each listed device and the handle it was given:
    // a removal event names the device only by its path.
    std::map<std::string, KRServiceHandle> m_handles;
    KRServiceHandle m_nextHandle = 1;
};
