// Moving the application's borderless windows by their header: the window
// system is asked to move them (the only way on Wayland, the usual one on
// X11); only where it declines does the window follow the pointer itself.
// One main window per process.
#include "AppDelegate.h"
#include "KRNoTitleWindow.h"
#include "MainView.h"
#include "MainWindowHarness.h"
#include "PanelHost.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWindow>

#include <vector>

using namespace MorvikUiTest;

namespace {

struct MoveCase {
    const char* what;
    bool inBand;       // pressed inside the header's drag band
    bool systemMoves;  // what the window system answers
};

constexpr MoveCase kCases[] = {
    {"a press on the header, the window system moves", true, true},
    {"a press on the header, the window system declines", true, false},
    {"a press below the header", false, true},
};

// Drags `window` by 40,30 from a point in or below its band, with the
// window system's move answering as the case says.
void checkDrag(KRNoTitleWindow* window, const MoveCase& c)
{
    SCOPED_TRACE(c.what);
    std::vector<QWindow*> asked;
    const auto previous = KRNoTitleWindow::setSystemMove([&](QWindow& w) {
        asked.push_back(&w);
        return c.systemMoves;
    });
    const QPoint before = window->pos();
    const QPoint grip(window->width() / 2, c.inBand ? window->dragHeight() / 2 : window->dragHeight() + 5);
    const QPoint pull(40, 30);
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    const bool following = window->isFollowingPointer();
    QTest::mouseMove(window, grip + pull);
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + pull);
    KRNoTitleWindow::setSystemMove(previous);

    if (!c.inBand) {
        EXPECT_TRUE(asked.empty());
        EXPECT_FALSE(following);
        EXPECT_EQ(window->pos(), before);
        return;
    }
    ASSERT_EQ(asked.size(), 1u) << "the window system was not asked to move the window";
    EXPECT_EQ(asked.front(), window->windowHandle());
    EXPECT_EQ(following, !c.systemMoves);
    EXPECT_EQ(window->pos(), c.systemMoves ? before : window->keptOnScreen(before + pull));
}

TEST(WindowMoveInMainWindow, TheHeaderOfTheMainWindowAndOfASubWindowAsksTheWindowSystemToMove)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    KRNoTitleWindow* main = AppDelegate::shared().window();
    ASSERT_NE(main, nullptr);
    ASSERT_GT(main->dragHeight(), 0);
    for (const MoveCase& c : kCases)
        checkDrag(main, c);

    bool subWindowSeen = false;
    const auto previous = MorvikAction::setSubWindowObserver([&](KRNoTitleWindow* window) {
        QTimer::singleShot(0, window, [&, window] {
            subWindowSeen = true;
            for (const MoveCase& c : kCases)
                checkDrag(window, c);
            window->close();
        });
    });
    QTest::mouseClick(control<KRButton>(h.view(), "lightOptionBtn"), Qt::LeftButton);
    MorvikAction::setSubWindowObserver(previous);
    EXPECT_TRUE(subWindowSeen);
}

} // namespace
