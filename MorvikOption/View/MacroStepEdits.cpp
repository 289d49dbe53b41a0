/*
 * Applies the editor's changes to the steps of the chosen macro. The macro object is shared with
 * the model, so it stays the same and its step vector changes. insert() and setDelay() build a
 * trial copy, test that it fits the mouse and then move its steps in; the other edits work in
 * place. A successful edit ends in changed(), which has the model show the rows anew.
 */
#include "MacroStepEdits.h"

#include "MacroDelaySettings.h"
#include "MacroStepModel.h"
#include "MorvikCatalogues/MacroRules.h"
#include "MorvikCatalogues/MenuCatalogue.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

bool fits(const MacroInfo& trial, std::string* why)
{
    return MorvikAction::checkMacroFitsArea(trial, MorvikAction::macroCommandLookup(), why);
}

} // namespace

void MacroStepEdits::setMacro(const std::shared_ptr<MacroInfo>& macro)
{
    m_macro = macro;
    if (m_model)
        m_model->setMacro(macro);
}

int MacroStepEdits::count() const
{
    return m_macro ? static_cast<int>(m_macro->keyInfoArr.size()) : 0;
}

void MacroStepEdits::changed()
{
    if (m_model)
        m_model->refresh();
}

bool MacroStepEdits::insert(int row, const MacroKeyInfo& step, QString* refusal)
{
    // A row equal to count() appends. When this test fails, `refusal` stays untouched, so the
    // caller has no new text to show.
    if (!m_macro || row < 0 || row > count())
        return false;
    MacroInfo trial = *m_macro;
    trial.keyInfoArr.insert(trial.keyInfoArr.begin() + row, step);
    if (std::string why; !fits(trial, &why)) {
        *refusal = QCoreApplication::translate("MacroView", "This step does not fit the mouse's macro memory (%1).").arg(QString::fromStdString(why));
        return false;
    }
    m_macro->keyInfoArr = std::move(trial.keyInfoArr);
    changed();
    return true;
}

std::optional<int> MacroStepEdits::move(int row, int by)
{
    const int to = row + by;
    // count() is 0 without a macro, so hasRow() also keeps a null m_macro from being read. Moving
    // row 0 by -1 gives -1 and changes nothing.
    if (!hasRow(row) || !hasRow(to))
        return std::nullopt;
    auto& steps = m_macro->keyInfoArr;
    std::swap(steps[static_cast<size_t>(row)], steps[static_cast<size_t>(to)]);
    changed();
    return to;
}

// The first step with the same code decides, whatever its kind. In press A, press B, release B,
// release A, row 0 pairs with row 3; in press A, press A, release A, row 0 has no partner, because
// row 1 is another press. Mouse and command steps have none.
std::optional<int> MacroStepEdits::partnerOf(int row) const
{
    if (!hasRow(row))
        return std::nullopt;
    const auto& steps = m_macro->keyInfoArr;
    const MacroKeyInfo& step = steps[static_cast<size_t>(row)];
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

bool MacroStepEdits::remove(int row, bool withPartner, std::optional<int>* select)
{
    if (!hasRow(row))
        return false;
    auto& steps = m_macro->keyInfoArr;
    if (withPartner) {
        if (const auto partner = partnerOf(row)) {
            steps.erase(steps.begin() + *partner);
            // Erasing an earlier partner shifts the row down by one: for a release at 1 with its
            // press at 0, row becomes 0. A later partner leaves it where it is.
            if (*partner < row)
                --row;
        }
    }
    steps.erase(steps.begin() + row);
    const int left = count();
    *select = left == 0 ? std::nullopt : std::optional<int>(std::min(row, left - 1));
    changed();
    return true;
}

void MacroStepEdits::clear()
{
    if (!m_macro)
        return;
    m_macro->keyInfoArr.clear();
    changed();
}

void MacroStepEdits::replace(std::vector<MacroKeyInfo> steps)
{
    if (!m_macro)
        return;
    m_macro->keyInfoArr = std::move(steps);
    changed();
}

bool MacroStepEdits::setDelay(int row, int32_t ms, QString* refusal)
{
    if (!hasRow(row))
        return false;
    MacroInfo trial = *m_macro;
    trial.keyInfoArr[static_cast<size_t>(row)].delay = MorvikAction::clampMacroDelay(ms);
    if (std::string why; !fits(trial, &why)) {
        *refusal = QCoreApplication::translate("MacroView", "This delay does not fit the mouse's macro memory (%1).").arg(QString::fromStdString(why));
        return false;
    }
    m_macro->keyInfoArr = std::move(trial.keyInfoArr);
    changed();
    return true;
}

int32_t MacroStepEdits::steppedDelay(int32_t delay, int32_t by)
{
    // With a step of 25, 4990 goes up to 5000 and 10 goes down to 0.
    return std::clamp(delay + by, 0, 5000);
}

int32_t MacroStepEdits::wholeSteps(int32_t value)
{
    // Integer division drops the remainder: in steps of 25, 60 becomes 50.
    return value / MacroDelaySettings::delaySetpTime * MacroDelaySettings::delaySetpTime;
}

int32_t MacroStepEdits::delayType(bool defaultDelay, bool ignoreDelay)
{
    // Default delay wins when both are set.
    return defaultDelay ? 2 : ignoreDelay ? 1 : 0;
}
