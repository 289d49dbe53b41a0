#include "KRNoTitleWindow.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

TEST(KRNoTitleWindow, ContentFillsTheBorderlessWindow)
{
    KRNoTitleWindow window(QSize(300, 120));
    auto* content = new QWidget;
    window.setContentView(content);
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(content->parentWidget(), &window);
    EXPECT_EQ(content->geometry(), QRect(0, 0, 300, 120));
    window.show();
    window.resize(320, 140);
    EXPECT_EQ(content->geometry(), QRect(0, 0, 320, 140));
}

TEST(KRNoTitleWindow, DraggedOnlyByItsTopBand)
{
    KRNoTitleWindow window(QSize(300, 120));
    window.setIsCanDrag(true);
    window.setDragHeight(50);
    window.move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 80));
    EXPECT_FALSE(window.isFollowingPointer()) << "below the band";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(10, 80));

    const QPoint before = window.pos();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 10));
    if (!window.isFollowingPointer())
        GTEST_SKIP() << "the window system moves the window itself";
    QTest::mouseMove(&window, QPoint(60, 30));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(60, 30));
    EXPECT_EQ(window.pos(), before + QPoint(50, 20));
    EXPECT_FALSE(window.isFollowingPointer());

    window.setIsCanDrag(false);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(window.isFollowingPointer());
}

TEST(KRNoTitleWindow, ClosingAModalWindowAnswersZero)
{
    KRNoTitleWindow window(QSize(200, 100));
    QObject::connect(&window, &KRNoTitleWindow::shown, &window, [&] { QMetaObject::invokeMethod(&window, "close", Qt::QueuedConnection); });
    EXPECT_EQ(window.runModal(), 0);
    EXPECT_FALSE(window.isRunningModal());
    EXPECT_FALSE(window.isVisible());

    QObject::disconnect(&window, &KRNoTitleWindow::shown, nullptr, nullptr);
    QObject::connect(&window, &KRNoTitleWindow::shown, &window, [&] {
        QMetaObject::invokeMethod(&window, [&] { window.stopModal(7); }, Qt::QueuedConnection);
    });
    EXPECT_EQ(window.runModal(), 7);
}

} // namespace
