/*
 * Restarts the application after a delay: request() arms a single-shot timer, and fire() starts an
 * instance only when isRunning() and starting() both say no.
 */
#include "OptionAppStarter.h"

#include "MorvikRuntime/MorvikLog.h"

OptionAppStarter::OptionAppStarter(Hooks hooks, std::chrono::milliseconds delay) : m_hooks(std::move(hooks))
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(delay);
    QObject::connect(&m_delay, &QTimer::timeout, [this] { fire(); });
}

void OptionAppStarter::request()
{
    // Repeated requests fold into the one already waiting.
    if (pending())
        return;
    m_delay.start();
}

void OptionAppStarter::instanceAppeared()
{
    // Ends the grace early, so an instance that quits soon can be replaced at once.
    m_startingUntil.reset();
}

void OptionAppStarter::fire()
{
    if (m_hooks.isRunning()) {
        MORVIK_INFO("the configuration application runs already; not started again");
        return;
    }
    if (starting()) {
        MORVIK_INFO("the configuration application is starting; not started again");
        return;
    }
    // A failed start sets no grace, so the next request may try again.
    if (!m_hooks.start())
        return;
    MORVIK_INFO("the configuration application started again");
    ++m_starts;
    m_startingUntil = QDeadlineTimer(kStartingGrace);
}
