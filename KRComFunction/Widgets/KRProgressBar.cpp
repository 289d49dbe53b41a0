/*
 * Draws a horizontal slider from images and turns pointer and keyboard input into a position
 * between two bounds. Mouse handlers pass an x coordinate to moveToX, which converts it to a
 * value; that value and the key steps go through setPosByUser, which may run the change action.
 * setCurrentPos does the limiting and storing for both user and program changes. Painting maps the
 * stored position back to pixels with the same travel helpers, so thumb and pointer agree.
 */
#include "KRProgressBar.h"

#include "KRFocusRing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

KRProgressBar::KRProgressBar(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

void KRProgressBar::setCalcuPosType(int type)
{
    m_calcuPosType = type;
    // Storing the position again rounds it at once when whole numbers are switched on.
    setCurrentPos(m_currentPos);
}

void KRProgressBar::setMaxValue(double value)
{
    m_maxValue = value;
    // A position cut down by a narrower range is not restored when the range widens again.
    setCurrentPos(m_currentPos);
}

void KRProgressBar::setMinValue(double value)
{
    m_minValue = value;
    setCurrentPos(m_currentPos);
}

void KRProgressBar::setCurrentPos(double value)
{
    // The bounds may be given in reverse, but std::clamp requires the lower one first.
    const double lo = std::min(m_minValue, m_maxValue);
    const double hi = std::max(m_minValue, m_maxValue);
    value = std::clamp(value, lo, hi);
    if (m_calcuPosType == 1)
        value = std::round(value);
    m_currentPos = value;
    update();
}

double KRProgressBar::normalised(double value) const
{
    const double span = m_maxValue - m_minValue;
    // A reversed range works too: from 100 to 0, value 75 gives -25 / -100 = 0.25. An empty range
    // gives 0 instead of dividing by zero.
    return span == 0 ? 0 : (value - m_minValue) / span;
}

// The thumb's centre stays inside the track: it travels from half a thumb in
// from the left edge to half a thumb in from the right edge.
double KRProgressBar::thumbTravelStart() const
{
    return m_barStyle == 1 ? m_indicateImage.deviceIndependentSize().width() / 2.0 : 0.0;
}

double KRProgressBar::thumbTravelLength() const
{
    return std::max(0.0, width() - 2 * thumbTravelStart());
}

double KRProgressBar::xForValue(double value) const
{
    return thumbTravelStart() + normalised(value) * thumbTravelLength();
}

void KRProgressBar::moveToX(double x)
{
    const double length = thumbTravelLength();
    // With width 120 and a 20 wide thumb, travel starts at 10 and is 100 long, so x = 35 gives
    // 0.25. Clamping covers drags that leave the widget.
    const double t = length > 0 ? std::clamp((x - thumbTravelStart()) / length, 0.0, 1.0) : 0.0;
    setPosByUser(m_minValue + t * (m_maxValue - m_minValue));
}

void KRProgressBar::setPosByUser(double value)
{
    const double before = m_currentPos;
    setCurrentPos(value);
    // Compared after limiting and rounding: in whole-number mode, dragging from 3 to 3.4 stays at
    // 3 and runs nothing.
    if (m_currentPos != before && m_changeAction)
        m_changeAction(this);
}

double KRProgressBar::singleStep() const
{
    if (m_calcuPosType == 1)
        return 1;
    return std::abs(m_maxValue - m_minValue) / 100;
}

void KRProgressBar::keyPressEvent(QKeyEvent* event)
{
    if (!isEnabled() || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Steps go towards the maximum whichever way the range is given.
    const double toMax = m_maxValue >= m_minValue ? singleStep() : -singleStep();
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up: setPosByUser(m_currentPos + toMax); break;
    case Qt::Key_Left:
    case Qt::Key_Down: setPosByUser(m_currentPos - toMax); break;
    case Qt::Key_PageUp: setPosByUser(m_currentPos + 10 * toMax); break;
    case Qt::Key_PageDown: setPosByUser(m_currentPos - 10 * toMax); break;
    case Qt::Key_Home: setPosByUser(m_minValue); break;
    case Qt::Key_End: setPosByUser(m_maxValue); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void KRProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool overWhole = !m_isConImage && m_hovered && !m_overImage.isNull();
    painter.drawImage(QPoint(0, 0), overWhole ? m_overImage : m_bgImage);
    const double x = xForValue(m_currentPos);
    if (m_isConImage && !m_overImage.isNull()) {
        painter.save();
        // The clip ends at the thumb's centre; restoring the painter keeps it from cutting the
        // thumb and focus ring.
        painter.setClipRect(QRectF(0, 0, x, height()));
        painter.drawImage(QPoint(0, 0), m_overImage);
        painter.restore();
    }
    if (m_barStyle == 1 && !m_indicateImage.isNull()) {
        const QSizeF thumb = m_indicateImage.deviceIndependentSize();
        const QPointF topLeft(std::round(x - thumb.width() / 2.0), std::round((height() - thumb.height()) / 2.0));
        painter.drawImage(topLeft, m_indicateImage);
    }
    KRFocusRing::paint(painter, this, rect());
}

void KRProgressBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    m_dragging = true;
    moveToX(event->position().x());
}

void KRProgressBar::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking also delivers moves with no button held, hence the flag.
    if (m_dragging)
        moveToX(event->position().x());
}

void KRProgressBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        moveToX(event->position().x());
        m_dragging = false;
    }
}

void KRProgressBar::enterEvent(QEnterEvent*) { m_hovered = true; update(); }
void KRProgressBar::leaveEvent(QEvent*) { m_hovered = false; update(); }
