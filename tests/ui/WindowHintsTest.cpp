// What the window manager is told of the borderless windows: they cannot
// be resized (minimum = maximum size), and each belongs to the window it
// was opened over (transient for it), as message boxes do; read back from
// the X server.
#include "KRActionUI.h"
#include "KRNoTitleWindow.h"
#include "QtTestApp.h"
#include "X11WindowHints.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace MorvikUiTest;

class WindowHints : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!onX11())
            GTEST_SKIP() << "the window manager's hints are read from an X server; the platform is "
                         << qPrintable(QGuiApplication::platformName());
    }

    // A window shown and made the active one.
    static std::unique_ptr<KRNoTitleWindow> activeWindow(QSize size)
    {
        auto window = std::make_unique<KRNoTitleWindow>(size);
        window->setContentView(new QWidget);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get())) << "the window never became active";
        return window;
    }
};

TEST_F(WindowHints, EveryWindowHasItsSizeAsMinimumAndMaximum)
{
    // The main window, a sub-window, the on-screen display's.
    for (const QSize size : {QSize(1000, 640), QSize(282, 181), QSize(613, 186)}) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        KRNoTitleWindow window(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const auto hints = normalHints(&window);
        ASSERT_TRUE(hints) << "no WM_NORMAL_HINTS";
        EXPECT_EQ(hints->minimum, size);
        EXPECT_EQ(hints->maximum, size);
        EXPECT_EQ(window.size(), size);
    }
}

TEST_F(WindowHints, AWindowIsTransientForItsOwner)
{
    const auto main = activeWindow(QSize(400, 300));
    EXPECT_EQ(transientFor(main.get()), 0u) << "a window of nobody's";
    struct Case {
        const char* name;
        std::function<std::unique_ptr<KRNoTitleWindow>()> make;
    };
    const Case cases[] = {
        {"an owner given", [&] {
             auto sub = std::make_unique<KRNoTitleWindow>(QSize(120, 80));
             sub->setOwnerWindow(main.get());
             sub->setLevel(KRWindowLevel::Floating);  // the owner outlives a change of level
             return sub;
         }},
        {"made with a parent", [&] { return std::make_unique<KRNoTitleWindow>(QSize(120, 80), main.get()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sub = c.make();
        sub->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sub.get()));
        EXPECT_EQ(transientFor(sub.get()), xWindow(main.get()));
        const auto hints = normalHints(sub.get());
        ASSERT_TRUE(hints);
        EXPECT_EQ(hints->maximum, QSize(120, 80)) << "a dialog of a fixed size too";
    }
}

// The owner transient for the window itself: no loop is made.
TEST_F(WindowHints, NeverTransientForAWindowThatBelongsToIt)
{
    KRNoTitleWindow first(QSize(300, 200));
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    KRNoTitleWindow second(QSize(100, 100));
    second.setOwnerWindow(&first);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    ASSERT_EQ(transientFor(&second), xWindow(&first));
    first.hide();
    first.setOwnerWindow(&second);
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    EXPECT_NE(transientFor(&first), xWindow(&second));
}

// A message box opened without a parent belongs to the active window.
TEST_F(WindowHints, AMessageBoxIsTransientForTheActiveWindow)
{
    const auto main = activeWindow(QSize(400, 300));
    uint32_t owner = 1;
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && xWindow(box)) {
                owner = transientFor(box);
                seen = true;
                box->accept();
            }
    });
    poll.start(10);
    KRAction::showInfoMessage(QStringLiteral("A message"), nullptr);
    ASSERT_TRUE(seen);
    EXPECT_EQ(owner, xWindow(main.get()));
}

} // namespace
