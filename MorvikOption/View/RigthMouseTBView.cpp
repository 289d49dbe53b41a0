/*
 * Sets up a three-column table with its own scroll bar and lets a delegate see mouse buttons
 * before the table does. The press, release and double-click handlers all go through
 * passToDelegate, whose result decides whether the table handles the event as well. Colours come
 * from the palette, the scroll bar's shape from StepListScrollStyle, and the missing focus frame
 * from the item delegate. Texts too long for their cell are shown in full as a tooltip.
 */
#include "RigthMouseTBView.h"

#include "KRFont.h"
#include "KRSharedStyle.h"
#include "MorvikPalette.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace {
// Rows are shown selected by their colour alone: no focus frame around the
// current cell.
class NoFocusFrameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The focus state is cleared after the base has filled in the option, as the base would set it
    // again. Selection state is left alone, so the row's colour remains.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

// The list's scroll bar (docs/style.md): 10 px wide on a dark groove, no
// arrow buttons, a mid-grey handle inset by 1 px with corners rounded by
// 3 px, at least 20 px long.
class StepListScrollStyle : public QProxyStyle {
public:
    // Over the application's style, as the rest of the list.
    StepListScrollStyle() : QProxyStyle(QApplication::style()->name()) {}

    static constexpr int kWidth = 10;
    static constexpr int kInset = 1;
    static constexpr int kMinHandle = 20;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_ScrollBarExtent:
            return kWidth;
        case PM_ScrollBarSliderMin:
            // The inset is taken off both ends when the handle is drawn, so the slider needs 22 px
            // for 20 visible ones.
            return kMinHandle + 2 * kInset;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    // Lays out the vertical bar; other controls and horizontal bars go to the base style. The
    // handle's share of the groove is the page's share of the whole content. With a length of 200,
    // a page step of 10 and a range of 90, that is 10 * 200 / 100 = 20, raised to the minimum of
    // 22, which leaves 178 px of travel.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || bar->orientation != Qt::Vertical)
            return QProxyStyle::subControlRect(control, option, sub, widget);
        const QRect groove = bar->rect;
        const int length = groove.height();
        int handle = length;
        // With nothing to scroll the handle fills the whole groove, and the division is avoided.
        if (bar->maximum != bar->minimum) {
            const qint64 range = qint64(bar->maximum) - bar->minimum;
            handle = int(qint64(bar->pageStep) * length / (range + bar->pageStep));
            // The lower bound is itself capped at the length, since std::clamp needs its bounds in
            // order even when the bar is shorter than 22 px.
            handle = std::clamp(handle, std::min(kMinHandle + 2 * kInset, length), length);
        }
        const int start = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, length - handle,
                                                  bar->upsideDown);
        const QRect slider(groove.x(), groove.y() + start, groove.width(), handle);
        switch (sub) {
        case SC_ScrollBarSlider:
            return slider;
        case SC_ScrollBarGroove:
            return groove;
        case SC_ScrollBarSubPage:
            // The page areas are what the handle leaves free above and below. With the handle at
            // the very top this rectangle has no height, so there is nothing to click.
            return QRect(groove.topLeft(), QPoint(groove.right(), slider.top() - 1));
        case SC_ScrollBarAddPage:
            return QRect(QPoint(groove.left(), slider.bottom() + 1), groove.bottomRight());
        default:  // no arrow buttons
            return {};
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control != CC_ScrollBar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        painter->fillRect(option->rect, QColor(0x1c, 0x1c, 0x1e));
        // Takes the rectangle from subControlRect, so the handle is painted where the mouse finds
        // it. The drawn shape is 1 px smaller on each side, but the whole rectangle can be
        // grabbed.
        const QRect slider = subControlRect(control, option, SC_ScrollBarSlider, widget);
        if (slider.isEmpty())
            return;
        QPainterPath handle;
        handle.addRoundedRect(QRectF(slider.adjusted(kInset, kInset, -kInset, -kInset)), 3, 3);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(handle, QColor(0x5a, 0x5a, 0x5e));
        painter->restore();
    }
};
} // namespace

RigthMouseTBView::RigthMouseTBView(const std::array<int, 3>& columnWidths, int rowHeight, QWidget* parent)
    : QTableView(parent), m_columnWidths(columnWidths)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    // The last column takes the width that is left over, so it can differ from the width given for
    // it.
    horizontalHeader()->setStretchLastSection(true);
    // Lets narrow columns keep the width they are given instead of being widened to the style's
    // minimum.
    horizontalHeader()->setMinimumSectionSize(1);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setIconSize(QSize(19, 20));
    setFrameShape(QFrame::NoFrame);
    setFont(KRFont::systemFont(12));
    setFocusPolicy(Qt::StrongFocus);
    // The list's look is its palette's colours and its scroll bar's style,
    // not a style sheet: a style sheet is parsed and matched for the table
    // and each of its parts at every open of the editor (a third of the
    // open's work).
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    colours.setColor(QPalette::Highlight, MorvikPalette::accent());
    colours.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(colours);
    setItemDelegate(new NoFocusFrameDelegate(this));
    // A widget does not take ownership of a style set on it, so the style must outlive the scroll
    // bar.
    verticalScrollBar()->setStyle(krSharedStyle<StepListScrollStyle>());
}

// The widths are applied after the base call because the columns exist only once the header knows
// the model.
void RigthMouseTBView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    for (int i = 0; i < static_cast<int>(m_columnWidths.size()); ++i)
        setColumnWidth(i, m_columnWidths[static_cast<size_t>(i)]);
}

// Translates the button into a KRMouse type and reports it to the delegate, if there is one. True
// means the caller must stop there. That depends on m_isCaptureMouseEvent alone, not on whether a
// delegate was called. Other buttons are not reported and go on to the table.
bool RigthMouseTBView::passToDelegate(QMouseEvent* event, bool press)
{
    int type = 0;
    switch (event->button()) {
    case Qt::LeftButton:
        type = press ? KRMouseLeftDown : KRMouseLeftUp;
        break;
    case Qt::RightButton:
        type = press ? KRMouseRightDown : KRMouseRightUp;
        break;
    case Qt::MiddleButton:
        type = press ? KRMouseMiddleDown : KRMouseMiddleUp;
        break;
    default:
        return false;
    }
    if (m_delegate)
        m_delegate->onMouseEvent(this, event, type);
    return m_isCaptureMouseEvent;
}

void RigthMouseTBView::mousePressEvent(QMouseEvent* event)
{
    if (passToDelegate(event, true))
        return;
    if (event->button() == Qt::RightButton) {
        // Ignoring the event lets Qt pass it on to the parent widget; the table would otherwise
        // handle it as a press on a row.
        event->ignore();  // the panel's, as a right click on it
        return;
    }
    QTableView::mousePressEvent(event);
}

void RigthMouseTBView::mouseReleaseEvent(QMouseEvent* event)
{
    if (passToDelegate(event, false))
        return;
    QTableView::mouseReleaseEvent(event);
}

void RigthMouseTBView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second click of a double click is a press like the first.
    if (passToDelegate(event, true))
        return;
    QTableView::mouseDoubleClickEvent(event);
}

// Tells whether the cell shows the text uncut. With a style metric of 2 the margin is 3 on each
// side, so a text 80 px wide needs a column of at least 86.
bool RigthMouseTBView::textFits(const QModelIndex& index, const QString& text) const
{
    // The item delegate keeps this margin on each side of a text.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(text) + 2 * margin <= visualRect(index).width();
}

bool RigthMouseTBView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.data(Qt::DisplayRole).toString();
    // The cell's rectangle is passed along so that the tooltip goes away when the mouse leaves the
    // cell.
    if (index.isValid() && !text.isEmpty() && !textFits(index, text))
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    else
        QToolTip::hideText();
    // The event counts as handled in both cases, so the base class does not show a tooltip of its
    // own.
    return true;
}
