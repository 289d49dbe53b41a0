#include "UsbipServer.h"

#include "UsbDescriptors.h"

#include "MorvikRuntime/MorvikLog.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace MorvikSim::Usbip {

namespace {

// No transfer of this device comes near it (control transfers are at most
// 64 KiB by their 16-bit length); a bigger one is not a host talking.
constexpr uint32_t kMaxTransferLength = 65536;
// Transfers one endpoint may have waiting: a host keeps one or two on an
// interrupt endpoint and sends control transfers one after another.
constexpr size_t kMaxWaitingSubmits = 64;
// Input reports kept for a polling host between two of its transfers (a
// burst of reports comes faster than one round trip); the oldest go first.
constexpr size_t kMaxWaitingReports = 64;
// Connections at once: beyond, new ones wait in the listen backlog, so
// that the simulator never runs out of descriptors (and accept never
// fails in a loop).
constexpr size_t kMaxConnections = 32;
// What a control transfer of a pulled mouse ends with: the status USB host
// controllers give the transfers of a device that was removed.
constexpr int32_t kGoneStatus = -ENODEV;
// A pulled mouse's connection closes this long after the host's last
// control transfer, and at the latest this long after the unplug.
constexpr std::chrono::milliseconds kLeaveQuiet{100};
constexpr std::chrono::milliseconds kLeaveLongest{2000};
// A host that does not read its answers is not read from either.
constexpr size_t kOutLimit = size_t{1} << 20;
constexpr size_t kReadChunk = 64 * 1024;

constexpr uint32_t kMaxEndpoint = 15;
constexpr uint32_t kMouseEndpointNumber = Usb::kMouseEndpoint & 0x0F;
constexpr uint32_t kKeyboardEndpointNumber = Usb::kKeyboardEndpoint & 0x0F;

std::runtime_error systemError(const std::string& what, int err)
{
    return std::runtime_error(what + ": " + std::strerror(err));
}

int listenOn(const ListenAddress& address)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(address.port);
    if (::inet_pton(AF_INET, address.host.c_str(), &addr.sin_addr) != 1)
        throw std::runtime_error("USB/IP address '" + address.host + "' is not an IPv4 address");
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw systemError("socket", errno);
    // A simulator restarted at once gets its port back while the old
    // connections linger in TIME_WAIT.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
        const int err = errno;
        ::close(fd);
        throw systemError("cannot listen for USB/IP on " + address.host + ":" + std::to_string(address.port), err);
    }
    return fd;
}

bool wouldBlock(int err)
{
    return err == EAGAIN || err == EWOULDBLOCK || err == EINTR;
}

} // namespace

UsbipServer::UsbipServer(const ListenAddress& address, VirtualMouse& mouse)
    : m_mouse(mouse)
    , m_control(mouse)
    , m_listenFd(listenOn(address))
{
}

UsbipServer::~UsbipServer()
{
    for (Connection& c : m_connections)
        ::close(c.fd);
    ::close(m_listenFd);
}

std::string UsbipServer::address() const
{
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return {};
    char host[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &addr.sin_addr, host, sizeof host);
    return std::string(host) + ":" + std::to_string(ntohs(addr.sin_port));
}

DeviceRecord UsbipServer::deviceRecord()
{
    DeviceRecord d;
    d.path = "/sys/devices/pci0000:00/0000:00:01.2/usb1/" + std::string(kBusId);
    d.busId = kBusId;
    d.busnum = 1;
    d.devnum = 2;
    d.speed = kSpeedFull;
    d.idVendor = kVendorId;
    d.idProduct = kProductId;
    d.bcdDevice = Usb::kBcdDevice;
    d.deviceClass = Usb::kDeviceDescriptorBytes[4];
    d.deviceSubclass = Usb::kDeviceDescriptorBytes[5];
    d.deviceProtocol = Usb::kDeviceDescriptorBytes[6];
    d.configurationValue = Usb::kConfigurationValue;
    d.configurationCount = 1;
    for (const Usb::InterfaceClass& i : Usb::kInterfaces)
        d.interfaces.push_back({i.interfaceClass, i.subclass, i.protocol});
    return d;
}

void UsbipServer::addPollFds(std::vector<pollfd>& fds)
{
    fds.push_back({m_listenFd, static_cast<short>(m_connections.size() < kMaxConnections ? POLLIN : 0), 0});
    m_polled.clear();
    for (Connection& c : m_connections) {
        const bool reading = c.stage != Stage::Closing && c.out.size() < kOutLimit;
        fds.push_back({c.fd, static_cast<short>((reading ? POLLIN : 0) | (c.out.empty() ? 0 : POLLOUT)), 0});
        m_polled.push_back(&c);
    }
}

void UsbipServer::dispatch(std::span<const pollfd> fds, Clock::time_point now)
{
    if (!fds.empty() && (fds[0].revents & POLLIN))
        acceptConnections();
    for (size_t i = 0; i + 1 < fds.size() && i < m_polled.size(); ++i) {
        Connection& c = *m_polled[i];
        const short revents = fds[i + 1].revents;
        if (!c.dead && (revents & POLLOUT))
            flush(c);
        if (c.stage == Stage::Closing && (revents & (POLLHUP | POLLERR)))
            c.dead = true;  // nobody left to take the reply
        else if (!c.dead && (revents & (POLLIN | POLLHUP | POLLERR)))
            readFrom(c);
    }
    for (Connection& c : m_connections) {
        if (!c.dead && c.stage == Stage::Imported)
            runControl(c, now);
        if (!c.dead && c.leaving && now >= std::min(c.leaving->quietUntil, c.leaving->latest)) {
            c.leaving.reset();
            c.stage = Stage::Closing;  // closed once the answers are sent
        }
        if (!c.dead && !c.out.empty())
            flush(c);
        if (c.stage == Stage::Closing && c.out.empty())
            c.dead = true;
    }
    for (auto it = m_connections.begin(); it != m_connections.end();) {
        if (it->dead) {
            ::close(it->fd);
            it = m_connections.erase(it);
        } else {
            ++it;
        }
    }
    m_polled.clear();
}

std::optional<LoopPart::Clock::time_point> UsbipServer::nextDeadline() const
{
    std::optional<Clock::time_point> next;
    for (const Connection& c : m_connections)
        if (!c.dead && c.leaving) {
            const Clock::time_point at = std::min(c.leaving->quietUntil, c.leaving->latest);
            if (!next || at < *next)
                next = at;
        }
    for (const Connection& c : m_connections)
        if (!c.dead && !c.control.empty() && m_mouse.delayMs() > 0 &&
            Usb::UsbControl::reachesFirmware(Usb::SetupPacket::fromBytes(c.control.front().header.setup))) {
            const Clock::time_point at = controlDeadline(c.control.front());
            if (!next || at < *next)
                next = at;
        }
    return next;
}

void UsbipServer::acceptConnections()
{
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                MORVIK_WARNING("morvik-sim: USB/IP accept: %s", std::strerror(errno));
            return;
        }
        // Answers are small and each one is waited for: no Nagle delay.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        m_connections.emplace_back().fd = fd;
        if (m_connections.size() >= kMaxConnections)
            return;
    }
}

void UsbipServer::readFrom(Connection& c)
{
    uint8_t chunk[kReadChunk];
    const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
    if (n < 0) {
        if (!wouldBlock(errno))
            c.dead = true;
        return;
    }
    if (n == 0) {
        // The host went away; a reply still on its way is not wanted.
        c.dead = true;
        return;
    }
    c.in.insert(c.in.end(), chunk, chunk + n);
    handleInput(c);
}

void UsbipServer::handleInput(Connection& c)
{
    size_t at = 0;
    while (!c.dead && c.stage != Stage::Closing && at < c.in.size() && c.out.size() < kOutLimit) {
        const std::span<const uint8_t> rest = std::span<const uint8_t>(c.in).subspan(at);
        const size_t used = c.stage == Stage::Operation ? handleOperation(c, rest) : handleUrb(c, rest);
        if (used == 0)
            break;
        at += used;
    }
    c.in.erase(c.in.begin(), c.in.begin() + static_cast<long>(at));
}

size_t UsbipServer::handleOperation(Connection& c, std::span<const uint8_t> bytes)
{
    if (bytes.size() < kOpHeaderLength)
        return 0;
    const OpHeader header = parseOpHeader(bytes.first<kOpHeaderLength>());
    if (header.version != kVersion) {
        refuse(c, "protocol version");
        return 0;
    }
    if (header.code == kOpReqDevlist) {
        std::vector<DeviceRecord> devices;
        if (m_mouse.plugged())
            devices.push_back(deviceRecord());
        c.out = devlistReply(devices);
        c.stage = Stage::Closing;  // the list is all a list request gets
        return kOpHeaderLength;
    }
    if (header.code != kOpReqImport) {
        refuse(c, "operation");
        return 0;
    }
    if (bytes.size() < kImportRequestLength)
        return 0;
    const std::string busId = importBusId(bytes.first<kImportRequestLength>());
    uint32_t status = kStatusOk;
    if (busId != kBusId || !m_mouse.plugged())
        status = kStatusNoDevice;
    else if (imported())
        status = kStatusBusy;  // one host drives the mouse at a time
    const DeviceRecord device = deviceRecord();
    c.out = importReply(status, &device);
    c.stage = status == kStatusOk ? Stage::Imported : Stage::Closing;
    return kImportRequestLength;
}

size_t UsbipServer::handleUrb(Connection& c, std::span<const uint8_t> bytes)
{
    if (bytes.size() < kUrbHeaderLength)
        return 0;
    const UrbHeader header = parseUrbHeader(bytes.first<kUrbHeaderLength>());
    if (header.command == kCmdUnlink) {
        unlink(c, header);
        return kUrbHeaderLength;
    }
    if (header.command != kCmdSubmit) {
        refuse(c, "command");
        return 0;
    }
    if (header.direction > kDirIn || header.endpoint > kMaxEndpoint) {
        refuse(c, "endpoint");
        return 0;
    }
    if (header.transferLength > kMaxTransferLength) {
        refuse(c, "transfer length");
        return 0;
    }
    if (header.packetCount != 0 && header.packetCount != kNoIsoPackets) {
        refuse(c, "isochronous transfer");  // the device has no such endpoint
        return 0;
    }
    const size_t outLength = header.direction == kDirOut ? header.transferLength : 0;
    if (bytes.size() < kUrbHeaderLength + outLength)
        return 0;
    submit(c, header, bytes.subspan(kUrbHeaderLength, outLength));
    return kUrbHeaderLength + outLength;
}

void UsbipServer::submit(Connection& c, const UrbHeader& header, std::span<const uint8_t> out)
{
    const auto tooMany = [&](size_t waiting) {
        if (waiting < kMaxWaitingSubmits)
            return false;
        refuse(c, "too many transfers waiting");
        return true;
    };
    if (header.endpoint == 0) {
        if (tooMany(c.control.size()))
            return;
        const bool first = c.control.empty();
        c.control.push_back({header, std::vector<uint8_t>(out.begin(), out.end()), Clock::now()});
        if (first)
            runControl(c, Clock::now());
        return;
    }
    const InterruptSubmit in{header.seqnum, header.transferLength};
    if (header.direction == kDirIn && header.endpoint == kMouseEndpointNumber) {
        c.polling = true;
        if (!c.reports.empty()) {
            completeInterrupt(c, in, c.reports.front());
            c.reports.pop_front();
        } else if (!tooMany(c.mouseIn.size())) {
            c.mouseIn.push_back(in);
        }
        return;
    }
    if (header.direction == kDirIn && header.endpoint == kKeyboardEndpointNumber) {
        if (!tooMany(c.keyboardIn.size()))
            c.keyboardIn.push_back(in);
        return;
    }
    // An endpoint the device does not have.
    appendRetSubmit(c.out, header.seqnum, -EPIPE, 0);
}

void UsbipServer::unlink(Connection& c, const UrbHeader& header)
{
    const uint32_t target = header.unlinkSeqnum;
    bool found = false;
    // Control transfers still queued (held back by the delay, or behind
    // one that is) have not reached the firmware.
    if (const auto it = std::find_if(c.control.begin(), c.control.end(),
                                     [&](const ControlSubmit& s) { return s.header.seqnum == target; });
        it != c.control.end()) {
        const bool wasHead = it == c.control.begin();
        c.control.erase(it);
        if (wasHead && !c.control.empty())
            c.control.front().headSince = Clock::now();
        found = true;
    }
    for (std::deque<InterruptSubmit>* queue : {&c.mouseIn, &c.keyboardIn}) {
        const auto it = std::find_if(queue->begin(), queue->end(),
                                     [&](const InterruptSubmit& s) { return s.seqnum == target; });
        if (it == queue->end())
            continue;
        queue->erase(it);
        found = true;
        if (queue == &c.mouseIn && c.mouseIn.empty()) {
            c.polling = false;
            c.reports.clear();
        }
    }
    // Unlinked before its answer: it gets none. Otherwise its answer is
    // already on its way and the unlink came too late.
    appendRetUnlink(c.out, header.seqnum, found ? -ECONNRESET : 0);
}

LoopPart::Clock::time_point UsbipServer::controlDeadline(const ControlSubmit& s) const
{
    // From the current setting, so `delay 0` releases a waiting transfer.
    return s.headSince + std::chrono::milliseconds(m_mouse.delayMs());
}

void UsbipServer::runControl(Connection& c, Clock::time_point now)
{
    while (!c.dead && !c.control.empty()) {
        ControlSubmit& s = c.control.front();
        const Usb::SetupPacket setup = Usb::SetupPacket::fromBytes(s.header.setup);
        if (!m_mouse.plugged() || c.leaving) {
            appendRetSubmit(c.out, s.header.seqnum, kGoneStatus, 0);
            c.control.pop_front();
            if (c.leaving)
                c.leaving->quietUntil = now + kLeaveQuiet;
            continue;
        }
        if (Usb::UsbControl::reachesFirmware(setup) && m_mouse.delayMs() > 0 && controlDeadline(s) > now)
            return;
        const Usb::ControlAnswer answer = m_control.run(setup, s.out);
        if (s.header.direction == kDirIn) {
            const size_t n = std::min<size_t>(answer.data.size(), s.header.transferLength);
            const std::span<const uint8_t> data(answer.data.data(), n);
            appendRetSubmit(c.out, s.header.seqnum, answer.status, static_cast<uint32_t>(n), data);
        } else {
            appendRetSubmit(c.out, s.header.seqnum, answer.status,
                            std::min(answer.actualLength, s.header.transferLength));
        }
        c.control.pop_front();
        if (!c.control.empty())
            c.control.front().headSince = now;
    }
}

void UsbipServer::completeInterrupt(Connection& c, const InterruptSubmit& submit, const InputReport& report)
{
    const size_t n = std::min<size_t>(report.size(), submit.length);
    appendRetSubmit(c.out, submit.seqnum, 0, static_cast<uint32_t>(n), std::span<const uint8_t>(report.data(), n));
}

void UsbipServer::refuse(Connection& c, const char* why)
{
    MORVIK_WARNING("morvik-sim: closing a USB/IP connection: bad %s", why);
    c.dead = true;
}

void UsbipServer::flush(Connection& c)
{
    size_t sent = 0;
    while (sent < c.out.size()) {
        const ssize_t n = ::send(c.fd, c.out.data() + sent, c.out.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                c.dead = true;
            break;
        }
        sent += static_cast<size_t>(n);
    }
    c.out.erase(c.out.begin(), c.out.begin() + static_cast<long>(sent));
    // A host held back by its unread answers is read from again, from
    // what it had already sent.
    if (!c.dead && c.out.size() < kOutLimit && !c.in.empty())
        handleInput(c);
}

bool UsbipServer::imported() const
{
    return std::any_of(m_connections.begin(), m_connections.end(),
                       [](const Connection& c) { return !c.dead && c.stage == Stage::Imported; });
}

void UsbipServer::deviceAdded(long)
{
    // Nothing to announce: a host finds the device by importing it again.
}

void UsbipServer::deviceRemoved(long)
{
    // A mouse pulled from a real port fails the control transfers it was
    // given, and its port says at once that it is gone. Over USB/IP the
    // host learns that only when the connection closes, and vhci-hcd gives
    // a transfer that a closed connection took along back only when the
    // device's endpoints are flushed, after usbhid has let go of the
    // device, which waits for the hidraw request behind that very
    // transfer: the request would hang for the kernel's 5 s control
    // timeout. So the mouse first leaves as a pulled mouse does, failing
    // every control transfer it holds or is sent, and the connection
    // closes once the host has stopped sending them for a moment (a
    // program whose requests fail gives up within a few of them).
    // Interrupt transfers are taken back by usbhid itself as it lets go.
    const Clock::time_point now = Clock::now();
    for (Connection& c : m_connections) {
        if (c.dead || c.stage != Stage::Imported || c.leaving)
            continue;
        c.leaving = Leaving{now + kLeaveQuiet, now + kLeaveLongest};
        runControl(c, now);  // with the mouse gone, what it holds fails
    }
}

void UsbipServer::inputReport(long, const InputReport& report)
{
    for (Connection& c : m_connections) {
        if (c.dead || c.stage != Stage::Imported)
            continue;
        if (!c.mouseIn.empty()) {
            completeInterrupt(c, c.mouseIn.front(), report);
            c.mouseIn.pop_front();
            continue;
        }
        if (!c.polling)
            continue;
        c.reports.push_back(report);
        if (c.reports.size() > kMaxWaitingReports)
            c.reports.pop_front();
    }
}

} // namespace MorvikSim::Usbip
