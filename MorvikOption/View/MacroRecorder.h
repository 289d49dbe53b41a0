// The macro editor's recorder without a window: whether it records, where
// recorded steps go, the step added last (a held key's repeats add
// nothing), the pause before each event, taken from the events' own
// timestamps, as the previous step's delay, and Escape held down as the
// keyboard's way to stop.
#pragma once

#include "NodeData.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class MacroStepEdits;
class QKeyEvent;

class MacroRecorder {
public:
    // While recording every key is a step, so stopping from the keyboard
    // needs a gesture no macro is made of: Escape held this long. Longer
    // than a key is held in typing or in a game's key combination, short
    // enough to do on purpose. It is the user's time, so it is not scaled
    // with the mouse's delays.
    static constexpr std::chrono::milliseconds kStopHold{1500};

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

    // One key press or release while recording, or while the Escape that
    // stopped a recording is still held: the row of the step it added
    // (none for repeats, keys the mouse cannot play, and the held Escape's
    // repeats and release after a stop). An Escape press is recorded and
    // may become the stop: see holdsEscape().
    std::optional<int> key(const QKeyEvent& event, QString* refusal);
    // Escape was pressed while recording and nothing was recorded since:
    // kStopHold from its press, stopByHold() stops.
    bool holdsEscape() const { return m_held.has_value(); }
    // Takes the held Escape's press back (the step before it gets its delay
    // back) and stops; false, nothing changed, when Escape is not held.
    bool stopByHold();
    // A stop by holding Escape waits for the key's release; until then its
    // repeats and release belong to the stop.
    bool awaitsEscapeRelease() const { return m_awaitRelease; }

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
    // The steps as they were before a held Escape's press (the press took
    // its pause as the previous step's delay), while it may still become
    // the stop.
    std::optional<std::vector<MacroKeyInfo>> m_held;
    bool m_awaitRelease = false;
};
