/*
 * Tests a group of buttons of which one at most is selected, each with a box that is shown while
 * its button is. Steps count from 1, and 0 means that none is selected. A change, by call or by
 * click, asks the delegate first, then switches button and box, and then tells the delegate; a
 * refused or pointless change stops before the switch.
 */
#include "KRButton.h"
#include "KRSetpPanelObj.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <tuple>
#include <vector>

namespace {

// Logs both callbacks as pairs of new and old step. Clearing allow makes it refuse changes.
class RecordingSetpDelegate : public KRSetpDelegate {
public:
    bool shouldSelectIndex(int n, int old, KRSetpPanelObj*) override
    {
        asked.emplace_back(n, old);
        return allow;
    }
    void onSelectIndex(int n, int old, KRSetpPanelObj* sender) override
    {
        done.emplace_back(n, old);
        currentAtCallback = sender->currentSetp();
    }
    std::vector<std::pair<int, int>> asked, done;
    bool allow = true;
    // Starts at -1, which is no step, so a callback that never ran cannot look like one that saw
    // 0.
    int currentAtCallback = -1;
};

class KRSetpPanelObjTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            buttons.push_back(std::make_unique<KRButton>());
            boxes.push_back(std::make_unique<QWidget>());
            buttons.back()->resize(20, 20);
            buttons.back()->show();
            // The panel gets plain pointers; the vectors keep ownership of the buttons and boxes.
            setp.addItem(buttons.back().get(), boxes.back().get());
        }
        setp.setSetpDelegate(&delegate);
    }
    std::vector<std::unique_ptr<KRButton>> buttons;
    std::vector<std::unique_ptr<QWidget>> boxes;
    KRSetpPanelObj setp;
    RecordingSetpDelegate delegate;
};

TEST_F(KRSetpPanelObjTest, SelectsOneBasedItemsThroughBothCallbacks)
{
    EXPECT_EQ(setp.currentSetp(), 0);
    setp.selectindex(2);
    EXPECT_EQ(delegate.asked, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(delegate.done, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(delegate.currentAtCallback, 2) << "onSelectIndex runs after the change";
    // Step 2 is element 1 of the vectors, which count from 0.
    EXPECT_TRUE(buttons[1]->Checked());
    EXPECT_FALSE(buttons[0]->Checked());
    EXPECT_TRUE(boxes[0]->isHidden());
    EXPECT_FALSE(boxes[1]->isHidden());
    EXPECT_TRUE(boxes[2]->isHidden());

    // A click takes the same path as selectindex, with the previous step 2 as the old value.
    QTest::mouseClick(buttons[2].get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(setp.currentSetp(), 3);
    EXPECT_EQ(delegate.done.back(), std::make_pair(3, 2));
}

TEST_F(KRSetpPanelObjTest, RefusedChangesAndReselectionsChangeNothing)
{
    setp.selectindex(1);
    delegate.allow = false;
    QTest::mouseClick(buttons[1].get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(setp.currentSetp(), 1);
    EXPECT_TRUE(buttons[0]->Checked());
    // The clicked button must not stay checked after a refusal, or two would look selected.
    EXPECT_FALSE(buttons[1]->Checked());
    EXPECT_EQ(delegate.done.size(), 1u);

    delegate.allow = true;
    const size_t asked = delegate.asked.size();
    setp.selectindex(1);  // already selected: not a change
    EXPECT_EQ(delegate.asked.size(), asked);
    EXPECT_EQ(delegate.done.size(), 1u);

    // Valid steps are 1 to 3. Others are dropped before the delegate is asked, and 0 does not
    // clear the selection; resetSetp does that.
    for (int outside : {0, 4, -1})
        setp.selectindex(outside);
    EXPECT_EQ(setp.currentSetp(), 1);
    EXPECT_EQ(delegate.asked.size(), asked);
}

TEST_F(KRSetpPanelObjTest, ResetClearsTheSelectionSilently)
{
    setp.selectindex(3);
    setp.resetSetp();
    EXPECT_EQ(setp.currentSetp(), 0);
    EXPECT_FALSE(buttons[2]->Checked());
    // Still the one entry from selectindex: the reset does not call onSelectIndex.
    EXPECT_EQ(delegate.done.size(), 1u);
    // The same step counts as a change again, since the reset forgot it.
    setp.selectindex(3);
    EXPECT_EQ(delegate.done.back(), std::make_pair(3, 0)) << "old index 0 after a reset";
}

TEST_F(KRSetpPanelObjTest, DisabledItemsCannotBeClicked)
{
    setp.setBtnEnableByIndex(2, false);
    // Step 2 again, but tabBtnArr counts from 0.
    EXPECT_FALSE(setp.tabBtnArr()[1]->isEnabled());
    QTest::mouseClick(buttons[1].get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(setp.currentSetp(), 0);
    EXPECT_EQ(setp.tabBtnArr().size(), 3u);
}

} // namespace
