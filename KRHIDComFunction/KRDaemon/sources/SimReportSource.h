// The virtual mouse's reports: a "WATCH reports" connection to morvik-sim
// (see SimWire.h). A simulator that is not running is a bus without the
// mouse; the source keeps trying and announces the mouse when it appears.
#pragma once

#include "KRReportSource.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/types.h>

class QSocketNotifier;
class QTimer;

class SimReportSource final : public KRReportSource {
public:
    explicit SimReportSource(std::string socketPath);
    ~SimReportSource() override;

    std::optional<StartError> start(int32_t vendorID, int32_t productID, Callbacks callbacks,
                                     std::vector<Device>& present) override;

    // One event line of the watch connection (ADD, REMOVE, REPORT); lines
    // that are not one of them are ignored. `present` collects arrivals
    // while the connection is being set up; otherwise they are announced.
    void handleLine(std::string_view line, std::vector<Device>* present);

private:
    enum class Phase { ExpectOk, ExpectSync, Events };
    bool connectWatch(std::vector<Device>& present);
    // Reads what is there and handles the whole lines: the number of bytes
    // read, or -1 when the simulator has gone or does not speak the protocol.
    ssize_t receive(std::vector<Device>* present);
    void closeWatch();
    void arm();
    void onReadable();
    // While reports flow the source wakes once per batch interval
    // (KRReportPacing.h) instead of once per report.
    void onRestOver();
    // Reads and handles what is waiting: bytes read, -1 when the simulator
    // has gone.
    ssize_t drain();
    void onRetry();
    void lost();

    const std::string m_path;
    int32_t m_vendorID = 0;
    int32_t m_productID = 0;
    Callbacks m_callbacks;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_retry;
    std::unique_ptr<QTimer> m_rest;  // the pause between batches of reports
    std::optional<KRServiceHandle> m_present;
    // Received bytes not yet split into lines. A fixed buffer, so that a
    // stream of reports costs no allocation.
    std::array<char, 64 * 1024> m_buffer{};
    size_t m_used = 0;
    bool m_skippingLongLine = false;
    Phase m_phase = Phase::ExpectOk;
};
