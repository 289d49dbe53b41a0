#include "PanelKit/PopView.h"

#include "Accessibility/DialogKeys.h"
#include "KRCoords.h"
#include "KRFont.h"
#include "KRLogger.h"
#include "KRNoTitleWindow.h"
#include "PanelKit/ArtworkTexts.h"
#include "PanelKit/Pictures.h"
#include "PanelKit/WindowTitle.h"
#include "PopDialogGeometry.h"
#include "MorvikPalette.h"
#include "PopDialogView.h"

#include <QLabel>
#include <QApplication>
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

namespace {
QString dialogsFile()
{
    return picturePath(QStringLiteral("geometry/PopDialogs.json"));
}

// The title drawn into the dialog's picture, for the window list too.
QString popDialogTitle(const QString& imageName)
{
    const auto dialog = MorvikArt::findPopDialog(dialogsFile(), imageName);
    return dialog ? MorvikArtworkTexts::translated(MorvikArtworkTexts::kPopDialogContext, dialog->title) : QString();
}
} // namespace

// The old observer is moved out and returned, so a caller can put it back afterwards. An empty
// function turns observing off.
PopViewObserver setPopViewObserver(PopViewObserver next)
{
    return std::exchange(observer(), std::move(next));
}

namespace {
// The application's own text in the dialog's details rectangle (bottom-up),
// in the body text's look.
void addDetails(PopDialogView* view, const QRectF& bottomUp, const QString& details)
{
    if (details.isEmpty() || bottomUp.isEmpty())
        return;
    auto* label = new QLabel(details, view);
    label->setObjectName(QStringLiteral("details"));
    // The rectangle counts from the bottom edge, so the view's height is needed to turn it into
    // Qt's top-down pixels.
    label->setGeometry(KRCoords::toQtPixels(bottomUp, view->height()));
    label->setFont(KRFont::systemFont(12));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, MorvikPalette::textSecondary());
    label->setPalette(colours);
    // Clicks and drags on the text pass through to the view beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool runPopView(const QString& imageName, const QSizeF& frameSize, const QPointF& okBtnOrg,
                const QPointF& cancelBtnOrg, const QRectF& detailsRect, const QString& details)
{
    const QSize size = frameSize.toSize();
    auto window = std::make_unique<KRNoTitleWindow>(size);
    // It answers the window the user is in: above that one.
    window->setOwnerWindow(QApplication::activeWindow());
    const bool isChoose = MorvikArt::hasCancel(cancelBtnOrg);
    PopDialogView* view = PopDialogView::create(QRect(QPoint(0, 0), size), imageName, QString(), isChoose);
    window->setWindowTitle(windowTitle(popDialogTitle(imageName)));
    window->setContentView(view);
    window->setIsCanDrag(true);
    window->setDragHeight(MorvikArt::kPopDragHeight);
    window->center();
    view->addOkBtnByRect(MorvikArt::popButtonFrame(frameSize.height(), okBtnOrg));
    if (isChoose)
        view->addCancelBtnByRect(MorvikArt::popButtonFrame(frameSize.height(), cancelBtnOrg));
    addDetails(view, detailsRect, details);
    MorvikAccess::bindDialogKeys(view, view->okBtn(), view->cancelBtn());
    // The dialog says its message in its picture: screen readers hear the
    // window's title, and Return answers OK from the start.
    view->setAccessibleName(window->windowTitle());
    view->okBtn()->setFocus(Qt::OtherFocusReason);

    if (observer()) {
        // Runs from inside the modal loop, once the window is on screen.
        KRNoTitleWindow* raw = window.get();
        QTimer::singleShot(0, raw, [raw] {
            if (observer())
                observer()(raw);
        });
    }
    const int code = window->runModal();
    return code != 0;
}
} // namespace

bool showPopView(const QString& imageName, const QSizeF& frameSize, const QPointF& okBtnOrg,
                 const QPointF& cancelBtnOrg)
{
    return runPopView(imageName, frameSize, okBtnOrg, cancelBtnOrg, {}, {});
}

bool showPopView(const QString& imageName, const QString& details)
{
    const QString path = dialogsFile();
    const auto dialog = MorvikArt::findPopDialog(path, imageName);
    if (!dialog) {
        KRLOG_ERROR(QStringLiteral("no dialog \"%1\" in %2").arg(imageName, path));
        return false;
    }
    return runPopView(dialog->name, dialog->size, dialog->okOrigin, dialog->cancelOrigin, dialog->detailsRect,
                      details);
}

} // namespace MorvikAction
