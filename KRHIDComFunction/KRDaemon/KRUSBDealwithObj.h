// Base of the object that handles what the listener delivers: whether the
// mouse is present, the mouse's status posted to the other programs of the
// user, and the hooks a subclass overrides to decode the mouse's reports.
// Everything runs on the thread of the daemon's event loop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class KRUSBDealwithObj {
public:
    KRUSBDealwithObj();
    virtual ~KRUSBDealwithObj();
    KRUSBDealwithObj(const KRUSBDealwithObj&) = delete;
    KRUSBDealwithObj& operator=(const KRUSBDealwithObj&) = delete;

    bool isOnDev() const { return m_isOnDev; }
    void setIsOnDev(bool on) { m_isOnDev = on; }

    // Whether an application is opened when the mouse arrives; false.
    virtual bool openDeviceWhenAdd();
    // Name under which status is posted; none: status is not posted.
    virtual std::optional<std::string> notifyDevStatusStr();
    // The application opened on arrival; none.
    virtual std::optional<std::string> deviceOptionPath();
    // One input report: its first 16 bytes. Nothing in the base.
    virtual void dealWithMsg(const uint8_t* report);

    // Posts {"type": type, "value": value} on the session bus.
    void sendDevStatus(int32_t type, int32_t value);
    // Posts {"type": type, "value1": values[0], "value2": ...}.
    void sendDevStatus(int32_t type, const std::vector<int32_t>& values);

    // Starts the application of deviceOptionPath() when openDeviceWhenAdd()
    // says so and it is not running yet; true when it was started.
    bool openDeviceOption();
    // isOnDev false, then status 100.
    virtual void removeDevPro();
    // isOnDev true, then openDeviceOption(); status 101 unless that started
    // an application.
    virtual void andDevPro();
    // After the listener's first look for the mouse. Nothing in the base.
    virtual void didEndInit();

private:
    bool m_isOnDev = false;
};
