// The confirmation dialogs as the geometry file describes them
// (artwork/geometry/PopDialogs.json): read by the picture generator when it
// draws them and by the application when it shows them.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace MorvikArt {

inline constexpr qreal kPopButtonWidth = 92;
inline constexpr qreal kPopButtonHeight = 26;
inline constexpr int kPopDragHeight = 50;

struct PopDialogGeometry {
    QString name;          // picture base name, e.g. "WarningReset"
    QSizeF size;           // width x height
    QPointF okOrigin;      // from the left and top edges
    QPointF cancelOrigin;  // a zero coordinate: no Cancel button
    QString title;         // drawn into the picture
    QString message;       // drawn into the picture
    bool appMark = false;  // the application's mark in the header, not the warning
    QRectF detailsRect;    // bottom-up: where the application adds text of its own (empty: none)
};

// True when the dialog has a Cancel button: both coordinates non-zero.
inline bool hasCancel(const QPointF& cancelOrigin)
{
    return cancelOrigin.x() != 0 && cancelOrigin.y() != 0;
}

// A dialog button's frame, bottom-up, from its origin measured from the
// left and top edges of a dialog `dialogHeight` high.
inline QRectF popButtonFrame(qreal dialogHeight, const QPointF& originFromTop)
{
    return QRectF(originFromTop.x(), dialogHeight - originFromTop.y() - kPopButtonHeight,
                  kPopButtonWidth, kPopButtonHeight);
}

// All dialogs of the file; none (with `error` set) when the file is missing
// or malformed: a name, a positive size and an OK origin are required, and
// names must be unique.
std::optional<std::vector<PopDialogGeometry>> loadPopDialogs(const QString& path, QString* error = nullptr);

// One dialog of the file by name.
std::optional<PopDialogGeometry> findPopDialog(const QString& path, const QString& name);

} // namespace MorvikArt
