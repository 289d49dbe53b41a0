// The daemon's tray icon as a panel sees it: the daemon program on the
// virtual mouse and a private session bus, a StatusNotifierWatcher of the
// test's own, and the item's properties and menu read and clicked over the
// bus. A switch chosen in the menu reaches the mouse (the simulator's log);
// switches made on the mouse and by the application change the icon. The
// icon and its menu land in <build>/gallery.
#include "FakeTrayWatcher.h"
#include "HeadlessSway.h"
#include "MorvikPrefs/AppPreferences.h"
#include "SimProcess.h"
#include "TrayHost.h"
#include "TrayMenu.h"
#include "TrayPicture.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kGuardMs = SimTest::kGuardMs;
std::string gWork;
std::string gSocket;

std::string simLog()
{
    return SimTest::ctl(gSocket, {"log"}).out;
}

std::string switchLine(int32_t slot)
{
    char text[32];
    std::snprintf(text, sizeof text, "SET c4 07 %02x", static_cast<unsigned>(slot));
    return text;
}

// The mouse's active profile, as its memory holds it.
int32_t mouseSlot()
{
    const SimTest::Finished peek = SimTest::ctl(gSocket, {"peek", "140"});
    return static_cast<int32_t>(std::stoul(peek.out, nullptr, 16) & 0x07);
}

// The daemon program with a home of its own; its log (stderr) is kept.
class Daemon {
public:
    explicit Daemon(std::string home) : m_home(std::move(home))
    {
        fs::create_directories(m_home + "/bin");
        // The configuration application, as far as opening it goes.
        const std::string app = m_home + "/bin/morvik-option";
        std::ofstream(app) << "#!/bin/sh\ntouch '" << openedMarker() << "'\n";
        fs::permissions(app, fs::perms::owner_all);
    }
    ~Daemon() { stop(); }

    void start(const std::map<QString, QString>& extra = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : extra)
            env.insert(name, value);
        env.insert(QStringLiteral("MORVIK_DEVICE"), QString::fromStdString("sim:" + gSocket));
        env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(m_home + "/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(m_home + "/config"));
        env.insert(QStringLiteral("MORVIK_TIME_SCALE"), QStringLiteral("0.01"));
        // Its start and its end are debug lines.
        env.insert(QStringLiteral("MORVIK_DEBUG"), QStringLiteral("1"));
        env.insert(QStringLiteral("PATH"), QString::fromStdString(m_home + "/bin:") + env.value(QStringLiteral("PATH")));
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(env);
        m_log.clear();
        QObject::connect(m_process.get(), &QProcess::readyReadStandardError,
                         [this] { m_log += m_process->readAllStandardError().toStdString(); });
        m_process->start(QStringLiteral(MORVIK_DAEMON_PATH), {});
        ASSERT_TRUE(m_process->waitForStarted(kGuardMs));
    }
    // Ends it as the session does; its exit status.
    int stop()
    {
        if (!m_process)
            return -1;
        m_process->terminate();
        m_process->waitForFinished(kGuardMs);
        m_log += m_process->readAllStandardError().toStdString();
        const int status = m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
        m_process.reset();
        return status;
    }
    bool running() const { return m_process && m_process->state() == QProcess::Running; }
    bool waitForLog(const std::string& text)
    {
        return QTest::qWaitFor([&] { return m_log.find(text) != std::string::npos || !running(); }, kGuardMs) &&
               m_log.find(text) != std::string::npos;
    }
    // What the daemon started last wrote so far.
    const std::string& log() const { return m_log; }
    MorvikAction::AppPreferences preferences() const
    {
        return MorvikAction::AppPreferences(m_home + "/config/com.vexo.MorvikOption.plist");
    }
    std::string openedMarker() const { return m_home + "/opened"; }
    // morvikctl with the daemon's home: its exit status (and what it
    // printed in `out`).
    int ctl(const QStringList& args, std::string* out = nullptr) const
    {
        QProcess ctl;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(m_home + "/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(m_home + "/data"));
        env.insert(QStringLiteral("MORVIK_DEVICE"), QString::fromStdString("sim:" + gSocket));
        ctl.setProcessEnvironment(env);
        ctl.start(QStringLiteral(MORVIKCTL_PATH), args);
        ctl.waitForFinished(kGuardMs);
        if (out)
            *out = ctl.readAllStandardOutput().toStdString();
        return ctl.exitStatus() == QProcess::NormalExit ? ctl.exitCode() : -1;
    }

private:
    std::string m_home;
    std::unique_ptr<QProcess> m_process;
    std::string m_log;
};

bool nameOnBus(const QString& name)
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(name).value();
}

class Tray : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no session bus (run under dbus-run-session)";
        SimTest::ctl(gSocket, {"poke", "140", "50"});  // the mouse on profile 1
        SimTest::ctl(gSocket, {"log", "--clear"});
        m_home = std::make_unique<SimTest::TempDir>();
        m_daemon = std::make_unique<Daemon>(m_home->path());
    }
    void TearDown() override
    {
        m_daemon.reset();
        m_watcher.reset();
    }

    // A watcher, then the daemon; the host of the item the daemon
    // registered.
    std::optional<TrayTest::Host> startWithWatcher()
    {
        m_watcher = std::make_unique<FakeTrayWatcher>();
        EXPECT_TRUE(m_watcher->start()) << "org.kde.StatusNotifierWatcher is taken";
        m_daemon->start();
        if (!waitForItems(1))
            return std::nullopt;
        return TrayTest::Host(QDBusConnection::sessionBus(), m_watcher->items().constLast());
    }
    bool waitForItems(qsizetype count)
    {
        const bool came = QTest::qWaitFor([&] { return m_watcher->items().size() >= count || !m_daemon->running(); },
                                          kGuardMs) &&
                          m_watcher->items().size() >= count;
        EXPECT_TRUE(came) << "the daemon registered no tray item; its log:\n" << m_daemon->log();
        return came;
    }
    static bool waitForToolTip(const TrayTest::Host& host, const QString& text)
    {
        return QTest::qWaitFor([&] { return host.toolTipTitle() == text; }, kGuardMs);
    }

    std::unique_ptr<SimTest::TempDir> m_home;
    std::unique_ptr<Daemon> m_daemon;
    std::unique_ptr<FakeTrayWatcher> m_watcher;
};

TEST_F(Tray, ShowsTheActiveProfileAndSwitchesItFromItsMenu)
{
    const auto host = startWithWatcher();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->property("Title").toString(), QStringLiteral("morvik-daemon"));
    ASSERT_TRUE(waitForToolTip(*host, QStringLiteral("Morvik: Profile 1"))) << qPrintable(host->toolTipTitle());
    const QImage first = host->icon();
    ASSERT_FALSE(first.isNull()) << "no IconPixmap";

    const auto menu = host->menu();
    ASSERT_TRUE(menu) << "no menu on the bus";
    for (int n = 1; n <= 5; ++n)
        ASSERT_NE(menu->find(QStringLiteral("Profile %1").arg(n)), nullptr) << "no item Profile " << n;
    EXPECT_EQ(menu->find(QStringLiteral("Profile 1"))->toggleState(), 1);
    EXPECT_EQ(menu->find(QStringLiteral("Profile 3"))->toggleState(), 0);

    ASSERT_TRUE(host->click(QStringLiteral("Profile 3")));
    ASSERT_TRUE(QTest::qWaitFor([] { return simLog().find(switchLine(2)) != std::string::npos; }, kGuardMs))
        << "the mouse was never told to switch; its log:\n" << simLog();
    EXPECT_EQ(mouseSlot(), 2);
    ASSERT_TRUE(waitForToolTip(*host, QStringLiteral("Morvik: Profile 3"))) << qPrintable(host->toolTipTitle());
    const QImage third = host->icon();
    EXPECT_NE(third, first) << "the icon still shows the old number";
    EXPECT_EQ(third, TrayPicture::picture(2, third.width()).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(host->menu()->find(QStringLiteral("Profile 3"))->toggleState(), 1);
    EXPECT_EQ(host->menu()->find(QStringLiteral("Profile 1"))->toggleState(), 0);
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    third.scaled(128, 128).save(QStringLiteral(MORVIK_GALLERY_DIR "/Tray_IconProfile3.png"));
}

// Switches the daemon learns of otherwise: a press of the mouse's profile
// button, the configuration application's own (its message 111).
TEST_F(Tray, FollowsSwitchesMadeOnTheMouseAndByTheApplication)
{
    const auto host = startWithWatcher();
    ASSERT_TRUE(host);
    ASSERT_TRUE(waitForToolTip(*host, QStringLiteral("Morvik: Profile 1")));

    SimTest::ctl(gSocket, {"press", "profile"});
    const int32_t pressed = mouseSlot();
    ASSERT_NE(pressed, 0) << "the press did not move the mouse's profile";
    EXPECT_TRUE(waitForToolTip(*host, QStringLiteral("Morvik: Profile %1").arg(pressed + 1)))
        << qPrintable(host->toolTipTitle());
    EXPECT_EQ(host->icon(), TrayPicture::picture(pressed, host->icon().width()).convertToFormat(QImage::Format_ARGB32));

    ASSERT_EQ(m_daemon->ctl({QStringLiteral("notify"), QStringLiteral("111"), QStringLiteral("1"), QStringLiteral("4")}), 0);
    EXPECT_TRUE(waitForToolTip(*host, QStringLiteral("Morvik: Profile 5"))) << qPrintable(host->toolTipTitle());
    EXPECT_EQ(host->menu()->find(QStringLiteral("Profile 5"))->toggleState(), 1);
}

TEST_F(Tray, TurnsTheDisplayOnAndOffAndOpensTheApplication)
{
    const auto host = startWithWatcher();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->menu()->find(QStringLiteral("On-screen display"))->toggleState(), 1) << "on when nothing is stored";

    // Stored where the application's menu reads it.
    for (const bool on : {false, true}) {
        ASSERT_TRUE(host->click(QStringLiteral("On-screen display")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_daemon->preferences().boolValue(MorvikAction::kPrefOSDTag) == on; },
                                    kGuardMs))
            << "OSDTag never became " << on;
        EXPECT_EQ(host->menu()->find(QStringLiteral("On-screen display"))->toggleState(), on ? 1 : 0);
    }

    ASSERT_TRUE(host->click(QStringLiteral("Open Morvik")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(m_daemon->openedMarker()); }, kGuardMs))
        << "the configuration application never started; the daemon's log:\n" << m_daemon->log();
}

TEST_F(Tray, HiddenFromItsMenuItStaysHiddenUntilMorvikctlBringsItBack)
{
    const auto host = startWithWatcher();
    ASSERT_TRUE(host);
    ASSERT_TRUE(host->click(QStringLiteral("Hide this icon")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !nameOnBus(host->service()); }, kGuardMs)) << "the item is still on the bus";
    EXPECT_EQ(m_daemon->preferences().boolValue(MorvikAction::kPrefTrayIcon), false);
    std::string status;
    EXPECT_EQ(m_daemon->ctl({QStringLiteral("tray"), QStringLiteral("status")}, &status), 0);
    EXPECT_EQ(status, "hidden\n");

    // The next start keeps it hidden, and says how to get it back.
    ASSERT_EQ(m_daemon->stop(), 0);
    m_daemon->start();
    ASSERT_TRUE(m_daemon->waitForLog("morvikctl tray show")) << m_daemon->log();
    EXPECT_EQ(m_watcher->items().size(), 1) << "an icon came back at start";

    // At once, while the daemon runs.
    ASSERT_EQ(m_daemon->ctl({QStringLiteral("tray"), QStringLiteral("show")}), 0);
    ASSERT_TRUE(waitForItems(2));
    const TrayTest::Host back(QDBusConnection::sessionBus(), m_watcher->items().constLast());
    EXPECT_TRUE(waitForToolTip(back, QStringLiteral("Morvik: Profile 1"))) << qPrintable(back.toolTipTitle());
    EXPECT_EQ(m_daemon->ctl({QStringLiteral("tray"), QStringLiteral("status")}, &status), 0);
    EXPECT_EQ(status, "shown\n");

    // And away again from the command line.
    ASSERT_EQ(m_daemon->ctl({QStringLiteral("tray"), QStringLiteral("hide")}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !nameOnBus(back.service()); }, kGuardMs)) << "the item is still on the bus";
}

// Where no XEmbed tray can stand in (a Wayland session), a panel that
// starts after the daemon still gets the icon.
TEST_F(Tray, ComesWhenAPanelStartsAfterTheDaemonOnWayland)
{
    SwayTest::HeadlessSway sway;
    if (!sway.start())
        GTEST_SKIP() << sway.skipReason();
    std::map<QString, QString> wayland;
    for (const auto& [name, value] : sway.clientEnvironment())
        wayland[QString::fromStdString(name)] = QString::fromStdString(value);
    m_daemon->start(wayland);
    ASSERT_TRUE(QTest::qWaitFor([] { return nameOnBus(QStringLiteral("com.vexo.MorvikDaemon")); }, kGuardMs))
        << m_daemon->log();
    ASSERT_TRUE(m_daemon->waitForLog("Doemon")) << m_daemon->log();
    m_watcher = std::make_unique<FakeTrayWatcher>();
    ASSERT_TRUE(m_watcher->start());
    ASSERT_TRUE(waitForItems(1));
    const TrayTest::Host host(QDBusConnection::sessionBus(), m_watcher->items().constLast());
    EXPECT_TRUE(waitForToolTip(host, QStringLiteral("Morvik: Profile 1"))) << qPrintable(host.toolTipTitle());
}

// Without any tray (no watcher, no XEmbed tray on the X server) the daemon
// works as ever and ends cleanly.
TEST_F(Tray, TheDaemonRunsWithoutAnyTray)
{
    ASSERT_FALSE(nameOnBus(QStringLiteral("org.kde.StatusNotifierWatcher")));
    m_daemon->start();
    ASSERT_TRUE(QTest::qWaitFor([] { return nameOnBus(QStringLiteral("com.vexo.MorvikDaemon")); }, kGuardMs))
        << m_daemon->log();
    // The mouse's reset at its arrival: the daemon got past its start.
    ASSERT_TRUE(m_daemon->waitForLog("Doemon")) << m_daemon->log();
    SimTest::ctl(gSocket, {"press", "profile"});
    ASSERT_TRUE(m_daemon->running()) << m_daemon->log();
    EXPECT_EQ(m_daemon->stop(), 0) << m_daemon->log();
    EXPECT_NE(m_daemon->log().find("结束"), std::string::npos) << "the daemon did not end through its loop:\n"
                                                              << m_daemon->log();
}

// The menu as a panel draws it, for the gallery, with its checks.
TEST(TrayMenuPicture, ShowsTheActiveProfileAndTheDisplaysState)
{
    bool osd = true;
    TrayMenu menu({[](int32_t) { return true; }, [] { return true; }, [&] { return osd; }, [&](bool on) { osd = on; },
                   [] {}});
    menu.setActiveProfile(2);
    menu.adjustSize();
    const QImage shot = menu.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    shot.save(QStringLiteral(MORVIK_GALLERY_DIR "/Tray_Menu.png"));
    EXPECT_TRUE(menu.profileAction(2)->isChecked());
    EXPECT_TRUE(menu.osdAction()->isChecked());

    // A switch the mouse did not take leaves the check where the mouse is.
    TrayMenu refusing({[](int32_t) { return false; }, [] { return true; }, [] { return true; }, [](bool) {}, [] {}});
    refusing.setActiveProfile(1);
    refusing.profileAction(4)->trigger();
    EXPECT_TRUE(refusing.profileAction(1)->isChecked());
    EXPECT_FALSE(refusing.profileAction(4)->isChecked());
}

// Each profile has a picture of its own at every size a panel asks for.
TEST(TrayPictures, DifferForEachProfileAtEverySize)
{
    QImage strip(5 * 64, 64, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    for (const int size : TrayPicture::kSizes) {
        SCOPED_TRACE(size);
        for (int32_t a = 0; a < 5; ++a) {
            EXPECT_EQ(TrayPicture::picture(a, size).size(), QSize(size, size));
            EXPECT_NE(TrayPicture::picture(a, size), TrayPicture::picture(-1, size)) << "no number on " << a + 1;
            for (int32_t b = a + 1; b < 5; ++b)
                EXPECT_NE(TrayPicture::picture(a, size), TrayPicture::picture(b, size)) << a + 1 << " and " << b + 1;
        }
    }
    QPainter painter(&strip);
    for (int32_t slot = 0; slot < 5; ++slot)
        painter.drawImage(slot * 64, 0, TrayPicture::picture(slot, 64));
    painter.end();
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    strip.save(QStringLiteral(MORVIK_GALLERY_DIR "/Tray_Icons.png"));
}

} // namespace

int main(int argc, char** argv)
{
    char pattern[] = "/tmp/morvik-tray-test-XXXXXX";
    if (!::mkdtemp(pattern))
        return 2;
    gWork = pattern;
    gSocket = gWork + "/mouse.sock";
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SimTest::SimServerProcess sim(gSocket, gWork + "/memory.bin");
    if (!sim.start()) {
        std::fprintf(stderr, "cannot start the simulator: %s\n", sim.stderrText().c_str());
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    sim.stop(SIGTERM);
    std::error_code ec;
    fs::remove_all(gWork, ec);
    return result;
}
