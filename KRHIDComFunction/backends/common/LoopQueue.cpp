/*
 * Hands functions posted from any thread to the Qt event loop of the thread that created the
 * queue, which runs them in batches in posting order. An eventfd wakes that loop; work still
 * waiting at destruction is dropped.
 */
#include "LoopQueue.h"

#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

LoopQueue::LoopQueue()
    : m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), m_alive(std::make_shared<bool>(true))
{
    m_notifier = std::make_unique<QSocketNotifier>(m_wake, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { run(); });
}

LoopQueue::~LoopQueue()
{
    *m_alive = false;
    // This can run inside the notifier's own signal: let Qt delete it later.
    m_notifier->setEnabled(false);
    m_notifier.release()->deleteLater();
    ::close(m_wake);
}

void LoopQueue::post(std::function<void()> work)
{
    bool first;
    {
        std::lock_guard lock(m_mutex);
        // Later posts need no write: the wake-up already pending takes them along.
        first = m_work.empty();
        m_work.push_back(std::move(work));
    }
    if (first) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wake, &one, sizeof one);
    }
}

void LoopQueue::run()
{
    uint64_t count;
    // Reset before the swap; the other way round, this read could swallow the wake-up of work
    // posted in between.
    [[maybe_unused]] const ssize_t n = ::read(m_wake, &count, sizeof count);
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(m_mutex);
        work.swap(m_work);
    }
    // Work may destroy the queue: it checks `alive`, not the queue.
    const std::shared_ptr<bool> alive = m_alive;
    for (auto& fn : work) {
        if (!*alive)
            return;
        fn();
    }
}
