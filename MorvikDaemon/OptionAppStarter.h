// Starting the configuration application again when it asks (message 121),
// one instance at a time. The request is carried out a moment later, so
// that the instance that asked has quit; it starts nothing while a request
// is already waiting, while an instance owns the application's bus name,
// or while an instance this daemon just started has not yet taken it (a
// second instance would only find the name taken and end).
#pragma once

#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class OptionAppStarter {
public:
    struct Hooks {
        std::function<bool()> isRunning;  // an instance owns the bus name
        std::function<bool()> start;      // starts one; false when nothing started
    };
    // How long a start holds off the next one when its instance never takes
    // the bus name (it failed to come up): a restart stays possible.
    static constexpr std::chrono::milliseconds kStartingGrace{10000};

    OptionAppStarter(Hooks hooks, std::chrono::milliseconds delay);

    // Message 121.
    void request();
    // The instance that was started owns its bus name now: from here on the
    // name alone tells whether one runs.
    void instanceAppeared();

    bool pending() const { return m_delay.isActive(); }
    // Instances started so far.
    int starts() const { return m_starts; }

private:
    bool starting() const { return m_startingUntil && !m_startingUntil->hasExpired(); }
    void fire();

    Hooks m_hooks;
    QTimer m_delay;
    std::optional<QDeadlineTimer> m_startingUntil;
    int m_starts = 0;
};
