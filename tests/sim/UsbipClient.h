// A USB/IP client for tests, as the usbip tools and vhci-hcd speak to a
// server: written from the protocol's byte offsets, sharing no code with
// the simulator's side, so that both have to agree with the protocol.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace SimTest {

using Bytes = std::vector<uint8_t>;

// The simulator's USB/IP port, from its ready line; 0 when not there.
uint16_t usbipPortFrom(const std::string& readyText);

uint16_t be16At(const Bytes& b, size_t at);
uint32_t be32At(const Bytes& b, size_t at);

// An answer to a submit or an unlink.
struct UsbipReturn {
    uint32_t command = 0;  // 3: RET_SUBMIT, 4: RET_UNLINK
    uint32_t seqnum = 0;
    int32_t status = 0;
    uint32_t actualLength = 0;
    Bytes data;  // device to host
};

class UsbipClient {
public:
    // `receiveBuffer`: a small one makes the server meet a full socket.
    explicit UsbipClient(uint16_t port, int receiveBuffer = 0);
    ~UsbipClient();
    UsbipClient(const UsbipClient&) = delete;
    UsbipClient& operator=(const UsbipClient&) = delete;
    bool connected() const { return m_fd >= 0; }

    void sendBytes(const Bytes& bytes);
    // Ends both directions; a send waiting in another thread returns.
    void hangUp();
    // Exactly `n` bytes; none when the peer closes or the guard runs out.
    std::optional<Bytes> receive(size_t n);
    // Everything until the peer closes; none when it does not close.
    std::optional<Bytes> receiveToClose();
    // Whether the peer closes the connection (reading past what it sends).
    bool closedByPeer();

    // OP_REQ_DEVLIST: the whole reply, read until the server closes.
    std::optional<Bytes> devlist();
    // OP_REQ_IMPORT of `busId`: the reply's status, none without a reply.
    // The device record is kept in record().
    std::optional<uint32_t> import(const std::string& busId = "1-1");
    const Bytes& record() const { return m_record; }

    // A CMD_SUBMIT appended to `message`, to be sent later; its sequence number.
    uint32_t addSubmit(Bytes& message, uint32_t endpoint, bool in, uint32_t length,
                       const std::array<uint8_t, 8>& setup = {}, const Bytes& out = {});
    // CMD_SUBMIT; returns its sequence number.
    uint32_t submit(uint32_t endpoint, bool in, uint32_t length, const std::array<uint8_t, 8>& setup = {},
                    const Bytes& out = {});
    // CMD_UNLINK of `target`; returns the unlink's own sequence number.
    uint32_t unlink(uint32_t target);
    // The next RET_SUBMIT or RET_UNLINK.
    std::optional<UsbipReturn> next();
    // Waits until the server has handled everything sent before: it
    // answers an unlink of a transfer it never had at once and in order.
    bool sync();
    // A control transfer on endpoint 0 and its answer.
    std::optional<UsbipReturn> control(const std::array<uint8_t, 8>& setup, const Bytes& out = {});

private:
    int m_fd = -1;
    uint32_t m_seqnum = 0;
    std::map<uint32_t, bool> m_inBySeqnum;  // whose answer carries data
    Bytes m_record;
};

// A setup packet: bmRequestType, bRequest, wValue, wIndex, wLength.
std::array<uint8_t, 8> setupPacket(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index,
                                   uint16_t length);

} // namespace SimTest
