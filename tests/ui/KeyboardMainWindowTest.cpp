// The main jobs done with the keyboard alone, through the real main window
// on the virtual mouse: key presses go to the window that has the focus, as
// the window system delivers them, and what the mouse holds afterwards is
// read from its memory. One main window per process.
#include "AtspiReader.h"
#include "CreateMacroView.h"
#include "KRButton.h"
#include "KRMenulist.h"
#include "KRNoTitleWindow.h"
#include "KRProgressBar.h"
#include "LightOptionView.h"
#include "MacroView.h"
#include "MainView.h"
#include "MainWindowHarness.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikConstants/MemoryMap.h"
#include "MorvikProfiles/ProfieController.h"
#include "PanelKit/PopView.h"
#include "PerformanceView.h"
#include "PopDialogView.h"
#include "SingleKeyView.h"
#include "SubWindows.h"
#include "TkeyView.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTest>
#include <QPointer>
#include <QTimer>

#include <functional>

#include <linux/input-event-codes.h>

using namespace MorvikUiTest;

namespace {

// A key as the user types it: to the focus window, which hands it to its
// focus widget (shortcuts included).
void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* target = QGuiApplication::focusWindow();
    ASSERT_NE(target, nullptr) << "no window has the keyboard";
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
}

// Tabs until `wanted` has the focus; the objects passed on the way.
QStringList tabTo(const QWidget* wanted, int most = 60)
{
    QStringList passed;
    for (int i = 0; i < most && QApplication::focusWidget() != wanted; ++i) {
        type(Qt::Key_Tab);
        if (QWidget* f = QApplication::focusWidget())
            passed << f->objectName();
    }
    return passed;
}

// A key with the scan code a keyboard gives, as recording needs it (the
// test's window-system keys carry none), to the focus widget.
void scanKey(int evdev, bool press, quint64 ms, Qt::Key key = Qt::Key_unknown)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the keyboard";
    QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, static_cast<quint32>(evdev + 8), 0,
                0);
    e.setTimestamp(ms);
    QApplication::sendEvent(target, &e);
}

QString galleryFile(const QString& name)
{
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    return QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(name);
}

template <class Panel>
Panel* panelOf(KRNoTitleWindow* window)
{
    return window ? qobject_cast<Panel*>(window->contentView()) : nullptr;
}

bool activeWindowHolds(const QWidget* panel)
{
    return panel && QApplication::activeWindow() == panel->window() && panel->window()->isVisible();
}

class KeyboardOnly : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.startApp());
        v = h.view();
        v->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v->window()));
    }
    MainWindowHarness h{0};
    MainView* v = nullptr;
};

} // namespace

TEST_F(KeyboardOnly, TabWalksTheWindowInReadingOrderFromTheSelectedMouseButton)
{
    EXPECT_EQ(QApplication::focusWidget(), control<KRButton>(v, "leftClickBtn"));
    const QStringList walked = tabTo(control<KRButton>(v, "closeBtn"));
    EXPECT_TRUE(v->window()->grab().save(galleryFile(QStringLiteral("KeyboardFocusClose.png"))));
    const QStringList expected = {
        "rightBtn", "middleClickBtn", "left2Btn", "left1Btn", "dpiUpBtn", "dpiDownBtn", "right1Btn",
        "tkeyBtn", "singleBtn", "launchProBtn", "normalModeBtn", "battleModeBtn", "lightOptionBtn",
        "macroBtn", "settingBtn", "reDefBtn", "helpBtn", "homeBtn", "cancelBtn", "closeBtn"};
    // Default, Apply and OK wait for a change: disabled, Tab passes them.
    EXPECT_EQ(walked, expected);
    type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control<KRButton>(v, "menuBtn")) << "round to the start";
    type(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), control<KRButton>(v, "closeBtn"));
}

TEST_F(KeyboardOnly, ASingleKeyOnButtonTwoIsAppliedWithCtrlS)
{
    // The arrows move within the mouse's buttons.
    type(Qt::Key_Right);
    ASSERT_EQ(v->buttons().selected(), 2);
    EXPECT_EQ(QApplication::focusWidget(), control<KRButton>(v, "rightBtn"));
    EXPECT_TRUE(v->window()->grab().save(galleryFile(QStringLiteral("KeyboardFocusMouseButton.png"))));

    tabTo(control<KRButton>(v, "singleBtn"));
    ASSERT_EQ(QApplication::focusWidget(), control<KRButton>(v, "singleBtn"));
    type(Qt::Key_Space);
    auto* panel = panelOf<SingleKeyView>(v->sessions().window(SubWindow::SingleKey));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel->window()));
    ASSERT_EQ(QApplication::focusWidget(), panel->selComBtn()) << "the key list's button has the focus";

    // Space opens the list of keys; the arrows and Return take one.
    type(Qt::Key_Space);
    KRMenulist* list = panel->comMenuList();
    ASSERT_TRUE(waitUntil([&] { return list->isVisible() && QGuiApplication::focusWindow() == list->windowHandle(); }));
    for (int i = 0; i < 6; ++i)
        type(Qt::Key_Down);
    type(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !list->isVisible() && activeWindowHolds(panel); }))
        << "the dialog has the keyboard again";
    const QString chosen = panel->selComBtn()->text();
    ASSERT_FALSE(chosen.isEmpty());
    std::shared_ptr<MenuInfo> entry;
    for (const auto& child : MorvikAction::singleMenuNode()->children())
        if (QString::fromStdString(MorvikAction::menuInfoOf(child)->titleStr()) == chosen)
            entry = MorvikAction::menuInfoOf(child);
    ASSERT_NE(entry, nullptr) << chosen.toStdString();
    std::vector<int> held, wanted;
    for (int k = 0; k < 4; ++k) {
        held.push_back(h.peek(279 + 4 * 1 + k));
        wanted.push_back(entry->KeyBit(k + 1));
    }
    ASSERT_NE(held, wanted) << "a key other than the one button 2 holds";

    type(Qt::Key_Return);  // OK
    ASSERT_TRUE(waitUntil([&] { return v->sessions().window(SubWindow::SingleKey) == nullptr && v->busyCount() == 0; }));
    ASSERT_TRUE(waitUntil([&] { return activeWindowHolds(v); }));
    EXPECT_EQ(control<KRButton>(v, "rightBtn")->accessibleName(), QStringLiteral("Button 2: ") + chosen);
    ASSERT_TRUE(control<KRButton>(v, "applyBtn")->isEnabled());

    type(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(h.waitIdle());
    for (int k = 0; k < 4; ++k)
        held[size_t(k)] = h.peek(279 + 4 * 1 + k);
    EXPECT_EQ(held, wanted) << "button 2's key in the mouse";
}

// Lighting and Performance run application-modal: their keys are typed from
// inside the window's own loop, once it is up; `steps` ends with the window
// closed either way (a close is Cancel), so a failed step cannot leave the
// loop running. True when the steps pressed the window's OK.
template <class Panel>
bool runInModalWindow(const std::function<void(Panel*)>& steps)
{
    bool okPressed = false;
    const auto previous = MorvikAction::setSubWindowObserver([&](KRNoTitleWindow* window) {
        QTimer::singleShot(0, window, [&, window] {
            auto* panel = panelOf<Panel>(window);
            if (panel)
                QObject::connect(panel->okBtn(), &QAbstractButton::clicked, [&] { okPressed = true; });
            steps(panel);
            // The window's loop ends once this returns.
            if (!okPressed)
                window->close();
        });
    });
    type(Qt::Key_Space);  // returns once the window's loop has ended
    MorvikAction::setSubWindowObserver(previous);
    return okPressed;
}

TEST_F(KeyboardOnly, ADpiStageIsChosenWithTheArrowsAndOk)
{
    tabTo(control<KRButton>(v, "settingBtn"));
    ASSERT_EQ(QApplication::focusWidget(), control<KRButton>(v, "settingBtn"));
    int after = -1;
    ASSERT_TRUE(runInModalWindow<PerformanceView>([&](PerformanceView* panel) {
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(waitUntil([&] { return activeWindowHolds(panel); }));
        ASSERT_EQ(QApplication::focusWidget(), panel->dpiLevelPro());
        const int before = int(panel->dpiLevelPro()->currentPos());
        after = before < 3 ? before + 1 : before - 1;
        type(after > before ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_EQ(int(panel->dpiLevelPro()->currentPos()), after);
        type(Qt::Key_Return);  // OK
    })) << "Return is OK";
    ASSERT_TRUE(waitUntil([&] { return v->busyCount() == 0; }));
    // The settings byte's low bits hold the stage.
    EXPECT_EQ(h.peek(256) & 0x3, after);
}

TEST_F(KeyboardOnly, ALightColourIsChosenWithTheArrowsAndOk)
{
    tabTo(control<KRButton>(v, "lightOptionBtn"));
    ASSERT_EQ(QApplication::focusWidget(), control<KRButton>(v, "lightOptionBtn"));
    uint32_t after = 0;
    ASSERT_TRUE(runInModalWindow<LightOptionView>([&](LightOptionView* panel) {
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(waitUntil([&] { return activeWindowHolds(panel); }));
        ASSERT_EQ(QApplication::focusWidget(), panel->lightBtn(1));
        type(Qt::Key_Space);  // the logo light
        // Tab reaches the colours; the arrows walk them.
        const auto onAColour = [&] {
            for (int k = 0; k < 7; ++k)
                if (QApplication::focusWidget() == panel->colorBtn(k))
                    return true;
            return false;
        };
        for (int i = 0; i < 20 && !onAColour(); ++i)
            type(Qt::Key_Tab);
        ASSERT_TRUE(onAColour());
        const uint32_t before = selProfile().lightColorIndexArr[0];
        type(Qt::Key_Right);
        after = selProfile().lightColorIndexArr[0];
        EXPECT_NE(after, before);
        EXPECT_TRUE(panel->window()->grab().save(galleryFile(QStringLiteral("KeyboardFocusLightColour.png"))));
        type(Qt::Key_Return);  // OK
    })) << "Return is OK";
    ASSERT_TRUE(waitUntil([&] { return v->busyCount() == 0; }));
    EXPECT_EQ(h.peek(265) & 0x0F, int(after) + 1) << "the logo's zone byte holds the colour";
}

// The picture dialog of Reset Profile: Return is OK (the profile is reset
// in the mouse), Escape is Cancel (nothing is written).
class KeyboardResetQuestion : public ::testing::TestWithParam<std::pair<Qt::Key, bool>> {};

TEST_P(KeyboardResetQuestion, ReturnIsOkAndEscapeIsCancel)
{
    const auto [key, resets] = GetParam();
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    v->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v->window()));
    QString asked, pressed;
    // In place of the harness's answer: the key, typed into the dialog
    // once it has the keyboard; the button it pressed is noted, and a
    // dialog the key did not answer is closed (as Cancel) so its loop ends.
    const auto previous = MorvikAction::setPopViewObserver([&, key = key](KRNoTitleWindow* window) {
        asked = window->windowTitle();
        auto* dialog = qobject_cast<PopDialogView*>(window->contentView());
        ASSERT_NE(dialog, nullptr);
        QObject::connect(dialog->okBtn(), &QAbstractButton::clicked, [&] { pressed = QStringLiteral("OK"); });
        QObject::connect(dialog->cancelBtn(), &QAbstractButton::clicked, [&] { pressed = QStringLiteral("Cancel"); });
        if (waitUntil([&] { return QGuiApplication::focusWindow() == window->windowHandle(); }))
            type(key);
        if (pressed.isEmpty())
            window->close();
    });
    tabTo(control<KRButton>(v, "reDefBtn"));
    h.clearSimLog();
    type(Qt::Key_Space);
    MorvikAction::setPopViewObserver(previous);
    ASSERT_TRUE(h.waitIdle());
    EXPECT_EQ(asked, QStringLiteral("Reset Profile \u2014 Morvik"));
    EXPECT_EQ(pressed, resets ? QStringLiteral("OK") : QStringLiteral("Cancel"));
    EXPECT_EQ(!h.simLog().empty(), resets);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardResetQuestion,
                         ::testing::Values(std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Escape, false}),
                         [](const auto& info) { return info.param.second ? "Return" : "Escape"; });

TEST_F(KeyboardOnly, EscapeIsCancelInTheSingleKeyDialog)
{
    type(Qt::Key_Right);
    const QString before = control<KRButton>(v, "rightBtn")->accessibleName();
    tabTo(control<KRButton>(v, "singleBtn"));
    type(Qt::Key_Return);
    auto* panel = panelOf<SingleKeyView>(v->sessions().window(SubWindow::SingleKey));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(waitUntil([&] { return activeWindowHolds(panel); }));
    type(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return v->sessions().window(SubWindow::SingleKey) == nullptr && v->busyCount() == 0; }));
    EXPECT_EQ(control<KRButton>(v, "rightBtn")->accessibleName(), before);
    EXPECT_FALSE(control<KRButton>(v, "applyBtn")->isEnabled()) << "nothing waits for Apply";
}

TEST_F(KeyboardOnly, CtrlAndADigitSwitchToThatProfile)
{
    type(Qt::Key_4, Qt::ControlModifier);
    ASSERT_TRUE(h.waitIdle());
    EXPECT_EQ(control<KRSetpPanelObj>(v, "profileStep")->currentSetp(), 4);
    EXPECT_EQ(h.peek(0x8c), 0x53) << "the mouse's active profile is slot 3";
    type(Qt::Key_1, Qt::ControlModifier);
    ASSERT_TRUE(h.waitIdle());
    EXPECT_EQ(h.peek(0x8c), 0x50);
}

// A macro recorded from the keyboard alone, stopped by holding Escape, and
// put on button 2 through the T Key dialog.
TEST_F(KeyboardOnly, AMacroIsRecordedStoppedWithEscapeHeldAndPutOnAButton)
{
    tabTo(control<KRButton>(v, "macroBtn"));
    ASSERT_EQ(QApplication::focusWidget(), control<KRButton>(v, "macroBtn"));
    type(Qt::Key_Space);
    auto* editor = panelOf<MacroView>(v->sessions().window(SubWindow::Macro));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return activeWindowHolds(editor); }));

    // New: the name dialog runs its own loop; its keys are typed from there.
    tabTo(editor->button(MacroView::kNewMacro));
    ASSERT_EQ(QApplication::focusWidget(), editor->button(MacroView::kNewMacro));
    // Its keys are typed once it has the keyboard; Space's release opens it.
    bool named = false;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* w = qobject_cast<KRNoTitleWindow*>(QApplication::activeModalWidget());
        auto* dialog = w ? qobject_cast<CreateMacroView*>(w->contentView()) : nullptr;
        if (!dialog || QApplication::focusWidget() != dialog->nameField())
            return;
        answer.stop();
        for (Qt::Key k : {Qt::Key_T, Qt::Key_A, Qt::Key_P})
            QTest::keyClick(QGuiApplication::focusWindow(), k);
        type(Qt::Key_Return);
        named = true;
    });
    answer.start();
    type(Qt::Key_Space);
    answer.stop();
    ASSERT_TRUE(named) << "the name dialog took the keys and OK";
    ASSERT_NE(editor->currMacroInfo(), nullptr);
    ASSERT_EQ(editor->currMacroInfo()->nameStr, "tap");
    const int32_t id = editor->currMacroInfo()->macroId;

    tabTo(editor->button(MacroView::kRecord));
    ASSERT_EQ(QApplication::focusWidget(), editor->button(MacroView::kRecord));
    type(Qt::Key_Space);
    ASSERT_TRUE(editor->isRecord());
    EXPECT_EQ(editor->button(MacroView::kStop)->accessibleDescription(), QStringLiteral("Hold Esc to stop recording"));
    EXPECT_EQ(editor->usageLabel()->text(), QStringLiteral("Hold Esc to stop recording"));
    EXPECT_TRUE(editor->window()->grab().save(galleryFile(QStringLiteral("KeyboardMacroRecording.png"))));
    scanKey(KEY_A, true, 2000);
    scanKey(KEY_A, false, 2150);
    scanKey(KEY_ESC, true, 2400, Qt::Key_Escape);
    ASSERT_TRUE(editor->isRecord());
    ASSERT_EQ(editor->currMacroInfo()->keyInfoArr.size(), 3u) << "a press of Escape is a step until it is held";
    ASSERT_TRUE(waitUntil([&] { return !editor->isRecord(); })) << "Escape held stops the recording";
    // The held key repeats through the window system (and its shortcuts,
    // where Escape is Cancel), then comes up.
    QTest::simulateEvent(QGuiApplication::focusWindow(), true, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    scanKey(KEY_ESC, false, 4100, Qt::Key_Escape);
    ASSERT_EQ(panelOf<MacroView>(v->sessions().window(SubWindow::Macro)), editor) << "the editor is still open";
    EXPECT_EQ(editor->currMacroInfo()->keyInfoArr,
              (std::vector<MacroKeyInfo>{{{0, kMacroKeyDown, 150}}, {{0, kMacroKeyUp, 0}}}));
    EXPECT_TRUE(editor->button(MacroView::kApply)->isEnabled());
    EXPECT_EQ(editor->usageLabel()->text(), QString::fromUtf8("4 of 256 bytes \u00b7 2 steps"));

    type(Qt::Key_Return);  // OK
    ASSERT_TRUE(waitUntil([&] { return v->sessions().window(SubWindow::Macro) == nullptr && v->busyCount() == 0; }));
    ASSERT_TRUE(waitUntil([&] { return activeWindowHolds(v); }));

    // Button 2 with the arrows, then T Key: the macro from its list, OK.
    tabTo(control<KRButton>(v, "leftClickBtn"));
    type(Qt::Key_Right);
    ASSERT_EQ(v->buttons().selected(), 2);
    tabTo(control<KRButton>(v, "tkeyBtn"));
    ASSERT_EQ(QApplication::focusWidget(), control<KRButton>(v, "tkeyBtn"));
    type(Qt::Key_Space);
    auto* tkey = panelOf<TkeyView>(v->sessions().window(SubWindow::TKey));
    ASSERT_NE(tkey, nullptr);
    ASSERT_TRUE(waitUntil([&] { return activeWindowHolds(tkey) && QApplication::focusWidget() == tkey->selMacroBtn(); }));
    type(Qt::Key_Space);
    KRMenulist* list = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<KRMenulist*>(w); m && m->isVisible() && QGuiApplication::focusWindow() == m->windowHandle())
                list = m;
        return list != nullptr;
    }));
    type(Qt::Key_Down);
    type(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !list->isVisible() && activeWindowHolds(tkey); }));
    ASSERT_NE(tkey->selMacroInfo(), nullptr);
    ASSERT_EQ(tkey->selMacroInfo()->macroId, id);
    type(Qt::Key_Return);  // OK
    ASSERT_TRUE(waitUntil([&] { return v->sessions().window(SubWindow::TKey) == nullptr && activeWindowHolds(v); }));

    type(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(h.waitIdle());
    const int slot = ProfieController::getShareProCon().currFWProfileIndex();
    EXPECT_EQ(h.peek(270 + 64 * slot + 1), static_cast<int>(Morvik::kTableMacro)) << "button 2 plays a macro";
    EXPECT_EQ(h.peek(279 + 64 * slot + 4 * 1 + 2), id & 0xff) << "the macro of button 2";
    const int area = Morvik::MemoryMap::kMacroData.at(slot, 1);
    EXPECT_EQ((std::vector<int>{h.peek(area), h.peek(area + 1), h.peek(area + 2), h.peek(area + 3)}),
              (std::vector<int>{0x04, 0x01, 0x01, 0x84}))
        << "A down, 150 ms, A up";
}

// A screen reader hears on Record and Stop how the keyboard stops a
// recording (every key is a step meanwhile).
TEST_F(KeyboardOnly, RecordAndStopTellScreenReadersHowToStopARecording)
{
    tabTo(control<KRButton>(v, "macroBtn"));
    type(Qt::Key_Space);
    auto* editor = panelOf<MacroView>(v->sessions().window(SubWindow::Macro));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return activeWindowHolds(editor); }));
    const AtspiTree tree = readOwnAtspiTree();
    if (!tree.error.isEmpty())
        GTEST_SKIP() << "cannot read the accessibility tree: " << tree.error.toStdString();
    ASSERT_TRUE(tree.fault.isEmpty()) << tree.fault.toStdString();
    const struct {
        const char* name;
        const char* description;
    } cases[] = {
        {"Record", "Every key becomes a step. Hold Esc to stop recording"},
        {"Stop recording", "Hold Esc to stop recording"},
    };
    for (const auto& c : cases) {
        const AtspiNode* node = tree.named(QString::fromUtf8(c.name));
        ASSERT_NE(node, nullptr) << c.name;
        EXPECT_EQ(node->role, QStringLiteral("push button")) << c.name;
        EXPECT_EQ(node->description, QString::fromUtf8(c.description)) << c.name;
    }
    type(Qt::Key_Escape);  // Cancel
    EXPECT_TRUE(waitUntil([&] { return v->sessions().window(SubWindow::Macro) == nullptr; }));
}
