#include "TkeyRepeatView.h"

#include "Accessibility/DialogKeys.h"
#include "Accessibility/PanelNames.h"
#include "KRFont.h"
#include "KRNumberTextField.h"
#include "KRTextAlignment.h"
#include "PanelKit/ControlFactory.h"
#include "PanelKit/Geometry.h"
#include "MorvikPalette.h"
#include "PanelControls.h"
#include "PanelHost.h"

#include <QApplication>

namespace {
const MorvikArt::PanelGeometry& panelGeo()
{
    return MorvikAction::panelGeometry(QStringLiteral("RepeatCountView"));
}
} // namespace

void TkeyRepeatView::initData()
{
    setImageByName(QStringLiteral("RepeatCountView_Normal.png"));
}

void TkeyRepeatView::initControls()
{
    const auto action = [this](KRButton* b) { buttonAction(b); };
    m_okBtn = MorvikAction::addPanelButton(this, panelGeo(), QStringLiteral("okBtn"), action);
    m_cancelBtn = MorvikAction::addPanelButton(this, panelGeo(), QStringLiteral("cancelBtn"), action);
    MorvikAccess::bindDialogKeys(this, m_okBtn, m_cancelBtn);
    // Four digits as the field has always taken; the range is checked on OK
    // so that a count the mouse cannot keep is refused, not silently cut.
    m_countTxt = MorvikAction::AddNumTextField(panelGeo().rect(QStringLiteral("countTxt")), this, 9999, 0, 4, false);
    m_countTxt->setObjectName(QStringLiteral("countTxt"));
    m_countTxt->setTextAlignment(KRTextAlignmentCenter);
    m_countTxt->setFont(KRFont::systemFont(15));
    connect(m_countTxt, &QLineEdit::returnPressed, this, [this] { buttonAction(m_okBtn); });
    m_errorLab = MorvikAction::addPanelMessage(this, panelGeo(), QStringLiteral("errorLab"),
                                               tr("Enter 1 to 255"), MorvikPalette::accentBright());
    m_errorLab->setTextAlignment(KRTextAlignmentRight);
    MorvikAccess::namePanelControls(this, panelGeo());
    MorvikAccess::focusWhenShown(this, m_countTxt);
}

// Call it after setRepeatCount, because the field is filled from m_repeatCount only here.
void TkeyRepeatView::makeTxtFirstRes()
{
    m_countTxt->setIntValue(m_repeatCount);
    m_countTxt->setFocus();
    m_countTxt->selectAll();
}

void TkeyRepeatView::onNumTextChange(KRNumberTextField*)
{
    m_errorLab->hide();
}

void TkeyRepeatView::buttonAction(KRButton* sender)
{
    if (sender->tag() == kCancelTag) {
        MorvikAction::endPanelWindow(this, 0);
        return;
    }
    if (sender->tag() != kOkTag)
        return;
    bool ok = false;
    // An empty field fails the conversion and leaves ok false; 256 converts but exceeds kMaxCount;
    // 12 passes and is stored below.
    const int value = m_countTxt->text().toInt(&ok);
    if (!ok || value < kMinCount || value > kMaxCount) {
        m_errorLab->show();
        m_countTxt->setFocus();
        m_countTxt->selectAll();
        QApplication::beep();
        return;
    }
    m_repeatCount = value;
    MorvikAction::endPanelWindow(this, 1);
}
