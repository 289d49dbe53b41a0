// Recording: while the editor records, every key press and release that
// reaches its window, and every press and release of the left, right and
// middle button on the panel (on the step list and on disabled buttons
// too, never on Stop), becomes a step. Pauses come from the events' own
// timestamps. Escape held for MacroRecorder::kStopHold stops instead, as
// Stop does; its repeats and release after that reach no one (a repeat
// would be the editor's Cancel).
#include "MacroView.h"

#include "KRActionUI.h"
#include "KRButton.h"
#include "RigthMouseTBView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

bool MacroView::recordEvent(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window())
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Shortcuts go first: the editor's Return (OK) and Escape (Cancel)
        // would take those presses, so while recording, and while the
        // Escape that stopped is held, the key goes on as a key press.
        if (m_recorder.isRecording()
            || (m_recorder.awaitsEscapeRelease() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!m_recorder.isRecording() && !m_recorder.awaitsEscapeRelease())
            return false;
        const bool awaited = m_recorder.awaitsEscapeRelease();
        QString refusal;
        if (const auto row = m_recorder.key(*key, &refusal))
            stepsChanged(*row);
        else if (!refusal.isEmpty())
            KRAction::showInfoMessage(refusal, this);
        if (!m_recorder.holdsEscape())
            m_stopHold.stop();
        else if (key->type() == QEvent::KeyPress && !key->isAutoRepeat())
            m_stopHold.start();
        if (awaited && !m_recorder.awaitsEscapeRelease())
            qApp->removeEventFilter(this);
        // After the stop only the held Escape is kept from others.
        return m_recorder.isRecording() || (awaited && key->key() == Qt::Key_Escape);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        if (!m_recorder.isRecording())
            return false;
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

void MacroView::stopByHold()
{
    if (m_recorder.stopByHold()) {
        stepsChanged(std::nullopt);
        setRecState(false);
    }
}

void MacroView::AddNewKey(int32_t code, int32_t flag, quint64 timestampMs)
{
    QString refusal;
    if (const auto row = m_recorder.add(code, flag, timestampMs, &refusal))
        stepsChanged(*row);
    else if (!refusal.isEmpty())
        KRAction::showInfoMessage(refusal, this);
}
