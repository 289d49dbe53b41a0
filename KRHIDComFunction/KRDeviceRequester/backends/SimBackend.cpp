#include "SimBackend.h"

#include "SimWire.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <unistd.h>

namespace {
constexpr int kSyncTimeoutMs = 2000;
constexpr int kAnswerTimeoutMs = 30000;  // generous: the simulator can be told to be slow
constexpr int kRetryMs = 250;
constexpr long kMaxHandle = 0x7fffffff;
} // namespace

// The request connection: one request and its answer at a time; reconnects
// after the simulator went away.
class SimLink {
public:
    explicit SimLink(std::string path) : m_path(std::move(path)) {}
    ~SimLink() { closeLocked(); }

    const std::string& path() const { return m_path; }

    // The answer line, or an error code.
    int transact(const std::string& request, std::string& answer)
    {
        std::lock_guard lock(m_mutex);
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (m_fd < 0) {
                const int fd = KRSim::connectUnix(m_path);
                if (fd < 0)
                    return -fd;
                m_fd = fd;
                m_reader = std::make_unique<KRSim::LineReader>(m_fd);
            }
            if (KRSim::writeLine(m_fd, request)) {
                if (auto line = m_reader->readLine(kAnswerTimeoutMs)) {
                    answer = std::move(*line);
                    return 0;
                }
                const bool timedOut = !m_reader->eof();
                closeLocked();
                if (timedOut)
                    return ETIMEDOUT;
                return ENODEV;  // the simulator closed while answering: the device is gone
            }
            closeLocked();  // stale connection from an earlier simulator: try a fresh one
        }
        return ENODEV;
    }

private:
    void closeLocked()
    {
        m_reader.reset();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    const std::string m_path;
    std::mutex m_mutex;
    int m_fd = -1;
    std::unique_ptr<KRSim::LineReader> m_reader;
};

namespace {

// The lock belongs to the socket itself, not to the name a program reaches
// it by: through a symbolic link (or a second path to its folder) two
// programs must still meet the same lock, beside the socket's real path.
std::string lockPathFor(const std::string& socketPath)
{
    std::error_code ec;
    auto socket = std::filesystem::canonical(socketPath, ec);
    if (ec)
        socket = std::filesystem::absolute(socketPath, ec).lexically_normal();
    return socket.string() + ".lock";
}

// The simulated mouse as one plug-in of it: requests name the handle it had
// when it arrived, so after a replug they fail like a vanished USB device.
class SimDevice final : public KRDeviceHandle {
public:
    SimDevice(std::shared_ptr<SimLink> link, KRServiceHandle handle)
        : m_link(std::move(link)), m_handle(handle), m_lockPath(lockPathFor(m_link->path()))
    {
        // The lock file is made here, once, so that taking the lock never
        // creates files; a symbolic link in its place is not followed.
        const int fd = ::open(m_lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    }

    int deviceRequest(IOUSBDevRequest& req) override
    {
        const auto kind = KRHidRequest::classify(req);
        if (kind == KRHidRequest::Kind::Unsupported)
            return EINVAL;
        auto* data = static_cast<uint8_t*>(req.pData);
        std::string request = (kind == KRHidRequest::Kind::SetFeature ? "SET " : "GET ") + std::to_string(m_handle);
        if (kind == KRHidRequest::Kind::SetFeature)
            request += " " + KRSim::formatHex(data, req.wLength);
        std::string answer;
        if (const int err = m_link->transact(request, answer))
            return err;
        const auto words = KRSim::splitWords(answer);
        if (words.empty())
            return EPROTO;
        if (words[0] == "ERR")
            return words.size() > 1 ? static_cast<int>(KRSim::parseNumber(words[1], 1, 4095).value_or(EIO)) : EIO;
        if (words[0] != "OK")
            return EPROTO;
        if (kind == KRHidRequest::Kind::GetFeature) {
            std::vector<uint8_t> bytes;
            if (!KRSim::parseHexBytes(std::string_view(answer).substr(2), bytes))
                return EPROTO;
            const size_t n = std::min<size_t>(bytes.size(), req.wLength);
            std::memcpy(data, bytes.data(), n);
            req.wLenDone = static_cast<uint32_t>(n);
        } else {
            req.wLenDone = req.wLength;
        }
        return 0;
    }

    // The simulator resets the port in one step.
    int openExclusive() override { return 0; }
    int resetDevice() override
    {
        std::string answer;
        if (const int err = m_link->transact("RESETPORT " + std::to_string(m_handle), answer))
            return err;
        const auto words = KRSim::splitWords(answer);
        if (!words.empty() && words[0] == "OK")
            return 0;
        return words.size() > 1 ? static_cast<int>(KRSim::parseNumber(words[1], 1, 4095).value_or(EIO)) : EIO;
    }
    int reEnumerate() override { return 0; }

    // Beside the socket: every program that reaches the virtual mouse
    // reaches its folder.
    std::string lockPath() const override { return m_lockPath; }

private:
    std::shared_ptr<SimLink> m_link;
    const KRServiceHandle m_handle;
    const std::string m_lockPath;
};

} // namespace

SimBackend::SimBackend(std::string socketPath)
    : m_path(std::move(socketPath)), m_link(std::make_shared<SimLink>(m_path))
{
}

SimBackend::~SimBackend()
{
    closeWatch();
}

void SimBackend::closeWatch()
{
    // This can run inside the notifier's own signal: let Qt delete it later.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }
    m_reader.reset();
    if (m_watchFd >= 0)
        ::close(m_watchFd);
    m_watchFd = -1;
}

std::optional<KRDeviceBackend::StartError> SimBackend::start(Callbacks callbacks, std::vector<KRUsbDevice>& present)
{
    closeWatch();
    m_retry.reset();
    m_present.reset();
    m_callbacks = std::move(callbacks);
    // A simulator that is not running is a bus without the mouse: listening
    // succeeds and the mouse arrives when the simulator starts.
    connectWatch(present);
    armNotifications();
    return std::nullopt;
}

void SimBackend::armNotifications()
{
    if (!QAbstractEventDispatcher::instance())
        return;
    if (m_watchFd >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_watchFd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { onWatchReadable(); });
        if (m_retry)
            m_retry->stop();
    } else {
        if (!m_retry) {
            m_retry = std::make_unique<QTimer>();
            m_retry->setInterval(kRetryMs);
            QObject::connect(m_retry.get(), &QTimer::timeout, [this] { onRetry(); });
        }
        m_retry->start();
    }
}

bool SimBackend::connectWatch(std::vector<KRUsbDevice>& present)
{
    const int fd = KRSim::connectUnix(m_path);
    if (fd < 0)
        return false;
    m_watchFd = fd;
    m_reader = std::make_unique<KRSim::LineReader>(fd);
    if (!KRSim::writeLine(fd, "WATCH")) {
        closeWatch();
        return false;
    }
    auto ok = m_reader->readLine(kSyncTimeoutMs);
    if (!ok || *ok != "OK") {
        closeWatch();
        return false;
    }
    while (auto line = m_reader->readLine(kSyncTimeoutMs)) {
        if (*line == "SYNC")
            return true;
        handleEvent(*line, &present);
    }
    closeWatch();
    present.clear();
    m_present.reset();
    return false;
}

// ADD and REMOVE lines; everything else on the watch connection is ignored.
bool SimBackend::handleEvent(const std::string& line, std::vector<KRUsbDevice>* added)
{
    const auto words = KRSim::splitWords(line);
    if (words.size() >= 2 && words[0] == "REMOVE") {
        const auto handle = KRSim::parseNumber(words[1], 0, kMaxHandle);
        if (handle && m_present == static_cast<KRServiceHandle>(*handle)) {
            m_present.reset();
            if (m_callbacks.removed)
                m_callbacks.removed({static_cast<KRServiceHandle>(*handle)});
        }
        return true;
    }
    if (words.size() >= 4 && words[0] == "ADD") {
        const auto handle = KRSim::parseNumber(words[1], 0, kMaxHandle);
        const auto vid = KRSim::parseNumber("0x" + std::string(words[2]), 0, 0xFFFF);
        const auto pid = KRSim::parseNumber("0x" + std::string(words[3]), 0, 0xFFFF);
        if (!handle || !vid || !pid)
            return false;
        KRUsbDevice device;
        device.service = static_cast<KRServiceHandle>(*handle);
        device.vendorID = static_cast<int32_t>(*vid);
        device.productID = static_cast<int32_t>(*pid);
        const size_t nameStart = words.size() > 4 ? static_cast<size_t>(words[4].data() - line.data()) : line.size();
        if (nameStart < line.size())
            device.productName = line.substr(nameStart);
        device.dev = std::make_shared<SimDevice>(m_link, device.service);
        m_present = device.service;
        if (added)
            added->push_back(std::move(device));
        else if (m_callbacks.added)
            m_callbacks.added({device});
        return true;
    }
    return false;
}

void SimBackend::onWatchReadable()
{
    const std::vector<std::string> lines = m_reader->readAvailable();
    for (const std::string& line : lines)
        handleEvent(line, nullptr);
    if (m_reader->eof()) {
        // The simulator ended: its mouse is gone with it.
        closeWatch();
        if (m_present) {
            const KRServiceHandle gone = *m_present;
            m_present.reset();
            if (m_callbacks.removed)
                m_callbacks.removed({gone});
        }
        armNotifications();
    }
}

void SimBackend::onRetry()
{
    std::vector<KRUsbDevice> present;
    if (!connectWatch(present))
        return;
    armNotifications();
    if (!present.empty() && m_callbacks.added)
        m_callbacks.added(present);
}
