#include "PanelKit/LoadView.h"

#include "KRCoords.h"
#include "KRNoTitleWindow.h"
#include "ShowLoadView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <malloc.h>

namespace MorvikAction {

namespace {

// The overlay inside a host window: a child covering the host's whole
// content, above its controls, so that it shows wherever the window shows
// (no window manager has to keep a second window above it) and takes the
// clicks meant for the controls under it.
class LoadCover : public QWidget {
public:
    explicit LoadCover(QWidget* host) : QWidget(host), m_content(new ShowLoadView(this))
    {
        setObjectName(QStringLiteral("LoadCover"));
        m_content->resize(kLoadViewSide, kLoadViewSide);
        host->installEventFilter(this);
        fit();
    }
    ShowLoadView* content() const { return m_content; }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    // The animation centred across, and as far below the centre as the
    // screen-wide overlay sits, as long as the host is tall enough.
    void fit()
    {
        const QRect area = parentWidget()->rect();
        setGeometry(area);
        const int x = (area.width() - kLoadViewSide) / 2;
        const int y = std::clamp((area.height() - kLoadViewSide) / 2 + kLoadViewDrop, 0,
                                 std::max(0, area.height() - kLoadViewSide));
        m_content->move(x, y);
    }

    ShowLoadView* m_content;
};

QPointer<KRNoTitleWindow>& overlay()
{
    static QPointer<KRNoTitleWindow> window;
    return window;
}

QPointer<QWidget>& host()
{
    static QPointer<QWidget> widget;
    return widget;
}

QPointer<LoadCover>& cover()
{
    static QPointer<LoadCover> widget;
    return widget;
}

ShowLoadView* content(KRNoTitleWindow* window)
{
    return window ? qobject_cast<ShowLoadView*>(window->contentView()) : nullptr;
}

// Windows live on the main thread. A call from a transfer's worker thread is
// handed over to it instead of touching the window from the wrong thread.
bool handedToMainThread(void (*call)())
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return false;
    QMetaObject::invokeMethod(app, call, Qt::QueuedConnection);
    return true;
}
} // namespace

QPointF loadViewOrigin(const QSizeF& screenSize)
{
    return QPointF((screenSize.width() - kLoadViewSide) / 2.0,
                   (screenSize.height() - kLoadViewSide) / 2.0 - kLoadViewDrop);
}

KRNoTitleWindow* showLoadFrm() { return overlay(); }

QWidget* loadOverlay()
{
    if (cover())
        return cover();
    return overlay();
}

void setLoadViewHost(QWidget* widget)
{
    if (host() == widget)
        return;
    delete cover();
    host() = widget;
}

namespace {
void showCover()
{
    if (!cover())
        cover() = new LoadCover(host());
    cover()->content()->setAnt(true);
    cover()->show();
    cover()->raise();
}
} // namespace

void showLoadViewPro()
{
    if (handedToMainThread(&showLoadViewPro))
        return;
    if (host()) {
        showCover();
        return;
    }
    if (!overlay()) {
        auto* window = new KRNoTitleWindow(QSize(kLoadViewSide, kLoadViewSide));
        window->setWindowTitle(QCoreApplication::translate("LoadView", "Loading"));
        window->setIsCanDrag(false);
        window->setLevel(KRWindowLevel::Floating);
        window->setContentView(new ShowLoadView);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            const QRectF bottomUp(loadViewOrigin(area.size()), QSizeF(kLoadViewSide, kLoadViewSide));
            // Half pixels (odd screen sizes) round down, as the window
            // system places windows on whole pixels.
            const QRectF topDown = KRCoords::toQt(bottomUp, area.height());
            window->move(area.topLeft() + QPoint(int(topDown.x()), int(topDown.y())));
        }
        overlay() = window;
    }
    KRNoTitleWindow* window = overlay();
    content(window)->setAnt(true);
    window->show();
    window->raise();
    window->activateWindow();
}

void hideLoadViewPro()
{
    if (handedToMainThread(&hideLoadViewPro))
        return;
    if (cover()) {
        cover()->content()->setAnt(false);
        cover()->hide();
    }
    // A long transfer (the start's read of every profile, an Apply) leaves
    // freed buffers behind: they go back to the system.
    ::malloc_trim(0);
    KRNoTitleWindow* window = overlay();
    if (!window)
        return;
    if (ShowLoadView* view = content(window))
        view->setAnt(false);
    window->hide();
}

} // namespace MorvikAction
