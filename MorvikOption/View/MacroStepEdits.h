// The macro editor's step edits without a window: insert, move, delete
// (with the press/release partner), clear and set a step's delay on the
// chosen macro, each kept within the mouse's macro area, and the step list
// (MacroStepModel) shown anew after each. Steps are referred to by row.
#pragma once

#include "NodeData.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class MacroStepModel;

class MacroStepEdits {
public:
    // `model` (may be none) shows the chosen macro's steps.
    explicit MacroStepEdits(MacroStepModel* model = nullptr) : m_model(model) {}
    void showIn(MacroStepModel* model) { m_model = model; }

    const std::shared_ptr<MacroInfo>& macro() const { return m_macro; }
    void setMacro(const std::shared_ptr<MacroInfo>& macro);
    // Rows of the chosen macro; 0 without one.
    int count() const;
    bool hasRow(int row) const { return row >= 0 && row < count(); }

    // Inserts `step` in front of `row` (0..count()). False, nothing
    // changed, when the row is off the list or the macro would no longer
    // fit the mouse (the line for the user then in `refusal`).
    bool insert(int row, const MacroKeyInfo& step, QString* refusal);
    // Swaps `row` with the step `by` rows away; the row it went to, none
    // when either row is off the list.
    std::optional<int> move(int row, int by);
    // The press or release that belongs with `row`: the nearest step with
    // the same code, later for a press and earlier for a release, when it is
    // of the other kind.
    std::optional<int> partnerOf(int row) const;
    // Deletes `row`, and its partner too when `withPartner`; false when the
    // row is off the list. `select` is the row to select afterwards, none
    // when no step is left.
    bool remove(int row, bool withPartner, std::optional<int>* select);
    void clear();
    // Puts `steps` in place of the chosen macro's (a recording that was
    // checked already).
    void replace(std::vector<MacroKeyInfo> steps);
    // Sets `row`'s delay to `ms`, held to what one step carries. False,
    // nothing changed, when the row is off the list or the macro would no
    // longer fit (the line for the user then in `refusal`).
    bool setDelay(int row, int32_t ms, QString* refusal);

    // The delay settings' rules: the adjust delay stepped by `by` within
    // 0..5000, a typed value cut to whole steps, the delay type of the two
    // check boxes (2 default delay, 1 none, 0 measured).
    static int32_t steppedDelay(int32_t delay, int32_t by);
    static int32_t wholeSteps(int32_t value);
    static int32_t delayType(bool defaultDelay, bool ignoreDelay);

private:
    void changed();

    MacroStepModel* m_model = nullptr;
    std::shared_ptr<MacroInfo> m_macro;
};
