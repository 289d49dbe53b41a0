// The one place where the two coordinate systems meet.
//
// The suite's layouts (panel frames, dialog button origins, screen points of
// the overlay and the menu lists) are written bottom-up: origin at the lower
// left, y growing upwards, as the artwork and the geometry files give them.
// Qt puts the origin at the upper left with y growing downwards. Every
// conversion goes through these helpers, so a rectangle read from a geometry
// file lands on the same pixels in the generated picture and on the panel.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

namespace KRCoords {

// A bottom-up rectangle inside a container of `containerHeight` to Qt's
// top-down rectangle (and back: the mapping is its own inverse).
inline QRectF toQt(const QRectF& bottomUp, qreal containerHeight)
{
    return QRectF(bottomUp.x(), containerHeight - bottomUp.y() - bottomUp.height(),
                  bottomUp.width(), bottomUp.height());
}
inline QRectF fromQt(const QRectF& topDown, qreal containerHeight)
{
    return toQt(topDown, containerHeight);
}

// A bottom-up point (e.g. the top-left corner of a popup, given bottom-up)
// to Qt's, inside a container of `containerHeight`, and back.
inline QPointF pointToQt(const QPointF& bottomUp, qreal containerHeight)
{
    return QPointF(bottomUp.x(), containerHeight - bottomUp.y());
}
inline QPointF pointFromQt(const QPointF& topDown, qreal containerHeight)
{
    return pointToQt(topDown, containerHeight);
}

// Widgets live on whole pixels: round the edges, not the size, so that two
// rectangles that touch in layout units still touch on screen.
inline QRect toQtPixels(const QRectF& bottomUp, qreal containerHeight)
{
    const QRectF r = toQt(bottomUp, containerHeight);
    const QPoint topLeft(qRound(r.left()), qRound(r.top()));
    const QPoint bottomRight(qRound(r.right()), qRound(r.bottom()));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

} // namespace KRCoords
