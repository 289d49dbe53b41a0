/*
 * Shows a picture dialog with an OK button and, if its geometry has one, a Cancel button, and
 * blocks until the user answers. The short form looks up the sizes and button origins by picture
 * name and passes them to the long form, which builds the window, runs its modal loop and turns
 * the end code into a bool. A shared observer, if set, is handed each window while its loop runs.
 */
#include "MorvikAction/PopView.h"

#include "KRCoords.h"
#include "KRLogger.h"
#include "KRNoTitleWindow.h"
#include "MorvikAction/Pictures.h"
#include "PopDialogGeometry.h"
#include "PopDialogView.h"

#include <QTimer>

#include <memory>

namespace MorvikAction {

namespace {
PopViewObserver& observer()
{
    static PopViewObserver current;
    return current;
}
} // namespace

PopViewObserver setPopViewObserver(PopViewObserver next)
{
    return std::exchange(observer(), std::move(next));
}

bool showPopView(const QString& imageName, const QSizeF& frameSize, const QPointF& okBtnOrg,
                 const QPointF& cancelBtnOrg)
{
    const QSize size = frameSize.toSize();
    auto window = std::make_unique<KRNoTitleWindow>(size);
    // The cancel origin alone decides between a plain message and a choice; the view and the
    // button placement below must agree on it.
    const bool isChoose = MorvikArt::hasCancel(cancelBtnOrg);
    PopDialogView* view = PopDialogView::create(QRect(QPoint(0, 0), size), imageName, QString(), isChoose);
    window->setWindowTitle(imageName);
    window->setContentView(view);
    window->setIsCanDrag(true);
    window->setDragHeight(MorvikArt::kPopDragHeight);
    window->center();
    view->addOkBtnByRect(MorvikArt::popButtonFrame(frameSize.height(), okBtnOrg));
    if (isChoose)
        view->addCancelBtnByRect(MorvikArt::popButtonFrame(frameSize.height(), cancelBtnOrg));

    if (observer()) {
        // Runs from inside the modal loop, once the window is on screen.
        KRNoTitleWindow* raw = window.get();
        // Queued before runModal, which does not return until the dialog ends. The window is the
        // timer's context, so the call is dropped if the window goes first; the observer is tested
        // again because it can be replaced in between.
        QTimer::singleShot(0, raw, [raw] {
            if (observer())
                observer()(raw);
        });
    }
    const int code = window->runModal();
    return code != 0;
}

bool showPopView(const QString& imageName)
{
    const QString path = picturePath(QStringLiteral("geometry/PopDialogs.json"));
    const auto dialog = MorvikArt::findPopDialog(path, imageName);
    if (!dialog) {
        KRLOG_ERROR(QStringLiteral("no dialog \"%1\" in %2").arg(imageName, path));
        // An unknown dialog gives the caller the same answer as one ended with code 0.
        return false;
    }
    return showPopView(dialog->name, dialog->size, dialog->okOrigin, dialog->cancelOrigin);
}

} // namespace MorvikAction
