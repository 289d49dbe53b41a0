// The virtual mouse's reports: a "WATCH reports" connection to morvik-sim
// (see SimWire.h). A simulator that is not running is a bus without the
// mouse; the source keeps trying and announces the mouse when it appears.
// Connecting and the hand-shake (OK, the mouse present, SYNC) never wait on
// the event loop's thread: the answer is read as it comes, and a simulator
// that accepts the connection but does not answer within kHandshakeTimeout
// counts as absent until the next try.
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

    // Generous: a simulator starved of CPU on a busy machine still answers.
    static constexpr int kHandshakeTimeoutMs = 10000;
    // Between a failed try and the next one.
    static constexpr int kRetryMs = 250;

    std::optional<StartError> start(int32_t vendorID, int32_t productID, Callbacks callbacks,
                                     std::vector<Device>& present) override;
    bool listingPending() const override { return !m_listed; }

    // One event line of the watch connection (ADD, REMOVE, REPORT); lines
    // that are not one of them are ignored. `present` collects arrivals
    // while the connection is being set up; otherwise they are announced.
    void handleLine(std::string_view line, std::vector<Device>* present);

private:
    enum class Phase { ExpectOk, ExpectSync, Events };
    // Connects and asks for the events; false when the simulator is not
    // there. The answer comes through onReadable().
    bool connectWatch();
    // The answer up to SYNC has come: the mice it listed are announced.
    void handshakeDone();
    // No (usable) answer in time: try again later.
    void handshakeFailed();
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
    // Hands the first listing over, once.
    void finishListing(const std::vector<Device>& present);

    const std::string m_path;
    int32_t m_vendorID = 0;
    int32_t m_productID = 0;
    Callbacks m_callbacks;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_retry;
    std::unique_ptr<QTimer> m_rest;  // the pause between batches of reports
    std::unique_ptr<QTimer> m_handshake;  // bounds the wait for SYNC
    std::vector<Device> m_listing;        // the mice the hand-shake lists
    bool m_listed = true;
    std::optional<KRServiceHandle> m_present;
    // Received bytes not yet split into lines. A fixed buffer, so that a
    // stream of reports costs no allocation.
    std::array<char, 64 * 1024> m_buffer{};
    size_t m_used = 0;
    bool m_skippingLongLine = false;
    Phase m_phase = Phase::ExpectOk;
};
