// The suite in a Wayland session: a headless sway of the test's own, the
// daemon and the configuration application started on it with Qt's Wayland
// platform against a virtual mouse, and a desktop notification server on
// the test's private session bus. The application maps its window (sway
// says so), a DPI press on the mouse reaches the notification server, and
// both programs are alive until asked to end, then end with status 0; the
// daemon of a German session notifies in German. Skipped, with the reason,
// where sway cannot run.
#include "FakeNotificationServer.h"
#include "HeadlessSway.h"
#include "SimProcess.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace {

// Runs the event loop (the notification server and the bus go on) until
// `done` holds or the guard runs out; `done` is asked again every 20 ms for
// what only polling shows (sway's tree).
bool waitUntil(const std::function<bool()>& done, int guardMs = SimTest::kGuardMs)
{
    const QDeadlineTimer deadline(guardMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// A mapped, visible window of process `pid` somewhere in sway's tree.
bool hasVisibleWindow(const QJsonObject& node, qint64 pid)
{
    if (node.value(QStringLiteral("pid")).toInteger() == pid && node.value(QStringLiteral("visible")).toBool())
        return true;
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray())
            if (hasVisibleWindow(child.toObject(), pid))
                return true;
    return false;
}

// The daemon's "MorvikDevStatus" messages on the bus, by type.
class StatusWatch : public QObject {
    Q_OBJECT
public:
    bool start()
    {
        return QDBusConnection::sessionBus().connect(QString(), QStringLiteral("/com/vexo/Morvik"),
                                                     QStringLiteral("com.vexo.Morvik"),
                                                     QStringLiteral("MorvikDevStatus"), this,
                                                     SLOT(onStatus(QString, QVariantMap)));
    }
    bool seen(int type) const { return m_types.contains(type); }

public slots:
    void onStatus(const QString&, const QVariantMap& info) { m_types.append(info.value(QStringLiteral("type")).toInt()); }

private:
    QList<int> m_types;
};

class WaylandSession : public ::testing::Test {
protected:
    // One of the suite's programs on the compositor, with the mouse and
    // folders of this test; its output goes to a file beside them.
    std::unique_ptr<QProcess> startProgram(const char* path, const std::string& name, const QString& language = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));  // nothing may fall back to the X server
        for (const auto& [key, value] : sway.clientEnvironment())
            env.insert(QString::fromStdString(key), QString::fromStdString(value));
        env.insert(QStringLiteral("MORVIK_DEVICE"), QString::fromStdString("sim:" + socket()));
        env.insert(QStringLiteral("MORVIK_TIME_SCALE"), QStringLiteral("0.01"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dir.file("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir.file("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), QString::fromStdString(dir.file("cache")));
        env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        if (!language.isEmpty())
            env.insert(QStringLiteral("LANGUAGE"), language);
        process->setProcessEnvironment(env);
        process->setStandardOutputFile(QString::fromStdString(dir.file(name + ".out")));
        process->setStandardErrorFile(QString::fromStdString(dir.file(name + ".err")));
        process->start(QString::fromLatin1(path), {});
        return process;
    }
    std::string output(const std::string& name) const
    {
        QFile file(QString::fromStdString(dir.file(name + ".err")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    // Asks `process` to end as the session would and returns its exit
    // status (-1 when it crashed or did not end).
    static int endedWith(QProcess& process)
    {
        if (!waitUntil([&] { return process.state() == QProcess::NotRunning; }))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    std::string socket() const { return dir.file("mouse.sock"); }

    SimTest::TempDir dir;
    SwayTest::HeadlessSway sway;
};

TEST_F(WaylandSession, TheApplicationMapsItsWindowAndADpiPressBecomesANotification)
{
    if (!sway.start())
        GTEST_SKIP() << "no Wayland compositor here: " << sway.skipReason();

    // The shipped factory image, as a new mouse has it.
    SimTest::SimServerProcess sim(socket(), dir.file("memory.bin"), {}, {});
    ASSERT_TRUE(sim.start()) << sim.stderrText();
    // Slot 0 active, with resolutions in its DPI stages, so that dpi-up
    // reports a switch.
    ASSERT_EQ(SimTest::ctl(socket(), {"poke", "0x8c", "50"}).status, 0);
    ASSERT_EQ(SimTest::ctl(socket(), {"poke", "257", "18", "18", "18", "18", "18", "18", "18", "18"}).status, 0);
    FakeNotificationServer server;
    ASSERT_TRUE(server.start()) << "the notification server's name is taken on this bus";
    StatusWatch statuses;
    ASSERT_TRUE(statuses.start());

    auto daemon = startProgram(MORVIK_DAEMON_PATH, "daemon");
    ASSERT_TRUE(daemon->waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return statuses.seen(101) || daemon->state() != QProcess::Running; }));
    ASSERT_EQ(daemon->state(), QProcess::Running) << "the daemon ended:\n" << output("daemon");

    auto app = startProgram(MORVIK_OPTION_PATH, "option");
    ASSERT_TRUE(app->waitForStarted());
    const qint64 appPid = app->processId();
    const bool mapped = waitUntil([&] {
        if (app->state() != QProcess::Running)
            return true;
        const auto tree = sway.swaymsg({"-t", "get_tree"});
        return tree && hasVisibleWindow(QJsonDocument::fromJson(QByteArray::fromStdString(*tree)).object(), appPid);
    });
    ASSERT_EQ(app->state(), QProcess::Running) << "the application ended:\n" << output("option");
    ASSERT_TRUE(mapped) << "sway never showed the application's window";

    ASSERT_EQ(SimTest::ctl(socket(), {"press", "dpi-up"}).status, 0);
    ASSERT_TRUE(server.waitForCalls(1)) << "no notification; the daemon said:\n" << output("daemon");
    const NotifyCall& call = server.calls().front();
    EXPECT_TRUE(call.summary.startsWith(QStringLiteral("DPI level "))) << call.summary.toStdString();
    EXPECT_TRUE(call.summary.endsWith(QStringLiteral(" DPI"))) << call.summary.toStdString();
    EXPECT_EQ(call.appName, QStringLiteral("Morvik"));

    EXPECT_EQ(daemon->state(), QProcess::Running) << output("daemon");
    EXPECT_EQ(app->state(), QProcess::Running) << output("option");
    EXPECT_TRUE(sway.running()) << sway.log();

    // The session closes the window (as its close button would); the
    // daemon is stopped as the user unit stops it.
    EXPECT_TRUE(sway.swaymsg({"[pid=" + std::to_string(appPid) + "]", "kill"}));
    EXPECT_EQ(endedWith(*app), 0) << output("option");
    daemon->terminate();
    EXPECT_EQ(endedWith(*daemon), 0) << output("daemon");
    EXPECT_TRUE(sway.running()) << sway.log();
}

TEST_F(WaylandSession, TheDaemonsNotificationsSpeakTheSessionsLanguage)
{
    if (!sway.start())
        GTEST_SKIP() << "no Wayland compositor here: " << sway.skipReason();
    SimTest::SimServerProcess sim(socket(), dir.file("memory.bin"), {}, {});
    ASSERT_TRUE(sim.start()) << sim.stderrText();
    ASSERT_EQ(SimTest::ctl(socket(), {"poke", "0x8c", "50"}).status, 0);
    FakeNotificationServer server;
    ASSERT_TRUE(server.start()) << "the notification server's name is taken on this bus";
    StatusWatch statuses;
    ASSERT_TRUE(statuses.start());

    auto daemon = startProgram(MORVIK_DAEMON_PATH, "daemon", QStringLiteral("de_DE.UTF-8"));
    ASSERT_TRUE(daemon->waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return statuses.seen(101) || daemon->state() != QProcess::Running; }));
    ASSERT_EQ(daemon->state(), QProcess::Running) << "the daemon ended:\n" << output("daemon");

    // The mouse's own profile button: the notification names the profile
    // in German.
    ASSERT_EQ(SimTest::ctl(socket(), {"press", "profile"}).status, 0);
    ASSERT_TRUE(server.waitForCalls(1)) << "no notification; the daemon said:\n" << output("daemon");
    const QString summary = server.calls().front().summary;
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Profil "))) << summary.toStdString();
    EXPECT_FALSE(summary.startsWith(QStringLiteral("Profile "))) << summary.toStdString();

    daemon->terminate();
    EXPECT_EQ(endedWith(*daemon), 0) << output("daemon");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "WaylandSessionTest.moc"
