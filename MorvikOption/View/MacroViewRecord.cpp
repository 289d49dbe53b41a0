// Recording: while the editor records, every key press and release that
// reaches its window, and every press and release of the left, right and
// middle button on the panel (on the step list and on disabled buttons
// too, never on Stop), becomes a step. Pauses come from the events' own
// timestamps.
#include "MacroView.h"

#include "KRActionUI.h"
#include "KRButton.h"
#include "RigthMouseTBView.h"

#include <QKeyEvent>
#include <QMouseEvent>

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
        if (const auto code = MacroRecorder::keyCode(key->nativeScanCode()))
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
        if (const auto code = MacroRecorder::mouseCode(mouse->button()))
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
    if (!m_recorder.isRecording() || sender == button(kStop))
        return false;
    const auto step = MacroRecorder::mouseStep(type);
    if (!step)
        return false;
    AddNewKey(step->first, step->second, event->timestamp());
    return true;
}

void MacroView::AddNewKey(int32_t code, int32_t flag, quint64 timestampMs)
{
    QString refusal;
    if (const auto row = m_recorder.add(code, flag, timestampMs, &refusal))
        stepsChanged(*row);
    else if (!refusal.isEmpty())
        KRAction::showInfoMessage(refusal, this);
}
