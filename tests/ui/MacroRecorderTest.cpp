// Recording: key and mouse events with their timestamps become steps and
// pauses; the delay modes; what is not recorded.
#include "KRNumberTextField.h"
#include "MacroPanelFixture.h"
#include "MacroStepModel.h"

namespace {

using Steps = std::vector<MacroKeyInfo>;

// Each step is {code, kind, pause}, kind 0 a key press and 1 a release. The pause is the time
// until the next recorded event, so a step's pause is known only once the next one arrives and the
// last step keeps 0.
TEST_F(MacroPanel, KeysBecomeStepsWithTheirPausesInStepsOf25Ms)
{
    chooseNew("keys");
    QTest::mouseClick(btn(MacroView::kRecord), Qt::LeftButton);
    ASSERT_TRUE(view->isRecord());
    QWidget* focus = view->stepList();
    key(focus, KEY_A, true, 1000);
    key(focus, KEY_A, true, 1100, true);  // auto-repeat: still one press
    key(focus, KEY_A, false, 1180);       // 180 ms after the press
    key(focus, KEY_B, true, 1220);        // 40 ms later
    // Neither this key nor the right Meta key may break up the pause in progress: B at 1220 is
    // followed by left Shift at 1400, and those 180 ms become one pause of 175.
    key(focus, KEY_102ND, true, 1300);    // no stored code: not recorded
    key(focus, KEY_102ND, false, 1310);
    key(focus, KEY_RIGHTMETA, true, 1320);  // a stored code the mouse cannot play: not recorded
    key(focus, KEY_RIGHTMETA, false, 1330);
    key(focus, KEY_LEFTSHIFT, true, 1400);
    // No press of this key came before, yet the release is a step of its own. The 30000 ms since
    // left Shift went down are held to 25500.
    key(focus, KEY_RIGHTSHIFT, false, 31400);  // 30 s: the longest pause the mouse holds
    key(focus, KEY_CAPSLOCK, true, 31400);
    QTest::mouseClick(btn(MacroView::kStop), Qt::LeftButton);
    EXPECT_FALSE(view->isRecord());
    // Pauses are rounded down to a multiple of 25: 180 gives 175 and 40 gives 25. The 0 after {60,
    // 1} is a real pause, as both events carry the time 31400.
    EXPECT_EQ(steps(), (Steps{{0, 0, 175}, {0, 1, 25}, {11, 0, 175}, {56, 0, 25500}, {60, 1, 0}, {57, 0, 0}}));
    EXPECT_TRUE(btn(MacroView::kApply)->isEnabled());  // a recording stopped
    EXPECT_EQ(MacroStepModel::stepText(steps()[0]), "Press A");
    // The kind decides what a code means: 122 is F1 in a key step but the middle button in a mouse
    // step.
    EXPECT_EQ(MacroStepModel::stepText({122, 0, 0}), "Press F1");
}

TEST_F(MacroPanel, DelayModesAndTheNumberFieldsApplyWhenEditingEnds)
{
    struct Case {
        bool noDelay, defaultDelay;
        Steps expected;
    };
    // Default delay typed digit by digit: "137" is taken as 125 on Return.
    KRNumberTextField* def = view->defDelayField();
    // The same events, at 10, 110 and 170 ms, are recorded in each mode. Measured pauses are 100
    // and 60, the latter rounded down to 50; the last step has no pause even with a default delay.
    const Case cases[] = {
        {false, false, {{0, 0, 100}, {0, 1, 50}, {11, 0, 0}}},
        {true, false, {{0, 0, 0}, {0, 1, 0}, {11, 0, 0}}},
        {false, true, {{0, 0, 125}, {0, 1, 125}, {11, 0, 0}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        chooseNew("mode" + std::to_string(n++));
        // The boxes keep their state from the round before, so both are cleared and the click then
        // turns on just the mode of this case.
        btn(MacroView::kIgnoreDelayChk)->setChecked(false);
        btn(MacroView::kDefDelayChk)->setChecked(false);
        if (c.noDelay)
            QTest::mouseClick(btn(MacroView::kIgnoreDelayChk), Qt::LeftButton);
        if (c.defaultDelay)
            QTest::mouseClick(btn(MacroView::kDefDelayChk), Qt::LeftButton);
        if (c.defaultDelay) {
            ASSERT_TRUE(def->isEnabled());
            def->setFocus();
            def->selectAll();
            QTest::keyClicks(def, QStringLiteral("137"));
            EXPECT_EQ(def->text(), "137");  // not cut down while typing
            QTest::keyClick(def, Qt::Key_Return);
            EXPECT_EQ(def->text(), "125");
            EXPECT_EQ(macroDelaySettings().defDelayTime, 125);
        }
        // The macro has no steps yet, and the expected lists hold only the three recorded events,
        // so this click must add none.
        QTest::mouseClick(btn(MacroView::kInsertDefDelay), Qt::LeftButton);
        QTest::mouseClick(btn(MacroView::kRecord), Qt::LeftButton);
        key(view->stepList(), KEY_A, true, 10);
        key(view->stepList(), KEY_A, false, 110);
        key(view->stepList(), KEY_B, true, 170);
        QTest::mouseClick(btn(MacroView::kStop), Qt::LeftButton);
        EXPECT_EQ(steps(), c.expected) << "no delay " << c.noDelay << ", default " << c.defaultDelay;
    }
}

TEST_F(MacroPanel, MouseButtonsAnywhereOnThePanelButNeverOnStop)
{
    chooseNew("mouse");
    QTest::mouseClick(btn(MacroView::kRecord), Qt::LeftButton);
    mouse(list(), Qt::RightButton, true, 100);
    mouse(list(), Qt::RightButton, false, 200);
    // Qt does not pass mouse events to a disabled widget's own handlers, so clicks there are
    // recorded only if the panel catches them before the button.
    ASSERT_FALSE(btn(MacroView::kDelMacro)->isEnabled());
    mouse(btn(MacroView::kDelMacro), Qt::LeftButton, true, 300);  // a disabled button
    mouse(btn(MacroView::kDelMacro), Qt::LeftButton, false, 400);
    mouse(view, Qt::MiddleButton, true, 500);                     // the panel itself
    mouse(view, Qt::MiddleButton, false, 500);
    // This click is itself a left press and release; were it recorded, two more steps with code
    // 120 would end the list.
    QTest::mouseClick(btn(MacroView::kStop), Qt::LeftButton);
    EXPECT_FALSE(view->isRecord());
    EXPECT_EQ(steps(), (Steps{{121, 3, 100}, {121, 4, 100}, {120, 3, 100}, {120, 4, 100}, {122, 3, 0}, {122, 4, 0}}));
    EXPECT_EQ(MacroStepModel::stepText(steps()[0]), "R Button Down");
    EXPECT_EQ(MacroStepModel::stepText(steps()[1]), "R Button Up");
}

TEST_F(MacroPanel, TheFortyFirstStepIsRefusedWithAMessageForEachEvent)
{
    Steps full;
    for (int i = 0; i < 39; ++i)
        full.push_back({0, i % 2, 0});
    chooseNew("full", full);
    QTest::mouseClick(btn(MacroView::kRecord), Qt::LeftButton);
    // Must be running before the refused keys: the box is answered by a timer, which fires while
    // the key event is still being handled.
    auto boxes = answerBoxes(QMessageBox::Ok);
    key(view->stepList(), KEY_C, true, 10);   // the 40th
    key(view->stepList(), KEY_C, false, 20);  // refused
    key(view->stepList(), KEY_D, true, 30);   // refused again
    EXPECT_EQ(boxes->texts, QStringList(2, QStringLiteral("Maximum number of macros reached")));
    EXPECT_EQ(steps().size(), 40u);
}

} // namespace
