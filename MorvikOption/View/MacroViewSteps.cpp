// Editing the chosen macro's steps: insert a command, move, delete (with
// the press/release lock), clear, and the delays.
#include "MacroView.h"

#include "KRActionUI.h"
#include "KRButton.h"
#include "KRNumberTextField.h"
#include "RigthMouseTBView.h"

// Common end of step edits and of recording. The row is selected first, so the controls updated
// after it see the new selection; without a row, the selection is not set here.
void MacroView::stepsChanged(std::optional<int> select)
{
    if (select)
        selectComByIndex(*select);
    setConEnableWithKey();
    showUsage();
    refreshApplyBtn();
}

void MacroView::insertCom()
{
    if (!m_currMacroInfo || !m_currMacroMenuData)
        return;
    // In front of the selected step; at the top when none is selected.
    const int row = std::max(selectedRow(), 0);
    const MacroKeyInfo step{m_currMacroMenuData->functionID(), kMacroCommand, 0};
    // A refusal without text means there is nothing to tell the user, so the command ends
    // silently.
    if (QString refusal; !m_steps.insert(row, step, &refusal)) {
        if (!refusal.isEmpty())
            KRAction::showInfoMessage(refusal, this);
        return;
    }
    // With row 3 selected, the command becomes row 3 and the old step row 4. The recorder is told
    // of the row, since commands can also be inserted between recorded events.
    m_recorder.noteAdded(step, row);
    stepsChanged(row);
}

void MacroView::moveCom(int by)
{
    // The selection follows the moved step; when the move is not possible, nothing is refreshed.
    if (const auto to = m_steps.move(selectedRow(), by))
        stepsChanged(*to);
}

void MacroView::delCommand()
{
    std::optional<int> select;
    if (!m_steps.remove(selectedRow(), button(kDelLock)->Checked(), &select))
        return;
    // The recorder's last step may be the one just removed, or may now stand in another row.
    m_recorder.forgetLast();
    stepsChanged(select);
}

void MacroView::delAllCommand()
{
    if (!m_currMacroInfo)
        return;
    if (!KRAction::ChooseInfoMessage(tr("Are you sure you want to Clear Commands?"), this))
        return;
    m_steps.clear();
    m_recorder.forgetLast();
    stepsChanged(std::nullopt);
}

void MacroView::insertAdjustTim()
{
    const int row = selectedRow();
    // Inserts no step: it gives the selected one the adjust delay from the shared settings.
    if (QString refusal; !m_steps.setDelay(row, macroDelaySettings().delayTime, &refusal)) {
        if (!refusal.isEmpty())
            KRAction::showInfoMessage(refusal, this);
        return;
    }
    stepsChanged(row);
}

void MacroView::stepDelay(int by)
{
    // A reference, so the shared setting itself changes. No macro does, hence no stepsChanged.
    auto& delay = macroDelaySettings().delayTime;
    delay = MacroStepEdits::steppedDelay(delay, by);
    m_adjustDelayTxt->setIntValue(delay);
}

void MacroView::applyDelayField(KRNumberTextField* field)
{
    // Whole steps of 25 ms; the field then shows the value taken.
    const int32_t value = MacroStepEdits::wholeSteps(field->intValue());
    (field == m_adjustDelayTxt ? macroDelaySettings().delayTime : macroDelaySettings().defDelayTime) = value;
    field->setIntValue(value);
}

void MacroView::setDelayType()
{
    macroDelaySettings().delayType =
        MacroStepEdits::delayType(button(kDefDelayChk)->Checked(), button(kIgnoreDelayChk)->Checked());
}
