/*
 * Serves device requests, control commands and event watchers from one thread around a single poll
 * loop. processLines cuts a client's input into lines and handleLine dispatches them; answers and
 * events are queued in the client's output, and flush writes them as the socket takes them. A
 * transfer held back by the configured delay parks its client until runDelayed answers it, which
 * keeps answers in request order. The mouse reports arrival, removal and input through the
 * DeviceEvents callbacks, which inform the registered parts first and then the watchers.
 */
#include "SimServer.h"

#include "ControlCommands.h"
#include "DeviceRequests.h"
#include "MorvikLog.h"

#include <SimWire.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace MorvikSim {

namespace {

// A requester that does not read its answers is not read from either.
constexpr size_t kRequesterOutLimit = size_t{1} << 20;
// A watcher that falls this far behind is dropped.
constexpr size_t kWatcherOutLimit = size_t{8} << 20;
constexpr size_t kReadChunk = 64 * 1024;
const std::string kMalformed = "ERR " + std::to_string(EINVAL);

std::runtime_error systemError(const std::string& what, int err)
{
    return std::runtime_error(what + ": " + std::strerror(err));
}

int listenOn(const std::string& path)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof addr.sun_path)
        throw std::runtime_error("socket path must be 1 to " + std::to_string(sizeof addr.sun_path - 1) +
                                 " characters");
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw systemError("socket", errno);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0) {
        const int err = errno;
        ::close(fd);
        throw systemError("cannot listen on " + path, err);
    }
    return fd;
}

// The signals must be blocked, or their default action would end the process before the descriptor
// reports them. Read as data, they let run return and the destructor clean up.
int blockStopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    if (::sigprocmask(SIG_BLOCK, &set, nullptr) != 0)
        throw systemError("sigprocmask", errno);
    const int fd = ::signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd < 0)
        throw systemError("signalfd", errno);
    return fd;
}

} // namespace

void claimSocketPath(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return;
    if (!S_ISSOCK(st.st_mode))
        throw std::runtime_error(path + " exists and is not a socket");
    // Connecting tells a live socket from a leftover one: success means someone listens,
    // ECONNREFUSED that nobody does. Another error proves neither, so the file is kept.
    const int fd = KRSim::connectUnix(path);
    if (fd >= 0) {
        ::close(fd);
        throw std::runtime_error("another simulator is already listening on " + path);
    }
    if (fd != -ECONNREFUSED)
        throw systemError("cannot check " + path, -fd);
    // Left behind by a simulator that did not end cleanly.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw systemError("cannot remove stale socket " + path, errno);
}

SimServer::SimServer(std::string socketPath, MemoryImage& memory)
    : m_socketPath(std::move(socketPath))
    , m_memory(memory)
    , m_mouse(memory, this)
{
    claimSocketPath(m_socketPath);
    const size_t slash = m_socketPath.find_last_of('/');
    if (slash != std::string::npos && slash > 0)
        makePrivateDirs(m_socketPath.substr(0, slash));
    m_signalFd = blockStopSignals();
    // The destructor does not run when the constructor throws, so the signal descriptor has to be
    // closed by hand.
    try {
        m_listenFd = listenOn(m_socketPath);
    } catch (...) {
        ::close(m_signalFd);
        throw;
    }
}

SimServer::~SimServer()
{
    for (Client& c : m_clients)
        ::close(c.fd);
    ::close(m_listenFd);
    ::unlink(m_socketPath.c_str());
    ::close(m_signalFd);
    m_memory.sync();
}

void SimServer::run()
{
    std::vector<pollfd> fds;
    // Pointers into m_clients that are still used after acceptClients has added to it, so the
    // container must keep its elements in place as it grows.
    std::vector<Client*> polled;
    for (;;) {
        fds.assign({{m_signalFd, POLLIN, 0}, {m_listenFd, POLLIN, 0}});
        polled.clear();
        for (Client& c : m_clients) {
            // With no events requested, poll still reports POLLHUP and POLLERR, so a parked client
            // that vanishes is noticed.
            const short events = static_cast<short>((readable(c) ? POLLIN : 0) | (c.out.empty() ? 0 : POLLOUT));
            fds.push_back({c.fd, events, 0});
            polled.push_back(&c);
        }
        std::vector<size_t> partFds;  // where each part's entries begin
        for (LoopPart* part : m_parts) {
            partFds.push_back(fds.size());
            part->addPollFds(fds);
        }
        // A closing entry gives the last part an end too: with two clients and one part adding
        // three descriptors, partFds is {4, 7} and the part gets three entries from index 4.
        partFds.push_back(fds.size());
        if (::poll(fds.data(), fds.size(), pollTimeoutMs()) < 0) {
            if (errno == EINTR)
                continue;
            throw systemError("poll", errno);
        }
        if (fds[0].revents) {
            signalfd_siginfo info{};
            if (::read(m_signalFd, &info, sizeof info) > 0)
                MORVIK_INFO("morvik-sim: signal %u, stopping", info.ssi_signo);
            return;
        }
        if (fds[1].revents & POLLIN)
            acceptClients();
        for (size_t i = 0; i < polled.size(); ++i) {
            Client& c = *polled[i];
            const short revents = fds[i + 2].revents;
            if (revents & POLLOUT)
                flush(c);
            // Before the end of input was seen, a hangup goes to readFrom instead, because unread
            // requests may still be in the socket.
            if (c.eof && (revents & (POLLHUP | POLLERR)))
                c.dead = true; // gone for good: nobody to answer
            else if (revents & (POLLIN | POLLHUP | POLLERR))
                readFrom(c);
        }
        const Clock::time_point now = Clock::now();
        for (Client& c : m_clients)
            if (!c.dead && c.delayed && deadline(c) <= now)
                runDelayed(c);
        for (size_t i = 0; i < m_parts.size(); ++i)
            m_parts[i]->dispatch(std::span(fds).subspan(partFds[i], partFds[i + 1] - partFds[i]), now);
        // Sends what this round queued without waiting for another poll. A client that has shut
        // its sending side is let go once nothing is parked or unsent.
        for (Client& c : m_clients) {
            if (!c.dead && !c.out.empty())
                flush(c);
            if (c.eof && !c.delayed && c.out.empty())
                c.dead = true;
        }
        // The one place in the loop where clients are erased, after the passes above and the
        // pointers in `polled` are done with them.
        for (auto it = m_clients.begin(); it != m_clients.end();) {
            if (it->dead) {
                ::close(it->fd);
                it = m_clients.erase(it);
            } else {
                ++it;
            }
        }
    }
}

bool SimServer::readable(const Client& c) const
{
    if (c.mode != Mode::Requests)
        return true; // also to notice the watcher leaving
    // Leaves further requests in the socket while one is parked or too many answers are unread,
    // which in time blocks the sender instead of growing the buffers.
    return !c.eof && !c.delayed && c.out.size() < kRequesterOutLimit;
}

SimServer::Clock::time_point SimServer::deadline(const Client& c) const
{
    // Taken from the current setting, so DELAY 0 releases waiting transfers.
    return c.received + std::chrono::milliseconds(m_mouse.delayMs());
}

int SimServer::pollTimeoutMs() const
{
    std::optional<Clock::time_point> next;
    for (const Client& c : m_clients)
        if (c.delayed && (!next || deadline(c) < *next))
            next = deadline(c);
    for (const LoopPart* part : m_parts)
        if (const auto due = part->nextDeadline(); due && (!next || *due < *next))
            next = due;
    if (!next)
        return -1;
    // Rounded up: 0.4 ms left becomes 1, where 0 would make the loop spin until the deadline. The
    // cap of 60000 keeps the value within int; waking early only recomputes the timeout.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 60000));
}

void SimServer::acceptClients()
{
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED)
                MORVIK_WARNING("morvik-sim: accept: %s", std::strerror(errno));
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        Client& c = m_clients.emplace_back();
        c.fd = fd;
    }
}

void SimServer::readFrom(Client& c)
{
    char chunk[kReadChunk];
    const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
    if (n < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            c.dead = true;
        return;
    }
    if (n == 0) {
        // A requester that only shut its sending side still gets the
        // answers to what it sent; the connection closes once they are out.
        if (c.mode == Mode::Requests)
            c.eof = true;
        else
            c.dead = true;
        return;
    }
    c.in.append(chunk, static_cast<size_t>(n));
    processLines(c);
}

// Stops at a parked request, at a full output buffer or when the client is dead, and leaves the
// rest in c.in. runDelayed and flush call it again to go on from there.
void SimServer::processLines(Client& c)
{
    while (!c.dead && !c.delayed && c.out.size() < kRequesterOutLimit) {
        const size_t nl = c.in.find('\n');
        if (nl == std::string::npos) {
            // The start of an overlong line is thrown away to bound memory. The flag makes the
            // rest of it, up to its newline, get one malformed answer rather than be taken for a
            // request.
            if (c.in.size() > KRSim::kMaxLine) {
                c.skippingLongLine = true;
                c.in.clear();
            }
            return;
        }
        std::string line = c.in.substr(0, nl);
        c.in.erase(0, nl + 1);
        if (c.skippingLongLine || line.size() > KRSim::kMaxLine) {
            c.skippingLongLine = false;
            send(c, kMalformed);
            continue;
        }
        handleLine(c, line);
    }
}

void SimServer::handleLine(Client& c, const std::string& line)
{
    if (c.mode == Mode::Watch) {
        handleWatcherLine(c, line);
        return;
    }
    const std::vector<std::string_view> words = KRSim::splitWords(line);
    if (words.empty()) {
        send(c, kMalformed);
        return;
    }
    const std::string_view name = words[0];
    if (name == "WATCH") {
        if (const auto request = KRSim::parseWatchRequest(line))
            startWatch(c, *request);
        else
            send(c, kMalformed);
    } else if (isDeviceRequest(name)) {
        if (isDeviceTransfer(name) && m_mouse.delayMs() > 0) {
            // Keeps a copy of the line, not `words`, whose views point into a string that is gone
            // after this round of processLines.
            c.delayed = line;
            c.received = Clock::now();
            return;
        }
        send(c, runDeviceRequest(m_mouse, words));
    } else if (findControlCommand(name)) {
        const ControlReply reply = runControl(m_mouse, words);
        for (const std::string& data : reply.data)
            send(c, "= " + data);
        send(c, reply.error.empty() ? "OK" : "ERR " + reply.error);
    } else {
        send(c, kMalformed);
    }
}

void SimServer::startWatch(Client& c, const KRSim::WatchRequest& request)
{
    // Queued before the mode changes: the client receives OK, the present device if one is plugged
    // in, then the sync event, and broadcasts reach it only after that.
    send(c, "OK");
    if (m_mouse.plugged())
        send(c, KRSim::format(addEvent(m_mouse.handle())));
    send(c, KRSim::format(KRSim::SyncEvent{}));
    c.mode = Mode::Watch;
    c.reports = request.reports;
}

// A watcher can still change its report filter or make device requests, with the answers queued
// among its events. Anything else is answered as malformed.
void SimServer::handleWatcherLine(Client& c, const std::string& line)
{
    const std::vector<std::string_view> words = KRSim::splitWords(line);
    if (const auto request = KRSim::parseReportsRequest(line)) {
        c.reports = request->reports;
        send(c, "OK");
    } else if (!words.empty() && isDeviceRequest(words[0])) {
        if (isDeviceTransfer(words[0]) && m_mouse.delayMs() > 0) {
            c.delayed = line;
            c.received = Clock::now();
            return;
        }
        send(c, runDeviceRequest(m_mouse, words));
    } else {
        send(c, kMalformed);
    }
}

void SimServer::runDelayed(Client& c)
{
    const std::string line = std::move(*c.delayed);
    // Has to be cleared first: a moved-from optional still holds a value, and processLines does
    // nothing while one is set. If the next line is a transfer too, it is parked with a fresh
    // time, so the delays add up.
    c.delayed.reset();
    send(c, runDeviceRequest(m_mouse, KRSim::splitWords(line)));
    processLines(c);
}

void SimServer::send(Client& c, const std::string& line)
{
    c.out.append(line);
    c.out.push_back('\n');
    if (c.mode != Mode::Requests && c.out.size() > kWatcherOutLimit) {
        MORVIK_WARNING("morvik-sim: dropping a watcher that does not read its events");
        c.dead = true;
    }
}

void SimServer::flush(Client& c)
{
    while (!c.out.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error; otherwise SIGPIPE could end the
        // whole simulator.
        const ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                c.dead = true;
            return;
        }
        c.out.erase(0, static_cast<size_t>(n));
    }
    // Lines already in c.in raise no POLLIN, so without this call they would wait until the client
    // sent something more.
    if (!c.delayed)
        processLines(c); // resumes a requester held back by its unread answers
}

// Without `report`, as for arrivals and removals, the line goes to each live watcher; with it,
// only to those whose filter wants the bytes.
void SimServer::broadcast(const std::string& line, const InputReport* report)
{
    for (Client& c : m_clients)
        if (!c.dead && c.mode == Mode::Watch && (!report || c.reports.wants(report->data(), report->size())))
            send(c, line);
}

KRSim::AddEvent SimServer::addEvent(long handle)
{
    return {handle, kVendorId, kProductId, std::string(kProductName)};
}

void SimServer::deviceAdded(long handle)
{
    for (LoopPart* part : m_parts)
        part->deviceAdded(handle);
    broadcast(KRSim::format(addEvent(handle)));
}

void SimServer::deviceRemoved(long handle)
{
    for (LoopPart* part : m_parts)
        part->deviceRemoved(handle);
    broadcast(KRSim::format(KRSim::RemoveEvent{handle}));
}

void SimServer::inputReport(long handle, const InputReport& report)
{
    for (LoopPart* part : m_parts)
        part->inputReport(handle, report);
    // The same test as in broadcast; the two must agree, or a wanted report would be dropped here.
    if (std::none_of(m_clients.begin(), m_clients.end(), [&](const Client& c) {
            return !c.dead && c.mode == Mode::Watch && c.reports.wants(report.data(), report.size());
        }))
        return;  // nobody wants it: not even formatted
    KRSim::ReportEvent event;
    event.handle = handle;
    std::copy(report.begin(), report.end(), event.bytes.begin());
    event.size = report.size();
    broadcast(KRSim::format(event), &report);
}

} // namespace MorvikSim
