// What the window manager is told of the application's real windows,
// opened through the main window on the virtual mouse and read back from
// the X server: every window has its size as minimum and maximum, every
// sub-window and message box is transient for the main window, and a
// click on the main window while the macro editor is open brings the
// editor to the front instead of doing nothing.
#include "KRButton.h"
#include "KRNoTitleWindow.h"
#include "LightOptionView.h"
#include "MacroView.h"
#include "MainWindowHarness.h"
#include "PanelHost.h"
#include "PanelKit/NeedSave.h"
#include "MorvikProfiles/ProfieController.h"
#include "QtTestApp.h"
#include "TkeyRepeatView.h"
#include "TkeyView.h"
#include "WindowControls.h"
#include "X11WindowHints.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

using namespace MorvikUiTest;

namespace {

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The X windows on the root window, bottom to top.
std::vector<uint32_t> stackingOrder()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr);
    std::vector<uint32_t> order;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        order.assign(children, children + xcb_query_tree_children_length(tree));
    }
    std::free(tree);
    return order;
}

bool above(uint32_t upper, uint32_t lower)
{
    const std::vector<uint32_t> order = stackingOrder();
    const auto u = std::find(order.begin(), order.end(), upper);
    const auto l = std::find(order.begin(), order.end(), lower);
    return u != order.end() && l != order.end() && u > l;
}

struct Seen {
    std::optional<SizeHints> hints;
    uint32_t transientFor = 0;
};

Seen look(const QWidget* window)
{
    return {normalHints(window), transientFor(window)};
}

class WindowManagerView : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!onX11())
            GTEST_SKIP() << "the window manager's hints are read from an X server; the platform is "
                         << qPrintable(QGuiApplication::platformName());
        ASSERT_TRUE(h.startApp());
        main = h.view()->window();
    }

    // Opens the sub-window behind `button` and hands it to `seen` once it
    // is on screen (an application-modal one is ended from there, inside
    // its loop). Returns once `seen` has run.
    void openFrom(const char* button, const std::function<void(KRNoTitleWindow*)>& seen)
    {
        bool done = false;
        const auto previous = MorvikAction::setSubWindowObserver([&](KRNoTitleWindow* window) {
            QTimer::singleShot(0, window, [&, window] {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
                seen(window);
                done = true;
            });
        });
        click(control<KRButton>(h.view(), button));
        EXPECT_TRUE(waitUntil([&] { return done; })) << "no sub-window came from " << button;
        MorvikAction::setSubWindowObserver(previous);
    }

    MainWindowHarness h{0};
    QWidget* main = nullptr;
};

TEST_F(WindowManagerView, EveryWindowIsFixedInSizeAndSubWindowsBelongToTheMainWindow)
{
    const Seen mainSeen = look(main);
    ASSERT_TRUE(mainSeen.hints);
    EXPECT_EQ(mainSeen.hints->minimum, QSize(1000, 640));
    EXPECT_EQ(mainSeen.hints->maximum, QSize(1000, 640));
    EXPECT_EQ(mainSeen.transientFor, 0u);

    struct Case {
        const char* name;
        const char* button;
        QSize size;
        bool modal;  // an application-modal panel, ended by the test
    };
    const Case cases[] = {
        {"macro editor", "macroBtn", QSize(603, 474), false},
        {"lighting", "lightOptionBtn", QSize(680, 580), true},
        {"performance", "settingBtn", QSize(603, 536), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        KRNoTitleWindow* opened = nullptr;
        openFrom(c.button, [&](KRNoTitleWindow* window) {
            opened = window;
            seen = look(window);
            if (c.modal)
                MorvikAction::endPanelWindow(window->contentView(), 0);
        });
        ASSERT_NE(opened, nullptr) << "no sub-window came";
        ASSERT_TRUE(seen.hints) << "no WM_NORMAL_HINTS";
        EXPECT_EQ(seen.hints->minimum, c.size);
        EXPECT_EQ(seen.hints->maximum, c.size);
        EXPECT_EQ(seen.transientFor, xWindow(main));
        if (!c.modal) {
            opened->close();
            ASSERT_TRUE(h.waitIdle());
        }
    }
}

// The T Key dialog's repeat count belongs to the T Key window.
TEST_F(WindowManagerView, TheRepeatCountIsTransientForTheTKeyWindow)
{
    click(control<KRButton>(h.view(), "rightBtn"));
    KRNoTitleWindow* tkey = nullptr;
    openFrom("tkeyBtn", [&](KRNoTitleWindow* window) { tkey = window; });
    ASSERT_NE(tkey, nullptr);
    auto* panel = qobject_cast<TkeyView*>(tkey->contentView());
    ASSERT_NE(panel, nullptr);
    Seen seen;
    bool answered = false;
    QTimer::singleShot(0, [&] {
        KRNoTitleWindow* repeat = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            repeat = qobject_cast<KRNoTitleWindow*>(QApplication::activeModalWidget());
            return repeat && qobject_cast<TkeyRepeatView*>(repeat->contentView()) &&
                   QTest::qWaitForWindowExposed(repeat);
        })) << "no repeat count dialog came";
        seen = look(repeat);
        repeat->stopModal(0);
        answered = true;
    });
    click(panel->modeBtn(TkeyView::kPlayTimes));
    ASSERT_TRUE(answered);
    EXPECT_EQ(seen.transientFor, xWindow(tkey));
    ASSERT_TRUE(seen.hints);
    EXPECT_EQ(seen.hints->maximum, TkeyRepeatView::kSize);
    tkey->close();
    ASSERT_TRUE(h.waitIdle());
}

// A message the main window shows (OK on a mouse that fails every
// transfer) belongs to it as well.
TEST_F(WindowManagerView, MessageBoxesAreTransientForTheMainWindow)
{
    uint32_t owner = 0;
    h.answerMessages([&](const QString&) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                owner = transientFor(box);
        return QMessageBox::Ok;
    });
    // A button changed, not yet applied, and a mouse that fails it.
    selProfile().btnInfo[2] = _BTN_INFO{};
    isNeedSave = true;
    h.view()->refreshApplyBtn();
    h.sim({"fail", "100000"});
    click(control<KRButton>(h.view(), "okBtn"));
    ASSERT_TRUE(waitUntil([&] { return !h.messages.isEmpty(); })) << "no message came";
    h.sim({"fail", "0"});
    EXPECT_EQ(owner, xWindow(main)) << qPrintable(h.messages.join(u'\n'));
}

// The editor behind the main window (as after switching windows): a click
// on the main window brings it back in front and active, and the click
// does nothing in the main window itself.
TEST_F(WindowManagerView, AClickOnTheMainWindowBringsTheOpenMacroEditorToTheFront)
{
    KRNoTitleWindow* editor = nullptr;
    openFrom("macroBtn", [&](KRNoTitleWindow* window) { editor = window; });
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    main->raise();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    ASSERT_TRUE(waitUntil([&] { return above(xWindow(main), xWindow(editor)); })) << "the editor stayed in front";

    // On profile 2's button, through the window system's path.
    KRButton* profile2 = control<KRButton>(h.view(), "profile2Btn");
    const QPoint at = profile2->mapTo(main, profile2->rect().center());
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor)) << "the editor did not become the active window";
    EXPECT_TRUE(waitUntil([&] { return above(xWindow(editor), xWindow(main)); })) << "the editor is still behind";
    EXPECT_EQ(h.view()->busyCount(), 1) << "the session is still the only thing running";
    EXPECT_EQ(h.peek(0x8c) & 0x07, 0) << "the click switched the profile behind the editor";
    editor->close();
    ASSERT_TRUE(h.waitIdle());
}

} // namespace
