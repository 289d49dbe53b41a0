// Editing the steps of the chosen macro.
#include "MacroPanelFixture.h"

namespace {

using Steps = std::vector<MacroKeyInfo>;

// Deleting row 3 under the lock also takes row 2, its partner. Two steps are left, so the
// selection cannot stay at 3 and is held to the last row, 1.
TEST_F(MacroPanel, LockedDeleteTakesThePartnerAndSelectionFollows)
{
    chooseNew("pairs", {{0, 0, 10}, {0, 1, 20}, {0, 0, 30}, {0, 1, 40}});
    QTest::mouseClick(btn(MacroView::kDelLock), Qt::LeftButton);
    ASSERT_TRUE(btn(MacroView::kDelLock)->Checked());
    view->selectComByIndex(3);
    QTest::mouseClick(btn(MacroView::kDelKey), Qt::LeftButton);
    EXPECT_EQ(steps(), (Steps{{0, 0, 10}, {0, 1, 20}}));
    EXPECT_EQ(view->selectedRow(), 1);  // the position it had, held to the end
    // Without the lock only the step goes; the only step leaves an empty list.
    QTest::mouseClick(btn(MacroView::kDelLock), Qt::LeftButton);
    // Row 1 is still selected from the check above, so this removes {0, 1, 20} and leaves its
    // partner in place.
    QTest::mouseClick(btn(MacroView::kDelKey), Qt::LeftButton);
    EXPECT_EQ(steps(), (Steps{{0, 0, 10}}));
    QTest::mouseClick(btn(MacroView::kDelKey), Qt::LeftButton);
    EXPECT_TRUE(steps().empty());
    EXPECT_FALSE(btn(MacroView::kDelKey)->isEnabled());
}

TEST_F(MacroPanel, MoveAndClearWithItsQuestion)
{
    chooseNew("move", {{0, 0, 0}, {11, 0, 0}, {8, 0, 0}});
    view->selectComByIndex(0);
    EXPECT_FALSE(btn(MacroView::kKeyUp)->isEnabled());
    // The selection travels with the step, which is why two clicks carry it from row 0 to row 2:
    // 0, 11, 8 becomes 11, 0, 8 and then 11, 8, 0. In the last row the Down button goes off.
    QTest::mouseClick(btn(MacroView::kKeyDown), Qt::LeftButton);
    QTest::mouseClick(btn(MacroView::kKeyDown), Qt::LeftButton);
    EXPECT_EQ(steps(), (Steps{{11, 0, 0}, {8, 0, 0}, {0, 0, 0}}));
    EXPECT_FALSE(btn(MacroView::kKeyDown)->isEnabled());
    {
        // Kept in a block of its own, so the object answering No is gone before the one answering
        // Yes is made.
        auto no = answerBoxes(QMessageBox::No);
        QTest::mouseDClick(btn(MacroView::kDelKey), Qt::LeftButton);
        EXPECT_EQ(no->texts, QStringList{QStringLiteral("Are you sure you want to Clear Commands?")});
    }
    EXPECT_FALSE(steps().empty());
    auto yes = answerBoxes(QMessageBox::Yes);
    QTest::mouseDClick(btn(MacroView::kDelKey), Qt::LeftButton);
    EXPECT_TRUE(steps().empty());
}

TEST_F(MacroPanel, CommandsGoBeforeTheSelectionAndNothingPassesTheMacroArea)
{
    const auto copy = MorvikAction::macroInsertMenuNode()->children().front();
    const int32_t copyId = MorvikAction::menuInfoOf(copy)->functionID();
    ASSERT_EQ(MorvikAction::menuInfoOf(copy)->KeyBit3(), 255);  // two keys: 4 bytes
    chooseNew("commands", {{0, 0, 0}, {0, 1, 0}});
    QTest::mouseClick(btn(MacroView::kInsertCom), Qt::LeftButton);
    EXPECT_EQ(steps().size(), 2u);  // nothing picked yet
    // Pick "Copy" in the command menu and insert it before row 1.
    view->selectComByIndex(1);
    KRMenulist* commands = nullptr;
    // Finds the command menu among the application's widgets by the node it shows, since the
    // panel's handler needs the list itself as well as the chosen entry.
    for (auto* list : QApplication::allWidgets())
        if (auto* m = qobject_cast<KRMenulist*>(list); m && m->menuNode() == MorvikAction::macroInsertMenuNode())
            commands = m;
    ASSERT_NE(commands, nullptr);
    view->onMenulistSelected(commands, copy);
    EXPECT_EQ(btn(MacroView::kComSel)->text(), QString::fromStdString(MorvikAction::menuInfoOf(copy)->titleStr()));
    QTest::mouseClick(btn(MacroView::kInsertCom), Qt::LeftButton);
    EXPECT_EQ(steps(), (Steps{{0, 0, 0}, {copyId, 2, 0}, {0, 1, 0}}));
    EXPECT_EQ(view->selectedRow(), 1);
    // The two plain steps take one byte each and the command takes four: 1 + 4 + 1 = 6.
    EXPECT_EQ(view->usageLabel()->text(), QString::fromUtf8("6 of 256 bytes \u00b7 3 steps"));

    // 2 + 63 x 4 = 254 bytes; one more command would make 258.
    auto boxes = answerBoxes(QMessageBox::Ok);
    // With the one inserted above this makes 63 commands, and with the two plain steps 65 rows.
    for (int i = 0; i < 62; ++i)
        QTest::mouseClick(btn(MacroView::kInsertCom), Qt::LeftButton);
    EXPECT_TRUE(boxes->texts.isEmpty());
    ASSERT_EQ(steps().size(), 65u);
    // This one would need 254 + 4 = 258 bytes, so it is refused with a message and the list keeps
    // its 65 rows.
    QTest::mouseClick(btn(MacroView::kInsertCom), Qt::LeftButton);
    ASSERT_EQ(boxes->texts.size(), 1);
    EXPECT_TRUE(boxes->texts[0].contains(QStringLiteral("258 bytes"))) << boxes->texts[0].toStdString();
    EXPECT_EQ(steps().size(), 65u);
    // A delay takes two more bytes: the first fits (256), the next does not.
    QTest::mouseClick(btn(MacroView::kAdjustUp), Qt::LeftButton);
    view->selectComByIndex(0);
    QTest::mouseClick(btn(MacroView::kInsertDelay), Qt::LeftButton);
    EXPECT_EQ(steps()[0].delay, 25);
    view->selectComByIndex(64);
    QTest::mouseClick(btn(MacroView::kInsertDelay), Qt::LeftButton);
    EXPECT_EQ(boxes->texts.size(), 2);
    EXPECT_EQ(steps()[64].delay, 0);
}

} // namespace
