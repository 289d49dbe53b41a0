#include "SimLink.h"

#include "LoopQueue.h"

#include <QAbstractEventDispatcher>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr int kAnswerTimeoutMs = 30000;  // generous: the simulator can be told to be slow
// Generous: a simulator starved of CPU on a busy machine still answers.
constexpr int kHandshakeTimeoutMs = 10000;
// Between a failed try and the next one.
constexpr int kRetryMs = 250;

// The lock belongs to the socket itself, not to the name a program reaches
// it by: through a symbolic link (or a second path to its folder) two
// programs must still meet the same lock, beside the socket's real path.
std::string realSocketPath(const std::string& socketPath)
{
    std::error_code ec;
    auto socket = std::filesystem::canonical(socketPath, ec);
    if (ec)
        socket = std::filesystem::absolute(socketPath, ec).lexically_normal();
    return socket.string();
}

std::string lockPathFor(const std::string& socketPath)
{
    return realSocketPath(socketPath) + ".lock";
}

// A restarted simulator hands out handle 1 again, and its new socket file
// may get the old one's inode back: only the boot id it draws at start
// tells it from the one before. Without one (a simulator that announces
// none) no arrival is named, and nothing is kept about it.
std::string arrivalKeyFor(const std::string& realSocket, const std::string& bootId, KRServiceHandle handle)
{
    if (bootId.empty())
        return {};
    return "sim " + realSocket + " boot " + bootId + " handle " + std::to_string(handle);
}

KRSim::ReportChoice choiceOf(const KRReportInterest& interest)
{
    if (interest.everyReport)
        return {KRSim::ReportChoice::Kind::All};
    return {KRSim::ReportChoice::Kind::NonZeroIn, interest.first, interest.last};
}

int errorOf(const std::string& answer)
{
    if (KRSim::parseOkAnswer(answer))
        return 0;
    const auto err = KRSim::parseErrAnswer(answer);
    return -(err ? err->error : EPROTO);
}

// The simulated mouse as one plug-in of it: requests name the handle it had
// when it arrived, so after a replug (or a restart of the simulator) they
// fail like a vanished USB device.
class SimDevice final : public KRDeviceHandle {
public:
    SimDevice(std::shared_ptr<SimLink> link, KRServiceHandle handle, uint64_t generation)
        : m_link(std::move(link)), m_handle(handle), m_generation(generation), m_lockPath(lockPathFor(m_link->path())),
          m_stateBase(realSocketPath(m_link->path()))
    {
        // The lock file is made here, once, so that taking the lock never
        // creates files; a symbolic link in its place is not followed.
        const int fd = ::open(m_lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    }

    int setFeatureReport(const uint8_t* report, size_t length) override
    {
        if (length == 0 || length > KRHidRequest::kMaxReportLength)
            return -EINVAL;
        std::string answer;
        const std::string request =
            KRSim::format(KRSim::SetRequest{m_handle, std::vector<uint8_t>(report, report + length)});
        if (const int err = m_link->transact(m_generation, request, answer))
            return err;
        return errorOf(answer);
    }

    int getFeatureReport(uint8_t* report, size_t length, size_t& received) override
    {
        if (length == 0 || length > KRHidRequest::kMaxReportLength)
            return -EINVAL;
        std::string answer;
        if (const int err = m_link->transact(m_generation, KRSim::format(KRSim::GetRequest{m_handle}), answer))
            return err;
        if (const int err = errorOf(answer))
            return err;
        const auto ok = KRSim::parseOkAnswer(answer);
        received = std::min<size_t>(ok->bytes.size(), length);
        std::copy_n(ok->bytes.begin(), received, report);
        return 0;
    }

    // The simulator resets the port in one step.
    int openExclusive() override { return 0; }
    int resetDevice() override
    {
        std::string answer;
        if (const int err = m_link->transact(m_generation, KRSim::format(KRSim::ResetPortRequest{m_handle}), answer))
            return err;
        return errorOf(answer);
    }
    int reEnumerate() override { return 0; }

    // Beside the socket: every program that reaches the virtual mouse
    // reaches its folder.
    std::string lockPath() const override { return m_lockPath; }
    std::string stateFileBase() const override { return m_stateBase; }
    std::string arrivalKey() const override
    {
        return arrivalKeyFor(m_stateBase, m_link->bootId(m_generation), m_handle);
    }

    std::unique_ptr<KRReportReader> readReports(const KRReportInterest& interest, KRReportSink sink) override
    {
        return m_link->readReports(m_handle, m_generation, interest, std::move(sink));
    }

private:
    std::shared_ptr<SimLink> m_link;
    const KRServiceHandle m_handle;
    const uint64_t m_generation;
    const std::string m_lockPath;
    const std::string m_stateBase;  // the socket's real path
};

} // namespace

// A reader's sink, reached from the loop thread only; `alive` turns false
// when the reader is destroyed, so that a report already posted is dropped.
struct SimLink::Reader {
    KRReportInterest interest;
    KRReportSink sink;
    bool alive = true;
};

class SimLink::ReaderHandle final : public KRReportReader {
public:
    ReaderHandle(std::weak_ptr<SimLink> link, KRServiceHandle handle, std::shared_ptr<Reader> reader)
        : m_link(std::move(link)), m_handle(handle), m_reader(std::move(reader))
    {
    }
    ~ReaderHandle() override
    {
        m_reader->alive = false;
        if (const auto link = m_link.lock()) {
            std::lock_guard lock(link->m_mutex);
            if (const auto it = link->m_readers.find(m_handle); it != link->m_readers.end() && it->second == m_reader)
                link->m_readers.erase(it);
        }
    }

private:
    std::weak_ptr<SimLink> m_link;
    KRServiceHandle m_handle;
    std::shared_ptr<Reader> m_reader;
};

SimLink::SimLink(std::string path) : m_path(std::move(path)), m_lockPath(lockPathFor(m_path)) {}

SimLink::~SimLink()
{
    stop();
}

template <typename Fn>
void SimLink::post(Fn&& fn)
{
    if (!m_live)
        return;
    // What was posted before a stop is dropped when it comes: the link may
    // have started afresh (or be gone) by then.
    m_queue->post([epoch = std::weak_ptr<const int>(m_epoch), fn = std::forward<Fn>(fn)]() mutable {
        if (!epoch.expired())
            fn();
    });
}

void SimLink::start(KRDeviceBackend::Callbacks callbacks)
{
    stop();
    m_callbacks = std::move(callbacks);
    m_live = QAbstractEventDispatcher::instance() != nullptr;
    if (m_live)
        m_queue = std::make_unique<LoopQueue>();
    m_epoch = std::make_shared<const int>(0);
    std::lock_guard lock(m_mutex);
    m_stopping = false;
    m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_present.reset();
    m_firstListing.reset();
    m_firstListingTaken = false;
    // Without a simulator there is no mouse, and that is known at once.
    m_firstListingPending = connectLocked();
    m_thread = std::thread([this] { run(); });
}

void SimLink::stop()
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            return;
        m_stopping = true;
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wake, &one, sizeof one);
    }
    m_thread.join();
    std::lock_guard lock(m_mutex);
    closeLocked();
    ::close(m_wake);
    m_wake = -1;
    m_epoch.reset();
    m_queue.reset();  // what is still queued is dropped
}

bool SimLink::listingPending() const
{
    std::lock_guard lock(m_mutex);
    return m_firstListingPending && !m_firstListingTaken;
}

std::vector<KRUsbDevice> SimLink::waitForListing(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_firstListing.has_value(); });
    m_firstListingTaken = true;
    return takeFirstListingLocked();
}

// The first listing is handed out once and not kept: it holds the handles
// of the mice in it, which must go when those mice are pulled. It stays
// settled (empty) for anyone who waits for it later.
std::vector<KRUsbDevice> SimLink::takeFirstListingLocked()
{
    if (!m_firstListing)
        return {};
    return std::exchange(*m_firstListing, {});
}

KRSim::ReportChoice SimLink::choiceLocked() const
{
    return m_interestSet ? choiceOf(m_interest) : KRSim::ReportChoice{};
}

void SimLink::setInterest(const KRReportInterest& interest)
{
    std::lock_guard lock(m_mutex);
    if (m_interestSet && m_interest == interest)
        return;
    m_interest = interest;
    m_interestSet = true;
    // A watch already set up is told without waiting for its answer, which
    // nobody reads: the loop thread never waits on the simulator.
    if (m_fd >= 0 && m_phase == Phase::Events && KRSim::writeLine(m_fd, KRSim::format(KRSim::ReportsRequest{choiceLocked()})))
        m_expected.push_back({0, true});
}

bool SimLink::connectLocked()
{
    const int fd = KRSim::connectUnix(m_path, true);
    if (fd < 0)
        return false;
    // Connected without waiting; from here the socket blocks, so that a
    // request line always goes out whole.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The boot id is asked right behind the watch: its answer comes first
    // after the hand-shake, before any request's.
    if (!KRSim::writeLine(fd, KRSim::format(KRSim::WatchRequest{choiceLocked()}))
        || !KRSim::writeLine(fd, KRSim::format(KRSim::BootRequest{}))) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    ++m_generation;
    m_bootId.clear();
    m_bootPending = true;
    m_expected.push_back({0, true, true});
    m_phase = Phase::ExpectOk;
    m_handshakeList.clear();
    m_handshakeDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHandshakeTimeoutMs);
    m_reader = std::make_unique<KRSim::LineReader>(fd);
    return true;
}

void SimLink::closeLocked()
{
    m_reader.reset();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_expected.clear();
    m_changed.notify_all();  // requests in flight fail
}

bool SimLink::waitReadable(int timeoutMs)
{
    int fd;
    {
        std::lock_guard lock(m_mutex);
        fd = m_fd;
    }
    pollfd fds[2] = {{m_wake, POLLIN, 0}, {fd, POLLIN, 0}};
    int r;
    do {
        r = ::poll(fds, fd >= 0 ? 2 : 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    std::lock_guard lock(m_mutex);
    return !m_stopping;
}

void SimLink::run()
{
    for (;;) {
        bool connected;
        int timeoutMs = -1;
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return;
            connected = m_fd >= 0;
            if (connected && m_phase != Phase::Events) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_handshakeDeadline
                                                                                        - std::chrono::steady_clock::now());
                timeoutMs = static_cast<int>(std::max<long long>(0, left.count()));
            }
        }
        if (!connected) {
            // A one-shot program (no event loop) takes the bus as it was.
            if (!m_live || !waitReadable(kRetryMs))
                return;
            std::lock_guard lock(m_mutex);
            connectLocked();
            continue;
        }
        if (!waitReadable(timeoutMs))
            return;
        std::unique_lock lock(m_mutex);
        if (!m_reader)
            continue;
        bool broken = false;
        m_reader->forEachAvailableLine([&](std::string_view line) {
            if (!broken)
                broken = !handleLine(line);
        });
        if (broken || m_reader->eof())
            lost();
        else if (m_fd >= 0 && m_phase != Phase::Events && std::chrono::steady_clock::now() >= m_handshakeDeadline)
            lost();  // accepted, but no answer in time: absent until the next try
    }
}

bool SimLink::handleLine(std::string_view line)
{
    if (m_phase != Phase::Events)
        return handshakeLine(line);
    if (KRSim::parseReportEvent(line, m_report)) {
        const auto handle = static_cast<KRServiceHandle>(m_report.handle);
        if (m_present != handle || !m_interestSet || !m_interest.wants(m_report.bytes.data(), m_report.size))
            return true;
        // Handed over on the loop, after the arrival posted before it: the
        // reader that arrival sets up gets the reports that follow it.
        KRReportBlock block;
        KRFillReportBlock(block, m_report.bytes.data(), m_report.size);
        post([this, handle, block] { deliver(handle, block); });
        return true;
    }
    if (const auto message = KRSim::parseWatchLine(line))
        handleEvent(*message);
    return true;
}

void SimLink::handleEvent(const KRSim::WatchLine& message)
{
    if (std::holds_alternative<KRSim::OkAnswer>(message) || std::holds_alternative<KRSim::ErrAnswer>(message)) {
        if (m_expected.empty())
            return;  // not an answer to anything asked
        const Expected expected = m_expected.front();
        m_expected.pop_front();
        if (expected.boot) {
            // An older simulator answers ERR: it has no boot id to give.
            const auto* ok = std::get_if<KRSim::OkAnswer>(&message);
            if (ok && ok->bytes.size() == KRSim::kBootIdBytes) {
                m_bootId = KRSim::formatHex(ok->bytes.data(), ok->bytes.size());
                std::erase(m_bootId, ' ');
            }
            m_bootPending = false;
            m_changed.notify_all();
            return;
        }
        if (!expected.discard) {
            std::visit([&](const auto& m) { m_answers[expected.id] = KRSim::format(m); }, message);
            m_changed.notify_all();
        }
        return;
    }
    if (const auto* add = std::get_if<KRSim::AddEvent>(&message)) {
        if (m_present == static_cast<KRServiceHandle>(add->handle))
            return;
        m_present = static_cast<KRServiceHandle>(add->handle);
        post([this, device = deviceOf(*add)] {
            if (m_callbacks.added)
                m_callbacks.added({device});
        });
    } else if (const auto* remove = std::get_if<KRSim::RemoveEvent>(&message)) {
        if (m_present != static_cast<KRServiceHandle>(remove->handle))
            return;
        m_present.reset();
        post([this, handle = static_cast<KRServiceHandle>(remove->handle)] {
            if (m_callbacks.removed)
                m_callbacks.removed({handle});
        });
    }
}

void SimLink::deliver(KRServiceHandle handle, const KRReportBlock& block)
{
    std::shared_ptr<Reader> reader;
    {
        std::lock_guard lock(m_mutex);
        if (const auto it = m_readers.find(handle); it != m_readers.end())
            reader = it->second;
    }
    if (reader && reader->alive && reader->sink.report && reader->interest.wants(block.data(), block.size()))
        reader->sink.report(block);
}

bool SimLink::handshakeLine(std::string_view line)
{
    if (m_phase == Phase::ExpectOk) {
        if (line != "OK")
            return false;  // not the simulator's protocol
        m_phase = Phase::ExpectSync;
        return true;
    }
    if (KRSim::parseSyncEvent(line)) {
        handshakeOver(true);
    } else if (const auto add = KRSim::parseAddEvent(line)) {
        m_handshakeList.push_back(*add);
    } else if (const auto remove = KRSim::parseRemoveEvent(line)) {
        std::erase_if(m_handshakeList, [&](const KRSim::AddEvent& a) { return a.handle == remove->handle; });
    }
    return true;
}

KRUsbDevice SimLink::deviceOf(const KRSim::AddEvent& add)
{
    KRUsbDevice device;
    device.service = static_cast<KRServiceHandle>(add.handle);
    device.vendorID = add.vendorID;
    device.productID = add.productID;
    device.productName = add.productName;
    device.location = m_path;
    device.dev = std::make_shared<SimDevice>(shared_from_this(), device.service, m_generation);
    return device;
}

// The hand-shake has ended: with the list of the mice present (synced) or
// without an answer. The first one settles the first listing.
void SimLink::handshakeOver(bool synced)
{
    std::vector<KRUsbDevice> devices;
    if (synced) {
        m_phase = Phase::Events;
        for (const KRSim::AddEvent& add : m_handshakeList) {
            m_present = static_cast<KRServiceHandle>(add.handle);
            devices.push_back(deviceOf(add));
        }
    }
    m_handshakeList.clear();
    if (m_firstListingPending && !m_firstListing) {
        m_firstListing = devices;
        m_changed.notify_all();
        post([this, devices] {
            bool taken;
            {
                std::lock_guard lock(m_mutex);
                taken = m_firstListingTaken;
                m_firstListingTaken = true;
                takeFirstListingLocked();
            }
            if (!taken && m_callbacks.listed)
                m_callbacks.listed(devices);
            else if (!taken && m_callbacks.added && !devices.empty())
                m_callbacks.added(devices);
        });
        return;
    }
    if (!devices.empty())
        post([this, devices] {
            if (m_callbacks.added)
                m_callbacks.added(devices);
        });
}

// The simulator ended (or never answered): its mouse is gone with it.
void SimLink::lost()
{
    const bool handshaking = m_phase != Phase::Events;
    closeLocked();
    m_phase = Phase::ExpectOk;
    if (handshaking) {
        handshakeOver(false);
        return;
    }
    if (const auto gone = m_present) {
        m_present.reset();
        post([this, handle = *gone] {
            if (m_callbacks.removed)
                m_callbacks.removed({handle});
        });
    }
}

int SimLink::transact(uint64_t generation, const std::string& request, std::string& answer)
{
    std::unique_lock lock(m_mutex);
    if (m_fd < 0 || generation != m_generation || m_phase != Phase::Events)
        return -ENODEV;
    if (!KRSim::writeLine(m_fd, request))
        return -ENODEV;
    const uint64_t id = m_nextRequest++;
    m_expected.push_back({id, false});
    const bool answered = m_changed.wait_for(lock, std::chrono::milliseconds(kAnswerTimeoutMs), [&] {
        return m_answers.contains(id) || m_fd < 0 || generation != m_generation;
    });
    if (const auto it = m_answers.find(id); it != m_answers.end()) {
        answer = std::move(it->second);
        m_answers.erase(it);
        return 0;
    }
    if (answered)
        return -ENODEV;  // the simulator closed while answering: the device is gone
    for (Expected& e : m_expected)
        if (e.id == id)
            e.discard = true;  // its late answer is dropped
    return -ETIMEDOUT;
}

std::string SimLink::bootId(uint64_t generation) const
{
    // Asked right behind the watch, so the answer is in (or on its way)
    // by the time a device of the connection is used: no transfer may go
    // out unnamed and leave a mirror believed that it changed.
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(kAnswerTimeoutMs),
                       [&] { return !m_bootPending || generation != m_generation || m_fd < 0; });
    return generation == m_generation && m_fd >= 0 ? m_bootId : std::string();
}

std::unique_ptr<KRReportReader> SimLink::readReports(KRServiceHandle handle, uint64_t generation,
                                                     const KRReportInterest& interest, KRReportSink sink)
{
    setInterest(interest);
    auto reader = std::make_shared<Reader>(Reader{interest, std::move(sink), true});
    {
        std::lock_guard lock(m_mutex);
        if (generation != m_generation)
            return nullptr;
        m_readers[handle] = reader;
    }
    return std::make_unique<ReaderHandle>(weak_from_this(), handle, std::move(reader));
}
