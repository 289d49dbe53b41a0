// Runs the daemon's handler and listener in the test process against the
// virtual mouse and a private session bus, one scripted step after the
// other: each step acts (presses a button, sends a message) and then waits
// for what it expects (a bus message, the display window coming or going,
// a file a launched program wrote). Nothing waits for a guessed time: a
// step's condition is looked at again on every event that may change it and,
// since some change without one (a display already shown gets a new picture,
// a countdown or a refresh ends), every few milliseconds as well.
#pragma once

#include "DealwithMessage.h"
#include "KRNotificationCenter.h"
#include "KRUSBListen.h"
#include "SimProcess.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFileSystemWatcher;
class QTimer;

namespace DaemonTest {

struct Step {
    std::string what;
    std::function<void()> act;
    std::function<bool()> done;
};

class Harness : public QObject {
public:
    // The shared simulator (started once per test program; see main()).
    static const std::string& socket();
    static const std::string& workDir();

    Harness();
    ~Harness() override;

    // Runs `steps` on a fresh handler; false (with the step that never
    // finished in `failure`) when one did not get there.
    bool run(std::vector<Step> steps);

    DealwithMessage& handler() { return *m_handler; }
    // "MorvikDevStatus" messages seen so far.
    const std::vector<KRNotification>& statuses() const { return m_statuses; }
    void clearStatuses() { m_statuses.clear(); }
    std::string failure;

    static void ctl(const std::vector<std::string>& args);
    // Posts "MorvikSettingChange" as the configuration application would.
    static void message(int32_t code, const KRUserInfo& info = {});

    void onStatus(const KRNotification& n);
    // Steps are looked at again whenever `sender` sends `signal`.
    template <typename Sender, typename Signal>
    void wakeOn(const Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, this, [this] { poke(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poke();

    KRUSBListen m_listener;
    std::shared_ptr<DealwithMessage> m_handler;
    std::vector<KRNotification> m_statuses;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_acted = false;
    bool m_running = false;
    bool m_poking = false;
    static constexpr int32_t kMarkerType = -1;
    int32_t m_marker = 0;
    bool m_synced = false;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    QTimer* m_recheck = nullptr;
};

// The configuration application as far as the bus can tell: its name, owned
// by a connection of its own. The name is released (a call the bus answers)
// before the connection closes, so the next test's look-ups never find a
// name whose owner is still on its way out.
class OptionAppOnBus {
public:
    explicit OptionAppOnBus(const char* connection);
    ~OptionAppOnBus();
    OptionAppOnBus(const OptionAppOnBus&) = delete;
    OptionAppOnBus& operator=(const OptionAppOnBus&) = delete;

    bool registered() const { return m_registered; }
    const QDBusConnection& bus() const { return m_bus; }
    // The application ends: its name is gone once this returns.
    void quit();

private:
    QString m_connection;
    QDBusConnection m_bus;
    bool m_registered = false;
};

} // namespace DaemonTest
