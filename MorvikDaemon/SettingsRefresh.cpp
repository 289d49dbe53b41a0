#include "SettingsRefresh.h"

#include <QMetaObject>

SettingsRefresh::SettingsRefresh(Begin begin, Read read, Done done)
    : m_begin(std::move(begin)), m_read(std::move(read)), m_done(std::move(done))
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

void SettingsRefresh::begin()
{
    m_running = true;
    ++m_runs;
    m_begin();
    // The previous thread has handed its result over already.
    if (m_worker.joinable())
        m_worker.join();
    m_worker = std::thread([this] {
        const int32_t slot = m_read();
        QMetaObject::invokeMethod(&m_context, [this, slot] { finish(slot); }, Qt::QueuedConnection);
    });
}

void SettingsRefresh::finish(int32_t slot)
{
    m_running = false;
    m_done(slot);
    if (m_again) {
        m_again = false;
        begin();
    }
}
