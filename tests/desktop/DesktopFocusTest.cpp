// Profiles per application on the two large desktops, under their real
// compositors run headless on the test's private session bus: GNOME Shell
// with the daemon's extension enabled, and KWin, into which the daemon
// loads its script itself. With the daemon and the virtual mouse, a window
// of a ruled app id that takes the focus switches the mouse (the virtual
// mouse's log shows the switch command, the daemon shows the switch as a
// desktop notification), one without a rule goes back to
// the default; the daemon lists the desktop's windows, and takes focus
// reports only from the shell. Each desktop is started once, for its test;
// where one cannot run, its test skips with the reason.
//
// The time from the focus change (the shell's report, sent from its focus
// handler, as dbus-monitor sees it pass the bus) to the daemon's
// notification of the switch, which follows the switch command, is printed
// for each desktop.
#include "FakeNotificationServer.h"
#include "HeadlessDesktop.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikPrefs/FocusRules.h"
#include "SimProcess.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>

namespace {

using DesktopTest::HeadlessDesktop;

bool waitUntil(const std::function<bool()>& done, int guardMs = 30000)
{
    const QDeadlineTimer deadline(guardMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// "SET c4 07 <slot> ...": the profile-switch command as the simulator logs it.
std::string switchLine(int32_t slot)
{
    char text[32];
    std::snprintf(text, sizeof text, "SET c4 07 %02x", static_cast<unsigned>(slot));
    return text;
}

// A window of `appId` on the desktop (morvik_focus_client); knows when it
// got the keyboard focus.
class Window {
public:
    Window(const HeadlessDesktop& desktop, const QString& appId)
    {
        m_process.setProcessEnvironment(desktop.clientEnvironment(QProcessEnvironment::systemEnvironment()));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(FOCUS_CLIENT_PATH), {appId});
    }
    ~Window()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }
    // The steady clock's time at which the window got the focus; 0 until it has.
    long long activeAt()
    {
        m_out += QString::fromUtf8(m_process.readAllStandardOutput());
        const qsizetype at = m_out.indexOf(QStringLiteral("active "));
        return at < 0 || !m_out.mid(at).contains(QLatin1Char('\n')) ? 0 : m_out.mid(at + 7).section(QLatin1Char('\n'), 0, 0).toLongLong();
    }
    bool running() const { return m_process.state() != QProcess::NotRunning; }

private:
    QProcess m_process;
    QString m_out;
};

// The focus reports passing the bus, each with dbus-monitor's time stamp
// (µs since the epoch); none where dbus-monitor is missing.
class ReportMonitor {
public:
    ReportMonitor()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Line-buffered, so that each message is there once it is seen.
        m_process.start(QStringLiteral("stdbuf"),
                        {QStringLiteral("-oL"), QStringLiteral("dbus-monitor"), QStringLiteral("--session"),
                         QStringLiteral("--profile"),
                         QStringLiteral("type='method_call',interface='com.vexo.MorvikDaemon.Focus',member='FocusChanged'")});
        m_process.waitForStarted();
    }
    ~ReportMonitor()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // The time of the last report seen at or before `atUs`; 0 for none.
    long long lastReportBefore(long long atUs)
    {
        m_out += QString::fromUtf8(m_process.readAllStandardOutput());
        long long last = 0;
        for (const QString& line : m_out.split(QLatin1Char('\n'))) {
            // "mc <seconds>.<µs> <serial> <sender> <destination> <path> <interface> <member>"
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() < 8 || fields[0] != QLatin1String("mc") || fields[7] != QLatin1String("FocusChanged"))
                continue;
            const QStringList time = fields[1].split(QLatin1Char('.'));
            const long long us = time.value(0).toLongLong() * 1000000 + time.value(1).toLongLong();
            if (us <= atUs)
                last = us;
        }
        return last;
    }

private:
    QProcess m_process;
    QString m_out;
};

QDBusMessage callDaemon(const char* method, const QVariantList& arguments = {})
{
    QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("com.vexo.MorvikDaemon"),
                                                    QStringLiteral("/com/vexo/MorvikDaemon"),
                                                    QStringLiteral("com.vexo.MorvikDaemon.Focus"),
                                                    QString::fromLatin1(method));
    m.setArguments(arguments);
    return QDBusConnection::sessionBus().call(m, QDBus::Block, 5000);
}

class DesktopFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
        MorvikAction::FocusRules rules;
        ASSERT_FALSE(rules.add("morvik.focus.game", 3));
        ASSERT_FALSE(rules.setDefaultSlot(2));
        ASSERT_TRUE(rules.save());
    }

    std::string output(const std::string& name) const
    {
        QFile file(QString::fromStdString(dir.file(name + ".err")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    std::string simLog() const { return SimTest::ctl(dir.file("mouse.sock"), {"log"}).out; }

    // The daemon on `desktop`, with the virtual mouse and the test's
    // folders; returns once it answers on the bus.
    void startDaemon(QProcess& daemon, const HeadlessDesktop& desktop)
    {
        const std::string socket = dir.file("mouse.sock");
        QProcessEnvironment env = desktop.clientEnvironment(QProcessEnvironment::systemEnvironment());
        env.insert(QStringLiteral("MORVIK_DEVICE"), QString::fromStdString("sim:" + socket));
        env.insert(QStringLiteral("MORVIK_TIME_SCALE"), QStringLiteral("0.01"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dir.file("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir.file("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), QString::fromStdString(dir.file("cache")));
        env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        env.insert(QStringLiteral("MORVIK_DEBUG"), QStringLiteral("1"));
        daemon.setProcessEnvironment(env);
        daemon.setStandardOutputFile(QString::fromStdString(dir.file("daemon.out")));
        daemon.setStandardErrorFile(QString::fromStdString(dir.file("daemon.err")));
        daemon.start(QStringLiteral(MORVIK_DAEMON_PATH), {});
        ASSERT_TRUE(daemon.waitForStarted());
        ASSERT_TRUE(waitUntil([&] {
            return daemon.state() != QProcess::Running || callDaemon("FocusState").type() == QDBusMessage::ReplyMessage;
        }));
        ASSERT_EQ(daemon.state(), QProcess::Running) << "the daemon ended:\n" << output("daemon");
    }

    // The daemon on `desktop`, with the virtual mouse; a ruled window, then
    // one without a rule, take the focus.
    void runOn(HeadlessDesktop& desktop, const char* desktopName)
    {
        const std::string socket = dir.file("mouse.sock");
        SimTest::SimServerProcess sim(socket, dir.file("memory.bin"), {}, {});
        ASSERT_TRUE(sim.start()) << sim.stderrText();
        // Slot 1 active, so that every switch of the test is a change.
        ASSERT_EQ(SimTest::ctl(socket, {"poke", "0x8c", "50"}).status, 0);

        QProcess daemon;
        startDaemon(daemon, desktop);
        if (HasFatalFailure())
            return;

        // The shell's reporter hears of the daemon (or is loaded by it) and
        // tells it the state: from then on the focus is followed.
        QString state;
        const bool reported = waitUntil([&] {
            state = callDaemon("FocusState").arguments().value(0).toString();
            return state.isEmpty();
        });
        ASSERT_TRUE(reported) << "the daemon says: " << state.toStdString() << "\n" << output("daemon") << "\n"
                              << desktop.log().toStdString();

        struct Step {
            const char* what;
            QString appId;
            int32_t slot;
        };
        const Step steps[] = {
            {"a window with a rule: slot 3", QStringLiteral("morvik.focus.game"), 2},
            {"a window without a rule: the default, slot 2", QStringLiteral("morvik.focus.plain"), 1},
        };
        ReportMonitor reports;
        std::vector<std::unique_ptr<Window>> windows;
        for (const Step& step : steps) {
            const size_t before = notifications.calls().size();
            const QString shown = QStringLiteral("Profile %1").arg(step.slot + 1);
            windows.push_back(std::make_unique<Window>(desktop, step.appId));
            Window& window = *windows.back();
            const NotifyCall* seen = nullptr;
            const bool switched = waitUntil([&] {
                for (size_t i = before; i < notifications.calls().size() && !seen; ++i)
                    if (notifications.calls()[i].summary == shown)
                        seen = &notifications.calls()[i];
                return seen || !window.running();
            });
            ASSERT_TRUE(switched && seen) << step.what << ": no switch (the window "
                                          << (window.activeAt() ? "has" : "does not have")
                                          << " the focus); the daemon said:\n"
                                          << output("daemon") << "\nthe mouse's log:\n" << simLog()
                                          << "\nthe compositor's log ends:\n"
                                          << desktop.log().right(3000).toStdString();
            EXPECT_NE(simLog().rfind(switchLine(step.slot)), std::string::npos) << step.what << "\n" << simLog();
            ASSERT_TRUE(waitUntil([&] { return window.activeAt() != 0; })) << step.what << ": never focused";
            // dbus-monitor may see the report a moment after the daemon.
            long long reported = 0;
            waitUntil([&] { return (reported = reports.lastReportBefore(seen->receivedAt)) != 0; }, 2000);
            if (reported == 0) {
                std::cout << desktopName << ": " << step.what << ": no time measured (dbus-monitor saw no report)"
                          << std::endl;
                continue;
            }
            const double ms = double(seen->receivedAt - reported) / 1e3;
            std::cout << desktopName << ": " << step.what << ": shown " << ms << " ms after the shell's report"
                      << std::endl;
            RecordProperty(std::string(desktopName) + (step.slot == 2 ? " ruled ms" : " default ms"),
                           std::to_string(ms));
        }
        const std::string log = simLog();
        EXPECT_LT(log.find(switchLine(2)), log.rfind(switchLine(1))) << log;

        // The rules dialog's list: the desktop's windows, by app id.
        QStringList applications;
        waitUntil([&] {
            applications = qdbus_cast<QStringList>(callDaemon("OpenWindows").arguments().value(0));
            return applications.contains(QStringLiteral("morvik.focus.game"))
                   && applications.contains(QStringLiteral("morvik.focus.plain"));
        });
        EXPECT_TRUE(applications.contains(QStringLiteral("morvik.focus.game"))) << applications.join(',').toStdString();
        EXPECT_TRUE(applications.contains(QStringLiteral("morvik.focus.plain"))) << applications.join(',').toStdString();

        // A report from anyone but the shell changes nothing.
        const QDBusMessage forged = callDaemon("FocusChanged", {QStringLiteral("morvik.focus.game")});
        EXPECT_EQ(forged.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));

        windows.clear();
        daemon.terminate();
        ASSERT_TRUE(daemon.waitForFinished(20000));
        EXPECT_EQ(daemon.exitCode(), 0) << output("daemon");
        EXPECT_TRUE(desktop.running()) << desktop.log().toStdString();
    }

    SimTest::TempDir dir;
    // Started before the desktop, so that the daemon's notifications come
    // here and not to GNOME Shell's own server.
    FakeNotificationServer notifications;
};

TEST_F(DesktopFocus, GnomeShellsExtensionReportsTheFocusedWindow)
{
    ASSERT_TRUE(notifications.start()) << "the notification server's name is taken on this bus";
    DesktopTest::HeadlessGnomeShell shell(QStringLiteral(MORVIK_GNOME_EXTENSION_DIR));
    if (!shell.start())
        GTEST_SKIP() << "GNOME Shell cannot run here: " << shell.skipReason().toStdString();
    runOn(shell, "GNOME Shell");
}

TEST_F(DesktopFocus, TheScriptTheDaemonLoadsIntoKWinReportsTheFocusedWindow)
{
    ASSERT_TRUE(notifications.start()) << "the notification server's name is taken on this bus";
    DesktopTest::HeadlessKWin kwin;
    if (!kwin.start())
        GTEST_SKIP() << "KWin cannot run here: " << kwin.skipReason().toStdString();
    // A daemon that ended without unloading its script (killed): the next
    // one replaces the script and is told the focus.
    {
        SimTest::SimServerProcess sim(dir.file("mouse.sock"), dir.file("memory.bin"), {}, {});
        ASSERT_TRUE(sim.start()) << sim.stderrText();
        QProcess first;
        startDaemon(first, kwin);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitUntil([&] { return callDaemon("FocusState").arguments().value(0).toString().isEmpty(); }))
            << output("daemon");
        first.kill();
        first.waitForFinished();
    }
    runOn(kwin, "KWin");

    // The daemon unloaded its script as it ended.
    QDBusMessage loaded = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                                                         QStringLiteral("org.kde.kwin.Scripting"),
                                                         QStringLiteral("isScriptLoaded"));
    loaded << QStringLiteral("morvik-focus");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(loaded, QDBus::Block, 5000);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_FALSE(reply.arguments().value(0).toBool());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
