/*
 * Draws a button from one picture per state with an elided title on top, and turns mouse and key
 * input into its actions. Mouse presses and releases go to the capture delegate first; what it
 * does not take goes on to the right-button handling here or to QAbstractButton, whose clicked
 * signal ends in onClicked(). The checked state is the class's own m_checked, and m_pointerInside,
 * kept by the enter, move and leave events, selects the hover picture.
 */
#include "KRButton.h"

#include "KRFocusRing.h"
#include "KRFont.h"
#include "KRTextAlignment.h"

#include "KRNotificationCenter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Buttons other than these three give 0, which passToDelegate() treats as not taken.
int eventType(Qt::MouseButton button, bool press)
{
    switch (button) {
    case Qt::LeftButton: return press ? KRMouseLeftDown : KRMouseLeftUp;
    case Qt::RightButton: return press ? KRMouseRightDown : KRMouseRightUp;
    case Qt::MiddleButton: return press ? KRMouseMiddleDown : KRMouseMiddleUp;
    default: return 0;
    }
}
} // namespace

KRButton::KRButton(QWidget* parent) : QAbstractButton(parent)
{
    // Without tracking, moves arrive only while a button is held, and the hover picture could not
    // follow the pointer across transparent parts.
    setMouseTracking(true);
    // Tab reaches every button; a click does not take the focus, so the
    // ring shows only for keyboard use and a click leaves a field's caret.
    setFocusPolicy(Qt::TabFocus);
    setFont(KRFont::systemFont(KRFont::kSmallSystemSize));
    // Mouse, keyboard and accessibility clicks all emit this signal, so the toggle and the action
    // are handled in one place.
    connect(this, &QAbstractButton::clicked, this, &KRButton::onClicked);
}

void KRButton::setNormalImage(KRLazyImage image) { m_normal = std::move(image); update(); }
void KRButton::setHoverImage(KRLazyImage image) { m_hover = std::move(image); update(); }
void KRButton::setHightImage(KRLazyImage image) { m_hight = std::move(image); update(); }
void KRButton::setDisableImage(KRLazyImage image) { m_disable = std::move(image); update(); }

// Asks without calling get(), unlike currentImage(), which gets just the picture of the present
// state. An unknown state gives false.
bool KRButton::isStatePictureMade(int state) const
{
    switch (state) {
    case kNormal: return m_normal.isMade();
    case kHover: return m_hover.isMade();
    case kHight: return m_hight.isMade();
    case kDisable: return m_disable.isMade();
    }
    return false;
}

const QImage& KRButton::currentImage() const
{
    // The order is the precedence: a disabled button looks disabled even when checked, and a
    // checked one keeps its pressed picture under the pointer.
    if (!isEnabled())
        return m_disable.get();
    if (isDown() || m_checked)
        return m_hight.get();
    if (m_pointerInside)
        return m_hover.get();
    return m_normal.get();
}

void KRButton::setChecked(bool on)
{
    if (m_checked == on)
        return;
    // Only the picture changes: no signal is emitted and the action does not run, so code may set
    // the state without setting off a click.
    m_checked = on;
    update();
}

void KRButton::setBtnColor(const QColor& color) { m_titleColor = color; update(); }
void KRButton::setBtnFont(const QFont& font) { setFont(font); update(); }
void KRButton::setBtnTextAlignment(int krTextAlignment) { m_alignment = krTextAlignment; update(); }
void KRButton::setLeftPad(qreal pad) { m_leftPad = pad; update(); }
void KRButton::setRightPad(qreal pad) { m_rightPad = pad; update(); }

QString KRButton::displayedTitle() const
{
    // A width of 92 with pads of 10 on each side leaves 72 for the title. Pads wider than the
    // button leave 0 instead of a negative width.
    const int room = qMax(0, int(width() - m_leftPad - m_rightPad));
    return fontMetrics().elidedText(text(), Qt::ElideRight, room);
}

QSize KRButton::sizeHint() const
{
    // Measured in logical units: a 184 x 52 picture with a pixel ratio of 2 gives 92 x 26.
    if (!normalImage().isNull())
        return normalImage().deviceIndependentSize().toSize();
    return QSize(92, 26);
}

void KRButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& image = currentImage();
    if (!image.isNull())
        painter.drawImage(QPoint(0, 0), image);
    // Drawn before the early return below, so that a button without a title shows its focus too.
    KRFocusRing::paint(painter, this, rect());
    if (text().isEmpty())
        return;
    // darker(160) divides the colour's brightness by 1.6, so 240 becomes 150.
    painter.setPen(isEnabled() ? m_titleColor : m_titleColor.darker(160));
    painter.setFont(font());
    const QRectF room(m_leftPad, 0, qMax<qreal>(0, width() - m_leftPad - m_rightPad), height());
    painter.drawText(room, int(krHorizontalAlignment(m_alignment) | Qt::AlignVCenter),
                     displayedTitle());
}

QString KRButton::accessibleTitle() const
{
    if (!accessibleName().isEmpty())
        return accessibleName();
    if (!text().isEmpty())
        return text();
    // The last resort for picture buttons: "Save\nKeeps the profile" gives "Save".
    return toolTip().section(QLatin1Char('\n'), 0, 0).trimmed();
}

void KRButton::keyPressEvent(QKeyEvent* event)
{
    // Space is the button's own (pressed on the key's press, clicked on its
    // release); Return and Enter click at once, as a dialog's buttons do.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier
        && isEnabled()) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool KRButton::hitButton(const QPoint& pos) const
{
    if (!rect().contains(pos))
        return false;
    const QImage& normal = normalImage();
    // With m_isNoanomaly set, the normal picture's opaque pixels decide what can be hit, whichever
    // state is drawn; otherwise the whole rectangle counts.
    if (!m_isNoanomaly || normal.isNull())
        return true;
    // Pictures drawn for high-density screens hold more pixels per unit.
    const QPoint pixel = (QPointF(pos) * normal.devicePixelRatio()).toPoint();
    // A button larger than its picture can still be hit beside it. At a pixel ratio of 2 the
    // position (10, 5) tests pixel (20, 10).
    if (!normal.rect().contains(pixel))
        return true;
    return qAlpha(normal.pixel(pixel)) > 0;
}

bool KRButton::passToDelegate(QMouseEvent* event, bool press)
{
    // False lets the caller handle the event as usual; true ends it there.
    if (!m_isCaptureMouseEvent || !m_delegate)
        return false;
    const int type = eventType(event->button(), press);
    return type != 0 && m_delegate->onMouseEvent(this, event, type);
}

void KRButton::mousePressEvent(QMouseEvent* event)
{
    if (passToDelegate(event, true))
        return;
    if (event->button() == Qt::RightButton) {
        // Remembered for the release: the right action runs only when press and release both hit
        // the button. QAbstractButton does not see right-button events.
        m_rightPressed = hitButton(event->position().toPoint());
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void KRButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (passToDelegate(event, false))
        return;
    if (event->button() == Qt::RightButton) {
        const bool fire = m_rightPressed && hitButton(event->position().toPoint());
        // Cleared whether or not the action runs, so a later release without its own press does
        // nothing.
        m_rightPressed = false;
        if (fire && isEnabled() && m_rightAction)
            m_rightAction(this);
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void KRButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_doubleAction && isEnabled()
        && hitButton(event->position().toPoint())) {
        // Qt has already delivered the first press and release, so the ordinary action ran before
        // this one. The second press is not passed on, so its release makes no further click.
        m_doubleAction(this);
        return;
    }
    // Without a double action the second press counts as an ordinary press.
    mousePressEvent(event);
}

void KRButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool inside = hitButton(event->position().toPoint());
    // Repaints only when the pointer crosses the edge of the hit area, not at every move.
    if (inside != m_pointerInside) {
        m_pointerInside = inside;
        update();
    }
    QAbstractButton::mouseMoveEvent(event);
}

void KRButton::enterEvent(QEnterEvent* event)
{
    // Entering over a transparent part must not show the hover picture, so the position is tested
    // here as well.
    m_pointerInside = hitButton(event->position().toPoint());
    update();
    postTip(KRNotifyShowTipNameStr);
    QAbstractButton::enterEvent(event);
}

void KRButton::leaveEvent(QEvent* event)
{
    m_pointerInside = false;
    update();
    postTip(KRNotifyHideTipNameStr);
    QAbstractButton::leaveEvent(event);
}

void KRButton::postTip(const char* name)
{
    // Compares addresses, not text, so callers must pass the constant itself and not a copy of its
    // characters.
    if (name == KRNotifyShowTipNameStr)
        emit tipShowRequested(this);
    else
        emit tipHideRequested(this);
    // Observers run before this returns. They get the button as a plain pointer, and no user info.
    KRNotificationCenter::defaultCenter().post({name, static_cast<const void*>(this), std::nullopt});
}

void KRButton::onClicked()
{
    // Toggled before the action runs, so the action already reads the new state. Other buttons
    // keep theirs until setChecked() is called.
    if (m_isCheckBox)
        setChecked(!m_checked);
    if (m_action)
        m_action(this);
}
