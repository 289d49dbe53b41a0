// What the daemon does when the configuration application says the settings
// changed (message 101): reload the profiles, read the active slot from the
// mouse, keep it, then let the mouse settle for a while before the next
// refresh. Reading the slot waits for the mouse's answer, so it runs on a
// thread of its own; the settling is a wait the caller schedules (a timer),
// so the event loop goes on with reports and messages all along. Messages
// that arrive during a refresh fold into one more refresh after it: a burst
// of them costs two reads of the mouse, not one each.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

class SettingsRefresh : public QObject {
    Q_OBJECT
public:
    // On the loop thread, when a refresh begins (reload what is on disk).
    using Begin = std::function<void()>;
    // On the refresh thread: the active slot.
    using Read = std::function<int32_t()>;
    // On the loop thread, with what Read returned.
    using Done = std::function<void(int32_t)>;
    // On the loop thread after Done: calls `resume` (on the loop thread)
    // once the mouse has settled. It must not wait itself.
    using Settle = std::function<void(std::function<void()> resume)>;

    SettingsRefresh(Begin begin, Read read, Done done, Settle settle);
    // Waits for a read under way (its result is dropped).
    ~SettingsRefresh() override;
    SettingsRefresh(const SettingsRefresh&) = delete;
    SettingsRefresh& operator=(const SettingsRefresh&) = delete;

    void request();
    // The mouse itself reported its slot after the read began: the slot the
    // read brings back may be older than that, so Done is not called with it.
    void supersede();
    bool busy() const { return m_running; }
    // Refreshes begun so far.
    int runs() const { return m_runs; }

signals:
    // A refresh ended and none follows.
    void idle();

private:
    void begin();
    void readDone(int32_t slot);
    void settled();

    Begin m_begin;
    Read m_read;
    Done m_done;
    Settle m_settle;
    // Tells a resume that outlives this object that nobody is left.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    std::thread m_worker;
    bool m_running = false;
    bool m_again = false;
    bool m_superseded = false;
    int m_runs = 0;
};
