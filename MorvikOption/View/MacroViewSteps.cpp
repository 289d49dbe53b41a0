// Editing the chosen macro's steps: insert a command, move, delete (with
// the press/release lock), clear, and the delays.
#include "MacroView.h"

#include "KRActionUI.h"
#include "KRButton.h"
#include "KRNumberTextField.h"
#include "MacroStepModel.h"
#include "MorvikCatalogues/MacroRules.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "RigthMouseTBView.h"

void MacroView::stepsChanged(std::optional<int> select)
{
    m_model->refresh();
    if (select)
        selectComByIndex(*select);
    setConEnableWithKey();
    showUsage();
    refreshApplyBtn();
}

bool MacroView::insertStep(int row, const MacroKeyInfo& step)
{
    MacroInfo trial = *m_currMacroInfo;
    trial.keyInfoArr.insert(trial.keyInfoArr.begin() + row, step);
    std::string why;
    if (!MorvikAction::checkMacroFitsArea(trial, MorvikAction::macroCommandLookup(), &why)) {
        KRAction::showInfoMessage(
            QStringLiteral("This step does not fit the mouse's macro memory (%1).").arg(QString::fromStdString(why)),
            this);
        return false;
    }
    m_currMacroInfo->keyInfoArr = std::move(trial.keyInfoArr);
    return true;
}

void MacroView::insertCom()
{
    if (!m_currMacroInfo || !m_currMacroMenuData)
        return;
    // In front of the selected step; at the top when none is selected.
    const int row = std::max(selectedRow(), 0);
    const MacroKeyInfo step{m_currMacroMenuData->functionID(), kMacroCommand, 0};
    if (!insertStep(row, step))
        return;
    m_lastKeyInfo = step;
    m_lastKeyRow = row;
    stepsChanged(row);
}

void MacroView::moveCom(int by)
{
    if (!m_currMacroInfo)
        return;
    auto& steps = m_currMacroInfo->keyInfoArr;
    const int row = selectedRow();
    const int to = row + by;
    if (row < 0 || row >= static_cast<int>(steps.size()) || to < 0 || to >= static_cast<int>(steps.size()))
        return;
    std::swap(steps[static_cast<size_t>(row)], steps[static_cast<size_t>(to)]);
    stepsChanged(to);
}

std::optional<int> MacroView::getParKeyByKey(int row) const
{
    const auto& steps = m_currMacroInfo->keyInfoArr;
    const MacroKeyInfo& step = steps[static_cast<size_t>(row)];
    // The nearest step with the same code, later for a press and earlier for
    // a release, is the partner when it is of the other kind.
    if (step.keyFlag == kMacroKeyDown) {
        for (size_t i = static_cast<size_t>(row) + 1; i < steps.size(); ++i)
            if (steps[i].keyCode == step.keyCode)
                return steps[i].keyFlag == kMacroKeyUp ? std::optional<int>(static_cast<int>(i)) : std::nullopt;
    } else if (step.keyFlag == kMacroKeyUp) {
        for (int i = row - 1; i >= 0; --i)
            if (steps[static_cast<size_t>(i)].keyCode == step.keyCode)
                return steps[static_cast<size_t>(i)].keyFlag == kMacroKeyDown ? std::optional<int>(i) : std::nullopt;
    }
    return std::nullopt;
}

void MacroView::delCommand()
{
    if (!m_currMacroInfo)
        return;
    auto& steps = m_currMacroInfo->keyInfoArr;
    int row = selectedRow();
    if (row < 0 || row >= static_cast<int>(steps.size()))
        return;
    if (button(kDelLock)->Checked()) {
        if (const auto partner = getParKeyByKey(row)) {
            steps.erase(steps.begin() + *partner);
            if (*partner < row)
                --row;
        }
    }
    steps.erase(steps.begin() + row);
    m_lastKeyInfo.reset();
    m_lastKeyRow.reset();
    const int count = static_cast<int>(steps.size());
    stepsChanged(count == 0 ? std::nullopt : std::optional<int>(std::min(row, count - 1)));
}

void MacroView::delAllCommand()
{
    if (!m_currMacroInfo)
        return;
    if (!KRAction::ChooseInfoMessage(QStringLiteral("Are you sure you want to Clear Commands?"), this))
        return;
    m_currMacroInfo->keyInfoArr.clear();
    m_lastKeyInfo.reset();
    m_lastKeyRow.reset();
    stepsChanged(std::nullopt);
}

void MacroView::insertAdjustTim()
{
    const int row = selectedRow();
    if (!m_currMacroInfo || row < 0 || row >= static_cast<int>(m_currMacroInfo->keyInfoArr.size()))
        return;
    MacroInfo trial = *m_currMacroInfo;
    trial.keyInfoArr[static_cast<size_t>(row)].delay = MorvikAction::clampMacroDelay(macroDelaySettings().delayTime);
    std::string why;
    if (!MorvikAction::checkMacroFitsArea(trial, MorvikAction::macroCommandLookup(), &why)) {
        KRAction::showInfoMessage(
            QStringLiteral("This delay does not fit the mouse's macro memory (%1).").arg(QString::fromStdString(why)),
            this);
        return;
    }
    m_currMacroInfo->keyInfoArr = std::move(trial.keyInfoArr);
    stepsChanged(row);
}

void MacroView::stepDelay(int by)
{
    auto& delay = macroDelaySettings().delayTime;
    delay = std::clamp(delay + by, 0, 5000);
    m_adjustDelayTxt->setIntValue(delay);
}

void MacroView::applyDelayField(KRNumberTextField* field)
{
    // Whole steps of 25 ms; the field then shows the value taken.
    const int32_t value = field->intValue() / MacroDelaySettings::delaySetpTime * MacroDelaySettings::delaySetpTime;
    (field == m_adjustDelayTxt ? macroDelaySettings().delayTime : macroDelaySettings().defDelayTime) = value;
    field->setIntValue(value);
}

void MacroView::setDelayType()
{
    macroDelaySettings().delayType = button(kDefDelayChk)->Checked()      ? 2
                                     : button(kIgnoreDelayChk)->Checked() ? 1
                                                                          : 0;
}
