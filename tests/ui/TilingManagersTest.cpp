// The configuration application under tiling window managers, as a user
// runs it: sway (Wayland, headless) and i3 (X11, on an X server of the
// test's own), each with the program on the virtual mouse. Its fixed-size
// main window must float at its own size instead of being stretched over a
// tile, and a screenshot of it (grim under sway, the root window under i3;
// in <build>/gallery) is there to be looked at: one frame, no stale copy of
// its controls beside it. A manager that is missing skips with the reason.
#include "HeadlessSway.h"
#include "PrivateXServer.h"
#include "SimProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <xcb/xcb.h>

namespace {

// Upper limit for a wait, not a pause: the polls and process waits below go on as soon as their
// condition holds.
constexpr int kGuardMs = SimTest::kGuardMs;
// Compared with the client's own area, so borders and title bars added by the window manager do
// not count.
const QSize kMainWindow(1000, 640);

struct Placed {
    bool floating = false;
    QRect rect;  // the client's own area (window_rect), on the output
};

// The node titled `title` in a sway/i3 tree, and whether it floats.
std::optional<Placed> findWindow(const QJsonObject& node, const QString& title, bool floating = false)
{
    // The title alone is not enough, since workspaces and containers have names too. A client
    // carries the app_id key (sway) or a non-zero X11 window id; a null or absent window reads as
    // 0.
    if (node.value(QStringLiteral("name")).toString() == title &&
        (node.contains(QStringLiteral("app_id")) || node.value(QStringLiteral("window")).toInteger() != 0)) {
        const QJsonObject r = node.value(QStringLiteral("rect")).toObject();
        const QJsonObject w = node.value(QStringLiteral("window_rect")).toObject();
        Placed placed;
        placed.floating = floating;
        // window_rect is given relative to rect, so the two origins are added. With rect at (460,
        // 200) and window_rect (2, 0, 1000, 640) the result is 1000 x 640 at (462, 200).
        placed.rect = QRect(r.value(QStringLiteral("x")).toInt() + w.value(QStringLiteral("x")).toInt(),
                            r.value(QStringLiteral("y")).toInt() + w.value(QStringLiteral("y")).toInt(),
                            w.value(QStringLiteral("width")).toInt(), w.value(QStringLiteral("height")).toInt());
        return placed;
    }
    for (const char* key : {"nodes", "floating_nodes"}) {
        // Once the search has passed through floating_nodes the flag stays set for everything
        // deeper, because i3 wraps a floating client in a container that holds it under plain
        // nodes.
        const bool below = floating || std::string(key) == "floating_nodes";
        // Depth first, and the first match ends the search. A leaf without the key yields an empty
        // array, which ends the recursion.
        for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
            if (auto found = findWindow(child.toObject(), title, below))
                return found;
    }
    return std::nullopt;
}

// The application on the virtual mouse, in a home of its own, in `env`'s
// session.
class App {
public:
    App() : m_sim(m_dir.file("mouse.sock"), m_dir.file("memory.bin"), {}, {}) {}
    // The body runs before the members are destroyed, so the application has ended before its
    // virtual mouse and its folder go away.
    ~App()
    {
        if (m_process) {
            m_process->kill();
            m_process->waitForFinished(kGuardMs);
        }
    }
    // Starts the virtual mouse, then the application, and returns once the application reports its
    // first frame. On false, `why` holds the reason; it must not be null.
    bool start(const std::map<std::string, std::string>& env, std::string* why)
    {
        if (!m_sim.start()) {
            *why = "virtual mouse: " + m_sim.stderrText();
            return false;
        }
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("MORVIK_DEVICE"), QString::fromStdString("sim:" + m_dir.file("mouse.sock")));
        // Data, settings and cache land in the temporary folder, and the memory backend holds
        // GSettings values in the process, which keeps the run apart from the user's own
        // configuration.
        e.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(m_dir.file("data")));
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(m_dir.file("config")));
        e.insert(QStringLiteral("XDG_CACHE_HOME"), QString::fromStdString(m_dir.file("cache")));
        e.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        e.insert(QStringLiteral("MORVIK_FIRST_FRAME_MARK"), QStringLiteral("1"));
        e.insert(QStringLiteral("MORVIK_TIME_SCALE"), QStringLiteral("0.01"));
        // Inserted last, so the session's values replace inherited ones: an empty WAYLAND_DISPLAY
        // from I3, for example, hides the one of the desktop the tests run on.
        for (const auto& [name, value] : env)
            e.insert(QString::fromStdString(name), QString::fromStdString(value));
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(e);
        m_process->setProcessChannelMode(QProcess::SeparateChannels);
        m_process->start(QStringLiteral(MORVIK_OPTION_PATH), {});
        // The output is collected in m_out because the marker may arrive split over two reads. An
        // exit of the process also ends the wait, so a crash at the start is reported at once and
        // not after the whole limit.
        const bool drawn = QTest::qWaitFor(
            [&] {
                m_out += m_process->readAllStandardOutput().toStdString();
                return m_out.find("first-frame") != std::string::npos || m_process->state() == QProcess::NotRunning;
            },
            kGuardMs);
        // The wait also succeeds when the process has ended, hence the second look for the marker.
        if (!drawn || m_out.find("first-frame") == std::string::npos) {
            *why = "the application drew no first frame: " + m_process->readAllStandardError().toStdString();
            return false;
        }
        return true;
    }
    bool running() const { return m_process && m_process->state() == QProcess::Running; }

private:
    // Declared before m_sim, whose constructor arguments are paths in this folder; members are
    // initialised in the order of their declaration.
    SimTest::TempDir m_dir;
    SimTest::SimServerProcess m_sim;
    std::unique_ptr<QProcess> m_process;
    std::string m_out;
};

// Whether `shot` shows the window at `rect` drawn: its header is the
// window's dark face, not the desktop's colour of the corner.
bool drawn(const QImage& shot, const QRect& rect)
{
    // A failed screenshot counts as not drawn yet, and the centre has to lie inside the picture
    // before its pixel is read. The callers poll, so false means another try.
    if (shot.isNull() || !shot.rect().contains(rect.center()))
        return false;
    // The pixel at (2, 2) stands for the desktop, which holds as long as the window leaves that
    // corner free.
    const QColor desktop = shot.pixelColor(2, 2);
    // Two points have to differ from the desktop, the centre and one in the header. For a 1000 x
    // 640 window at (462, 200) these are (961, 519) and (502, 210).
    return shot.pixelColor(rect.center()) != desktop && shot.pixelColor(rect.topLeft() + QPoint(40, 10)) != desktop;
}

// The picture is for looking at, so the result of writing it does not decide the test.
// MORVIK_GALLERY_DIR has to be a string literal, as it is joined to the file name at compile time.
void save(const QImage& shot, const char* name)
{
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    shot.save(QStringLiteral(MORVIK_GALLERY_DIR "/%1.png").arg(QLatin1String(name)));
}

// The client windows of a sway/i3 tree, panels (i3's dock area) aside.
int windowCount(const QJsonObject& node)
{
    // Leaves out the whole subtree; a bar docked there is an X11 client too and would keep the
    // count from reaching 1.
    if (node.value(QStringLiteral("type")).toString() == QLatin1String("dockarea"))
        return 0;
    // The same sign of a client as in findWindow, whatever its title; the condition converts to 0
    // or 1.
    int count = node.contains(QStringLiteral("app_id")) || node.value(QStringLiteral("window")).toInteger() != 0;
    for (const char* key : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
            count += windowCount(child.toObject());
    return count;
}

// Waits until the window titled "Morvik" is in the tree `tree` gives, at
// its size, and alone: the loading overlay of the start has gone.
std::optional<Placed> waitForWindow(const std::function<std::optional<std::string>()>& tree)
{
    // Holds the result of the latest poll and is returned even after a timeout. A window that is
    // tiled or of the wrong size thus still reaches the caller, whose own checks can say what is
    // wrong; nullopt means the last tree had no such window.
    std::optional<Placed> placed;
    (void)QTest::qWaitFor(
        [&] {
            const auto json = tree();
            // A failed query becomes an empty tree, in which nothing is found, so the polling goes
            // on.
            const QJsonObject root =
                json ? QJsonDocument::fromJson(QByteArray::fromStdString(*json)).object() : QJsonObject();
            placed = findWindow(root, QStringLiteral("Morvik"));
            return placed && placed->rect.size() == kMainWindow && windowCount(root) == 1;
        },
        kGuardMs);
    return placed;
}

TEST(TilingManagers, SwayFloatsTheMainWindowAtItsSize)
{
    SwayTest::HeadlessSway sway;
    if (!sway.start())
        GTEST_SKIP() << sway.skipReason();
    if (QStandardPaths::findExecutable(QStringLiteral("grim")).isEmpty())
        GTEST_SKIP() << "grim is not installed (scripts/setup installs it)";
    // Declared after sway and so destroyed before it: the application ends while its compositor is
    // still there.
    App app;
    std::string why;
    ASSERT_TRUE(app.start(sway.clientEnvironment(), &why)) << why;
    const auto placed = waitForWindow([&] { return sway.swaymsg({"-t", "get_tree"}); });
    ASSERT_TRUE(placed) << "no window \"Morvik\" in sway's tree:\n" << sway.swaymsg({"-t", "get_tree"}).value_or("");
    EXPECT_TRUE(placed->floating) << "tiled";
    EXPECT_EQ(placed->rect.size(), kMainWindow);

    // What the output shows, as grim takes it, once the window's frame
    // is on it.
    const QString file = QDir::temp().filePath(QStringLiteral("morvik-sway-%1.png").arg(QCoreApplication::applicationPid()));
    // Points grim at the headless sway; with the inherited value it would address the session the
    // tests were started from.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromStdString(sway.waylandDisplay()));
    QImage shot;
    std::string grimError;
    // The window can be in the tree before its frame is on the output, so new pictures are taken
    // until one shows it. A failed grim run is tried again, its error text kept for the message.
    const bool shown = QTest::qWaitFor(
        [&] {
            QProcess grim;
            grim.setProcessEnvironment(env);
            grim.start(QStringLiteral("grim"), {file});
            if (!grim.waitForFinished(kGuardMs) || grim.exitCode() != 0) {
                grimError = grim.readAllStandardError().toStdString();
                return false;
            }
            shot = QImage(file);
            return drawn(shot, placed->rect);
        },
        kGuardMs);
    // Removed before the assertion, which leaves the function on failure and would leave the file
    // behind.
    QFile::remove(file);
    ASSERT_TRUE(shown) << "the window never showed in grim's picture " << grimError;
    save(shot, "Sway_MainWindow");
    EXPECT_TRUE(app.running());
}

// i3 on an X server of the test's own, with a configuration of its own.
class I3 {
public:
    // Brings up the X server, writes the configuration, starts i3 and waits until it answers on
    // its socket. The test skips on false, with `why` as the reason.
    bool start(std::string* why)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("i3")).isEmpty()) {
            *why = "i3 is not installed (scripts/setup installs i3-wm)";
            return false;
        }
        m_x = MorvikUiTest::PrivateXServer::start(why);
        if (!m_x)
            return false;
        m_socket = m_dir.file("i3.sock");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // i3 reads it. The fixed socket path lets msg() reach this i3 and not one of the user's
        // session.
        std::ofstream(m_dir.file("config")) << "ipc-socket " << m_socket << "\n"
                                            << "font pango:monospace 8\n";
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(environment());
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->start(QStringLiteral("i3"), {QStringLiteral("-c"), QString::fromStdString(m_dir.file("config"))});
        // An answer to get_version shows that the socket is served. The wait also ends if i3
        // exits, so the question is asked once more to tell the two apart.
        if (!QTest::qWaitFor([&] { return msg({"-t", "get_version"}) || m_process->state() == QProcess::NotRunning; },
                             kGuardMs) ||
            !msg({"-t", "get_version"})) {
            *why = "i3 did not start: " + m_process->readAll().toStdString();
            return false;
        }
        return true;
    }
    // i3 is asked to end and waited for here, while m_x still keeps its X server alive.
    ~I3()
    {
        if (m_process) {
            m_process->terminate();
            m_process->waitForFinished(kGuardMs);
        }
    }
    // Needs m_x, so it may be called only after start() has obtained the X server.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(m_x->display()));
        env.insert(QStringLiteral("XAUTHORITY"), QString::fromStdString(m_x->authorityFile()));
        return env;
    }
    std::map<std::string, std::string> clientEnvironment() const
    {
        // Forces Qt onto X11 and blanks the Wayland display, so that the application joins this
        // server even when the tests run in a Wayland session.
        return {{"DISPLAY", m_x->display()}, {"XAUTHORITY", m_x->authorityFile()}, {"QT_QPA_PLATFORM", "xcb"},
                {"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", ""}};
    }
    // Gives the standard output of i3-msg, or nullopt if it could not be run, took too long or
    // reported an error.
    std::optional<std::string> msg(const std::vector<std::string>& args) const
    {
        QProcess m;
        QStringList list{QStringLiteral("-s"), QString::fromStdString(m_socket)};
        for (const auto& a : args)
            list << QString::fromStdString(a);
        m.start(QStringLiteral("i3-msg"), list);
        if (!m.waitForFinished(kGuardMs) || m.exitCode() != 0)
            return std::nullopt;
        return m.readAllStandardOutput().toStdString();
    }
    // The whole screen, read from the root window.
    QImage screenshot() const
    {
        // xcb looks up the authority file in this process's own environment, so it is set here and
        // stays set afterwards.
        qputenv("XAUTHORITY", QByteArray::fromStdString(m_x->authorityFile()));
        xcb_connection_t* c = xcb_connect(m_x->display().c_str(), nullptr);
        QImage shot;
        // xcb_connect returns an object even when it fails; the error has to be asked for, and the
        // disconnect below is due in both cases.
        if (!xcb_connection_has_error(c)) {
            const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            xcb_get_image_reply_t* image = xcb_get_image_reply(
                c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, s->root, 0, 0, s->width_in_pixels, s->height_in_pixels, ~0u),
                nullptr);
            // Format_RGB32 reads four bytes per pixel, so a 1280 x 800 screen needs 4,096,000
            // bytes; a shorter reply is not used. The QImage merely wraps the reply's memory, and
            // the copy keeps the pixels past the free below.
            if (image && image->depth == 24 &&
                xcb_get_image_data_length(image) >= int(s->width_in_pixels) * s->height_in_pixels * 4)
                shot = QImage(xcb_get_image_data(image), s->width_in_pixels, s->height_in_pixels, QImage::Format_RGB32)
                           .copy();
            // The reply belongs to the caller; freeing a null one does nothing.
            std::free(image);
        }
        xcb_disconnect(c);
        return shot;
    }

private:
    SimTest::TempDir m_dir;
    std::unique_ptr<MorvikUiTest::PrivateXServer> m_x;
    std::unique_ptr<QProcess> m_process;
    std::string m_socket;
};

TEST(TilingManagers, I3FloatsTheMainWindowAtItsSize)
{
    I3 i3;
    std::string why;
    if (!i3.start(&why))
        GTEST_SKIP() << why;
    App app;
    ASSERT_TRUE(app.start(i3.clientEnvironment(), &why)) << why;
    const auto placed = waitForWindow([&] { return i3.msg({"-t", "get_tree"}); });
    ASSERT_TRUE(placed) << "no window \"Morvik\" in i3's tree:\n" << i3.msg({"-t", "get_tree"}).value_or("");
    EXPECT_TRUE(placed->floating) << "tiled";
    EXPECT_EQ(placed->rect.size(), kMainWindow);
    QImage shot;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            shot = i3.screenshot();
            return drawn(shot, placed->rect);
        },
        kGuardMs))
        << "the window never showed on the screen";
    save(shot, "I3_MainWindow");
    EXPECT_TRUE(app.running());
}

} // namespace

// QProcess and the polling waits need an application object. The core one is enough, as this
// process opens no window and so needs no display of its own.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
