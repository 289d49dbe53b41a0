#include "MorvikAction/LoadView.h"

#include "KRCoords.h"
#include "KRNoTitleWindow.h"
#include "ShowLoadView.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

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
} // namespace

QPointF loadViewOrigin(const QSizeF& screenSize)
{
    return QPointF((screenSize.width() - kLoadViewSide) / 2.0,
                   (screenSize.height() - kLoadViewSide) / 2.0 - kLoadViewDrop);
}

KRNoTitleWindow* showLoadFrm() { return overlay(); }

void showLoadViewPro()
{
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
    KRNoTitleWindow* window = overlay();
    if (!window)
        return;
    if (ShowLoadView* view = content(window))
        view->setAnt(false);
    window->hide();
}

} // namespace MorvikAction
