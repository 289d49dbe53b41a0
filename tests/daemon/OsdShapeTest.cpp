// The on-screen display on an X server of its own with a white wallpaper,
// with and without a compositing manager: only the card may cover the
// wallpaper. Without a compositor an X server shows a transparent pixel as
// it is stored (black), so there the window must be cut to the card; with
// one it stays translucent. What the screen shows is read back from the
// root window. Pictures land in <build>/gallery.
#include "DealwithMessage.h"
#include "KRNoTitleWindow.h"
#include "OsdShape.h"
#include "ShowMsgView.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <xcb/xcb.h>

namespace {

constexpr int kGuardMs = 20000;

// A white wallpaper on the root window, as a desktop's wallpaper setter
// leaves it: a background pixmap, named in _XROOTPMAP_ID so that a
// compositor paints it too. Held on a connection of its own for as long as
// the test runs.
class WhiteWallpaper {
public:
    WhiteWallpaper() : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        const xcb_pixmap_t tile = xcb_generate_id(m_c);
        xcb_create_pixmap(m_c, screen->root_depth, tile, screen->root, 1, 1);
        const xcb_gcontext_t gc = xcb_generate_id(m_c);
        const uint32_t white = screen->white_pixel;
        xcb_create_gc(m_c, gc, tile, XCB_GC_FOREGROUND, &white);
        const xcb_rectangle_t all{0, 0, 1, 1};
        xcb_poly_fill_rectangle(m_c, tile, gc, 1, &all);
        xcb_change_window_attributes(m_c, screen->root, XCB_CW_BACK_PIXMAP, &tile);
        const char* name = "_XROOTPMAP_ID";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        if (atom)
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, screen->root, atom->atom, XCB_ATOM_PIXMAP, 32, 1, &tile);
        std::free(atom);
        xcb_clear_area(m_c, 0, screen->root, 0, 0, 0, 0);
        xcb_aux_sync();
    }
    ~WhiteWallpaper() { xcb_disconnect(m_c); }
    bool ok() const { return !xcb_connection_has_error(m_c); }

private:
    void xcb_aux_sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }
    xcb_connection_t* m_c;
};

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

// `top` drawn over `under`, as the screen shows it.
QColor over(QColor top, QColor under)
{
    const auto mix = [a = top.alphaF()](int t, int u) { return qRound(t * a + u * (1 - a)); };
    return QColor(mix(top.red(), under.red()), mix(top.green(), under.green()), mix(top.blue(), under.blue()));
}

QString describe(QColor c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

class OsdShapeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "the display is cut to its card on X11 only; the platform is "
                         << qPrintable(QGuiApplication::platformName());
        ASSERT_TRUE(m_wallpaper.ok()) << "no connection to the X server";
    }
    void TearDown() override
    {
        stopCompositor();
    }

    // Starts the compositor and waits until it owns the compositing
    // selection; false (and the reason) when it cannot run here.
    bool startCompositor(std::string* why)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
        if (program.isEmpty()) {
            *why = "xcompmgr is not installed (scripts/setup installs it)";
            return false;
        }
        m_compositor = std::make_unique<QProcess>();
        m_compositor->setProcessChannelMode(QProcess::ForwardedChannels);
        m_compositor->start(program, {});
        if (!m_compositor->waitForStarted(kGuardMs)) {
            *why = "xcompmgr did not start";
            return false;
        }
        if (!QTest::qWaitFor([] { return OsdShape::composited(nullptr); }, kGuardMs)) {
            *why = "xcompmgr never took the compositing selection";
            return false;
        }
        return true;
    }
    void stopCompositor()
    {
        if (!m_compositor)
            return;
        m_compositor->terminate();
        m_compositor->waitForFinished(kGuardMs);
        m_compositor.reset();
        EXPECT_TRUE(QTest::qWaitFor([] { return !OsdShape::composited(nullptr); }, kGuardMs))
            << "the compositing selection outlived xcompmgr";
    }

    // Shows `key` on the display and keeps it up (each countdown tick asks
    // again) until the screen shows the card's pixel at `inCard`; returns
    // the screen under the window then.
    QImage showAndRead(const char* key, QPoint inCard, QColor card)
    {
        ShowMsgView* view = m_handler.getShowFrmView();
        if (!view)
            return {};
        view->showWithImageTag(key);
        const QMetaObject::Connection holdUp =
            QObject::connect(view, &ShowMsgView::ticked, view, [view, key] { view->showWithImageTag(key); });
        KRNoTitleWindow* window = m_handler.showMsgFrm();
        const QRect g = window->frameGeometry();
        QImage shot;
        const bool drawn = QTest::qWaitFor(
            [&] {
                shot = QGuiApplication::primaryScreen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
                return near(shot.pixelColor(inCard), card);
            },
            kGuardMs);
        QObject::disconnect(holdUp);
        EXPECT_TRUE(drawn) << "the card's face " << qPrintable(describe(card)) << " never reached the screen, which shows "
                           << qPrintable(describe(shot.pixelColor(inCard)));
        return shot;
    }

    // Shows the display on the white wallpaper and checks what the screen
    // has: the card's face inside (blended with the wallpaper by a
    // compositor, over black without one), the wallpaper around it.
    void checkShowing(const char* phase, bool compositor)
    {
        SCOPED_TRACE(phase);
        const char* key = "P3";
        ShowMsgView* view = m_handler.getShowFrmView();
        ASSERT_NE(view, nullptr);
        const QImage* picture = view->picture(key);
        ASSERT_NE(picture, nullptr);
        // The card sits centred in the window: a point on its plain dark
        // face below the text, and the window's corner, outside the card.
        const QSize window(DealwithMessage::kOsdWidth, DealwithMessage::kOsdHeight);
        const QSize cardSize = picture->deviceIndependentSize().toSize();
        const QPoint cardOrigin((window.width() - cardSize.width()) / 2, (window.height() - cardSize.height()) / 2);
        const QPoint onFace(200, cardSize.height() - 8);
        const qreal ratio = picture->devicePixelRatio();
        // The card's face is slightly see-through: a compositor blends it
        // with the wallpaper, a window without one shows it over black.
        const QColor drawn = picture->pixelColor((onFace * ratio));
        ASSERT_GT(drawn.alpha(), 200) << "a point of the card itself";
        const QColor face = over(drawn, compositor ? Qt::white : Qt::black);
        const qreal screenRatio = QGuiApplication::primaryScreen()->devicePixelRatio();

        const QImage shot = showAndRead(key, (cardOrigin + onFace) * screenRatio, face);
        ASSERT_FALSE(shot.isNull());
        QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
        shot.save(QStringLiteral(MORVIK_GALLERY_DIR "/Osd_%1.png").arg(QLatin1String(phase)));

        const QColor corner = shot.pixelColor(2, 2);
        EXPECT_TRUE(near(corner, Qt::white)) << "the window's corner shows " << qPrintable(describe(corner))
                                             << " over the white wallpaper";
        const QColor besideCard = shot.pixelColor((cardOrigin + QPoint(-3, cardSize.height() / 2)) * screenRatio);
        EXPECT_TRUE(near(besideCard, Qt::white)) << "just left of the card: " << qPrintable(describe(besideCard));
    }

    WhiteWallpaper m_wallpaper;
    DealwithMessage m_handler;
    std::unique_ptr<QProcess> m_compositor;
};

TEST_F(OsdShapeTest, WithoutACompositorOnlyTheCardCoversTheWallpaper)
{
    checkShowing("NoCompositor", false);
}

// A compositor started, then stopped again: the display follows each at
// its next showing.
TEST_F(OsdShapeTest, WithACompositorItStaysTranslucentAndIsCutAgainWhenItStops)
{
    std::string why;
    if (!startCompositor(&why))
        GTEST_SKIP() << why;
    checkShowing("Compositor", true);
    stopCompositor();
    checkShowing("CompositorStopped", false);
}

} // namespace

int main(int argc, char** argv)
{
    // The display is kept up by the test itself: a short countdown only
    // makes it ask again more often.
    ::setenv("MORVIK_TIME_SCALE", "0.01", 1);
    const QString home = QDir::tempPath() + QStringLiteral("/morvik-osd-shape-") + QString::number(QCoreApplication::applicationPid());
    ::setenv("XDG_DATA_HOME", qPrintable(home + QStringLiteral("/data")), 1);
    ::setenv("XDG_CONFIG_HOME", qPrintable(home + QStringLiteral("/config")), 1);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QDir(home).removeRecursively();
    return result;
}
