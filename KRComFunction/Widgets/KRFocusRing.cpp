#include "KRFocusRing.h"

#include <QPainter>
#include <QWidget>

namespace KRFocusRing {

namespace {
QColor& ringColor()
{
    static QColor colour(0xe0, 0x1b, 0x24);
    return colour;
}
} // namespace

void setColor(const QColor& color) { ringColor() = color; }
QColor color() { return ringColor(); }

void paint(QPainter& painter, const QWidget* widget, const QRect& rect)
{
    if (!widget || !widget->hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Two pixels wide, a pixel in from the edge: the pictures of the
    // controls reach their edges, so an outer ring would be cut off by the
    // neighbours. A light line inside it keeps the ring in sight on a
    // picture of the accent's own colour (a red swatch, a selected button).
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ringColor(), 2));
    painter.drawRoundedRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    painter.setPen(QPen(QColor(255, 255, 255, 210), 1));
    painter.drawRoundedRect(QRectF(rect).adjusted(3.5, 3.5, -3.5, -3.5), 2, 2);
    painter.restore();
}

} // namespace KRFocusRing
