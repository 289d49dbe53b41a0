#include "RigthMouseTBView.h"

#include "KRFont.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QToolTip>

#include <QScrollBar>
#include <QStyledItemDelegate>

#include <array>

namespace {
// Rows are shown selected by their colour alone: no focus frame around the
// current cell.
class NoFocusFrameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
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
    horizontalHeader()->setStretchLastSection(true);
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
    // The list's colours are its palette's; only the scroll bar, drawn in a
    // shape of its own, has a style sheet. A style sheet on the whole table
    // would be parsed and matched for the table and each of its parts at
    // every open of the editor (a quarter of the open's work).
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    colours.setColor(QPalette::Highlight, QColor(0x7d, 0x06, 0x08));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(colours);
    setItemDelegate(new NoFocusFrameDelegate(this));
    verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: #1c1c1e; width: 10px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #5a5a5e; min-height: 20px; border-radius: 3px; margin: 1px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
}

void RigthMouseTBView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    for (int i = 0; i < static_cast<int>(m_columnWidths.size()); ++i)
        setColumnWidth(i, m_columnWidths[static_cast<size_t>(i)]);
}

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
    if (index.isValid() && !text.isEmpty() && !textFits(index, text))
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    else
        QToolTip::hideText();
    return true;
}
