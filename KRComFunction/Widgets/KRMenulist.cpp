#include "KRMenulist.h"

#include "KRCoords.h"
#include "KRFont.h"
#include "KRTextAlignment.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

KRMenulist::KRMenulist(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_textFont = KRFont::systemFont(12);
}

KRMenulist* KRMenulist::menulistWithNode(KRTreeNode::Ptr node)
{
    auto* list = new KRMenulist;
    list->setMenuNode(std::move(node));
    return list;
}

void KRMenulist::setMenuNode(KRTreeNode::Ptr node)
{
    m_node = std::move(node);
    layoutRows();
}

void KRMenulist::setMenulistFontColor(const QColor& fontColor, const QColor& bgColor,
                                      const QColor& selFontColor, const QColor& selBgColor,
                                      const QColor& borderColor, const QColor& sepreColor,
                                      const QFont& textFont)
{
    m_fontColor = fontColor;
    m_bgColor = bgColor;
    m_selFontColor = selFontColor;
    m_selBgColor = selBgColor;
    m_att.setBorderColor(borderColor);
    m_sepreColor = sepreColor;
    m_textFont = textFont;
    update();
}

void KRMenulist::layoutRows()
{
    m_rows.clear();
    m_hot = -1;
    m_scroll = 0;
    int y = kVerticalPadding;
    const int width = m_att.menuWidth();
    if (m_node) {
        for (const auto& child : m_node->children()) {
            Row row;
            row.node = child;
            row.rect = QRect(1, y, width - 2, kRowHeight);
            y += kRowHeight;
            const auto& data = child->nodeData();
            row.separatorAfter = data && m_separatorRule && m_separatorRule(*data);
            if (row.separatorAfter)
                y += kSeparatorHeight;
            m_rows.push_back(std::move(row));
        }
        // A separator after the last entry would only be an empty band.
        if (!m_rows.empty() && m_rows.back().separatorAfter) {
            y -= kSeparatorHeight;
            m_rows.back().separatorAfter = false;
        }
    }
    m_contentHeight = y + kVerticalPadding;
}

void KRMenulist::showMenulist(const QPointF& point)
{
    layoutRows();
    if (m_rows.empty())
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
    QPoint topLeft = KRCoords::pointToQt(point, screenRect.height()).toPoint() + screenRect.topLeft();
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().contains(topLeft))
            screen = s;
    const QRect avail = screen ? screen->availableGeometry() : screenRect;
    const int height = std::min(m_contentHeight, avail.height());
    // Keep the whole list on the screen: shift it up (then left) when it
    // would run off the bottom (or right) edge.
    topLeft.setY(std::clamp(topLeft.y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - height)));
    topLeft.setX(std::clamp(topLeft.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - m_att.menuWidth())));
    setGeometry(QRect(topLeft, QSize(m_att.menuWidth(), height)));
    show();
    raise();
    activateWindow();
    setFocus();
}

int KRMenulist::rowAt(const QPoint& pos) const
{
    const QPoint p = pos + QPoint(0, m_scroll);
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].rect.contains(p))
            return int(i);
    return -1;
}

void KRMenulist::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_bgColor);
    painter.setFont(m_textFont);
    const Qt::Alignment align = krHorizontalAlignment(m_att.captionAlignment()) | Qt::AlignVCenter;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        const QRect r = row.rect.translated(0, -m_scroll);
        if (r.bottom() < 0 || r.top() > height())
            continue;
        const bool hot = int(i) == m_hot;
        if (hot)
            painter.fillRect(r, m_selBgColor);
        painter.setPen(hot ? m_selFontColor : m_fontColor);
        const auto& data = row.node->nodeData();
        const QString title = data ? QString::fromStdString(data->titleStr()) : QString();
        const QRect textRect = r.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0);
        painter.drawText(textRect, int(align),
                         painter.fontMetrics().elidedText(title, Qt::ElideRight, textRect.width()));
        if (row.separatorAfter && m_sepreColor.isValid()) {
            const int y = r.bottom() + 1 + kSeparatorHeight / 2;
            painter.setPen(m_sepreColor);
            painter.drawLine(r.left() + kCaptionPadding, y, r.right() - kCaptionPadding, y);
        }
    }
    painter.setPen(m_att.borderColor());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void KRMenulist::mouseMoveEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint());
    if (row != m_hot) {
        m_hot = row;
        update();
    }
}

void KRMenulist::leaveEvent(QEvent*)
{
    m_hot = -1;
    update();
}

void KRMenulist::mouseReleaseEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint())) {
        hide();
        return;
    }
    const int row = rowAt(event->position().toPoint());
    if (row >= 0)
        choose(row);
}

void KRMenulist::keyPressEvent(QKeyEvent* event)
{
    const int count = int(m_rows.size());
    switch (event->key()) {
    case Qt::Key_Escape: hide(); return;
    case Qt::Key_Down: m_hot = count ? (m_hot + 1) % count : -1; break;
    case Qt::Key_Up: m_hot = count ? (m_hot <= 0 ? count - 1 : m_hot - 1) : -1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_hot >= 0)
            choose(m_hot);
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    ensureVisible(m_hot);
    update();
}

void KRMenulist::wheelEvent(QWheelEvent* event)
{
    scrollBy(-event->angleDelta().y() / 120 * kRowHeight);
}

void KRMenulist::scrollBy(int dy)
{
    const int maxScroll = std::max(0, m_contentHeight - height());
    m_scroll = std::clamp(m_scroll + dy, 0, maxScroll);
    update();
}

void KRMenulist::ensureVisible(int row)
{
    if (row < 0)
        return;
    const QRect r = m_rows[size_t(row)].rect;
    if (r.top() - kVerticalPadding < m_scroll)
        scrollBy(r.top() - kVerticalPadding - m_scroll);
    else if (r.bottom() + kVerticalPadding >= m_scroll + height())
        scrollBy(r.bottom() + kVerticalPadding + 1 - m_scroll - height());
}

void KRMenulist::choose(int row)
{
    // Hide first: the delegate may open a dialog or show the list again.
    const KRTreeNode::Ptr node = m_rows[size_t(row)].node;
    hide();
    if (m_delegate)
        m_delegate->onMenulistSelected(this, node);
}
