#include "HidrawNodeReader.h"

#include "KRReportPacing.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
// hidraw hands out whole reports of up to 4096 bytes; a shorter buffer
// would cut them, which is harmless, but this keeps read() exact.
constexpr size_t kMaxReport = 4096;
// Reads per batch: more than hidraw keeps for one reader (64), so a batch
// empties the queue; bounded so that the loop's other events still come.
constexpr int kMaxPerDrain = 128;
} // namespace

HidrawNodeReader::HidrawNodeReader(int fd, std::string node, ReportFn report, GoneFn gone)
    : m_fd(fd), m_node(std::move(node)), m_report(std::move(report)), m_gone(std::move(gone))
{
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(m_fd, F_SETFL, flags | O_NONBLOCK);
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { onReadable(); });
    m_rest = std::make_unique<QTimer>();
    m_rest->setSingleShot(true);
    m_rest->setInterval(kKRReportBatchInterval);
    QObject::connect(m_rest.get(), &QTimer::timeout, [this] { onRestOver(); });
}

HidrawNodeReader::~HidrawNodeReader()
{
    // This can run inside the notifier's own signal: let Qt delete it later.
    m_rest->stop();
    m_notifier->setEnabled(false);
    m_notifier.release()->deleteLater();
    ::close(m_fd);
}

void HidrawNodeReader::onReadable()
{
    if (drain() > 0) {
        // Reports flow: take them in batches until the node is quiet again.
        m_notifier->setEnabled(false);
        m_rest->start();
    }
}

void HidrawNodeReader::onRestOver()
{
    const int n = drain();
    if (n < 0)
        return;
    if (n > 0)
        m_rest->start();
    else
        m_notifier->setEnabled(true);
}

int HidrawNodeReader::drain()
{
    uint8_t report[kMaxReport];
    KRReportBlock block;
    int count = 0;
    while (count < kMaxPerDrain) {
        const ssize_t n = ::read(m_fd, report, sizeof report);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENODEV;
            m_notifier->setEnabled(false);
            m_rest->stop();
            // The owner may destroy this reader in the callback: call a copy,
            // and touch nothing of the reader afterwards.
            const GoneFn gone = m_gone;
            gone(error);
            return -1;
        }
        KRFillReportBlock(block, report, static_cast<size_t>(n));
        m_report(block);
        ++count;
    }
    return count;
}
