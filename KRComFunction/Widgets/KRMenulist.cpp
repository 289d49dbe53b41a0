/*
 * Pops up a list of the children of a tree node, lets the user narrow it by typing, and hands the
 * chosen entry to a delegate. The children are cut into sections, filtered and laid out as rows;
 * painting, hit testing, keyboard movement and scrolling then work from those rows. Row rectangles
 * are in content coordinates, so m_scroll is taken off when painting and added to a mouse
 * position. Mouse and keyboard share m_hot, an index into the rows, which a new layout resets
 * together with the scroll position. The node must be set before showing, since a list without
 * rows does not open.
 */
#include "KRMenulist.h"

#include "KRCoords.h"
#include "KRFont.h"
#include "KRTextAlignment.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <iterator>

KRMenulist::KRMenulist(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    // Without tracking, move events come only while a button is held, and the row under the
    // pointer would not light up.
    setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_textFont = KRFont::systemFont(12);
}

KRMenulist* KRMenulist::menulistWithNode(KRTreeNode::Ptr node)
{
    // The list has no parent and closing does not delete it, so it can be shown again and the
    // caller has to see to its deletion.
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
    // A repaint is enough even for a new font: rows have the fixed height kRowHeight, so no
    // rectangle depends on the text.
    update();
}

void KRMenulist::setFilterable(bool on)
{
    m_filterable = on;
    // Typed text is dropped with the change of mode; otherwise entries could stay hidden by a
    // filter whose band is no longer painted.
    m_filter.clear();
    layoutRows();
}

std::vector<KRMenulist::Section> KRMenulist::sections() const
{
    std::vector<Section> out;
    if (!m_node)
        return out;
    // True when the next child opens a section. It starts true, so out.back() below has a section
    // to refer to from the first child on.
    bool starts = true;
    for (const auto& child : m_node->children()) {
        const auto& data = child->nodeData();
        // The first entry of a section supplies its heading. Without a title rule, or without node
        // data, the heading stays empty and gets no row.
        if (starts)
            out.push_back({data && m_sectionTitleRule ? m_sectionTitleRule(*data) : QString(), {}});
        out.back().entries.push_back(child);
        // A separator entry is the last one of its own section and still appears as a row; the
        // child after it begins the next section. Without a separator rule all children form one
        // section.
        starts = data && m_separatorRule && m_separatorRule(*data);
    }
    return out;
}

// An entry without data has no title to search, so it shows only while the filter is empty.
bool KRMenulist::matchesFilter(const KRTreeNode::Ptr& node) const
{
    if (m_filter.isEmpty())
        return true;
    const auto& data = node->nodeData();
    return data && QString::fromStdString(data->titleStr()).contains(m_filter, Qt::CaseInsensitive);
}

void KRMenulist::layoutRows()
{
    m_rows.clear();
    // The old index and scroll offset belong to the rows just cleared and could point past the end
    // of the new ones.
    m_hot = -1;
    m_scroll = 0;
    int y = top() + kVerticalPadding;
    const int width = m_att.menuWidth();
    const auto addRow = [&](Row row) {
        // One pixel is left free on either side for the border, which paintEvent draws along the
        // edge of the widget.
        row.rect = QRect(1, y, width - 2, kRowHeight);
        y += kRowHeight;
        m_rows.push_back(std::move(row));
    };
    for (const Section& section : sections()) {
        std::vector<KRTreeNode::Ptr> shown;
        std::copy_if(section.entries.begin(), section.entries.end(), std::back_inserter(shown),
                     [this](const KRTreeNode::Ptr& node) { return matchesFilter(node); });
        // A section with no matching entry disappears whole, with its heading and its separator.
        if (shown.empty())
            continue;
        // Sections are set apart by a separator; none after the last one.
        if (!m_rows.empty()) {
            m_rows.back().separatorAfter = true;
            y += kSeparatorHeight;
        }
        if (!section.heading.isEmpty())
            addRow({nullptr, {}, false, section.heading});
        for (const auto& node : shown)
            addRow({node, {}, false, {}});
    }
    // This height is measured from the top of the widget, so it includes top() and both paddings
    // and can be compared directly with height().
    m_contentHeight = y + kVerticalPadding;
}

// Expects rows already filtered by layoutRows, so an entry row without a matching start still
// holds the text. With "co" typed and the rows "Disco" and "Copy", row 0 is remembered as holding
// it, but row 1 is returned. Gives -1 when no entry is left.
int KRMenulist::firstMatch() const
{
    // An entry starting with the typed text before one that only holds it.
    int holding = -1;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const auto& node = m_rows[i].node;
        if (!node)
            continue;
        const auto& data = node->nodeData();
        if (data && QString::fromStdString(data->titleStr()).startsWith(m_filter, Qt::CaseInsensitive))
            return int(i);
        if (holding < 0)
            holding = int(i);
    }
    return holding;
}

void KRMenulist::typeFilter(const QString& text)
{
    m_filter = text;
    layoutRows();
    // With an empty filter no row is lit, so clearing the text also clears the choice that Return
    // would take.
    if (!m_filter.isEmpty())
        m_hot = firstMatch();
    ensureVisible(m_hot);
    update();
}

void KRMenulist::showMenulist(const QPointF& point)
{
    // Each showing starts unfiltered, and the layout must come before the size is worked out
    // because m_contentHeight comes from it.
    m_filter.clear();
    layoutRows();
    if (m_rows.empty())
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
    QPoint topLeft = KRCoords::pointToQt(point, screenRect.height()).toPoint() + screenRect.topLeft();
    // The point is converted with the primary screen's height, but the list is kept inside the
    // screen that holds the result. If no screen contains it, the primary one stays in use.
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().contains(topLeft))
            screen = s;
    const QRect avail = screen ? screen->availableGeometry() : screenRect;
    int height = std::min(m_contentHeight, avail.height());
    // The limit counts row heights only. Headings use up rows of it, and separator gaps take their
    // space from it too, so fewer entries may be in view than maxVisibleRows().
    if (m_att.maxVisibleRows() > 0)
        height = std::min(height, top() + 2 * kVerticalPadding + m_att.maxVisibleRows() * kRowHeight);
    // Keep the whole list on the screen: shift it up (then left) when it
    // would run off the bottom (or right) edge.
    topLeft.setY(std::clamp(topLeft.y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - height)));
    // QRect::right() is the last pixel inside, hence the + 1: with an available area from 0 to
    // 1919 and a menu 200 wide, the left edge goes no further than 1720. The std::max keeps the
    // upper bound from falling below the lower one, which std::clamp does not allow, when the menu
    // is wider than the area.
    topLeft.setX(std::clamp(topLeft.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - m_att.menuWidth())));
    setGeometry(QRect(topLeft, QSize(m_att.menuWidth(), height)));
    show();
    raise();
    activateWindow();
    setFocus();
}

// Gives -1 for headings, separator gaps and padding as well, so callers can take a result of 0 or
// more as an entry that can be chosen.
int KRMenulist::rowAt(const QPoint& pos) const
{
    if (pos.y() < top())
        return -1;  // the filter band
    const QPoint p = pos + QPoint(0, m_scroll);
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].rect.contains(p))
            return m_rows[i].node ? int(i) : -1;
    return -1;
}

void KRMenulist::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_bgColor);
    // Rows scrolled partly out of view must not paint above top(), where the filter band lies.
    painter.setClipRect(QRect(0, top(), width(), height() - top()));
    const Qt::Alignment align = krHorizontalAlignment(m_att.captionAlignment()) | Qt::AlignVCenter;
    QFont headingFont = m_textFont;
    headingFont.setBold(true);
    // pixelSize() is -1 for a font sized in points; such a heading is bold but keeps its size.
    if (headingFont.pixelSize() > 1)
        headingFont.setPixelSize(headingFont.pixelSize() - 1);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        const QRect r = row.rect.translated(0, -m_scroll);
        if (r.bottom() < top() || r.top() > height())
            continue;
        const QRect textRect = r.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0);
        if (!row.node) {
            painter.setFont(headingFont);
            painter.setPen(m_secondaryColor);
            painter.drawText(textRect, int(Qt::AlignLeft | Qt::AlignVCenter),
                             painter.fontMetrics().elidedText(row.heading, Qt::ElideRight, textRect.width()));
        } else {
            const bool hot = int(i) == m_hot;
            if (hot)
                painter.fillRect(r, m_selBgColor);
            painter.setFont(m_textFont);
            painter.setPen(hot ? m_selFontColor : m_fontColor);
            const auto& data = row.node->nodeData();
            const QString title = data ? QString::fromStdString(data->titleStr()) : QString();
            painter.drawText(textRect, int(align),
                             painter.fontMetrics().elidedText(title, Qt::ElideRight, textRect.width()));
        }
        if (row.separatorAfter && m_sepreColor.isValid()) {
            const int y = r.bottom() + 1 + kSeparatorHeight / 2;
            painter.setPen(m_sepreColor);
            painter.drawLine(r.left() + kCaptionPadding, y, r.right() - kCaptionPadding, y);
        }
    }
    painter.setClipping(false);
    paintScrollIndicator(painter);
    if (m_filterable)
        paintFilterBand(painter);
    // The border comes last so that no row, handle or band covers it. The rectangle is one pixel
    // smaller each way because a one pixel outline reaches past its right and bottom.
    painter.setPen(m_att.borderColor());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void KRMenulist::paintScrollIndicator(QPainter& painter)
{
    // A thin handle on the right edge tells that the list scrolls, and where.
    const int view = height() - top();
    const int content = m_contentHeight - top();
    if (content <= view || view <= 0)
        return;
    // The handle takes the share of the view that the view has of the content, but at least one
    // row height. With a view of 200 and content of 800 the share is 50. At the largest scroll
    // offset the fraction below becomes 1 and the handle ends at the bottom edge.
    const int handle = std::max(kRowHeight, view * view / content);
    const int y = top() + (view - handle) * m_scroll / (m_contentHeight - height());
    QColor ink = m_secondaryColor;
    ink.setAlpha(110);
    painter.fillRect(QRect(width() - 5, y + 2, 3, handle - 4), ink);
}

void KRMenulist::paintFilterBand(QPainter& painter)
{
    const QRect band(1, 1, width() - 2, kFilterHeight - 2);
    painter.fillRect(band, m_bgColor.darker(200));
    painter.setPen(m_att.borderColor());
    painter.drawLine(band.left(), kFilterHeight - 1, band.right(), kFilterHeight - 1);
    painter.setFont(m_textFont);
    const QRect textRect = band.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0);
    if (m_filter.isEmpty()) {
        painter.setPen(m_secondaryColor);
        painter.drawText(textRect, int(Qt::AlignLeft | Qt::AlignVCenter), tr("Type to filter"));
    } else {
        // The end of a long text stays in view, with the caret after it.
        const QString shown = painter.fontMetrics().elidedText(m_filter, Qt::ElideLeft, textRect.width() - 3);
        painter.setPen(m_fontColor);
        painter.drawText(textRect, int(Qt::AlignLeft | Qt::AlignVCenter), shown);
        const int caret = textRect.left() + painter.fontMetrics().horizontalAdvance(shown) + 1;
        painter.drawLine(caret, band.top() + 5, caret, band.bottom() - 5);
    }
    if (m_rows.empty()) {
        painter.setPen(m_secondaryColor);
        painter.drawText(QRect(0, kFilterHeight, width(), kRowHeight + 2 * kVerticalPadding), int(Qt::AlignCenter),
                         tr("No match"));
    }
}

void KRMenulist::mouseMoveEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint());
    // Repaints only when the pointer crosses into another row, not for every pixel it moves.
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

// A popup also receives releases outside its rectangle, and these close it. A release on a heading
// or a gap does nothing and leaves the list open.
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
    switch (event->key()) {
    case Qt::Key_Escape:
        if (!m_filter.isEmpty())
            typeFilter({});  // a first Escape clears what was typed
        else
            hide();
        return;
    case Qt::Key_Down: moveHot(1); return;
    case Qt::Key_Up: moveHot(-1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_hot >= 0)
            choose(m_hot);
        return;
    case Qt::Key_Backspace:
        if (!m_filter.isEmpty()) {
            typeFilter(m_filter.chopped(1));
            return;
        }
        break;
    default:
        // The test for a printable first character keeps control characters, such as those of Tab
        // or Ctrl with a letter, out of the filter.
        if (m_filterable && !event->text().isEmpty() && event->text().at(0).isPrint()) {
            typeFilter(m_filter + event->text());
            return;
        }
        break;
    }
    QWidget::keyPressEvent(event);
}

QString KRMenulist::hotTitle() const
{
    if (m_hot < 0 || m_hot >= int(m_rows.size()) || !m_rows[size_t(m_hot)].node)
        return {};
    const auto& data = m_rows[size_t(m_hot)].node->nodeData();
    return data ? QString::fromStdString(data->titleStr()) : QString();
}

void KRMenulist::moveHot(int by)
{
    // Headings are passed over; the ends wrap round.
    const int count = int(m_rows.size());
    // With nothing lit, Down begins at the first row and Up at the last. Adding count before the
    // remainder keeps it from going negative: among 5 rows, Up from row 0 gives (0 - 1 + 5) % 5 =
    // 4. The loop makes at most count steps, and none for an empty list.
    int row = m_hot;
    for (int i = 0; i < count; ++i) {
        row = row < 0 ? (by > 0 ? 0 : count - 1) : (row + by + count) % count;
        if (m_rows[size_t(row)].node) {
            m_hot = row;
            ensureVisible(m_hot);
            update();
            // The list says the entry under the keyboard as its name.
            QAccessibleEvent changed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
            return;
        }
    }
}

void KRMenulist::wheelEvent(QWheelEvent* event)
{
    scrollBy(-event->angleDelta().y() / 120 * kRowHeight);
}

void KRMenulist::scrollBy(int dy)
{
    const int maxScroll = std::max(0, m_contentHeight - height());
    // The offset stays between 0 and the hidden part of the content, so callers may pass any
    // distance; content that fits does not scroll.
    m_scroll = std::clamp(m_scroll + dy, 0, maxScroll);
    update();
}

void KRMenulist::ensureVisible(int row)
{
    if (row < 0)
        return;
    const QRect r = m_rows[size_t(row)].rect;
    // The first entry of a section brings its heading into view with it.
    const int from = row > 0 && !m_rows[size_t(row) - 1].node ? m_rows[size_t(row) - 1].rect.top() : r.top();
    // Scrolls only as far as needed. A row above the view is brought just below top() with its
    // padding; one below is brought to the lower edge. With a height of 200, no scroll, padding of
    // 4 and a row bottom at 219, the move is 219 + 4 + 1 - 0 - 200 = 24.
    if (from - kVerticalPadding - top() < m_scroll)
        scrollBy(from - kVerticalPadding - top() - m_scroll);
    else if (r.bottom() + kVerticalPadding >= m_scroll + height())
        scrollBy(r.bottom() + kVerticalPadding + 1 - m_scroll - height());
}

// The row must be an entry, not a heading. Its node is copied out before anything else runs,
// because a new layout started by the delegate clears m_rows.
void KRMenulist::choose(int row)
{
    // Hide first: the delegate may open a dialog or show the list again.
    const KRTreeNode::Ptr node = m_rows[size_t(row)].node;
    hide();
    if (m_delegate)
        m_delegate->onMenulistSelected(this, node);
}
