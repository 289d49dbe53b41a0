/*
 * Runs the application inside the test process against a simulated mouse and, on request, a real
 * daemon process. Construction points the environment at the test's folders and at the simulator's
 * socket, so it has to come before the application or the daemon starts. From then on dialogs,
 * message boxes and notifications are caught by callbacks that answer them and record what they
 * saw. Those callbacks, and the intake of the daemon's output, depend on the event loop, which the
 * waiting methods keep turning through waitUntil.
 */
#include "MainWindowHarness.h"

#include "KRDistributedCenter.h"
#include "KRNoTitleWindow.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikSync/DeviceWorker.h"
#include "PanelKit/PopView.h"
#include "PopDialogView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace MorvikUiTest {

MainWindowHarness::MainWindowHarness(int activeSlot) : m_socket(m_dir.file("mouse.sock"))
{
    ::setenv("XDG_DATA_HOME", dataDir().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", configDir().c_str(), 1);
    // Cut picture parts stay in the test's folder.
    ::setenv("XDG_CACHE_HOME", m_dir.file("cache").c_str(), 1);
    ::setenv("GSETTINGS_BACKEND", "memory", 1);
    ::setenv("MORVIK_DEVICE", ("sim:" + m_socket).c_str(), 1);
    // The shipped factory image, as a new mouse has it.
    m_sim = std::make_unique<SimTest::SimServerProcess>(m_socket, m_dir.file("memory.bin"),
                                                        std::map<std::string, std::string>{},
                                                        std::vector<std::string>{});
    if (!m_sim->start())
        ADD_FAILURE() << "virtual mouse: " << m_sim->stderrText();
    char slot[8];
    // The profile is written as 0x50 plus the slot in two hex digits: slot 2 gives "52". It is
    // poked before startApp, so the application finds it on its first read.
    std::snprintf(slot, sizeof slot, "%02x", 0x50 + activeSlot);
    sim({"poke", "0x8c", slot});

    MorvikAction::setPopViewObserver([this](KRNoTitleWindow* window) {
        auto* dialog = qobject_cast<PopDialogView*>(window->contentView());
        if (!dialog)
            return;
        popViews << dialog->imageNameStr();
        const bool ok = m_answer ? m_answer(dialog->imageNameStr()) : true;
        // A dialog without a cancel button gets OK even when the answer was false.
        KRButton* button = ok || !dialog->cancelBtn() ? dialog->okBtn() : dialog->cancelBtn();
        // Queued, so the button is pressed from the event loop after this observer has returned.
        // With the dialog as context, the call is dropped if the dialog is destroyed first.
        QMetaObject::invokeMethod(dialog, [dialog, button] { dialog->buttonAction(button); }, Qt::QueuedConnection);
    });
    // Message boxes: accepted as soon as they show, their text kept.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                messages << box->text();
                // The handler takes over completely. A box it leaves open is found again on the
                // next tick, so its text is added and the handler called once more.
                if (m_boxHandler) {
                    m_boxHandler(box);
                    continue;
                }
                // Null when no answer is set or the box lacks the named button; the box is then
                // accepted.
                QAbstractButton* button = m_messageAnswer ? box->button(m_messageAnswer(box->text())) : nullptr;
                if (button)
                    button->click();
                else
                    box->accept();
            }
    });
    timer->start(20);
    KRDistributedCenter::defaultCenter().addObserver(Morvik::Notify::kMorvikSettingChange, [this](const KRNotification& n) {
        BusMessage m;
        // The code arrives as decimal text; an object of another type leaves it at 0.
        if (const auto* text = std::get_if<std::string>(&n.object))
            m.code = std::atoi(text->c_str());
        // Reading stops at the first missing key: with value1, value2 and value4 present, only the
        // first two are kept.
        for (int i = 1; n.userInfo && n.userInfo->count("value" + std::to_string(i)); ++i)
            m.values.push_back(n.intValue("value" + std::to_string(i)));
        busMessages.push_back(m);
    });
}

MainWindowHarness::~MainWindowHarness()
{
    // An instance the daemon started again is never left running.
    if (const qint64 other = busNameOwner(QString::fromLatin1(AppDelegate::kBusName));
        other > 0 && other != QCoreApplication::applicationPid())
        ::kill(static_cast<pid_t>(other), SIGTERM);
    if (m_daemon) {
        m_daemon->terminate();
        m_daemon->waitForFinished(5000);
    }
    MorvikAction::joinTransfer();
    MorvikAction::setPopViewObserver(nullptr);
}

bool MainWindowHarness::startDaemon()
{
    m_daemon = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Put in front of the inherited PATH, so this build's program is found before an installed
    // one.
    env.insert(QStringLiteral("PATH"), QStringLiteral(MORVIK_OPTION_DIR ":") + env.value(QStringLiteral("PATH")));
    m_daemon->setProcessEnvironment(env);
    m_daemon->setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(m_daemon.get(), &QProcess::readyReadStandardOutput, [this] { takeDaemonOutput(); });
    m_daemon->start(QStringLiteral(MORVIK_DAEMON_PATH), {});
    if (!m_daemon->waitForStarted(5000))
        return false;
    // A started process is not enough: tests may talk to the daemon only once its bus name has an
    // owner.
    return waitUntil([] { return busNameOwner(QStringLiteral("com.vexo.MorvikDaemon")) != 0; }, 20000);
}

void MainWindowHarness::takeDaemonOutput()
{
    const QByteArray bytes = m_daemon->readAllStandardOutput();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    m_daemonPartialLine += bytes;
    // Output arrives in arbitrary pieces, so only finished lines are logged: "ab\ncd" logs "ab"
    // and keeps "cd" for the next read. Decoding whole lines also keeps a UTF-8 character split
    // between two reads intact.
    for (qsizetype end; (end = m_daemonPartialLine.indexOf('\n')) >= 0;) {
        m_daemonLog << QString::fromUtf8(m_daemonPartialLine.left(end));
        m_daemonPartialLine.remove(0, end + 1);
    }
}

bool MainWindowHarness::daemonSaid(const QString& text) const
{
    return std::any_of(m_daemonLog.begin(), m_daemonLog.end(), [&](const QString& line) { return line.contains(text); });
}

bool MainWindowHarness::waitDaemonSaid(const QString& text, int limitMs)
{
    return waitUntil([&] { return daemonSaid(text); }, limitMs);
}

bool MainWindowHarness::endRelaunchedInstance()
{
    qint64 fresh = 0;
    const bool came = waitUntil([&] {
        fresh = busNameOwner(QString::fromLatin1(AppDelegate::kBusName));
        // The name may have no owner for a while, or still belong to this process; neither counts
        // as a relaunch.
        return fresh != 0 && fresh != QCoreApplication::applicationPid();
    }, 20000);
    if (came)
        ::kill(static_cast<pid_t>(fresh), SIGTERM);
    return came;
}

qint64 MainWindowHarness::busNameOwner(const QString& busName)
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus || !bus->isServiceRegistered(busName))
        return 0;
    const QDBusReply<uint> pid = bus->servicePid(busName);
    // A failed query gives 0 as well, the same as a name without an owner.
    return pid.isValid() ? pid.value() : 0;
}

bool MainWindowHarness::startApp()
{
    if (!AppDelegate::shared().start())
        return false;
    return waitIdle();
}

bool MainWindowHarness::waitIdle()
{
    // The view is tested first because it may not exist yet; a running transfer counts as busy
    // even when the view's own count is 0.
    return waitUntil([this] { return view() && view()->busyCount() == 0 && !MorvikAction::isTransferRunning(); },
                     20000);
}

SimTest::Finished MainWindowHarness::sim(const std::vector<std::string>& args) const
{
    return SimTest::ctl(m_socket, args);
}

std::vector<std::string> MainWindowHarness::simLog() const
{
    std::vector<std::string> lines;
    std::istringstream in(sim({"log"}).out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void MainWindowHarness::clearSimLog() const
{
    sim({"log", "--clear"});
}

int MainWindowHarness::peek(int addr) const
{
    const SimTest::Finished f = sim({"peek", std::to_string(addr)});
    // The simulator answers in hex, so "5a" becomes 90. A failed command gives -1, which no byte
    // value can equal.
    return f.status == 0 ? static_cast<int>(std::strtol(f.out.c_str(), nullptr, 16)) : -1;
}

bool MainWindowHarness::sawBusMessage(int code) const
{
    for (const BusMessage& m : busMessages)
        if (m.code == code)
            return true;
    return false;
}

std::string MainWindowHarness::profileFile(int slot) const
{
    // Slots count from 0 but file names from 1: slot 0 is Default1.pro.
    return dataDir() + "/com.vexo.MorvikOption/Profiles/Default" + std::to_string(slot + 1) + ".pro";
}

} // namespace MorvikUiTest
