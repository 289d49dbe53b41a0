// The keyboard focus as the skinned controls show it: a thin rounded ring
// inside the control's edge, in one colour for the whole application (the
// look's accent; the application sets it once at start).
#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace KRFocusRing {

void setColor(const QColor& color);
QColor color();
// Draws the ring on `painter` inside `rect` when `widget` has the keyboard
// focus; nothing otherwise.
void paint(QPainter& painter, const QWidget* widget, const QRect& rect);

} // namespace KRFocusRing
