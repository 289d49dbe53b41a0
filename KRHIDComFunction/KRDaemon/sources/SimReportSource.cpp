/*
 * Plays the part of the mouse's report source over a Unix socket that carries text lines.
 * connectWatch() sends the request, arm() hooks the socket or a retry timer to the event loop, and
 * onReadable() drives m_phase from OK through the listed mice to SYNC and on to live events.
 * receive() splits the bytes into lines and handleLine() turns them into callbacks. Each failure
 * closes the connection and comes back to arm(), which tries again after kRetryMs. m_fd tells
 * whether there is a connection, m_present which mouse is known.
 */
#include "SimReportSource.h"

#include "KRReportPacing.h"
#include "SimWire.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The largest signed 32-bit value; a line with a handle of 2147483648 or more is ignored.
constexpr long kMaxHandle = 0x7fffffff;
// Reads per wake-up, so that a flood of reports cannot starve the other
// events of the loop (bus messages, the display's timer).
constexpr int kReadsPerWake = 16;

// The next space-separated word of `rest`, removed from it.
std::string_view nextWord(std::string_view& rest)
{
    // A carriage return separates words just as a space does, so an event line may end in CR LF.
    // From " 1 0A" this returns "1" and leaves " 0A"; with nothing left it returns an empty word,
    // which ends the callers' loops.
    size_t i = 0;
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\r'))
        ++i;
    size_t j = i;
    while (j < rest.size() && rest[j] != ' ' && rest[j] != '\r')
        ++j;
    const std::string_view word = rest.substr(i, j - i);
    rest.remove_prefix(j);
    return word;
}

std::optional<long> number(std::string_view word, int base, long max)
{
    long value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    // The whole word has to be a number in range. In base 16 with a maximum of 0xFF, "1F" gives
    // 31, while "1G" (trailing letter), "100" (256), "0x1F" (stops at the x) and an empty word are
    // refused.
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || value < 0 || value > max)
        return std::nullopt;
    return value;
}
} // namespace

SimReportSource::SimReportSource(std::string socketPath) : m_path(std::move(socketPath)) {}

SimReportSource::~SimReportSource()
{
    closeWatch();
}

std::optional<KRReportSource::StartError> SimReportSource::start(int32_t vendorID, int32_t productID,
                                                                 Callbacks callbacks, std::vector<Device>&)
{
    closeWatch();
    m_retry.reset();
    m_present.reset();
    m_vendorID = vendorID;
    m_productID = productID;
    m_callbacks = std::move(callbacks);
    // Without a simulator there is no mouse, and that is known at once;
    // with one, its answer lists the mice.
    m_listed = !connectWatch();
    // Has to follow connectWatch(), because it chooses between watching the socket and starting
    // the retry timer by looking at m_fd.
    arm();
    return std::nullopt;
}

bool SimReportSource::connectWatch()
{
    const int fd = KRSim::connectUnix(m_path, true);
    if (fd < 0)
        return false;
    m_fd = fd;
    m_used = 0;
    m_skippingLongLine = false;
    m_phase = Phase::ExpectOk;
    m_listing.clear();
    // When the request cannot be sent, closeWatch() sets m_fd back to -1, so the arm() that
    // follows schedules a retry.
    if (!KRSim::writeLine(fd, "WATCH reports")) {
        closeWatch();
        return false;
    }
    return true;
}

void SimReportSource::handshakeDone()
{
    // Left running, the timer would later close a connection that works.
    if (m_handshake)
        m_handshake->stop();
    // Moved to a local so that a callback which starts the source again cannot change the list
    // while it is being walked.
    const std::vector<Device> present = std::move(m_listing);
    m_listing.clear();
    // The first connection after start() answers with one listed() call, even for an empty list.
    // On a reconnection m_listed is already true and each mouse is announced as an arrival.
    if (!m_listed) {
        finishListing(present);
        return;
    }
    for (const Device& device : present)
        if (m_callbacks.arrived)
            m_callbacks.arrived(device);
}

void SimReportSource::handshakeFailed()
{
    closeWatch();
    m_listing.clear();
    // An ADD line read before the failure has already set m_present. If it stayed, the same handle
    // on the next connection would look like a duplicate and be dropped.
    m_present.reset();
    finishListing({});
    arm();
}

void SimReportSource::finishListing(const std::vector<Device>& present)
{
    if (m_listed)
        return;
    // Set before the callback, so that listingPending() is already false inside it.
    m_listed = true;
    if (m_callbacks.listed)
        m_callbacks.listed(present);
}

ssize_t SimReportSource::receive(std::vector<Device>* present)
{
    ssize_t n;
    do {
        n = ::recv(m_fd, m_buffer.data() + m_used, m_buffer.size() - m_used, MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return 0;
    // Zero bytes from recv() means the other end has closed, which counts as gone; "nothing
    // waiting" was returned as 0 above.
    if (n <= 0)
        return -1;
    m_used += static_cast<size_t>(n);
    size_t start = 0;
    for (size_t i = 0; i < m_used; ++i) {
        if (m_buffer[i] != '\n')
            continue;
        const std::string_view line(m_buffer.data() + start, i - start);
        start = i + 1;
        // This newline ends the overlong line, whose last piece is dropped; normal parsing resumes
        // with the next line.
        if (m_skippingLongLine) {
            m_skippingLongLine = false;
            continue;
        }
        switch (m_phase) {
        case Phase::ExpectOk:
            if (line != "OK")
                return -1;
            m_phase = Phase::ExpectSync;
            break;
        case Phase::ExpectSync:
            if (line == "SYNC")
                m_phase = Phase::Events;
            else
                handleLine(line, present);
            break;
        case Phase::Events:
            // Events that arrive in the same read as SYNC still go into the listing, so a mouse
            // removed right after SYNC is taken out before it is announced.
            handleLine(line, present);
            break;
        }
        if (m_fd < 0)
            return n;  // a callback stopped the source
    }
    // Emptying the full buffer also keeps room for the next recv(): with a length of zero it would
    // return 0 and look like a closed connection.
    if (start == 0 && m_used == m_buffer.size()) {
        // A line longer than the buffer is not of this protocol.
        m_skippingLongLine = true;
        m_used = 0;
    } else if (start > 0) {
        // Keeps the unfinished line for the next read. After "OK\nSY", start is 3, "SY" moves to
        // the front and m_used becomes 2.
        std::memmove(m_buffer.data(), m_buffer.data() + start, m_used - start);
        m_used -= start;
    }
    return n;
}

// May be called with nothing open. m_present is left as it is, because lost() still needs it to
// announce the removal.
void SimReportSource::closeWatch()
{
    if (m_rest)
        m_rest->stop();
    if (m_handshake)
        m_handshake->stop();
    // This can run inside the notifier's own signal: let Qt delete it later.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_used = 0;
}

void SimReportSource::arm()
{
    if (!QAbstractEventDispatcher::instance())
        return;
    if (!m_rest) {
        m_rest = std::make_unique<QTimer>();
        m_rest->setSingleShot(true);
        m_rest->setInterval(kKRReportBatchInterval);
        QObject::connect(m_rest.get(), &QTimer::timeout, [this] { onRestOver(); });
    }
    if (!m_handshake) {
        m_handshake = std::make_unique<QTimer>();
        m_handshake->setSingleShot(true);
        m_handshake->setInterval(kHandshakeTimeoutMs);
        QObject::connect(m_handshake.get(), &QTimer::timeout, [this] { handshakeFailed(); });
    }
    // With a connection, its notifier takes over and the hand-shake gets its time limit; without
    // one, only the retry timer is started.
    if (m_fd >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { onReadable(); });
        if (m_retry)
            m_retry->stop();
        if (m_phase != Phase::Events)
            m_handshake->start();
        return;
    }
    if (!m_retry) {
        m_retry = std::make_unique<QTimer>();
        m_retry->setSingleShot(true);
        m_retry->setInterval(kRetryMs);
        QObject::connect(m_retry.get(), &QTimer::timeout, [this] { onRetry(); });
    }
    m_retry->start();
}

void SimReportSource::handleLine(std::string_view line, std::vector<Device>* present)
{
    std::string_view rest = line;
    const std::string_view kind = nextWord(rest);
    const auto handle = number(nextWord(rest), 10, kMaxHandle);
    if (!handle)
        return;
    const auto h = static_cast<KRServiceHandle>(*handle);
    if (kind == "REPORT") {
        if (m_present != h || !m_callbacks.report)
            return;
        // Starts as zeros, so a short report is padded: "REPORT 1 01 00 FF" gives 01 00 FF and
        // thirteen zero bytes. Words beyond the block's size are not read.
        KRReportBlock block{};
        size_t n = 0;
        for (std::string_view word = nextWord(rest); !word.empty() && n < block.size(); word = nextWord(rest)) {
            const auto byte = number(word, 16, 0xFF);
            if (!byte)
                return;  // not a report line: drop it whole
            block[n++] = static_cast<uint8_t>(*byte);
        }
        m_callbacks.report(h, block);
    } else if (kind == "ADD") {
        const auto vid = number(nextWord(rest), 16, 0xFFFF);
        const auto pid = number(nextWord(rest), 16, 0xFFFF);
        // The ids are hexadecimal, so "0010" is 16. Other devices are ignored, and so is a
        // repeated ADD for the mouse already present.
        if (!vid || !pid || *vid != m_vendorID || *pid != m_productID || m_present == h)
            return;
        m_present = h;
        Device device{h, m_path};
        if (present)
            present->push_back(device);
        else if (m_callbacks.arrived)
            m_callbacks.arrived(device);
    } else if (kind == "REMOVE") {
        if (m_present != h)
            return;
        // Cleared before the callback, so that reports for this handle are refused from here on.
        m_present.reset();
        if (present) {
            // Gone before it was announced: nobody hears of it.
            std::erase_if(*present, [h](const Device& d) { return d.handle == h; });
            return;
        }
        if (m_callbacks.removed)
            m_callbacks.removed(Device{h, m_path});
    }
}

void SimReportSource::onReadable()
{
    if (m_phase != Phase::Events) {
        // One read per wake-up is enough, as the notifier fires again while bytes are left.
        // m_phase and m_buffer carry a half-finished answer over to the next call.
        const ssize_t n = receive(&m_listing);
        if (n < 0)
            handshakeFailed();
        else if (m_phase == Phase::Events)
            handshakeDone();
        return;
    }
    if (drain() > 0) {
        // Reports flow: take them in batches until the socket is quiet again.
        m_notifier->setEnabled(false);
        // Only reached with a positive count: after -1 the connection is closed and m_notifier may
        // be null.
        m_rest->start();
    }
}

void SimReportSource::onRestOver()
{
    const ssize_t n = drain();
    // A callback or lost() may have closed the connection during drain(), and the notifier goes
    // with it.
    if (n < 0 || !m_notifier)
        return;
    if (n > 0)
        m_rest->start();
    else
        m_notifier->setEnabled(true);
}

ssize_t SimReportSource::drain()
{
    ssize_t total = 0;
    // At most 16 reads of up to 64 KiB, so one wake-up handles no more than 1 MiB. m_fd is checked
    // each time because a callback may close the connection.
    for (int i = 0; i < kReadsPerWake && m_fd >= 0; ++i) {
        const ssize_t n = receive(nullptr);
        if (n < 0) {
            lost();
            return -1;
        }
        if (n == 0)
            break;
        total += n;
    }
    return m_fd >= 0 ? total : -1;
}

void SimReportSource::lost()
{
    // The simulator ended: its mouse is gone with it.
    closeWatch();
    if (m_present) {
        // Copied and cleared first, so the callback runs with no mouse recorded as present.
        const KRServiceHandle gone = *m_present;
        m_present.reset();
        if (m_callbacks.removed)
            m_callbacks.removed(Device{gone, m_path});
    }
    arm();
}

void SimReportSource::onRetry()
{
    // The result needs no check: arm() sees from m_fd whether to await the hand-shake or to wait
    // another 250 ms.
    connectWatch();
    arm();
}
