#include "KRNoTitleWindow.h"

#include "KRBackingStorePages.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {
// One function shared by all windows of this class. It is returned by reference so that
// setSystemMove can swap it in place.
KRNoTitleWindow::SystemMove& systemMove()
{
    static KRNoTitleWindow::SystemMove move = [](QWindow& window) { return window.startSystemMove(); };
    return move;
}
} // namespace

KRNoTitleWindow::SystemMove KRNoTitleWindow::setSystemMove(SystemMove move)
{
    return std::exchange(systemMove(), std::move(move));
}

KRNoTitleWindow::KRNoTitleWindow(const QSize& contentSize, QWidget* parent)
    : QWidget(parent, (parent ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint), m_owner(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Drawn for one size only: the window system is told it cannot be
    // resized (minimum = maximum, WM_NORMAL_HINTS on X11, the toplevel's
    // bounds on Wayland), so tiling window managers float it at its size
    // instead of stretching it over a tile it does not paint.
    setFixedSize(contentSize);
}

KRNoTitleWindow::~KRNoTitleWindow()
{
    if (m_loop)
        m_loop->exit(0);
}

// The previous view is deleted at once, so pointers to it held elsewhere become invalid. Passing
// the current view again changes nothing; null leaves the window empty.
void KRNoTitleWindow::setContentView(QWidget* view)
{
    if (m_content == view)
        return;
    delete m_content;
    m_content = view;
    if (!view)
        return;
    view->setParent(this);
    if (!m_firstFrameFilled) {
        m_firstFrameFilled = true;
        KRBackingStorePages::fillBeforeFirstFrame(this, view);
    }
    view->setGeometry(rect());
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    view->show();
}

Qt::WindowFlags KRNoTitleWindow::flagsFor(KRWindowLevel level) const
{
    // X11 names the owner of dialogs only.
    Qt::WindowFlags flags = (m_owner ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint;
    if (level != KRWindowLevel::Normal)
        flags |= Qt::WindowStaysOnTopHint;
    if (level == KRWindowLevel::ScreenSaver)
        flags |= Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus;
    return flags;
}

void KRNoTitleWindow::setLevel(KRWindowLevel level)
{
    const bool visible = isVisible();
    m_level = level;
    setWindowFlags(flagsFor(level));
    if (visible)
        show();
}

void KRNoTitleWindow::setOwnerWindow(QWidget* owner)
{
    if (m_owner == owner)
        return;
    const bool visible = isVisible();
    m_owner = owner;
    setWindowFlags(flagsFor(m_level));
    if (visible)
        show();
}

void KRNoTitleWindow::center()
{
    QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target)
        return;
    // Uses the full screen area, panels included. A 400 by 300 window on a 1920 by 1080 screen
    // starting at x = 1920 lands at (2680, 390).
    const QRect area = target->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

int KRNoTitleWindow::runModal()
{
    if (m_loop)
        return 0;  // already running: a second loop on the same window is a caller bug
    // Modality takes effect when a window is shown, so it has to be set before show().
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    m_loop = &loop;
    show();
    raise();
    activateWindow();
    const int code = loop.exec(QEventLoop::DialogExec);
    m_loop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return code;
}

void KRNoTitleWindow::stopModal(int code)
{
    if (m_loop)
        m_loop->exit(code);
}

void KRNoTitleWindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (!m_isCanDrag || event->button() != Qt::LeftButton || pos.y() < 0 || pos.y() >= m_dragHeight) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The compositor moves the window where it can (Wayland allows nothing
    // else); otherwise follow the pointer ourselves.
    if (windowHandle() && systemMove()(*windowHandle()))
        return;
    // Keeps the grip point fixed: a press at (510, 205) on a window at (500, 200) stores (10, 5),
    // and a pointer at (600, 300) then asks for (590, 295).
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void KRNoTitleWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragOffset) {
        const QPoint pointer = event->globalPosition().toPoint();
        move(keptOnScreen(pointer - *m_dragOffset, QGuiApplication::screenAt(pointer)));
    } else {
        QWidget::mouseMoveEvent(event);
    }
}

// For an available area of 1920 by 1040 at the origin, a 400 by 300 window and a band of 30, x is
// held to 0..1520 and y to 0..1010, so (1800, -50) becomes (1520, 0). The lower part of the window
// may hang off the bottom edge.
QPoint KRNoTitleWindow::keptOnScreen(QPoint topLeft, QScreen* target) const
{
    if (!target)
        target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target || !m_isCanDrag)
        return topLeft;
    // The whole drag band stays where the user can take hold of it again;
    // a window wider than the screen keeps its left end in sight.
    const QRect area = target->availableGeometry();
    const int band = std::clamp(m_dragHeight, 1, height());
    const int right = std::max(area.left(), area.right() + 1 - width());
    const int bottom = std::max(area.top(), area.bottom() + 1 - band);
    return {std::clamp(topLeft.x(), area.left(), right), std::clamp(topLeft.y(), area.top(), bottom)};
}

void KRNoTitleWindow::keepOnScreen()
{
    if (isWindow() && isVisible())
        move(keptOnScreen(pos(), screen()));
}

void KRNoTitleWindow::followScreen(QScreen* target)
{
    // The old connection is dropped first, so a screen the window has left no longer moves it.
    if (m_screenWatch)
        disconnect(m_screenWatch);
    if (target)
        m_screenWatch = connect(target, &QScreen::availableGeometryChanged, this, [this] { keepOnScreen(); });
    keepOnScreen();
}

void KRNoTitleWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragOffset.reset();
    QWidget::mouseReleaseEvent(event);
}

void KRNoTitleWindow::resizeEvent(QResizeEvent* event)
{
    if (m_content)
        m_content->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void KRNoTitleWindow::becomeTransient()
{
    QWindow* handle = windowHandle();
    // A child window is transient for its parent already.
    if (!handle || !m_owner || parentWidget())
        return;
    QWindow* ownerHandle = m_owner->window() != this ? m_owner->window()->windowHandle() : nullptr;
    // Never a loop: the owner may itself be transient for this window.
    for (const QWindow* w = ownerHandle; w; w = w->transientParent())
        if (w == handle)
            return;
    handle->setTransientParent(ownerHandle);
}

void KRNoTitleWindow::showEvent(QShowEvent* event)
{
    // Before the window is mapped: the window system reads it then.
    becomeTransient();
    QWidget::showEvent(event);
    // A screen that goes away or shrinks (a panel added, the resolution
    // lowered) must not leave the window out of reach.
    if (windowHandle() && !m_watchingScreens) {
        m_watchingScreens = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* s) { followScreen(s); });
        followScreen(windowHandle()->screen());
    }
    emit shown();
}

void KRNoTitleWindow::closeEvent(QCloseEvent* event)
{
    // This only asks the loop to end; runModal returns after this handler has finished, so
    // willClose is sent before its caller goes on.
    stopModal(0);
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit willClose();
}
