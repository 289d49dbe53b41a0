#include "MorvikAction/LoadView.h"

#include "KRCoords.h"
#include "KRNoTitleWindow.h"
#include "ShowLoadView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThread>

namespace MorvikAction {

namespace {
QPointer<KRNoTitleWindow>& overlay()
{
    static QPointer<KRNoTitleWindow> window;
    return window;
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

void showLoadViewPro()
{
    if (handedToMainThread(&showLoadViewPro))
        return;
    if (!overlay()) {
        auto* window = new KRNoTitleWindow(QSize(kLoadViewSide, kLoadViewSide));
        window->setWindowTitle(QStringLiteral("Loading"));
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
    KRNoTitleWindow* window = overlay();
    if (!window)
        return;
    if (ShowLoadView* view = content(window))
        view->setAnt(false);
    window->hide();
}

} // namespace MorvikAction
