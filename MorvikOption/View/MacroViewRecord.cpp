// Recording: while the editor records, every key press and release that
// reaches its window, and every press and release of the left, right and
// middle button on the panel (on the step list and on disabled buttons
// too, never on Stop), becomes a step. Pauses come from the events' own
// timestamps.
#include "MacroView.h"

#include "KRActionUI.h"
#include "KRButton.h"
#include "KRLinuxKey.h"
#include "MorvikCodecs/KeyCodes.h"
#include "MacroStepModel.h"
#include "MorvikCatalogues/MacroRules.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "RigthMouseTBView.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

std::optional<int32_t> mouseCode(Qt::MouseButton button)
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

} // namespace

bool MacroView::recordEvent(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return true;  // a held key is one press
        // A key without a stored code is not recorded (code 0 would be "A"),
        // nor one the mouse cannot play: such a macro would do nothing there
        // and no import would take its exported file back.
        if (const auto code = KRLinuxKey::storedCodeFromScanCode(key->nativeScanCode());
            code && MorvikAction::GetFWKeyCode(static_cast<uint32_t>(*code)) != 0)
            AddNewKey(*code, event->type() == QEvent::KeyPress ? kMacroKeyDown : kMacroKeyUp, key->timestamp());
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        // Stop keeps working and its clicks are not steps; the step list
        // hands its own events over through onMouseEvent.
        if (widget == button(kStop) || widget == m_keytbView->viewport()
            || (widget != this && !isAncestorOf(widget)))
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (const auto code = mouseCode(mouse->button()))
            AddNewKey(*code, event->type() == QEvent::MouseButtonRelease ? kMacroMouseUp : kMacroMouseDown,
                      mouse->timestamp());
        return true;
    }
    default:
        return false;
    }
}

bool MacroView::onMouseEvent(QObject* sender, QMouseEvent* event, int type)
{
    if (!m_isRecord || sender == button(kStop))
        return false;
    static constexpr std::pair<int, std::pair<int32_t, int32_t>> kTypes[] = {
        {KRMouseLeftDown, {kMacroMouseLeft, kMacroMouseDown}},     {KRMouseLeftUp, {kMacroMouseLeft, kMacroMouseUp}},
        {KRMouseRightDown, {kMacroMouseRight, kMacroMouseDown}},   {KRMouseRightUp, {kMacroMouseRight, kMacroMouseUp}},
        {KRMouseMiddleDown, {kMacroMouseMiddle, kMacroMouseDown}}, {KRMouseMiddleUp, {kMacroMouseMiddle, kMacroMouseUp}},
    };
    for (const auto& [t, step] : kTypes)
        if (t == type) {
            AddNewKey(step.first, step.second, event->timestamp());
            return true;
        }
    return false;
}

void MacroView::AddNewKey(int32_t code, int32_t flag, quint64 timestampMs)
{
    if (!m_currMacroInfo)
        return;
    // A held key's repeats and a repeated event add nothing.
    if (m_lastKeyInfo && m_lastKeyInfo->keyFlag == flag && m_lastKeyInfo->keyCode == code)
        return;
    auto& steps = m_currMacroInfo->keyInfoArr;
    if (steps.size() >= MorvikAction::kMaxRecordedSteps) {
        KRAction::showInfoMessage(QStringLiteral("Maximum number of macros reached"), this);
        return;
    }
    // The pause before this event becomes the previous step's delay:
    // whole steps of 25 ms, no longer than the mouse can hold.
    std::optional<int32_t> previousDelay;
    if (m_oldTime) {
        const int64_t elapsed = timestampMs >= *m_oldTime ? static_cast<int64_t>(timestampMs - *m_oldTime) : 0;
        const int32_t measured = MorvikAction::clampMacroDelay(elapsed) / MacroDelaySettings::delaySetpTime
                                 * MacroDelaySettings::delaySetpTime;
        const auto& settings = macroDelaySettings();
        previousDelay = settings.delayType == 0   ? measured
                        : settings.delayType == 1 ? 0
                                                  : MorvikAction::clampMacroDelay(settings.defDelayTime);
    }
    // The step with the previous one's new delay must still fit the mouse.
    MacroInfo trial = *m_currMacroInfo;
    if (previousDelay && m_lastKeyRow && *m_lastKeyRow < static_cast<int>(trial.keyInfoArr.size()))
        trial.keyInfoArr[static_cast<size_t>(*m_lastKeyRow)].delay = *previousDelay;
    const int row = std::clamp(m_currInsertIndex, 0, static_cast<int>(trial.keyInfoArr.size()));
    const MacroKeyInfo step{code, flag, 0};
    trial.keyInfoArr.insert(trial.keyInfoArr.begin() + row, step);
    std::string why;
    if (!MorvikAction::checkMacroFitsArea(trial, MorvikAction::macroCommandLookup(), &why)) {
        KRAction::showInfoMessage(QStringLiteral("This step does not fit the mouse's macro memory (%1).")
                                      .arg(QString::fromStdString(why)),
                                  this);
        return;
    }
    m_oldTime = timestampMs;
    m_steps.replace(std::move(trial.keyInfoArr));
    m_currInsertIndex = row + 1;
    m_lastKeyInfo = step;
    m_lastKeyRow = row;
    stepsChanged(row);
}
