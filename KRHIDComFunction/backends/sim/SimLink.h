// The one connection of a process to the virtual mouse (see SimBackend.h):
// the reading thread, the hand-shake, the device requests and their answers,
// and the input reports handed to readers.
#pragma once

#include "KRDeviceBackend.h"
#include "SimWire.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class LoopQueue;

class SimLink : public std::enable_shared_from_this<SimLink> {
public:
    explicit SimLink(std::string path);
    ~SimLink();
    SimLink(const SimLink&) = delete;
    SimLink& operator=(const SimLink&) = delete;

    const std::string& path() const { return m_path; }

    // Stops what runs and connects afresh; arrivals, removals and the
    // first listing go to `callbacks` on the calling thread's event loop.
    void start(KRDeviceBackend::Callbacks callbacks);
    void stop();
    bool listingPending() const;
    std::vector<KRUsbDevice> waitForListing(int timeoutMs);
    void setInterest(const KRReportInterest& interest);

    // A device request for the plug-in `handle` of connection `generation`;
    // 0 and the answer line, or -errno.
    int transact(uint64_t generation, const std::string& request, std::string& answer);
    std::unique_ptr<KRReportReader> readReports(KRServiceHandle handle, uint64_t generation,
                                                const KRReportInterest& interest, KRReportSink sink);
    // The boot id the simulator of connection `generation` announced, as
    // hex digits (waiting for its answer, bounded); empty for a simulator
    // that announces none, or a connection that is gone.
    std::string bootId(uint64_t generation) const;

private:
    struct Reader;
    class ReaderHandle;
    enum class Phase { ExpectOk, ExpectSync, Events };
    struct Expected {
        uint64_t id = 0;
        bool discard = false;  // nobody waits for this answer any more
        bool boot = false;     // the answer to BOOT, asked with WATCH
    };

    // Connects and sends the watch request; false when the simulator is not there.
    bool connectLocked();
    void closeLocked();
    void run();
    // Waits for the connection (or the retry pause); false when stopping.
    bool waitReadable(int timeoutMs);
    // False when the peer does not speak the protocol.
    bool handleLine(std::string_view line);
    void handleEvent(const KRSim::WatchLine& message);
    // On the loop thread: a report to the reader of `handle`, if any.
    void deliver(KRServiceHandle handle, const KRReportBlock& block);
    bool handshakeLine(std::string_view line);
    void handshakeOver(bool synced);
    void lost();
    void answer(std::string_view line);
    KRUsbDevice deviceOf(const KRSim::AddEvent& add);
    std::vector<KRUsbDevice> takeFirstListingLocked();
    // Runs `fn` on the event loop of the thread that started the link.
    template <typename Fn>
    void post(Fn&& fn);
    KRSim::ReportChoice choiceLocked() const;

    const std::string m_path;
    const std::string m_lockPath;
    KRDeviceBackend::Callbacks m_callbacks;  // used on the loop thread only
    std::unique_ptr<LoopQueue> m_queue;      // to the loop of the thread that started the link
    std::shared_ptr<const int> m_epoch;      // one per start: what is posted checks it
    bool m_live = false;                     // an event loop follows the bus

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    int m_fd = -1;
    int m_wake = -1;  // eventfd: stop
    bool m_stopping = false;
    uint64_t m_generation = 0;
    Phase m_phase = Phase::ExpectOk;
    std::unique_ptr<KRSim::LineReader> m_reader;
    std::chrono::steady_clock::time_point m_handshakeDeadline{};
    std::vector<KRSim::AddEvent> m_handshakeList;
    std::optional<KRServiceHandle> m_present;
    bool m_firstListingPending = false;
    bool m_firstListingTaken = false;
    std::optional<std::vector<KRUsbDevice>> m_firstListing;
    KRReportInterest m_interest{false};  // what the connection asks for; none by default
    bool m_interestSet = false;
    std::deque<Expected> m_expected;
    std::string m_bootId;  // of the connection m_generation
    bool m_bootPending = false;  // its answer has not come yet
    uint64_t m_nextRequest = 1;
    std::map<uint64_t, std::string> m_answers;
    std::map<KRServiceHandle, std::shared_ptr<Reader>> m_readers;
    KRSim::ReportEvent m_report;  // reused: the report stream allocates nothing
    std::thread m_thread;
};
