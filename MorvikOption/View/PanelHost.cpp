#include "PanelHost.h"

#include "PanelKit/WindowTitle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace MorvikAction {

namespace {
SubWindowObserver& observer()
{
    static SubWindowObserver o;
    return o;
}

void bringToFront(QWidget* window)
{
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

void tellObserver(KRNoTitleWindow* window)
{
    if (observer())
        observer()(window);
}

// While a modal session runs, the host window takes no clicks of its own:
// a click on it brings the session's window back to the front (it may have
// gone behind after a change of windows) instead of doing nothing.
class SessionInFront : public QObject {
public:
    SessionInFront(QWindow* host, KRNoTitleWindow* session) : QObject(session), m_session(session)
    {
        host->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        if (!m_session->isVisible())
            return false;
        bringToFront(m_session);
        return true;
    }

private:
    KRNoTitleWindow* m_session;
};
} // namespace

KRNoTitleWindow* makeSubWindow(QWidget* host, const SubWindowFrame& frame,
                               const std::function<LumoImageView*(const QRect& panelFrame)>& makePanel)
{
    LumoImageView* panel = makePanel(QRect(QPoint(0, 0), frame.size));
    if (!panel)
        return nullptr;
    auto* window = new KRNoTitleWindow(frame.size);
    // A dialog of the main window: above it, raised with it.
    if (host)
        window->setOwnerWindow(host->window());
    window->setContentView(panel);
    window->setIsCanDrag(true);
    window->setDragHeight(frame.dragHeight);
    window->setWindowTitle(windowTitle(QCoreApplication::translate("SubWindows", frame.title)));
    if (host) {
        // Opened where the main window is, then centred: it lands on the
        // main window's screen.
        window->move(host->window()->pos());
        window->setScreen(host->window()->screen());
    }
    window->center();
    return window;
}

int runModalPanel(PanelHost& host, const SubWindowFrame& frame,
                  const std::function<LumoImageView*(const QRect& panelFrame)>& makePanel)
{
    KRNoTitleWindow* window = makeSubWindow(host.hostWindow(), frame, makePanel);
    if (!window)
        return 0;
    host.raiseBusy();
    // Connected before runModal, which blocks until the panel ends.
    QObject::connect(window, &KRNoTitleWindow::shown, window, [window] { tellObserver(window); });
    const int code = window->runModal();
    delete window;
    host.lowerBusy();
    bringToFront(host.hostWindow());
    return code;
}

KRNoTitleWindow* openSessionPanel(PanelHost& host, const SubWindowFrame& frame,
                                  const std::function<LumoImageView*(const QRect& panelFrame)>& makePanel,
                                  std::function<void(LumoImageView* panel)> onClosed)
{
    QWidget* hostWindow = host.hostWindow();
    KRNoTitleWindow* window = makeSubWindow(hostWindow, frame, makePanel);
    if (!window)
        return nullptr;
    if (hostWindow) {
        // Transient for the main window: it stays above it, and the window
        // manager keeps the two together.
        window->setParent(hostWindow->window(), window->windowFlags());
        if (QWindow* hostHandle = hostWindow->window()->windowHandle())
            new SessionInFront(hostHandle, window);
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    host.raiseBusy();
    QPointer<QWidget> hostGuard = hostWindow;
    QObject::connect(window, &KRNoTitleWindow::willClose, window,
                     [&host, hostGuard, window, onClosed = std::move(onClosed)]() mutable {
                         auto* panel = qobject_cast<LumoImageView*>(window->contentView());
                         // Once only, whatever closes the window.
                         auto run = std::move(onClosed);
                         onClosed = nullptr;
                         if (run && panel)
                             run(panel);
                         if (run) {
                             host.lowerBusy();
                             bringToFront(hostGuard ? hostGuard->window() : nullptr);
                         }
                     });
    QObject::connect(window, &KRNoTitleWindow::shown, window, [window] { tellObserver(window); });
    window->show();
    bringToFront(window);
    return window;
}

void endPanelWindow(QWidget* panel, int code)
{
    auto* window = panel ? qobject_cast<KRNoTitleWindow*>(panel->window()) : nullptr;
    if (!window)
        return;
    // Only a modal loop receives the code; a session window drops it and takes the willClose path.
    if (window->isRunningModal())
        window->stopModal(code);
    else
        window->close();
}

SubWindowObserver setSubWindowObserver(SubWindowObserver o)
{
    SubWindowObserver previous = std::move(observer());
    observer() = std::move(o);
    return previous;
}

} // namespace MorvikAction
