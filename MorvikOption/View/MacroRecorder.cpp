/*
 * Turns key and mouse events into steps of the chosen macro and measures the pauses between them.
 * key() filters a key event and hands its stored code to add(), which builds a changed copy of the
 * macro, checks its length and that it fits, and then swaps the steps in through MacroStepEdits.
 * The time, row and step remembered from one event decide what the next does to the previous
 * step's delay. A held Escape keeps a copy of the steps, which stopByHold() puts back before it
 * stops.
 */
#include "MacroRecorder.h"

#include "KRBtnDelege.h"
#include "KRLinuxKey.h"
#include "MacroDelaySettings.h"
#include "MacroStepEdits.h"
#include "MorvikCatalogues/MacroRules.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikCodecs/KeyCodes.h"

#include <algorithm>
#include <QCoreApplication>
#include <QKeyEvent>

void MacroRecorder::setRecording(bool on)
{
    m_recording = on;
    forgetLast();
    m_held.reset();
    if (on) {
        m_oldTime.reset();
        // A stop leaves this flag as it is, because MacroView::setRecState(false) calls here first
        // and then asks awaitsEscapeRelease().
        m_awaitRelease = false;
    }
}

std::optional<int> MacroRecorder::key(const QKeyEvent& event, QString* refusal)
{
    const bool escape = event.key() == Qt::Key_Escape;
    const bool press = event.type() == QEvent::KeyPress;
    if (m_awaitRelease) {
        if (escape && !press && !event.isAutoRepeat())
            m_awaitRelease = false;
        if (escape)
            return std::nullopt;
    }
    if (!m_recording || event.isAutoRepeat())
        return std::nullopt;  // a held key is one press
    std::optional<std::vector<MacroKeyInfo>> before;
    // The copy is taken before add() runs, since add() writes the pause into the previous step's
    // delay as well as adding the press.
    if (escape && press && m_steps.macro())
        before = m_steps.macro()->keyInfoArr;
    m_held.reset();  // any other event makes a held Escape part of the macro
    std::optional<int> row;
    if (const auto code = keyCode(event.nativeScanCode()))
        row = add(*code, press ? kMacroKeyDown : kMacroKeyUp, event.timestamp(), refusal);
    // Set after add(), which clears m_held itself. It is set even when add() refused the press, so
    // holding Escape also stops the recording of a full macro.
    m_held = std::move(before);
    return row;
}

bool MacroRecorder::stopByHold()
{
    if (!m_recording || !m_held)
        return false;
    // The steps go back first, because setRecording(false) drops m_held.
    m_steps.replace(std::move(*m_held));
    setRecording(false);
    m_awaitRelease = true;
    return true;
}

void MacroRecorder::noteAdded(const MacroKeyInfo& step, int row)
{
    m_lastKeyInfo = step;
    m_lastKeyRow = row;
}

void MacroRecorder::forgetLast()
{
    m_lastKeyInfo.reset();
    m_lastKeyRow.reset();
}

std::optional<int> MacroRecorder::add(int32_t code, int32_t flag, quint64 timestampMs, QString* refusal)
{
    const auto& macro = m_steps.macro();
    if (!macro)
        return std::nullopt;
    m_held.reset();
    // A held key's repeats and a repeated event add nothing.
    if (m_lastKeyInfo && m_lastKeyInfo->keyFlag == flag && m_lastKeyInfo->keyCode == code)
        return std::nullopt;
    if (macro->keyInfoArr.size() >= MorvikAction::kMaxRecordedSteps) {
        *refusal = QCoreApplication::translate("MacroView", "Maximum number of macros reached");
        return std::nullopt;
    }
    // The pause before this event becomes the previous step's delay:
    // whole steps of 25 ms, no longer than the mouse can hold.
    std::optional<int32_t> previousDelay;
    if (m_oldTime) {
        // Timestamps are unsigned, so one earlier than the last would wrap to a huge pause; it
        // counts as 0 instead. With steps of 25 ms, a pause of 137 ms is stored as 125.
        const int64_t elapsed = timestampMs >= *m_oldTime ? static_cast<int64_t>(timestampMs - *m_oldTime) : 0;
        const int32_t measured = MorvikAction::clampMacroDelay(elapsed) / MacroDelaySettings::delaySetpTime
                                 * MacroDelaySettings::delaySetpTime;
        const auto& settings = macroDelaySettings();
        previousDelay = settings.delayType == 0   ? measured
                        : settings.delayType == 1 ? 0
                                                  : MorvikAction::clampMacroDelay(settings.defDelayTime);
    }
    // The step with the previous one's new delay must still fit the mouse.
    MacroInfo trial = *macro;
    // The row was noted at an earlier event, so it is checked against the list's present length
    // before use.
    if (previousDelay && m_lastKeyRow && *m_lastKeyRow < static_cast<int>(trial.keyInfoArr.size()))
        trial.keyInfoArr[static_cast<size_t>(*m_lastKeyRow)].delay = *previousDelay;
    const int row = std::clamp(m_insertAt, 0, static_cast<int>(trial.keyInfoArr.size()));
    // The new step starts with a delay of 0 and the next event sets it, so the last step of a
    // recording keeps 0.
    const MacroKeyInfo step{code, flag, 0};
    trial.keyInfoArr.insert(trial.keyInfoArr.begin() + row, step);
    std::string why;
    if (!MorvikAction::checkMacroFitsArea(trial, MorvikAction::macroCommandLookup(), &why)) {
        *refusal = QCoreApplication::translate("MacroView", "This step does not fit the mouse's macro memory (%1).").arg(QString::fromStdString(why));
        return std::nullopt;
    }
    // Reached by an accepted step alone. After a refused or repeated event the old time stands, so
    // the next pause is measured from the last step that went in.
    m_oldTime = timestampMs;
    m_steps.replace(std::move(trial.keyInfoArr));
    m_insertAt = row + 1;
    noteAdded(step, row);
    return row;
}

std::optional<int32_t> MacroRecorder::mouseCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return kMacroMouseLeft;
    case Qt::RightButton:
        return kMacroMouseRight;
    case Qt::MiddleButton:
        return kMacroMouseMiddle;
    default:
        return std::nullopt;
    }
}

std::optional<std::pair<int32_t, int32_t>> MacroRecorder::mouseStep(int type)
{
    static constexpr std::pair<int, std::pair<int32_t, int32_t>> kTypes[] = {
        {KRMouseLeftDown, {kMacroMouseLeft, kMacroMouseDown}},     {KRMouseLeftUp, {kMacroMouseLeft, kMacroMouseUp}},
        {KRMouseRightDown, {kMacroMouseRight, kMacroMouseDown}},   {KRMouseRightUp, {kMacroMouseRight, kMacroMouseUp}},
        {KRMouseMiddleDown, {kMacroMouseMiddle, kMacroMouseDown}}, {KRMouseMiddleUp, {kMacroMouseMiddle, kMacroMouseUp}},
    };
    for (const auto& [t, step] : kTypes)
        if (t == type)
            return step;
    return std::nullopt;
}

std::optional<int32_t> MacroRecorder::keyCode(uint32_t nativeScanCode)
{
    // A key without a stored code is not recorded (code 0 would be "A"),
    // nor one the mouse cannot play: such a macro would do nothing there
    // and no import would take its exported file back.
    if (const auto code = KRLinuxKey::storedCodeFromScanCode(nativeScanCode);
        code && MorvikAction::GetFWKeyCode(static_cast<uint32_t>(*code)) != 0)
        return *code;
    return std::nullopt;
}
