#include "KRUSBListen.h"

#include "KRLog.h"

#include <cstring>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// SIGINT and SIGTERM reach the loop through this pipe: the handler only
// writes a byte, the loop ends itself.
int gSignalPipe[2] = {-1, -1};

extern "C" void SignalHandler(int)
{
    // write may change errno while the interrupted code is still about to read it, so the old
    // value is put back.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &byte, 1);
    errno = saved;
}
} // namespace

KRUSBListen* KRUSBListen::shareUsbListen()
{
    // Made at the first call and never deleted, so its destructor does not run while the program
    // exits.
    static KRUSBListen* shareUsbListen = new KRUSBListen();
    return shareUsbListen;
}

KRUSBListen::KRUSBListen() = default;
KRUSBListen::~KRUSBListen() = default;

void KRUSBListen::print(KRLog::Level level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    KRLog::vwritef(level, format, args);
    va_end(args);
}

bool KRUSBListen::installSignalHandlers()
{
    // The pipe is made once and kept for later runs, because the signal handler stays installed
    // after the loop ends. Non-blocking matters at both ends: the handler cannot hang on a full
    // pipe, and the read loop below stops when the pipe is empty.
    if (gSignalPipe[0] < 0 && ::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action {};
    action.sa_handler = SignalHandler;
    sigemptyset(&action.sa_mask);
    // System calls that can be resumed go on after the signal instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGINT, &action, nullptr) != 0 || ::sigaction(SIGTERM, &action, nullptr) != 0)
        return false;
    m_signalNotifier = std::make_unique<QSocketNotifier>(gSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(m_signalNotifier.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        // Empties the pipe, as bytes left in it would wake the notifier again; several signals in
        // a row can so end in one stop.
        while (::read(gSignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        stopListen();
    });
    return true;
}

bool KRUSBListen::startListen()
{
    m_isFirstDevOn = false;
    if (!QCoreApplication::instance()) {
        if (m_isPrintMsg)
            print(KRLog::Level::Warning, "No application object to run the loop in\n");
        return false;
    }
    if (!installSignalHandlers() && m_isPrintMsg)
        print(KRLog::Level::Warning, "Could not establish new signal handler");

    const std::string address = m_deviceAddress.empty() ? KRDeviceBackend::defaultAddress() : m_deviceAddress;
    m_bus = KRDeviceBus::shared(address);
    if (!m_bus) {
        if (m_isPrintMsg)
            print(KRLog::Level::Error, "ERR: no report source for \"%s\"\n", address.c_str());
        return false;
    }
    m_bus->backend().expectReports(m_interest);
    KRDeviceBackend::Callbacks callbacks{
        [this](const std::vector<KRUsbDevice>& devices) { devicesAdded(devices); },
        [this](const std::vector<KRServiceHandle>& handles) {
            for (KRServiceHandle handle : handles)
                deviceRemoved(handle);
        },
        [this](const std::vector<KRUsbDevice>& present) { startWith(present); },
    };
    if (!watchBus(std::move(callbacks)))
        return false;
    QCoreApplication::exec();
    if (m_isPrintMsg)
        print(KRLog::Level::Debug, "%s\n", "循环结束");
    m_mice.clear();
    m_bus->unwatch(this);
    m_bus.reset();
    m_signalNotifier.reset();
    m_selDealMessage.reset();
    return true;
}

bool KRUSBListen::watchBus(KRDeviceBackend::Callbacks callbacks)
{
    // The list of the mice present now is let go before the loop runs: it
    // holds their handles, and a handle kept past its mouse's removal keeps
    // the pulled node open (on hidraw one of the kernel's few minors) for
    // the rest of the run.
    std::vector<KRUsbDevice> present;
    if (const auto error = m_bus->watch(this, std::move(callbacks), present, false)) {
        if (m_isPrintMsg)
            print(KRLog::Level::Error, "ERR: Couldn't watch the mouse: %s(): %s\n", error->call,
                  std::strerror(error->code));
        m_bus.reset();
        return false;
    }
    // A pending listing starts the handler from the loop, so that the loop
    // (and SIGTERM) never waits for another program's answer.
    if (!m_bus->listingPending(this))
        startWith(present);
    return true;
}

void KRUSBListen::startWith(const std::vector<KRUsbDevice>& present)
{
    devicesAdded(present);
    if (m_isPrintMsg)
        print(KRLog::Level::Debug, "Starting run loop.\n");

    if (m_selDealMessage) {
        // A mouse present at start is announced a second time.
        if (m_isFirstDevOn)
            m_selDealMessage->andDevPro();
        m_selDealMessage->didEndInit();
    }
    if (m_isPrintMsg)
        print(KRLog::Level::Debug, "%s\n", "循环开始");
}

void KRUSBListen::stopListen()
{
    // Only asks the loop to end. The callback that called this finishes first, then exec returns
    // in startListen.
    QCoreApplication::exit(0);
}

void KRUSBListen::devicesAdded(const std::vector<KRUsbDevice>& devices)
{
    // A mouse already in m_mice is skipped, so being listed twice does not open a second reader or
    // announce it again.
    for (const KRUsbDevice& device : devices)
        if (KRIsWantedDevice(device, m_vendorID, m_productID) && !m_mice.contains(device.service))
            deviceAdded(device);
}

void KRUSBListen::deviceAdded(const KRUsbDevice& device)
{
    const KRServiceHandle handle = device.service;
    Mouse& mouse = m_mice[handle];
    mouse.name = device.location;
    if (device.dev && QCoreApplication::instance()) {
        KRReportSink sink{
            [this, handle](const KRReportBlock& block) { deviceReport(handle, block); },
            // A node that fails (ENODEV once the mouse has been pulled) may
            // come before udev's removal: the mouse is gone either way.
            [this, handle](int) { deviceRemoved(handle); },
            // A node that cannot be read (no access): the mouse's reports
            // never reach the handler, which the user must hear of.
            [](const std::string& line) { KRLog::writef(KRLog::Level::Warning, "%s\n", line.c_str()); },
        };
        mouse.reader = device.dev->readReports(m_interest, std::move(sink));
    }
    if (m_bus->claimArrival(handle)) {
        print(KRLog::Level::Debug, "Device 0x%08x added.\n", handle);
        print(KRLog::Level::Debug, "%s\n", device.location.c_str());
        // The one line a user's journal shows for an arrival.
        print(KRLog::Level::Info, "mouse connected (%s)", device.location.c_str());
    }
    if (m_selDealMessage)
        m_selDealMessage->andDevPro();
    m_isFirstDevOn = true;
}

void KRUSBListen::deviceRemoved(KRServiceHandle handle)
{
    const auto it = m_mice.find(handle);
    if (it == m_mice.end())
        return;
    const std::string name = it->second.name;
    // This can run inside the reader's own callback, which holds what it
    // needs: the reader may go now.
    m_mice.erase(it);
    const bool tell = m_bus->claimRemoval(handle);
    if (tell) {
        print(KRLog::Level::Debug, "Device 0x%08x removed.\n", handle);
        print(KRLog::Level::Info, "mouse removed (%s)", name.c_str());
    }
    if (!m_selDealMessage || !m_selDealMessage->isOnDev())
        return;
    m_selDealMessage->removeDevPro();
    if (tell)
        print(KRLog::Level::Debug, "%s\n", name.c_str());
}

void KRUSBListen::deviceReport(KRServiceHandle, const KRReportBlock& block)
{
    // Reports are dropped while the handler object does not count the mouse as present, that is
    // before andDevPro and after removeDevPro.
    if (!m_selDealMessage || !m_selDealMessage->isOnDev())
        return;
    // The block has 16 readable bytes even when the report was shorter.
    m_selDealMessage->dealWithMsg(block.data());
    if (m_reportLog) {
        char line[160];
        // Logs the first 8 of the 16 bytes. With a long m_printName the line is cut at 159
        // characters instead of running past the buffer.
        std::snprintf(line, sizeof line, "%s Daemon: %x %x %x %x %x %x %x %x\n", m_printName.c_str(), block[0],
                      block[1], block[2], block[3], block[4], block[5], block[6], block[7]);
        m_reportLog(line);
    }
}
