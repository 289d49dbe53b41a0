#include "SettingsRefresh.h"

#include <QMetaObject>

SettingsRefresh::SettingsRefresh(Begin begin, Read read, Done done, Settle settle)
    : m_begin(std::move(begin)), m_read(std::move(read)), m_done(std::move(done)), m_settle(std::move(settle))
{
}

SettingsRefresh::~SettingsRefresh()
{
    if (m_worker.joinable())
        m_worker.join();
}

void SettingsRefresh::request()
{
    if (m_running) {
        m_again = true;
        return;
    }
    begin();
}

void SettingsRefresh::supersede()
{
    if (m_running)
        m_superseded = true;
}

void SettingsRefresh::begin()
{
    m_running = true;
    m_superseded = false;
    ++m_runs;
    m_begin();
    // The previous thread has handed its result over already.
    if (m_worker.joinable())
        m_worker.join();
    m_worker = std::thread([this] {
        const int32_t slot = m_read();
        // Queued to this object: dropped if it is gone by then.
        QMetaObject::invokeMethod(this, [this, slot] { readDone(slot); }, Qt::QueuedConnection);
    });
}

void SettingsRefresh::readDone(int32_t slot)
{
    if (!m_superseded)
        m_done(slot);
    m_settle([this, alive = std::weak_ptr<int>(m_alive)] {
        if (alive.lock())
            settled();
    });
}

void SettingsRefresh::settled()
{
    if (!m_running)
        return;  // a second resume of one settling
    m_running = false;
    if (m_again) {
        m_again = false;
        begin();
        return;
    }
    emit idle();
}
