#include "PanelControls.h"

#include "KRFont.h"
#include "KRTextAlignment.h"
#include "KRTextField.h"
#include "LumoImageView.h"
#include "MorvikAction/ControlFactory.h"

namespace MorvikAction {

KRButton* addPanelButton(LumoImageView* panel, const MorvikArt::PanelGeometry& g, const QString& name,
                         KRButton::Action action, bool checkBox)
{
    const MorvikArt::PanelControl* control = g.control(name);
    const QRectF frame = g.rect(name);
    KRButton* button = checkBox ? AddCheckBox(frame, std::move(action), {}, panel)
                                : AddButton(frame, std::move(action), {}, panel);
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
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

} // namespace MorvikAction
