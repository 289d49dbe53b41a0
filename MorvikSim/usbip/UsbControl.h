// The virtual mouse's control endpoint (endpoint 0) as a host meets it:
// the standard requests of enumeration, the HID class requests, and the
// feature report of interface 0, which goes to the same firmware that the
// socket's SET and GET reach (logged, failed by `ctl fail`, the same way).
// No I/O: the USB/IP server feeds it setup packets and sends the answers.
#pragma once

#include "VirtualMouse.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace MorvikSim::Usb {

struct SetupPacket {
    uint8_t requestType = 0;
    uint8_t request = 0;
    uint16_t value = 0;
    uint16_t index = 0;
    uint16_t length = 0;

    // The 8 bytes as they travel, little-endian words.
    static SetupPacket fromBytes(const std::array<uint8_t, 8>& bytes);
    bool deviceToHost() const { return requestType & 0x80; }
};

struct ControlAnswer {
    int status = 0;             // 0, or a negative errno (-EPIPE: the endpoint stalls)
    std::vector<uint8_t> data;  // device to host: at most the setup's length
    uint32_t actualLength = 0;  // bytes moved in either direction
};

class UsbControl {
public:
    explicit UsbControl(VirtualMouse& mouse) : m_mouse(mouse) {}

    // Whether the request is a transfer of the firmware's feature report
    // (a SET of its 8 bytes, or a GET), which reaches the firmware and
    // which the simulator's configured delay slows down.
    static bool reachesFirmware(const SetupPacket& setup);

    // Runs one control transfer; `out` is the host's data stage.
    ControlAnswer run(const SetupPacket& setup, std::span<const uint8_t> out);

    uint8_t configuration() const { return m_configuration; }

private:
    using Handler = ControlAnswer (UsbControl::*)(const SetupPacket&, std::span<const uint8_t>);
    struct Request {
        uint8_t requestType;
        uint8_t request;
        Handler handler;
    };
    static const Request kRequests[];

    ControlAnswer getDescriptor(const SetupPacket& setup, std::span<const uint8_t>);
    ControlAnswer getInterfaceDescriptor(const SetupPacket& setup, std::span<const uint8_t>);
    ControlAnswer getStatus(const SetupPacket& setup, std::span<const uint8_t>);
    ControlAnswer setConfiguration(const SetupPacket& setup, std::span<const uint8_t>);
    ControlAnswer getConfiguration(const SetupPacket& setup, std::span<const uint8_t>);
    ControlAnswer setInterface(const SetupPacket& setup, std::span<const uint8_t>);
    ControlAnswer getInterface(const SetupPacket& setup, std::span<const uint8_t>);
    ControlAnswer clearEndpointHalt(const SetupPacket& setup, std::span<const uint8_t>);
    ControlAnswer setIdle(const SetupPacket& setup, std::span<const uint8_t>);
    ControlAnswer getIdle(const SetupPacket& setup, std::span<const uint8_t>);
    ControlAnswer setProtocol(const SetupPacket& setup, std::span<const uint8_t>);
    ControlAnswer getProtocol(const SetupPacket& setup, std::span<const uint8_t>);
    ControlAnswer setReport(const SetupPacket& setup, std::span<const uint8_t> out);
    ControlAnswer getReport(const SetupPacket& setup, std::span<const uint8_t>);

    VirtualMouse& m_mouse;
    uint8_t m_configuration = 0;
    std::array<uint8_t, 2> m_idle{};      // per interface, as SET_IDLE left it
    std::array<uint8_t, 2> m_protocol{1, 1};  // 1: report protocol
};

} // namespace MorvikSim::Usb
