/*
 * Speaks the host's half of USB/IP over a loopback TCP connection, building each message field by
 * field in network byte order. A connection either asks for the device list and reads until the
 * server closes, or imports a device and then exchanges 48-byte headers, some with data behind
 * them. Sending and receiving are separate steps: a submit or unlink yields a sequence number, and
 * the answers are read later, in the order the server sends them. The direction noted for each
 * submit links the two, since an answer's header alone does not say whether data follows.
 */
#include "UsbipClient.h"

#include "KRAtomicFile.h"
#include "SimProcess.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace SimTest {

namespace {

void put16(Bytes& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void put32(Bytes& out, uint32_t v)
{
    // The shift is signed so that it can drop to -8 and end the loop.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

constexpr uint32_t kDevid = 1 << 16 | 2;  // busnum 1, devnum 2, as vhci-hcd sends it

} // namespace

uint16_t usbipPortFrom(const std::string& text)
{
    const std::string key = "USB/IP 127.0.0.1:";
    const size_t at = text.find(key);
    if (at == std::string::npos)
        return 0;
    // stoul stops at the first character that is not a digit, so text after the port does no harm;
    // with no digit at all it throws.
    return static_cast<uint16_t>(std::stoul(text.substr(at + key.size())));
}

// Reads through at(), so a reply that is too short throws instead of reading past its end.
uint16_t be16At(const Bytes& b, size_t at)
{
    return static_cast<uint16_t>(b.at(at) << 8 | b.at(at + 1));
}

uint32_t be32At(const Bytes& b, size_t at)
{
    return static_cast<uint32_t>(b.at(at)) << 24 | static_cast<uint32_t>(b.at(at + 1)) << 16 |
           static_cast<uint32_t>(b.at(at + 2)) << 8 | b.at(at + 3);
}

// Setup packets are little-endian, unlike the USB/IP header that carries them: a value of 0x0302
// becomes the bytes 02 03.
std::array<uint8_t, 8> setupPacket(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index,
                                   uint16_t length)
{
    return {requestType,
            request,
            static_cast<uint8_t>(value),
            static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(index),
            static_cast<uint8_t>(index >> 8),
            static_cast<uint8_t>(length),
            static_cast<uint8_t>(length >> 8)};
}

UsbipClient::UsbipClient(uint16_t port, int receiveBuffer)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Set before connecting, because TCP settles its window scaling during the handshake.
    if (fd >= 0 && receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The member takes the descriptor on success alone; otherwise it stays -1, which connected()
    // reports, and the socket is closed here.
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0)
        m_fd = fd;
    else if (fd >= 0)
        ::close(fd);
}

UsbipClient::~UsbipClient()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void UsbipClient::sendBytes(const Bytes& bytes)
{
    // A host whose server has gone finds out from the answers it waits for.
    static_cast<void>(KRAction::writeAll(m_fd, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
}

void UsbipClient::hangUp()
{
    ::shutdown(m_fd, SHUT_RDWR);
}

std::optional<Bytes> UsbipClient::receive(size_t n)
{
    Bytes out(n);
    size_t got = 0;
    while (got < n) {
        pollfd p{m_fd, POLLIN, 0};
        // The guard starts afresh for each wait, so it bounds a silence and not the whole read.
        if (::poll(&p, 1, kGuardMs) <= 0)
            return std::nullopt;
        const ssize_t r = ::recv(m_fd, out.data() + got, n - got, 0);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return std::nullopt;
        got += static_cast<size_t>(r);
    }
    return out;
}

std::optional<Bytes> UsbipClient::receiveToClose()
{
    Bytes out;
    for (;;) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, kGuardMs) <= 0)
            return std::nullopt;
        uint8_t chunk[4096];
        const ssize_t r = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (r < 0 && errno == EINTR)
            continue;
        // A peer that closes with our bytes still unread resets the connection, so a reset counts
        // as a close too.
        if (r == 0 || (r < 0 && errno == ECONNRESET))
            return out;
        if (r < 0)
            return std::nullopt;
        out.insert(out.end(), chunk, chunk + r);
    }
}

bool UsbipClient::closedByPeer()
{
    return receiveToClose().has_value();
}

std::optional<Bytes> UsbipClient::devlist()
{
    Bytes request;
    put16(request, 0x0111);
    put16(request, 0x8005);
    put32(request, 0);
    sendBytes(request);
    return receiveToClose();
}

std::optional<uint32_t> UsbipClient::import(const std::string& busId)
{
    Bytes request;
    put16(request, 0x0111);
    put16(request, 0x8003);
    put32(request, 0);
    // The bus ID fills a fixed field of 32 bytes, padded with zeros, so busId must not be longer
    // than that.
    Bytes id(32, 0);
    std::copy(busId.begin(), busId.end(), id.begin());
    request.insert(request.end(), id.begin(), id.end());
    sendBytes(request);
    const std::optional<Bytes> header = receive(8);
    if (!header || be16At(*header, 0) != 0x0111 || be16At(*header, 2) != 0x0003)
        return std::nullopt;
    const uint32_t status = be32At(*header, 4);
    // Emptied first, so that a refused import does not leave an earlier record behind; the record
    // follows the header when the status is 0.
    m_record.clear();
    if (status == 0) {
        const std::optional<Bytes> record = receive(0x138);
        if (!record)
            return std::nullopt;
        m_record = *record;
    }
    return status;
}

uint32_t UsbipClient::submit(uint32_t endpoint, bool in, uint32_t length, const std::array<uint8_t, 8>& setup,
                             const Bytes& out)
{
    Bytes m;
    const uint32_t seqnum = addSubmit(m, endpoint, in, length, setup, out);
    sendBytes(m);
    return seqnum;
}

uint32_t UsbipClient::addSubmit(Bytes& m, uint32_t endpoint, bool in, uint32_t length,
                                const std::array<uint8_t, 8>& setup, const Bytes& out)
{
    // Submits and unlinks draw from one counter, so an answer's number identifies its request
    // whichever kind it was.
    const uint32_t seqnum = ++m_seqnum;
    put32(m, 1);  // USBIP_CMD_SUBMIT
    put32(m, seqnum);
    put32(m, kDevid);
    put32(m, in ? 1 : 0);
    put32(m, endpoint);
    put32(m, 0);           // transfer_flags
    put32(m, length);      // transfer_buffer_length
    put32(m, 0);           // start_frame
    put32(m, 0xFFFFFFFF);  // number_of_packets: not isochronous
    put32(m, 1);           // interval
    m.insert(m.end(), setup.begin(), setup.end());
    if (!in)
        m.insert(m.end(), out.begin(), out.end());
    m_inBySeqnum[seqnum] = in;
    return seqnum;
}

uint32_t UsbipClient::unlink(uint32_t target)
{
    const uint32_t seqnum = ++m_seqnum;
    Bytes m;
    put32(m, 2);  // USBIP_CMD_UNLINK
    put32(m, seqnum);
    put32(m, kDevid);
    put32(m, 0);
    put32(m, 0);
    put32(m, target);
    // The fields above take 24 bytes; zeros fill the rest of the fixed 48-byte header.
    m.resize(48, 0);
    sendBytes(m);
    return seqnum;
}

std::optional<UsbipReturn> UsbipClient::next()
{
    const std::optional<Bytes> h = receive(48);
    if (!h)
        return std::nullopt;
    UsbipReturn r;
    r.command = be32At(*h, 0);
    r.seqnum = be32At(*h, 4);
    // Errors travel as two's complement: 0xFFFFFFE0 becomes -32.
    r.status = static_cast<int32_t>(be32At(*h, 0x14));
    if (r.command == 3) {
        r.actualLength = be32At(*h, 0x18);
        // An answer to an OUT transfer also has a length but no data behind it; reading some would
        // swallow the next header.
        if (m_inBySeqnum[r.seqnum] && r.actualLength > 0) {
            const std::optional<Bytes> data = receive(r.actualLength);
            if (!data)
                return std::nullopt;
            r.data = *data;
        }
    }
    return r;
}

bool UsbipClient::sync()
{
    // No submit gets near this number, so the target is unknown to the server. A transfer answered
    // before the unlink makes the result false, and that answer is used up.
    const uint32_t seqnum = unlink(0xFFFFFFFF);
    const std::optional<UsbipReturn> r = next();
    return r && r->command == 4 && r->seqnum == seqnum && r->status == 0;
}

std::optional<UsbipReturn> UsbipClient::control(const std::array<uint8_t, 8>& setup, const Bytes& out)
{
    // Bit 7 of the request type gives the direction. IN transfers take their buffer size from
    // wLength, OUT transfers from the data.
    const bool in = setup[0] & 0x80;
    const uint16_t length = static_cast<uint16_t>(setup[6] | setup[7] << 8);
    const uint32_t seqnum = submit(0, in, in ? length : static_cast<uint32_t>(out.size()), setup, out);
    std::optional<UsbipReturn> r = next();
    if (r && (r->command != 3 || r->seqnum != seqnum))
        return std::nullopt;
    return r;
}

} // namespace SimTest
