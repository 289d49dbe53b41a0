// The on-screen display on the X server: where the window sits, what the
// DPI display puts on screen (a screenshot, written to <build>/gallery), and
// the countdown. Every wait is for the display's own signals or the
// window's exposure, so the countdown may be as short as the time scale
// makes it.
#include "DaemonHarness.h"
#include "KRNoTitleWindow.h"
#include "ShowMsgView.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Waits until `spy` has seen `count` signals in all.
bool waitForSignals(QSignalSpy& spy, int count)
{
    while (spy.count() < count)
        if (!spy.wait(SimTest::kGuardMs))
            return false;
    return true;
}

struct WhiteText {
    int pixels = 0;
    QRect box;
};

// The white pixels of `area` on screen: the digits.
WhiteText whiteIn(const QImage& shot, const QRect& area)
{
    WhiteText found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 230 && c.green() > 230 && c.blue() > 230) {
                ++found.pixels;
                found.box |= QRect(x, y, 1, 1);
            }
        }
    return found;
}

class Osd : public ::testing::Test {
protected:
    // The display window, shown with `show` done on its view, as the screen
    // has it. Each tick of the countdown asks again, so the display stays up
    // until the grab is taken.
    QImage showAndGrab(const std::function<void(ShowMsgView&)>& show)
    {
        ShowMsgView* view = harness.handler().getShowFrmView();
        EXPECT_NE(view, nullptr);
        if (!view)
            return {};
        show(*view);
        const QMetaObject::Connection holdUp =
            QObject::connect(view, &ShowMsgView::ticked, view, [view, show] { show(*view); });
        KRNoTitleWindow* window = harness.handler().showMsgFrm();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window, SimTest::kGuardMs));
        // Let the first paint reach the server.
        window->repaint();
        QCoreApplication::processEvents();
        const QRect g = window->geometry();
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
        QObject::disconnect(holdUp);
        EXPECT_TRUE(window->isVisible()) << "the display went before the grab";
        return shot;
    }

    // Where the level picture's text rectangle lands in the window.
    QRect textAreaInWindow() const
    {
        const QSize window(DealwithMessage::kOsdWidth, DealwithMessage::kOsdHeight);
        const QSizeF picture = view()->picture("dpi1")->deviceIndependentSize();
        const QPointF origin((window.width() - picture.width()) / 2, (window.height() - picture.height()) / 2);
        // 56, 12, 273, 71 bottom-up in the picture, in screen pixels.
        const qreal r = QGuiApplication::primaryScreen()->devicePixelRatio();
        return QRectF((origin.x() + 56) * r, (origin.y() + picture.height() - 12 - 71) * r, 273 * r, 71 * r).toRect();
    }
    ShowMsgView* view() const
    {
        return static_cast<ShowMsgView*>(harness.handler().showMsgFrm()->contentView());
    }

    mutable DaemonTest::Harness harness;
};

TEST_F(Osd, SitsCentredAboveTheBottomOfThePrimaryScreen)
{
    harness.handler().getShowFrmView();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect g = harness.handler().showMsgFrm()->geometry();
    EXPECT_EQ(g.size(), QSize(613, 186));
    EXPECT_EQ(g.x(), screen.x() + (screen.width() - 613) / 2);
    EXPECT_EQ(g.bottom() + 1, screen.y() + screen.height() - 100);
    const Qt::WindowFlags flags = harness.handler().showMsgFrm()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
}

TEST_F(Osd, DpiDisplayWritesTheResolutionIntoTheTextArea)
{
    const QImage shot = showAndGrab([](ShowMsgView& v) { v.showDpi(1, 16, 16); });
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(MORVIK_GALLERY_DIR);
    shot.save(QStringLiteral(MORVIK_GALLERY_DIR "/Osd_Dpi1600.png"));

    const QRect area = textAreaInWindow();
    const WhiteText digits = whiteIn(shot, area);
    const qreal r = QGuiApplication::primaryScreen()->devicePixelRatio();
    EXPECT_GT(digits.pixels, 400 * r * r) << "\"1600\" in large white digits";
    EXPECT_NEAR(digits.box.center().x(), area.center().x(), 6 * r) << "centred in the text area";
    EXPECT_NEAR(digits.box.center().y(), area.center().y(), 12 * r);
    // Nothing white beside the text area on the card.
    EXPECT_EQ(whiteIn(shot, QRect(area.left() - 40 * r, area.top(), 30 * r, area.height())).pixels, 0);

    // X = 8, Y = 16: "800", narrower; Y is not shown.
    const QImage narrow = showAndGrab([](ShowMsgView& v) { v.showDpi(1, 8, 16); });
    const WhiteText three = whiteIn(narrow, area);
    EXPECT_LT(three.box.width(), digits.box.width() * 0.85);
    EXPECT_GT(three.box.width(), digits.box.width() * 0.6);
}

TEST_F(Osd, ANewRequestReplacesThePictureAndRestartsTheCountdown)
{
    ShowMsgView* v = harness.handler().getShowFrmView();
    QSignalSpy ticks(v, &ShowMsgView::ticked);
    QSignalSpy hidden(v, &ShowMsgView::hidden);
    v->showWithImageTag("P1");
    EXPECT_EQ(v->showImage(), *v->picture("P1"));
    ASSERT_TRUE(waitForSignals(ticks, 2));
    EXPECT_EQ(v->timeSetp(), ShowMsgView::kTicks - 2);
    harness.handler().getShowFrmView()->showWithImageTag("rate0");
    EXPECT_EQ(v->showImage(), *v->picture("rate0")) << "replaced at once";
    EXPECT_EQ(v->timeSetp(), ShowMsgView::kTicks);
    EXPECT_FALSE(v->isStopped());
    ASSERT_TRUE(waitForSignals(hidden, 1));
    EXPECT_EQ(ticks.count(), 2 + ShowMsgView::kTicks) << "the countdown started again in full";
    EXPECT_FALSE(harness.handler().showMsgFrm()->isVisible());
    EXPECT_TRUE(v->isStopped());
    EXPECT_EQ(v->timeSetp(), 0);
}

// A level without a picture leaves the display as it was: no picture set,
// no countdown started.
TEST_F(Osd, ALevelWithoutPictureStartsNothing)
{
    ShowMsgView* v = harness.handler().getShowFrmView();
    v->showDpi(4, 16, 16);
    EXPECT_TRUE(v->isStopped());
    EXPECT_TRUE(v->showImage().isNull());
}

} // namespace
