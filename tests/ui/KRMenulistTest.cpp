/*
 * Shows a pop-up list built from a small node tree, sends it mouse and key events, and checks its
 * layout, its picks and what a screen reader is told. The fixture makes a root with three entries
 * and a delegate that records each pick, so a test compares the recorded node with the one it
 * created. A test has to show the list before it reads the rows or sends input. Positions are
 * worked out in Qt's top-down coordinates and flipped just before the call, since the list takes
 * bottom-up points.
 */
#include "KRAccessible.h"
#include "KRCoords.h"
#include "KRMenulist.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

// The parent keeps the new node among its children, so a caller may drop the returned pointer, as
// the long list test does.
KRTreeNode::Ptr entry(const KRTreeNode::Ptr& parent, const char* title, int type = 0)
{
    auto data = std::make_shared<KRMenuData>();
    data->setTitleStr(title);
    data->setType(type);
    return KRTreeNode::initWithData(data, parent);
}

class Picker : public KRMenulistDelegate {
public:
    void onMenulistSelected(KRMenulist* list, const KRTreeNode::Ptr& node) override
    {
        lists.push_back(list);
        picked.push_back(node);
    }
    std::vector<KRMenulist*> lists;
    std::vector<KRTreeNode::Ptr> picked;
};

class KRMenulistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = KRTreeNode::initWithData(nullptr);
        copy = entry(root, "Copy");
        paste = entry(root, "Paste");
        undo = entry(root, "Undo");
        // The factory returns a bare pointer, and the fixture takes ownership of it here.
        list.reset(KRMenulist::menulistWithNode(root));
        list->setDelegate(&picker);
        list->menulistAtt().setMenuWidth(146);
        // "Paste" closes a group.
        list->setSeparatorRule([](const KRMenuData& d) { return d.titleStr() == "Paste"; });
    }
    void showAtTopLeft()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The flip subtracts y from the screen height: on a screen 1080 high, y 100 is passed as
        // 980 and the list appears 100 below the top.
        list->showMenulist(KRCoords::pointFromQt(QPointF(100, 100), screen.height()));
    }
    KRTreeNode::Ptr root, copy, paste, undo;
    std::unique_ptr<KRMenulist> list;
    Picker picker;
};

TEST_F(KRMenulistTest, PopsUpTheChildrenWithSeparatorsAtTheGivenPoint)
{
    showAtTopLeft();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry().topLeft(), QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(100, 100));
    EXPECT_EQ(list->width(), 146);
    const auto& rows = list->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].node, copy);
    // QRect::bottom() is the last row of pixels inside the rectangle, so adding 1 gives the first
    // one below it: the rows touch, except where a separator adds its height.
    EXPECT_EQ(rows[1].rect.top(), rows[0].rect.bottom() + 1);
    EXPECT_TRUE(rows[1].separatorAfter);
    EXPECT_EQ(rows[2].rect.top(), rows[1].rect.bottom() + 1 + KRMenulist::kSeparatorHeight);
    EXPECT_EQ(list->height(), rows[2].rect.bottom() + 1 + KRMenulist::kVerticalPadding);
}

TEST_F(KRMenulistTest, AClickTellsTheDelegateWhichNodeWasPicked)
{
    showAtTopLeft();
    // The rectangle is copied before the click because the pick closes the list.
    const QRect third = list->rows()[2].rect;
    QTest::mouseMove(list.get(), third.center());
    QTest::mouseClick(list.get(), Qt::LeftButton, {}, third.center());
    ASSERT_EQ(picker.picked.size(), 1u);
    EXPECT_EQ(picker.picked[0], undo);
    EXPECT_EQ(picker.lists[0], list.get());
    EXPECT_FALSE(list->isVisible()) << "the list closes on a pick";
}

TEST_F(KRMenulistTest, KeyboardPicksAndEscapeCancels)
{
    showAtTopLeft();
    QTest::keyClick(list.get(), Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(picker.picked.empty());

    // A newly shown list has no entry chosen, so the first Down lands on "Copy" and the second on
    // "Paste".
    showAtTopLeft();
    QTest::keyClick(list.get(), Qt::Key_Down);
    QTest::keyClick(list.get(), Qt::Key_Down);
    QTest::keyClick(list.get(), Qt::Key_Return);
    ASSERT_EQ(picker.picked.size(), 1u);
    EXPECT_EQ(picker.picked[0], paste);
}

// A screen reader hears a list, named after the entry the arrows are on.
TEST_F(KRMenulistTest, ScreenReadersHearTheEntryTheArrowsAreOn)
{
    KRAccessible::install();
    showAtTopLeft();
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(list.get());
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::List);
    EXPECT_FALSE(access->text(QAccessible::Name).isEmpty()) << "named before an entry is chosen";
    // Four presses over three entries: the last one wraps from "Undo" to "Copy".
    const char* heard[] = {"Copy", "Paste", "Undo", "Copy"};
    for (const char* title : heard) {
        QTest::keyClick(list.get(), Qt::Key_Down);
        EXPECT_EQ(access->text(QAccessible::Name), QString::fromLatin1(title));
    }
}

TEST_F(KRMenulistTest, FollowsItsNodeAndStaysClosedWhenEmpty)
{
    auto other = KRTreeNode::initWithData(nullptr);
    list->setMenuNode(other);
    showAtTopLeft();
    EXPECT_FALSE(list->isVisible());
    // The entry is added after the node was handed to the list, so the second show must read the
    // children afresh.
    auto only = entry(other, "Only");
    showAtTopLeft();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->rows().size(), 1u);
    EXPECT_FALSE(list->rows()[0].separatorAfter);
    list->hide();
}

TEST_F(KRMenulistTest, ALongListStaysOnTheScreen)
{
    // With the fixture's three entries this makes 203, starting only 30 pixels above the bottom,
    // so the list must both move up and be shortened.
    for (int i = 0; i < 200; ++i)
        entry(root, "Entry");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    list->showMenulist(KRCoords::pointFromQt(QPointF(10, screen.height() - 30), screen.height()));
    EXPECT_TRUE(screen.contains(list->geometry())) << "moved up and cut to the screen";
    // Scrolling with the keyboard brings the last entry into view.
    QTest::keyClick(list.get(), Qt::Key_Up);
    // Up with nothing chosen goes to the last entry. The added entries share one title, so only
    // comparing the node itself proves that the last one was picked.
    QTest::keyClick(list.get(), Qt::Key_Return);
    ASSERT_EQ(picker.picked.size(), 1u);
    EXPECT_EQ(picker.picked[0], root->children().back());
}

} // namespace
