// The virtual mouse (morvik-sim) behind a Unix socket. The simulator plays
// the USB bus with at most one device on it; see SimWire.h for the protocol.
#pragma once

#include "KRDeviceBackend.h"

#include <memory>
#include <optional>
#include <string>

class QSocketNotifier;
class QTimer;
namespace KRSim { class LineReader; }
class SimLink;

class SimBackend final : public KRDeviceBackend {
public:
    explicit SimBackend(std::string socketPath);
    ~SimBackend() override;

    std::optional<StartError> start(Callbacks callbacks, std::vector<KRUsbDevice>& present) override;

private:
    // Opens the watch connection and reads the devices present now; false
    // when the simulator is not there.
    bool connectWatch(std::vector<KRUsbDevice>& present);
    void closeWatch();
    void onWatchReadable();
    void onRetry();
    bool handleEvent(const std::string& line, std::vector<KRUsbDevice>* added);
    void armNotifications();

    const std::string m_path;
    std::shared_ptr<SimLink> m_link;  // request connection, shared by device handles
    Callbacks m_callbacks;
    int m_watchFd = -1;
    std::unique_ptr<KRSim::LineReader> m_reader;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_retry;
    std::optional<KRServiceHandle> m_present;
};
