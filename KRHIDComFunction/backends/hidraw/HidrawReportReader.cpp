/*
 * The constructor starts a thread that polls the nodes together with an eventfd, and the thread
 * posts each wanted report, or one final error, to a LoopQueue that calls the sink on the event
 * loop. The destructor ends the thread through the eventfd before it lets go of the queue. Queued
 * work holds shared copies of the sink and of a flag, so it never touches the reader itself.
 */
#include "HidrawReportReader.h"

#include "LoopQueue.h"

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>

namespace {
// hidraw hands out whole reports of up to 4096 bytes.
constexpr size_t kMaxReport = 4096;
} // namespace

HidrawReportReader::HidrawReportReader(std::vector<Node> nodes, const KRReportInterest& interest, KRReportSink sink)
    : m_nodes(std::move(nodes))
    , m_interest(interest)
    , m_sink(std::make_shared<KRReportSink>(std::move(sink)))
    , m_alive(std::make_shared<bool>(true))
    , m_queue(std::make_unique<LoopQueue>())
    , m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    // Started last: run() uses the nodes, the queue and the eventfd at once.
    m_thread = std::thread([this] { run(); });
}

HidrawReportReader::~HidrawReportReader()
{
    *m_alive = false;
    // An eventfd takes writes of exactly eight bytes, hence the uint64_t.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_wake.get(), &one, sizeof one);
    m_thread.join();
    // Only after the join, since the thread posts to the queue until it ends.
    m_queue.reset();  // what is still queued is dropped
}

void HidrawReportReader::run()
{
    std::vector<pollfd> fds{{m_wake.get(), POLLIN, 0}};
    for (const Node& node : m_nodes)
        fds.push_back({node.fd.get(), POLLIN, 0});
    uint8_t report[kMaxReport];
    for (;;) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Looked at before the nodes, so a stop wins over reports still waiting.
        if (fds[0].revents)
            return;
        for (size_t i = 1; i < fds.size(); ++i) {
            if (!fds[i].revents)
                continue;
            const ssize_t n = ::read(fds[i].fd, report, sizeof report);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (n <= 0) {
                // The node is gone (ENODEV once the mouse has been pulled):
                // so is the mouse.
                const int error = n < 0 ? errno : ENODEV;
                m_queue->post([sink = m_sink, alive = m_alive, error] {
                    if (*alive && sink->gone)
                        sink->gone(error);
                });
                // One failed node ends the reading of all of them, so `gone` is posted at most
                // once.
                return;
            }
            if (!m_interest.wants(report, static_cast<size_t>(n)))
                continue;
            KRReportBlock block;
            KRFillReportBlock(block, report, static_cast<size_t>(n));
            m_queue->post([sink = m_sink, alive = m_alive, block] {
                if (*alive && sink->report)
                    sink->report(block);
            });
        }
    }
}
