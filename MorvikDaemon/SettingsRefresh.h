// What the daemon does when the configuration application says the settings
// changed (message 101): reload the profiles and read the active slot from
// the mouse. Reading the slot waits for the mouse's answer, so it runs on a
// thread of its own and the event loop goes on with reports and messages
// meanwhile. Messages that arrive during a refresh fold into one more
// refresh after it: a burst of them costs two reads of the mouse, not one
// each.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <thread>

class SettingsRefresh {
public:
    // On the loop thread, when a refresh begins (reload what is on disk).
    using Begin = std::function<void()>;
    // On the refresh thread: the active slot.
    using Read = std::function<int32_t()>;
    // On the loop thread, with what Read returned.
    using Done = std::function<void(int32_t)>;

    SettingsRefresh(Begin begin, Read read, Done done);
    // Waits for a refresh under way (its result is dropped).
    ~SettingsRefresh();
    SettingsRefresh(const SettingsRefresh&) = delete;
    SettingsRefresh& operator=(const SettingsRefresh&) = delete;

    void request();
    bool busy() const { return m_running; }
    // Refreshes begun so far.
    int runs() const { return m_runs; }

private:
    void begin();
    void finish(int32_t slot);

    Begin m_begin;
    Read m_read;
    Done m_done;
    QObject m_context;  // results come back through the loop on this
    std::thread m_worker;
    bool m_running = false;
    bool m_again = false;
    int m_runs = 0;
};
