// The macro editor's step list: a dark table without header, rows 20 px,
// whole rows selected one at a time, vertical scroll bar always shown.
// Every press and release of the left, right and middle button is first
// handed to the delegate (the panel) with onMouseEvent; in capture mode
// (while recording) the list does nothing more with it, otherwise it
// selects as a table does. A text cut off at the end of its column shows
// whole in a tooltip.
#pragma once

#include "KRBtnDelege.h"

#include <QTableView>

#include <array>

class RigthMouseTBView : public QTableView {
    Q_OBJECT
public:
    // Column widths of the icon, text and delay-icon columns; the delay
    // text takes the rest.
    RigthMouseTBView(const std::array<int, 3>& columnWidths, int rowHeight, QWidget* parent = nullptr);

    void setKRBtnDelege(KRBtnDelege* delegate) { m_delegate = delegate; }
    void setIsCaptureMouseEvent(bool on) { m_isCaptureMouseEvent = on; }
    bool isCaptureMouseEvent() const { return m_isCaptureMouseEvent; }

    void setModel(QAbstractItemModel* model) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString&) override {}  // no type-to-select
    bool viewportEvent(QEvent* event) override;

private:
    bool passToDelegate(QMouseEvent* event, bool press);
    bool textFits(const QModelIndex& index, const QString& text) const;

    std::array<int, 3> m_columnWidths;
    KRBtnDelege* m_delegate = nullptr;
    bool m_isCaptureMouseEvent = false;
};
