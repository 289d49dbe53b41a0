// The macro editor's step list as the user reads it: command names whole
// (or whole in a tooltip when one is longer than its column) and the
// selected row highlighted from its first column to its last.
#include "MacroPanelFixture.h"
#include "MacroStepModel.h"
#include "MorvikPalette.h"

#include <QDir>
#include <QIcon>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace {

KRTreeNode::Ptr commandNamed(const std::string& title)
{
    for (const auto& node : MorvikAction::macroInsertMenuNode()->children())
        if (MorvikAction::menuInfoOf(node)->titleStr() == title)
            return node;
    return nullptr;
}

// What a pointer resting on the step text of `row` shows; empty for no tooltip.
QString tooltipAt(RigthMouseTBView* list, int row)
{
    // A tooltip fades out: start from none on the screen.
    QToolTip::hideText();
    EXPECT_TRUE(MorvikUiTest::waitUntil([] { return !QToolTip::isVisible(); }));
    const QRect cell = list->visualRect(list->model()->index(row, MacroStepModel::Text));
    QHelpEvent help(QEvent::ToolTip, cell.center(), list->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(list->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(MacroPanel, EveryShippedCommandNameFitsTheStepTextColumn)
{
    RigthMouseTBView* list = view->stepList();
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int column = list->columnWidth(MacroStepModel::Text);
    ASSERT_FALSE(MorvikAction::macroInsertMenuNode()->children().empty());
    for (const auto& node : MorvikAction::macroInsertMenuNode()->children()) {
        const QString title = QString::fromStdString(MorvikAction::menuInfoOf(node)->titleStr());
        EXPECT_LE(list->fontMetrics().horizontalAdvance(title) + 2 * margin, column) << title.toStdString();
    }
}

TEST_F(MacroPanel, AStepTextCutOffShowsWholeInItsTooltip)
{
    const KRTreeNode::Ptr reopen = commandNamed("Reopen Closed Tab");
    ASSERT_NE(reopen, nullptr);
    // A translated title can be longer than any column.
    const std::string longTitle = "Reopen the tab closed last, with its history and scroll position";
    const KRTreeNode::Ptr renamed = MorvikAction::macroInsertMenuNode()->children().front();
    MorvikAction::menuInfoOf(renamed)->setTitleStr(longTitle);
    chooseNew("Tabs", {{MorvikAction::menuInfoOf(reopen)->functionID(), kMacroCommand, 0},
                       {MorvikAction::menuInfoOf(renamed)->functionID(), kMacroCommand, 0},
                       {kMacroMouseLeft, kMacroMouseDown, 0}});
    QApplication::processEvents();

    const struct {
        int row;
        QString tooltip;
    } cases[] = {
        {0, QString()},
        {1, QString::fromStdString(longTitle)},
        {2, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tooltipAt(view->stepList(), c.row), c.tooltip) << "row " << c.row;
}

TEST_F(MacroPanel, TheSelectedRowIsHighlightedThroughItsIconColumns)
{
    const KRTreeNode::Ptr reopen = commandNamed("Reopen Closed Tab");
    ASSERT_NE(reopen, nullptr);
    chooseNew("Jump", {{15, kMacroKeyDown, 50}, {MorvikAction::menuInfoOf(reopen)->functionID(), kMacroCommand, 2500},
                       {15, kMacroKeyUp, 0}, {kMacroMouseRight, kMacroMouseDown, 0}});
    // A key step: its icon is a JPEG, drawn on the list's black.
    view->selectComByIndex(2);
    ASSERT_TRUE(MorvikUiTest::waitUntil([&] { return view->selectedRow() == 2; }));
    RigthMouseTBView* list = view->stepList();
    // Every kind of step has its icon, and every step its delay's.
    for (int row = 0; row < 4; ++row)
        for (int column : {int(MacroStepModel::KindIcon), int(MacroStepModel::DelayIcon)})
            EXPECT_FALSE(list->model()->index(row, column).data(Qt::DecorationRole).value<QIcon>().isNull())
                << "row " << row << ", column " << column;
    const QImage shot = list->viewport()->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    const QColor accent = MorvikPalette::accent();
    for (int column : {int(MacroStepModel::KindIcon), int(MacroStepModel::DelayIcon)}) {
        const QRect cell = list->visualRect(list->model()->index(2, column));
        int black = 0;
        for (int y = int(cell.top() * dpr); y <= int(cell.bottom() * dpr); ++y)
            for (int x = int(cell.left() * dpr); x <= int(cell.right() * dpr); ++x)
                if (qGray(shot.pixel(x, y)) < 16)
                    ++black;
        EXPECT_EQ(black, 0) << "column " << column;
        // The cell's corner is the selection colour, as the text cells are.
        EXPECT_EQ(QColor(shot.pixel(int(cell.left() * dpr), int(cell.top() * dpr))), accent) << "column " << column;
    }
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    EXPECT_TRUE(window->grab().save(QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(QStringLiteral("MacroView_StepList.png"))));
}

} // namespace
