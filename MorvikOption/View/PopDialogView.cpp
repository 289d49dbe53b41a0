/*
 * Builds the dialog's view in two stages and ends the modal loop of its window when a button is
 * pressed. create runs the base creation first and then the second-stage steps, which need the
 * picture name that the constructor stored. The caller adds the buttons afterwards, and both
 * report to buttonAction, which tells them apart by tag.
 */
#include "PopDialogView.h"

#include "KRButton.h"
#include "KRNoTitleWindow.h"
#include "PanelKit/ControlFactory.h"
#include "PanelKit/Backgrounds.h"
#include "PanelKit/Pictures.h"

PopDialogView::PopDialogView(QString imageName, QString text, bool isChoose)
    : m_imageNameStr(std::move(imageName)), m_text(std::move(text)), m_isChoose(isChoose)
{
}

PopDialogView* PopDialogView::create(const QRect& frame, const QString& imageName, const QString& text,
                                     bool isChoose)
{
    auto* view = LumoImageView::create<PopDialogView>(frame, nullptr, imageName, text, isChoose);
    view->initData2();
    view->initControls2();
    view->refreshData2();
    return view;
}

void PopDialogView::initData2()
{
    // Dialogs have no Disable or Active pictures: disabled shows Normal.
    const QImage normal = MorvikAction::loadBackground(m_imageNameStr + QStringLiteral("_Normal.png"));
    setStatePictures(normal, MorvikAction::loadPicture(m_imageNameStr + QStringLiteral("_Over.png")),
                     MorvikAction::loadPicture(m_imageNameStr + QStringLiteral("_Down.png")), normal, QImage());
}

KRButton* PopDialogView::addOkBtnByRect(const QRectF& frame)
{
    // Adding the button again replaces the old one. The QPointer turns null when the button is
    // destroyed elsewhere, and deleting null does nothing.
    delete m_okBtn;
    m_okBtn = MorvikAction::AddButton(frame, [this](KRButton* b) { buttonAction(b); }, {}, this);
    m_okBtn->setTag(kOkTag);
    return m_okBtn;
}

KRButton* PopDialogView::addCancelBtnByRect(const QRectF& frame)
{
    delete m_cancelBtn;
    m_cancelBtn = MorvikAction::AddButton(frame, [this](KRButton* b) { buttonAction(b); }, {}, this);
    m_cancelBtn->setTag(kCancelTag);
    return m_cancelBtn;
}

void PopDialogView::buttonAction(KRButton* sender)
{
    auto* window = qobject_cast<KRNoTitleWindow*>(this->window());
    // Outside a KRNoTitleWindow there is no modal loop to stop, so the press is ignored.
    if (!sender || !window)
        return;
    if (sender->tag() == kOkTag)
        window->stopModal(1);
    else if (sender->tag() == kCancelTag)
        window->stopModal(0);
}
