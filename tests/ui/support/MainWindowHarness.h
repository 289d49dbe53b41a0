// One configuration application per test process, on a virtual mouse of
// its own: private data and config folders, the simulator started from the
// factory image, the application started in-process. Dialogs are answered
// by the test (picture dialogs through answerPopViews, message boxes are
// accepted and remembered), and every message the application sends on the
// session bus is recorded.
#pragma once

#include "AppDelegate.h"
#include "QtTestApp.h"
#include "SimProcess.h"

#include <QMessageBox>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MorvikUiTest {

struct BusMessage {
    int code = 0;
    std::vector<int> values;  // value1, value2, ... as integers
};

class MainWindowHarness {
public:
    // `activeSlot`: the mouse's active profile when the application starts.
    explicit MainWindowHarness(int activeSlot = 0);
    ~MainWindowHarness();

    // Starts the application and waits until the read of all profiles has
    // ended and the window is idle. False when it did not start.
    bool startApp();
    MainView* view() const { return AppDelegate::shared().mainView(); }
    bool waitIdle();

    // The virtual mouse.
    const std::string& socket() const { return m_socket; }
    SimTest::Finished sim(const std::vector<std::string>& args) const;
    std::vector<std::string> simLog() const;
    void clearSimLog() const;
    // The byte at `addr` of the simulator's memory.
    int peek(int addr) const;

    // Picture dialogs: `answer` gets each dialog's name and says OK (true)
    // or Cancel; their names are kept in popViews. Default: OK.
    void answerPopViews(std::function<bool(const QString& name)> answer) { m_answer = std::move(answer); }
    QStringList popViews;
    // Texts of the message boxes that came up (each was accepted, or
    // answered with the button `answerMessages` names for its text).
    QStringList messages;
    void answerMessages(std::function<QMessageBox::StandardButton(const QString& text)> answer)
    {
        m_messageAnswer = std::move(answer);
    }
    // Message boxes handed to the test as they show (it presses keys or
    // buttons in them itself); their texts are kept in messages as well.
    void handleMessageBoxes(std::function<void(QMessageBox* box)> handler) { m_boxHandler = std::move(handler); }
    // "MorvikSettingChange" messages since the start.
    std::vector<BusMessage> busMessages;
    bool sawBusMessage(int code) const;

    // The daemon (morvik-daemon of this build) on the test's bus, the same
    // mouse and folders; the build folder of morvik-option is on its PATH,
    // so it can start the application again. Waits until it owns its bus
    // name. Stopped with the harness.
    bool startDaemon();
    // The daemon's log so far, a line each ("morvik info: ..."), taken in
    // as the test processes events; it goes on to the test's standard
    // error too.
    const QStringList& daemonLog() const { return m_daemonLog; }
    bool daemonSaid(const QString& text) const;
    // Waits until the daemon has logged a line holding `text`. False when
    // none came within `limitMs`.
    bool waitDaemonSaid(const QString& text, int limitMs = 20000);
    // Waits until an instance other than this process owns the
    // application's bus name (the daemon started it again), then ends it.
    // False when none came.
    bool endRelaunchedInstance();
    // The process id of the owner of `busName` on the session bus; 0 none.
    static qint64 busNameOwner(const QString& busName);

    // The virtual mouse's memory image (64 KiB, kept in this file).
    std::string memoryFile() const { return m_dir.file("memory.bin"); }

    std::string dataDir() const { return m_dir.file("data"); }
    std::string configDir() const { return m_dir.file("config"); }
    std::string profileFile(int slot) const;

private:
    SimTest::TempDir m_dir;
    std::string m_socket;
    std::unique_ptr<SimTest::SimServerProcess> m_sim;
    std::function<bool(const QString&)> m_answer;
    std::function<QMessageBox::StandardButton(const QString&)> m_messageAnswer;
    std::function<void(QMessageBox*)> m_boxHandler;
    void takeDaemonOutput();

    std::unique_ptr<QProcess> m_daemon;
    QByteArray m_daemonPartialLine;
    QStringList m_daemonLog;
};

} // namespace MorvikUiTest
