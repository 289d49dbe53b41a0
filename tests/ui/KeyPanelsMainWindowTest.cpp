// The key dialogs opened from the main window as a user opens them: the
// record they hand back shows in the window and goes to the virtual mouse
// with Apply. One main window per process (each test runs on its own).
#include "KRImageView.h"
#include "KRNoTitleWindow.h"
#include "KRNumberTextField.h"
#include "KRProgressBar.h"
#include "KRSetpPanelObj.h"
#include "KRTextField.h"
#include "MainView.h"
#include "MainWindowHarness.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "PanelKit/MenuListUI.h"
#include "PerformanceView.h"
#include "SingleKeyView.h"
#include "SubWindows.h"
#include "TkeyRepeatView.h"
#include "TkeyView.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

using namespace MorvikUiTest;

namespace {

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Collects the values written to `addr` from log lines of the form "SET de low value high", all in
// hexadecimal. Address 273 is 0x111, so it appears as low 11 and high 01, and (1 << 8) | 0x11
// gives 273 again. Other lines fail the match and are ignored; no writes give an empty vector.
std::vector<int> writesTo(const std::vector<std::string>& log, int addr)
{
    std::vector<int> values;
    for (const std::string& line : log) {
        unsigned lo = 0, value = 0, hi = 0;
        if (std::sscanf(line.c_str(), "SET de %x %x %x", &lo, &value, &hi) == 3 && int((hi << 8) | lo) == addr)
            values.push_back(int(value));
    }
    return values;
}

// Null both for a missing window and for one that hosts another panel, so a single check in the
// caller covers both.
template <class Panel>
Panel* panelOf(KRNoTitleWindow* window)
{
    return window ? qobject_cast<Panel*>(window->contentView()) : nullptr;
}

} // namespace

// Takes the choice through the window's own controls: select a button, open the dialog, confirm,
// then Apply. The caption and badge are compared before Apply, so they must come from the record
// the dialog handed back and not from the mouse.
TEST(KeyPanelsInMainWindow, SingleKeyCopyOnButtonFourShowsAndApplies)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    // The selector counts buttons from 1 while the mouse's addresses count from 0, so button 4 is
    // looked up at offset 3 below.
    control<KRSetpPanelObj>(v, "selBtnSetp")->selectindex(4);
    ASSERT_EQ(v->buttons().selected(), 4);
    v->buttonAction(control<KRButton>(v, "singleBtn"));
    auto* panel = panelOf<SingleKeyView>(v->sessions().window(SubWindow::SingleKey));
    ASSERT_NE(panel, nullptr);
    KRTreeNode::Ptr copy;
    for (const auto& child : MorvikAction::singleMenuNode()->children())
        if (MorvikAction::menuInfoOf(child)->titleStr() == "Copy")
            copy = child;
    ASSERT_NE(copy, nullptr);
    panel->onMenulistSelected(panel->comMenuList(), copy);
    click(panel->okBtn());
    // The busy count falls back to zero when the dialog's session has ended; the window's controls
    // are read only after that.
    ASSERT_TRUE(waitUntil([&] { return v->busyCount() == 0; }));
    EXPECT_EQ(control<KRTextField>(v, "btnSelTagCaptionTxt")->text(), QStringLiteral("Copy"));
    EXPECT_EQ(control<KRImageView>(v, "btnSelTagImageView")->image(), v->typeBadge(Morvik::kBtnTypeSingleKey));
    EXPECT_TRUE(control<KRButton>(v, "applyBtn")->isEnabled());

    h.clearSimLog();
    click(control<KRButton>(v, "applyBtn"));
    ASSERT_TRUE(h.waitIdle());
    const auto log = h.simLog();
    const auto entry = MorvikAction::menuInfoOf(copy);
    EXPECT_EQ(writesTo(log, 270 + 3), std::vector<int>{2});
    // A parameter byte the mouse already held is not sent again.
    for (int k = 0; k < 4; ++k) {
        const int addr = 279 + 4 * 3 + k;
        const std::vector<int> sent = writesTo(log, addr);
        // Accepts no write or exactly one with the right value. Since an omitted write proves
        // nothing by itself, the memory is read as well.
        EXPECT_TRUE(sent.empty() || sent == std::vector<int>{entry->KeyBit(k + 1)}) << k;
        EXPECT_EQ(h.peek(addr), entry->KeyBit(k + 1)) << k;
    }
}

TEST(KeyPanelsInMainWindow, TKeyTwelveTimesOnButtonFiveAppliesTheMacro)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    auto macro = std::make_shared<MacroInfo>();
    macro->macroId = 3;
    macro->nameStr = "Burst";
    macro->keyInfoArr = {{0, 0, 150}, {0, 1, 0}};
    // The macro joins the library before the dialog opens, so that the menu nodes searched below
    // include it.
    MorvikAction::macroListArrs().push_back(macro);

    control<KRSetpPanelObj>(v, "selBtnSetp")->selectindex(5);
    v->buttonAction(control<KRButton>(v, "tkeyBtn"));
    auto* panel = panelOf<TkeyView>(v->sessions().window(SubWindow::TKey));
    ASSERT_NE(panel, nullptr);
    KRTreeNode::Ptr burst;
    // Matches the macro object itself and not its title, so another macro with the same name could
    // not be picked by mistake.
    for (const auto& child : MorvikAction::macroNode()->children())
        if (MorvikAction::menuInfoOf(child)->macroInfo() == macro)
            burst = child;
    ASSERT_NE(burst, nullptr);
    panel->onMenulistSelected(MorvikAction::macroMenuList(), burst);
    bool answered = false;
    // Queued before the mode button is clicked, because that click runs the count dialog and
    // returns only after this callback has answered it.
    QTimer::singleShot(0, [&] {
        TkeyRepeatView* count = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            auto* w = qobject_cast<KRNoTitleWindow*>(QApplication::activeModalWidget());
            count = panelOf<TkeyRepeatView>(w);
            return count != nullptr;
        }));
        count->countTxt()->selectAll();
        QTest::keyClicks(count->countTxt(), QStringLiteral("12"));
        click(count->okBtn());
        answered = true;
    });
    click(panel->modeBtn(TkeyView::kPlayTimes));
    // Catches a callback that gave up early: its ASSERT ends only the lambda, so the test has to
    // check the flag itself.
    ASSERT_TRUE(answered);
    click(panel->okBtn());
    ASSERT_TRUE(waitUntil([&] { return v->busyCount() == 0; }));
    EXPECT_EQ(control<KRImageView>(v, "btnSelTagImageView")->image(), v->typeBadge(Morvik::kBtnTypeMacro));

    h.clearSimLog();
    click(control<KRButton>(v, "applyBtn"));
    ASSERT_TRUE(h.waitIdle());
    const auto log = h.simLog();
    // Slot 0, button index 4: table code, parameters (count, macro id), header, bytes.
    EXPECT_EQ(writesTo(log, 274), std::vector<int>{6});
    EXPECT_EQ(writesTo(log, 295), std::vector<int>{1});
    EXPECT_EQ(writesTo(log, 296), std::vector<int>{12});
    EXPECT_EQ(writesTo(log, 297), std::vector<int>{3});
    // Header and macro bytes are read from the mouse's memory, which gives the final state whether
    // or not a byte had to be sent.
    EXPECT_EQ((std::vector<int>{h.peek(592), h.peek(593), h.peek(594), h.peek(595)}), (std::vector<int>{4, 2, 12, 12}));
    EXPECT_EQ((std::vector<int>{h.peek(1792), h.peek(1793), h.peek(1794), h.peek(1795)}),
              (std::vector<int>{0x04, 0x01, 0x01, 0x84}));
}

// Opens the performance panel, presses the mouse's DPI button in the simulator and expects the
// open panel's slider to move. The report passes from the simulator through the daemon to the
// window, so all three have to run together.
TEST(KeyPanelsInMainWindow, DpiSwitchedOnTheMouseMovesTheOpenPerformancePanel)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    // The daemon turns the mouse's report into the status the window relays.
    QProcess daemon;
    daemon.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the daemon at the harness's simulator, so both programs talk to the same virtual
    // mouse.
    env.insert(QStringLiteral("MORVIK_DEVICE"), QStringLiteral("sim:") + QString::fromStdString(h.socket()));
    daemon.setProcessEnvironment(env);
    daemon.start(QStringLiteral(MORVIK_DAEMON_PATH), {});
    ASSERT_TRUE(daemon.waitForStarted());

    double stageBefore = -1, stageAfter = -1;
    // Installed before the settings button is clicked, since the click opens the panel and the
    // observer is the way to reach it while it is open. The callback writes to locals by
    // reference, so the previous observer is put back before they go out of scope.
    auto previous = MorvikAction::setSubWindowObserver([&](KRNoTitleWindow* window) {
        // With the window as context object, the timer's callback is dropped if the window is
        // destroyed first.
        QTimer::singleShot(0, window, [&, window] {
            auto* panel = panelOf<PerformanceView>(window);
            ASSERT_NE(panel, nullptr);
            stageBefore = panel->dpiLevelPro()->currentPos();
            // Pressed until the daemon is listening and the status arrives.
            EXPECT_TRUE(waitUntil([&] {
                // Each round presses once and then waits up to 500 for the slider, within an
                // overall limit of 20000, so an early press that the daemon misses costs only one
                // round.
                h.sim({"press", "dpi-up"});
                return waitUntil([&] { return panel->dpiLevelPro()->currentPos() != stageBefore; }, 500);
            }, 20000));
            stageAfter = panel->dpiLevelPro()->currentPos();
            // Cancelling ends the panel's session, which lets the click on the settings button
            // return.
            click(panel->cancelBtn());
        });
    });
    click(control<KRButton>(v, "settingBtn"));
    MorvikAction::setSubWindowObserver(previous);
    daemon.terminate();
    daemon.waitForFinished();
    // If the callback never ran, both values are still -1 and this check fails, so a panel that
    // did not open cannot pass.
    EXPECT_NE(stageAfter, stageBefore);
    EXPECT_EQ(v->busyCount(), 0);
}
