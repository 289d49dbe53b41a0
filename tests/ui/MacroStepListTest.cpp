// The macro editor's step list as the user reads it: command names whole
// (or whole in a tooltip when one is longer than its column) and the
// selected row highlighted from its first column to its last.
#include "MacroPanelFixture.h"
#include "MacroStepModel.h"
#include "MorvikPalette.h"
#include "PanelKit/Backgrounds.h"
#include "PanelKit/PictureDiskCache.h"
#include "PanelKit/ControlFactory.h"
#include "PanelKit/Geometry.h"
#include "PanelKit/Pictures.h"

#include <QDir>
#include <QIcon>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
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

// The list is drawn without a style sheet (parsed for the table and each
// of its parts at every open): its scroll bar's own style gives it its
// look and its parts, which the pointer uses as it would any scroll bar's.
TEST_F(MacroPanel, ALongStepListScrollsByItsHandleAndItsGroove)
{
    std::vector<MacroKeyInfo> steps;
    for (int i = 0; i < 40; ++i)
        steps.push_back({15, i % 2 ? kMacroKeyUp : kMacroKeyDown, 10});
    chooseNew("Long", steps);
    RigthMouseTBView* list = view->stepList();
    QScrollBar* bar = list->verticalScrollBar();
    EXPECT_TRUE(list->styleSheet().isEmpty());
    EXPECT_TRUE(bar->styleSheet().isEmpty());
    ASSERT_TRUE(MorvikUiTest::waitUntil([&] { return bar->isVisible() && bar->maximum() > 0; }));
    EXPECT_EQ(bar->width(), 10);

    // Where the handle is now.
    const auto handleRect = [bar] {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.pageStep = bar->pageStep();
        option.sliderPosition = bar->sliderPosition();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    };
    const QRect handle = handleRect();
    ASSERT_TRUE(handle.height() >= 22 && handle.height() < bar->height()) << handle.height();
    EXPECT_EQ(handle.top(), 0) << "no arrow button above it";

    // A click on the groove below the handle turns a page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(5, bar->height() - 2));
    EXPECT_EQ(bar->value(), bar->pageStep());
    // Dragging the handle to the bottom shows the last steps.
    const QPoint grip = handleRect().center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, bar->height() + 50), bar->mapToGlobal(QPointF(5, bar->height() + 50)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(5, bar->height() + 50));
    EXPECT_EQ(bar->value(), bar->maximum());
}

// The editor opens on no macro: its step icons and the closed padlock are
// not in its first frame, and are decoded when a row or the closed lock is
// first shown.
TEST_F(MacroPanel, StepIconsAndTheClosedPadlockAreDecodedWhenFirstShown)
{
    QStringList decoded;
    auto previous = MorvikAction::setPictureSource([&](const QString& name) {
        decoded << name;
        return MorvikAction::loadPictureFile(name, 1.0);
    });
    openEditor();
    for (const char* drawn : {"MacroView_Normal.png", "UnLock.png"})
        EXPECT_TRUE(decoded.contains(QLatin1String(drawn))) << drawn;
    for (const QString& name : decoded)
        EXPECT_FALSE(name.startsWith(QLatin1String("MacroList_")) || name == QLatin1String("Lock.png"))
            << name.toStdString() << " decoded before it is shown";

    chooseNew("Jump", {{15, kMacroKeyDown, 50}, {kMacroMouseRight, kMacroMouseDown, 0}});
    list()->repaint();
    for (const char* icon : {"MacroList_KeyDown.jpg", "MacroList_MouseDown.jpg", "MacroList_Delay.jpg"})
        EXPECT_EQ(decoded.count(QLatin1String(icon)), 1) << icon;
    EXPECT_FALSE(decoded.contains(QStringLiteral("MacroList_KeyUp.jpg"))) << "no release step shown";
    const QModelIndex keyDown = view->stepList()->model()->index(0, MacroStepModel::KindIcon);
    EXPECT_FALSE(keyDown.data(Qt::DecorationRole).value<QIcon>().isNull());

    QTest::mouseClick(btn(MacroView::kDelLock), Qt::LeftButton, {}, btn(MacroView::kDelLock)->rect().center());
    ASSERT_TRUE(btn(MacroView::kDelLock)->Checked());
    btn(MacroView::kDelLock)->repaint();
    EXPECT_TRUE(decoded.contains(QStringLiteral("Lock.png")));
    EXPECT_EQ(btn(MacroView::kDelLock)->hightImage(), MorvikAction::loadPicture(QStringLiteral("Lock.png")));
    MorvikAction::setPictureSource(previous);
}

// The editor opens on no macro, most of its buttons disabled: each shows its
// part of the Disable picture, cut from the whole picture kept decoded (read
// once for all of them), not from parts decoded one by one.
TEST_F(MacroPanel, DisabledButtonsShowTheirPartOfTheKeptDisablePicture)
{
    const QImage whole = MorvikAction::loadPictureFile(QStringLiteral("MacroView_Disable.png"), 1.0);
    ASSERT_FALSE(whole.isNull());
    int disabled = 0;
    for (const auto& c : MorvikAction::panelGeometry(QStringLiteral("MacroView")).controls) {
        KRButton* b = c.tag ? btn(c.tag) : nullptr;
        if (!b || b->isEnabled() || c.tag == MacroView::kDelLock)
            continue;
        ++disabled;
        EXPECT_EQ(b->currentImage(), MorvikAction::GetImageFromRect(whole, c.rect)) << c.name.toStdString();
    }
    EXPECT_GT(disabled, 5) << "the editor opens with its macro buttons disabled";
    MorvikAction::PictureDiskCache::writePending();  // kept copies are written a moment after they were made
    const QStringList kept = QDir(MorvikAction::backgroundsFolder()).entryList({QStringLiteral("MacroView_Disable*")});
    EXPECT_EQ(kept.size(), 1) << "the whole Disable picture is kept decoded";
}

} // namespace
