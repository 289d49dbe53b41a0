// The virtual mouse exported over USB/IP: a TCP listener on the
// simulator's poll loop. A connection asks for the device list or imports
// bus id "1-1"; an imported connection then carries the host's URBs:
// control transfers on endpoint 0 (to UsbControl, one at a time in order,
// the firmware's ones slowed down by the configured delay), interrupt IN on
// endpoint 1 (completed by the mouse's input reports) and on endpoint 2
// (the keyboard, which never has anything to say: they wait to be
// unlinked). Unplugging the mouse closes the imported connection, which a
// host's vhci-hcd sees as the device leaving; while unplugged it cannot be
// imported.
#pragma once

#include "LoopPart.h"
#include "UsbControl.h"
#include "UsbipAddress.h"
#include "UsbipWire.h"

#include <deque>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace MorvikSim::Usbip {

inline constexpr std::string_view kBusId = "1-1";

class UsbipServer : public LoopPart {
public:
    // Listens on `address`; throws std::runtime_error when it cannot.
    UsbipServer(const ListenAddress& address, VirtualMouse& mouse);
    ~UsbipServer() override;
    UsbipServer(const UsbipServer&) = delete;
    UsbipServer& operator=(const UsbipServer&) = delete;

    // "ADDR:PORT" as bound (the port chosen when 0 was asked for).
    std::string address() const;
    // The device as the list and an import describe it.
    static DeviceRecord deviceRecord();

    void addPollFds(std::vector<pollfd>& fds) override;
    void dispatch(std::span<const pollfd> fds, Clock::time_point now) override;
    std::optional<Clock::time_point> nextDeadline() const override;

private:
    enum class Stage { Operation, Imported, Closing };

    struct ControlSubmit {
        UrbHeader header;
        std::vector<uint8_t> out;       // the host's data stage
        Clock::time_point headSince{};  // when it became the next to run
    };
    struct InterruptSubmit {
        uint32_t seqnum = 0;
        uint32_t length = 0;
    };

    struct Leaving {
        Clock::time_point quietUntil;  // moved on by each control transfer
        Clock::time_point latest;
    };
    struct Connection {
        int fd = -1;
        Stage stage = Stage::Operation;
        std::vector<uint8_t> in;   // received, not yet handled
        std::vector<uint8_t> out;  // to send
        bool dead = false;
        std::deque<ControlSubmit> control;
        std::deque<InterruptSubmit> mouseIn;
        std::deque<InterruptSubmit> keyboardIn;
        std::deque<InputReport> reports;  // sent by the mouse between two transfers
        // Whether the host reads the mouse's endpoint: from its first
        // transfer there until it takes back the last one waiting (it
        // closed the device). Reports sent while it does not are lost, as
        // they are on a bus that nobody polls.
        bool polling = false;
        // The mouse was unplugged: its control transfers fail until the
        // host has stopped sending them, then the connection closes.
        std::optional<Leaving> leaving;
    };

    void deviceAdded(long handle) override;
    void deviceRemoved(long handle) override;
    void inputReport(long handle, const InputReport& report) override;

    void acceptConnections();
    void readFrom(Connection& c);
    void handleInput(Connection& c);
    // Each handles one message at the front of `bytes`; returns its length,
    // 0 when it is not all here yet (or the connection is refused).
    size_t handleOperation(Connection& c, std::span<const uint8_t> bytes);
    size_t handleUrb(Connection& c, std::span<const uint8_t> bytes);
    void submit(Connection& c, const UrbHeader& header, std::span<const uint8_t> out);
    void unlink(Connection& c, const UrbHeader& header);
    void runControl(Connection& c, Clock::time_point now);
    Clock::time_point controlDeadline(const ControlSubmit& s) const;
    void completeInterrupt(Connection& c, const InterruptSubmit& submit, const InputReport& report);
    void refuse(Connection& c, const char* why);
    void flush(Connection& c);
    bool imported() const;

    VirtualMouse& m_mouse;
    Usb::UsbControl m_control;
    int m_listenFd = -1;
    std::list<Connection> m_connections;
    std::vector<Connection*> m_polled;  // in the order of the last addPollFds
};

} // namespace MorvikSim::Usbip
