#include "KRNoTitleWindow.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

KRNoTitleWindow::KRNoTitleWindow(const QSize& contentSize, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(contentSize);
}

KRNoTitleWindow::~KRNoTitleWindow()
{
    if (m_loop)
        m_loop->exit(0);
}

void KRNoTitleWindow::setContentView(QWidget* view)
{
    if (m_content == view)
        return;
    delete m_content;
    m_content = view;
    if (!view)
        return;
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
}

void KRNoTitleWindow::setLevel(KRWindowLevel level)
{
    const bool visible = isVisible();
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    if (level != KRWindowLevel::Normal)
        flags |= Qt::WindowStaysOnTopHint;
    if (level == KRWindowLevel::ScreenSaver)
        flags |= Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus;
    setWindowFlags(flags);
    if (visible)
        show();
}

void KRNoTitleWindow::center()
{
    QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target)
        return;
    const QRect area = target->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

int KRNoTitleWindow::runModal()
{
    if (m_loop)
        return 0;  // already running: a second loop on the same window is a caller bug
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
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void KRNoTitleWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragOffset)
        move(event->globalPosition().toPoint() - *m_dragOffset);
    else
        QWidget::mouseMoveEvent(event);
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

void KRNoTitleWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit shown();
}

void KRNoTitleWindow::closeEvent(QCloseEvent* event)
{
    stopModal(0);
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit willClose();
}
