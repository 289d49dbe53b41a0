#include "HidrawNodeReader.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
// hidraw hands out whole reports of up to 4096 bytes; a shorter buffer
// would cut them, which is harmless, but this keeps read() exact.
constexpr size_t kMaxReport = 4096;
// Reads per wake-up, so that a flood of reports cannot starve the other
// events of the loop.
constexpr int kReadsPerWake = 32;
} // namespace

HidrawNodeReader::HidrawNodeReader(int fd, std::string node, ReportFn report, GoneFn gone)
    : m_fd(fd), m_node(std::move(node)), m_report(std::move(report)), m_gone(std::move(gone))
{
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(m_fd, F_SETFL, flags | O_NONBLOCK);
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { onReadable(); });
}

HidrawNodeReader::~HidrawNodeReader()
{
    // This can run inside the notifier's own signal: let Qt delete it later.
    m_notifier->setEnabled(false);
    m_notifier.release()->deleteLater();
    ::close(m_fd);
}

void HidrawNodeReader::onReadable()
{
    uint8_t report[kMaxReport];
    KRReportBlock block;
    for (int i = 0; i < kReadsPerWake; ++i) {
        const ssize_t n = ::read(m_fd, report, sizeof report);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENODEV;
            m_notifier->setEnabled(false);
            // The owner may destroy this reader in the callback: call a copy,
            // and touch nothing of the reader afterwards.
            const GoneFn gone = m_gone;
            gone(error);
            return;
        }
        KRFillReportBlock(block, report, static_cast<size_t>(n));
        m_report(block);
    }
}
