// The simulator's socket side: one listening Unix socket, many clients.
// A client is either a requester (device transfers and control requests,
// each answered by one or more lines) or, after WATCH, a watcher that
// receives events and may still send device transfers, whose answers come
// in order among the events. Single-threaded around poll(); a transfer slowed down by
// DELAY waits in its client while every other client is served.
#pragma once

#include "LoopPart.h"
#include "VirtualMouse.h"

#include <SimWire.h>

#include <chrono>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MorvikSim {

// Makes sure `socketPath` is free to listen on: removes a socket file that
// nobody listens on; throws std::runtime_error when a simulator is live on
// it or the path is some other file.
void claimSocketPath(const std::string& socketPath);

class SimServer : private DeviceEvents {
public:
    // Takes over `socketPath` (see claimSocketPath), creating its folder
    // (mode 0700) when missing. Throws std::runtime_error when it cannot.
    SimServer(std::string socketPath, MemoryImage& memory);
    ~SimServer() override;
    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    // Serves until SIGINT or SIGTERM (which it blocks and waits for itself).
    void run();

    VirtualMouse& mouse() { return m_mouse; }
    // Serves `part` on the same loop (it must outlive run()).
    void addPart(LoopPart& part) { m_parts.push_back(&part); }

private:
    using Clock = std::chrono::steady_clock;
    enum class Mode { Requests, Watch };

    struct Client {
        int fd = -1;
        Mode mode = Mode::Requests;
        KRSim::ReportChoice reports;  // which input reports a watcher receives
        std::string in;
        std::string out;
        bool skippingLongLine = false;  // dropping a line that is too long
        bool eof = false;   // the peer sends no more
        bool dead = false;
        std::optional<std::string> delayed; // a transfer waiting out the delay
        Clock::time_point received{};
    };

    void deviceAdded(long handle) override;
    void deviceRemoved(long handle) override;
    void inputReport(long handle, const InputReport& report) override;
    // To every watcher; a report only to those that want it.
    void broadcast(const std::string& line, const InputReport* report = nullptr);

    static KRSim::AddEvent addEvent(long handle);
    void acceptClients();
    void readFrom(Client& client);
    void processLines(Client& client);
    void handleLine(Client& client, const std::string& line);
    void startWatch(Client& client, const KRSim::WatchRequest& request);
    // A line on a watch connection: device transfers and REPORTS.
    void handleWatcherLine(Client& client, const std::string& line);
    void runDelayed(Client& client);
    Clock::time_point deadline(const Client& client) const;
    void send(Client& client, const std::string& line);
    void flush(Client& client);
    bool readable(const Client& client) const;
    int pollTimeoutMs() const;

    std::string m_socketPath;
    MemoryImage& m_memory;
    VirtualMouse m_mouse;
    int m_listenFd = -1;
    int m_signalFd = -1;
    std::list<Client> m_clients;
    std::vector<LoopPart*> m_parts;
};

} // namespace MorvikSim
