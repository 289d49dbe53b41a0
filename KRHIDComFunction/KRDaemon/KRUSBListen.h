// Follows the mouse's arrival and removal and hands its input reports to
// the handler, all on the thread that calls startListen(), which then runs
// that thread's Qt event loop (the daemon's main loop) until it is stopped.
//
// The handler sees, in this order: andDevPro() for each mouse present at
// start (and once more after the first look, as the firmware tools always
// did), didEndInit() once, then for the rest of the run andDevPro() on each
// arrival, dealWithMsg() with 16 bytes per report (each report the report
// interest lets through) while isOnDev(), and
// removeDevPro() on removal. SIGINT and SIGTERM stop the loop cleanly.
#pragma once

#include "KRDeviceBus.h"
#include "KRLog.h"
#include "KRUSBDealwithObj.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QSocketNotifier;

class KRUSBListen {
public:
    // The process's listener, created on first call.
    static KRUSBListen* shareUsbListen();

    KRUSBListen();
    ~KRUSBListen();
    KRUSBListen(const KRUSBListen&) = delete;
    KRUSBListen& operator=(const KRUSBListen&) = delete;

    // ---- settings ----
    const std::shared_ptr<KRUSBDealwithObj>& selDealMessage() const { return m_selDealMessage; }
    void setSelDealMessage(std::shared_ptr<KRUSBDealwithObj> handler) { m_selDealMessage = std::move(handler); }
    bool isListen() const { return m_isListen; }
    void setIsListen(bool on) { m_isListen = on; }
    bool isPrintMsg() const { return m_isPrintMsg; }
    void setIsPrintMsg(bool on) { m_isPrintMsg = on; }
    int32_t vendorID() const { return m_vendorID; }
    void setVendorID(int32_t id) { m_vendorID = id; }
    int32_t productID() const { return m_productID; }
    void setProductID(int32_t id) { m_productID = id; }
    int32_t devNumber() const { return m_devNumber; }
    void setDevNumber(int32_t n) { m_devNumber = n; }
    // Kept for the log: on Linux the kernel's hidraw driver forwards the
    // reports, so no driver class is looked up by this name.
    const std::string& driverIdentify() const { return m_driverIdentify; }
    void setDriverIdentify(std::string name) { m_driverIdentify = std::move(name); }
    const std::string& printName() const { return m_printName; }
    void setPrintName(std::string name) { m_printName = std::move(name); }
    std::string getDriverIdentifyStr() const { return m_driverIdentify; }

    // The device address: "hidraw" or "sim:<socket>"; by default the one
    // the device requester uses (MORVIK_DEVICE, else "hidraw"). The listener
    // and the requester of a process share that address's one backend.
    void setDeviceAddress(std::string address) { m_deviceAddress = std::move(address); }
    // Which reports reach dealWithMsg(): by default every one. A handler
    // that acts only on some bytes names them, and a report that has none
    // of them set then costs the process no wake-up at all.
    void setReportInterest(const KRReportInterest& interest) { m_interest = interest; }
    // Where the per-report line goes; none (the default) formats nothing, so
    // a report costs no log work unless debug logging is wanted.
    using ReportLog = std::function<void(const char* line)>;
    void setReportLog(ReportLog log) { m_reportLog = std::move(log); }

    // Sets up listening and runs the event loop; false at once when
    // listening cannot be set up, true once the loop has been stopped. A
    // QCoreApplication must exist.
    bool startListen();
    // Ends the loop that startListen() runs (also what SIGINT and SIGTERM do).
    void stopListen();

private:
    // The listener's own steps are traces for MORVIK_DEBUG (debug level);
    // what went wrong goes out as a warning or an error.
    void print(KRLog::Level level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    struct Mouse {
        std::string name;  // where it is, for the log
        std::unique_ptr<KRReportReader> reader;
    };
    // Watches the bus and starts with the mice present (or has the loop do
    // so once they are known); false when the bus cannot be watched.
    bool watchBus(KRDeviceBackend::Callbacks callbacks);
    // The mice present at start, then the handler's init.
    void startWith(const std::vector<KRUsbDevice>& present);
    void devicesAdded(const std::vector<KRUsbDevice>& devices);
    void deviceAdded(const KRUsbDevice& device);
    void deviceRemoved(KRServiceHandle handle);
    void deviceReport(KRServiceHandle handle, const KRReportBlock& block);
    bool installSignalHandlers();

    std::shared_ptr<KRUSBDealwithObj> m_selDealMessage;
    bool m_isListen = false;
    bool m_isPrintMsg = true;
    int32_t m_vendorID = 0;
    int32_t m_productID = 0;
    int32_t m_devNumber = 0;
    std::string m_driverIdentify;
    std::string m_printName = "KRDaemon";

    std::string m_deviceAddress;
    ReportLog m_reportLog;
    KRReportInterest m_interest;
    std::shared_ptr<KRDeviceBus> m_bus;
    std::map<KRServiceHandle, Mouse> m_mice;
    std::unique_ptr<QSocketNotifier> m_signalNotifier;
    bool m_isFirstDevOn = false;
};
