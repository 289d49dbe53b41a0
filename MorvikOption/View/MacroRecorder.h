// The macro editor's recorder without a window: whether it records, where
// recorded steps go, the step added last (a held key's repeats add
// nothing), and the pause before each event, taken from the events' own
// timestamps, as the previous step's delay.
#pragma once

#include "NodeData.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

class MacroStepEdits;

class MacroRecorder {
public:
    explicit MacroRecorder(MacroStepEdits& steps) : m_steps(steps) {}

    bool isRecording() const { return m_recording; }
    // Starts or stops; either way the step added last is forgotten, and a
    // new recording measures no pause before its first event.
    void setRecording(bool on);
    // Recorded steps go in from `row` on.
    void recordAt(int row) { m_insertAt = row; }

    // The step added last and its row, which repeats are checked against
    // and whose delay the next event's pause sets.
    void noteAdded(const MacroKeyInfo& step, int row);
    void forgetLast();

    // Adds the step of one event (`flag` one of the macro step kinds) with
    // its timestamp in ms; the row it went to. None when it repeats the
    // step added last, or (with the line for the user in `refusal`) when
    // the macro holds the most recorded steps or would no longer fit.
    std::optional<int> add(int32_t code, int32_t flag, quint64 timestampMs, QString* refusal);

    // The step code of a mouse button: left, right, middle; none otherwise.
    static std::optional<int32_t> mouseCode(Qt::MouseButton button);
    // The code and kind of step of a press or release the panel's buttons
    // report (KRBtnDelege's mouse event types); none for other types.
    static std::optional<std::pair<int32_t, int32_t>> mouseStep(int type);
    // The stored code of a key the mouse can play; none for a key without
    // a stored code or one the mouse cannot play.
    static std::optional<int32_t> keyCode(uint32_t nativeScanCode);

private:
    MacroStepEdits& m_steps;
    bool m_recording = false;
    int m_insertAt = 0;
    std::optional<MacroKeyInfo> m_lastKeyInfo;  // a copy of the step added last
    std::optional<int> m_lastKeyRow;            // and its row
    std::optional<quint64> m_oldTime;           // ms timestamp of the previous event
};
