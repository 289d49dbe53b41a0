// The real mouse: USB devices from udev, feature reports on the hidraw node
// of the mouse's interface 0, input reports from the hidraw nodes whose
// reports reach the status bytes, port reset through usbdevfs.
#pragma once

#include "KRDeviceBackend.h"
#include "UdevPtr.h"

#include <map>
#include <memory>
#include <string>

class QSocketNotifier;
class HidrawDevice;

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
    Udev::Context m_udev;
    Udev::Monitor m_monitor;
    std::unique_ptr<QSocketNotifier> m_notifier;
    // Each listed device by its udev sys path: a removal event names the
    // device only by its path.
    struct Listed {
        KRServiceHandle handle = 0;
        std::weak_ptr<HidrawDevice> device;
    };
    std::map<std::string, Listed> m_listed;
    KRServiceHandle m_nextHandle = 1;
};
