// A drop-down list that pops up the children of a KRTreeNode, one row per
// child, and tells its delegate which one the user picked.
//
// Entries can be followed by a separator (a gap, with a line when a
// separator colour is set); which entries are, is decided by a rule the
// owner installs, since the entry types live above this library. The runs of
// entries between separators are the list's sections; a second rule can
// give each a heading.
//
// A filterable list has a band at its top that shows what the user types:
// only entries whose title holds the typed text stay (any case), each
// section with its heading as long as one of its entries stays.
#pragma once

#include "KRTreeNode.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>
#include <vector>

class KRMenulist;

class KRMenulistDelegate {
public:
    virtual ~KRMenulistDelegate() = default;
    virtual void onMenulistSelected(KRMenulist* list, const KRTreeNode::Ptr& selNode) = 0;
};

// Layout attributes of a list.
class KRMenulistAtt {
public:
    void setBorderColor(const QColor& color) { m_borderColor = color; }
    void setMenuWidth(int width) { m_menuWidth = width; }
    void setCaptionAlignment(int krTextAlignment) { m_captionAlignment = krTextAlignment; }
    // At most this many rows high (then it scrolls); 0: as high as the screen allows.
    void setMaxVisibleRows(int rows) { m_maxVisibleRows = rows; }
    QColor borderColor() const { return m_borderColor; }
    int menuWidth() const { return m_menuWidth; }
    int captionAlignment() const { return m_captionAlignment; }
    int maxVisibleRows() const { return m_maxVisibleRows; }

private:
    QColor m_borderColor = Qt::black;
    int m_menuWidth = 147;
    int m_captionAlignment = 0;
    int m_maxVisibleRows = 0;
};

class KRMenulist : public QWidget {
    Q_OBJECT
public:
    using SeparatorRule = std::function<bool(const KRMenuData& entry)>;
    // The heading of the section that starts with `first`; empty for none.
    using SectionTitleRule = std::function<QString(const KRMenuData& first)>;

    static constexpr int kRowHeight = 20;
    static constexpr int kSeparatorHeight = 7;
    static constexpr int kVerticalPadding = 3;
    static constexpr int kCaptionPadding = 8;
    static constexpr int kFilterHeight = 24;

    explicit KRMenulist(QWidget* parent = nullptr);
    static KRMenulist* menulistWithNode(KRTreeNode::Ptr node);

    void setMenuNode(KRTreeNode::Ptr node);
    const KRTreeNode::Ptr& menuNode() const { return m_node; }
    void setDelegate(KRMenulistDelegate* delegate) { m_delegate = delegate; }
    KRMenulistDelegate* delegate() const { return m_delegate; }
    void setMenulistFontColor(const QColor& fontColor, const QColor& bgColor, const QColor& selFontColor,
                              const QColor& selBgColor, const QColor& borderColor,
                              const QColor& sepreColor, const QFont& textFont);
    KRMenulistAtt& menulistAtt() { return m_att; }
    void setSeparatorRule(SeparatorRule rule) { m_separatorRule = std::move(rule); }
    void setSectionTitleRule(SectionTitleRule rule) { m_sectionTitleRule = std::move(rule); }
    // Headings and the filter band's hint.
    void setSecondaryTextColor(const QColor& color) { m_secondaryColor = color; }
    void setFilterable(bool on);
    bool isFilterable() const { return m_filterable; }
    // What the user typed; the list opens with none.
    const QString& filterText() const { return m_filter; }

    // Pops the list up with its top-left corner at `point`, a bottom-up
    // screen point (see KRCoords). A list without entries does not open.
    void showMenulist(const QPointF& point);

    // Rows as laid out for the current node and filter, in list coordinates
    // (before scrolling). A heading row has no node and cannot be chosen.
    struct Row {
        KRTreeNode::Ptr node;
        QRect rect;
        bool separatorAfter = false;
        QString heading;
    };
    const std::vector<Row>& rows() const { return m_rows; }
    // The row Return would choose; -1 for none.
    int hotRow() const { return m_hot; }
    // Its title: what a screen reader says as the arrows move (empty for
    // none).
    QString hotTitle() const;
    QColor textColor() const { return m_fontColor; }
    QColor backgroundColor() const { return m_bgColor; }
    QColor selectedTextColor() const { return m_selFontColor; }
    QColor selectedBackgroundColor() const { return m_selBgColor; }
    QColor separatorColor() const { return m_sepreColor; }
    QFont textFont() const { return m_textFont; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Section {
        QString heading;
        std::vector<KRTreeNode::Ptr> entries;
    };
    std::vector<Section> sections() const;
    bool matchesFilter(const KRTreeNode::Ptr& node) const;
    void layoutRows();
    int top() const { return m_filterable ? kFilterHeight : 0; }
    int firstMatch() const;
    void typeFilter(const QString& text);
    void moveHot(int by);
    void paintFilterBand(QPainter& painter);
    void paintScrollIndicator(QPainter& painter);
    int rowAt(const QPoint& pos) const;
    void choose(int row);
    void scrollBy(int dy);
    void ensureVisible(int row);

    KRTreeNode::Ptr m_node;
    KRMenulistDelegate* m_delegate = nullptr;
    KRMenulistAtt m_att;
    SeparatorRule m_separatorRule;
    SectionTitleRule m_sectionTitleRule;
    QColor m_secondaryColor = QColor(200, 200, 204);
    bool m_filterable = false;
    QString m_filter;
    QColor m_fontColor = Qt::white;
    QColor m_bgColor = QColor(57, 57, 57);
    QColor m_selFontColor = Qt::white;
    QColor m_selBgColor = QColor(125, 6, 8);
    QColor m_sepreColor;  // invalid: separators are gaps only
    QFont m_textFont;
    std::vector<Row> m_rows;
    int m_contentHeight = 0;
    int m_scroll = 0;
    int m_hot = -1;
};
