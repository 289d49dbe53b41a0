/*
 * Builds panel controls from rectangles looked up by name, and turns a transfer's result into a
 * yes or no for the caller. The buttons and message labels made here keep that name as their
 * object name, so Qt's findChild can reach them. A failed transfer is logged and shown to the user
 * before the caller gets false.
 */
#include "PanelControls.h"

#include "KRActionUI.h"
#include "KRFont.h"
#include "KRTextAlignment.h"
#include "KRTextField.h"
#include "LumoImageView.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikTransport/SyncResult.h"
#include "PanelKit/ControlFactory.h"

namespace MorvikAction {

KRButton* addPanelButton(LumoImageView* panel, const MorvikArt::PanelGeometry& g, const QString& name,
                         KRButton::Action action, bool checkBox)
{
    const MorvikArt::PanelControl* control = g.control(name);
    const QRectF frame = g.rect(name);
    KRButton* button = checkBox ? AddCheckBox(frame, std::move(action), {}, panel)
                                : AddButton(frame, std::move(action), {}, panel);
    // A name without a control entry still yields a button, with tag 0.
    button->setTag(control ? control->tag : 0);
    button->setObjectName(name);
    return button;
}

void setMenuButtonLook(KRButton* button)
{
    button->setLeftPad(2);
    button->setRightPad(18);
    button->setBtnColor(Qt::white);
    button->setBtnTextAlignment(KRTextAlignmentCenter);
    button->setBtnFont(KRFont::systemFont(12));
}

KRTextField* addPanelMessage(LumoImageView* panel, const MorvikArt::PanelGeometry& g, const QString& name,
                             const QString& text, const QColor& colour)
{
    KRTextField* label = AddLabTextField(g.rect(name), panel);
    label->setObjectName(name);
    label->setText(text);
    label->setTextColor(colour);
    // Clicks pass through to whatever lies beneath the label, which stays hidden until the caller
    // shows it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

bool checkTransfer(QWidget* panel, const SyncResult& result, const QString& what)
{
    if (result.ok())
        return true;
    // `what` completes the sentence after "while", so it must be a translated phrase that fits
    // there.
    QString text = QObject::tr("The mouse did not take everything while %1").arg(what);
    // The first match wins: with 2 failures and a save error, the text reports the lost connection
    // or "2 transfer(s) failed", not the save error.
    if (!result.refused.empty())
        text = QString::fromStdString(result.refused);
    else if (!result.saveError.empty() && result.failures == 0)
        text = QObject::tr("The profiles could not be saved: %1").arg(QString::fromStdString(result.saveError));
    else if (result.deviceGone)
        text += QObject::tr(": it is no longer connected.");
    else
        text += QObject::tr(" (%1 transfer(s) failed). Check the connection and try again.").arg(result.failures);
    MORVIK_WARNING("%s", qPrintable(text));
    KRAction::showInfoMessage(text, panel ? panel->window() : nullptr);
    return false;
}

} // namespace MorvikAction
