/*
 * Builds small node trees and passes them to the PanelKit menu list helpers, then checks the list
 * that results. A refresh creates the list through the caller's pointer on the first call with a
 * node and only repoints it on later calls, so the tests take ownership of the created list
 * themselves. The remaining checks cover separators, the position of the shown list and the
 * shortening of a long button title.
 */
#include "KRButton.h"
#include "NodeData.h"
#include "PanelKit/MenuListUI.h"
#include "MorvikPalette.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace {

// Passing root as the second argument attaches the entry to it: callers drop the returned node,
// yet the list later shows a row for each entry.
KRTreeNode::Ptr catalogueEntry(const KRTreeNode::Ptr& root, const char* title, uint8_t separator)
{
    auto info = std::make_shared<MenuInfo>();
    info->setTitleStr(title);
    info->setNeedSepretor(separator);
    return KRTreeNode::initWithData(info, root);
}

class NullDelegate : public KRMenulistDelegate {
public:
    void onMenulistSelected(KRMenulist*, const KRTreeNode::Ptr& node) override { picked = node; }
    KRTreeNode::Ptr picked;
};

TEST(MenuListUI, RefreshCreatesOneStyledListAndRepointsIt)
{
    NullDelegate delegate;
    KRMenulist* place = nullptr;
    MorvikAction::refreshMenuListData(place, &delegate, nullptr, 146);
    EXPECT_EQ(place, nullptr) << "no node, nothing happens";

    auto first = KRTreeNode::initWithData(nullptr);
    catalogueEntry(first, "Left Click", 0);
    MorvikAction::refreshMenuListData(place, &delegate, first, 146);
    ASSERT_NE(place, nullptr);
    // Takes ownership only once the pointer is known to be set. It also keeps the first address,
    // so the later comparison would notice a replaced list.
    std::unique_ptr<KRMenulist> owner(place);
    EXPECT_EQ(place->menuNode(), first);
    EXPECT_EQ(place->menulistAtt().menuWidth(), 146);
    EXPECT_EQ(place->menulistAtt().captionAlignment(), 2);
    EXPECT_EQ(place->textColor(), QColor(Qt::white));
    EXPECT_EQ(place->backgroundColor(), QColor(57, 57, 57));
    EXPECT_EQ(place->selectedTextColor(), QColor(Qt::white));
    EXPECT_EQ(place->selectedBackgroundColor(), QColor(125, 6, 8));
    EXPECT_EQ(place->menulistAtt().borderColor(), QColor(0, 0, 4)) << "the colour call wins over the first red";
    EXPECT_FALSE(place->separatorColor().isValid());
    EXPECT_EQ(place->textFont().pixelSize(), 12);

    auto second = KRTreeNode::initWithData(nullptr);
    MorvikAction::refreshMenuListData(place, &delegate, second, 300);
    EXPECT_EQ(place, owner.get()) << "the list in place is reused";
    EXPECT_EQ(place->menuNode(), second);
    EXPECT_EQ(place->menulistAtt().menuWidth(), 146) << "the width is only given at creation";
}

TEST(MenuListUI, CatalogueEntriesAskingForASeparatorGetOne)
{
    auto root = KRTreeNode::initWithData(nullptr);
    catalogueEntry(root, "Copy", 0);
    catalogueEntry(root, "Paste", 1);
    catalogueEntry(root, "Undo", 0);
    KRMenulist* list = nullptr;
    NullDelegate delegate;
    MorvikAction::refreshMenuListData(list, &delegate, root, 167);
    std::unique_ptr<KRMenulist> owner(list);
    QWidget window;
    window.resize(300, 200);
    // Declared after its parent window, so it is destroyed first and the window does not delete a
    // stack object.
    KRButton button(&window);
    button.setGeometry(40, 30, 167, 22);
    window.show();
    MorvikAction::showMenulistWithBtn(&button, list);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry().topLeft(), button.mapToGlobal(QPoint(0, button.height())))
        << "the list drops down from the button's lower-left corner";
    // Fatal on a mismatch, because the next checks index into the rows.
    ASSERT_EQ(list->rows().size(), 3u);
    EXPECT_FALSE(list->rows()[0].separatorAfter);
    EXPECT_TRUE(list->rows()[1].separatorAfter);
    list->hide();
}

TEST(MenuListUI, DropDownButtonLook)
{
    KRButton button;
    button.resize(146, 22);
    MorvikAction::setBtnAtr(&button);
    button.setText(QStringLiteral("An assignment with a very long name indeed"));
    EXPECT_EQ(button.font().pixelSize(), 12);
    const QString shown = button.displayedTitle();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    // The shortened title may take at most 104 pixels of the 146 pixel wide button.
    EXPECT_LE(button.fontMetrics().horizontalAdvance(shown), 146 - 2 - 40);
}

} // namespace
