// Work handed from a backend's reading thread to the event loop of the
// thread that made the queue: the work passes through a std::mutex (so every
// byte a reading thread wrote is seen by the loop, as race checkers see it
// too) and an eventfd wakes the loop once per batch. Nothing queued runs
// after the queue is gone.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QSocketNotifier;

class LoopQueue {
public:
    LoopQueue();
    ~LoopQueue();
    LoopQueue(const LoopQueue&) = delete;
    LoopQueue& operator=(const LoopQueue&) = delete;

    // From any thread.
    void post(std::function<void()> work);

private:
    void run();

    int m_wake = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_work;
    std::shared_ptr<bool> m_alive;
};
