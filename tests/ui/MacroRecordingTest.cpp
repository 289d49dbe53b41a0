// The macro editor's recorder without a window: the pause before an event
// as the previous step's delay in each delay mode, repeats that add
// nothing, where the steps go, the most steps a recording takes, and the
// events that become steps, and Escape held as the way to stop.
#include "MacroRecorder.h"

#include "KRBtnDelege.h"
#include "MacroStepEdits.h"
#include "MacroView.h"
#include "MorvikCatalogues/MacroRules.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include <linux/input-event-codes.h>

#include <vector>

namespace {

// Feeds timed events to a recorder and compares the steps that arrive in a macro the tests read
// directly. The recorder writes through the step edits, and the edits work on the fixture's macro,
// so all three share one step list. Plain codes go in through add(), whole Qt key events through
// key(), and the mouse mappings are static calls that need no fixture. The delay settings live
// outside the fixture, so they are copied first and put back at the end. Tests that loop over
// cases call SetUp() again, or steps, delay mode and a stopped recording would carry over.
constexpr int32_t A = 4, B = 5;
// The stored codes of the keys the key events below press.
constexpr int32_t kStoredA = 0, kStoredB = 11, kStoredEsc = 53;

class MacroRecordingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Needed for the repeated calls inside a test: it drops the delay mode that the case
        // before has set.
        macroDelaySettings() = saved;
        macro->keyInfoArr.clear();
        steps.setMacro(macro);
        recorder.recordAt(0);
        recorder.setRecording(true);
    }
    void TearDown() override { macroDelaySettings() = saved; }

    // Returns the row the event's step was put in, or nullopt when no step was added. The refusal
    // is emptied first, so its text afterwards belongs to this event alone and tells a refused
    // event from an ignored one.
    std::optional<int> add(int32_t code, int32_t flag, quint64 t)
    {
        refusal.clear();
        return recorder.add(code, flag, t, &refusal);
    }

    // Copied while the fixture is built, before SetUp() or a test body can change the settings.
    const MacroDelaySettings saved = macroDelaySettings();
    std::shared_ptr<MacroInfo> macro = std::make_shared<MacroInfo>();
    MacroStepEdits steps;
    // Declared after the edits because it is built from them; members are initialised in the order
    // they are declared.
    MacroRecorder recorder{steps};
    QString refusal;
};

// A measured pause is rounded down to a multiple of 25: 1130 - 1000 = 130 gives 125. A pause of
// 40000 stops at 25500, which is 255 steps of 25. For a second event at 900 the unsigned
// difference would wrap to a huge number, so 0 is expected rather than the maximum.
TEST_F(MacroRecordingTest, ThePauseBeforeAnEventIsThePreviousStepsDelay)
{
    struct Case {
        const char* name;
        int32_t delayType, defDelay;
        quint64 second;  // the second event's time; the first is at 1000
        int32_t delay;
    } cases[] = {
        {"measured, in whole steps of 25 ms", 0, 0, 1130, 125},
        {"measured, held to what the mouse carries", 0, 0, 1000 + 40000, 25500},
        {"an earlier timestamp", 0, 0, 900, 0},
        {"without any delay", 1, 75, 1130, 0},
        {"the default delay", 2, 75, 1130, 75},
    };
    for (const Case& c : cases) {
        SetUp();
        macroDelaySettings().delayType = c.delayType;
        macroDelaySettings().defDelayTime = c.defDelay;
        ASSERT_EQ(add(A, kMacroKeyDown, 1000), 0) << c.name;
        ASSERT_EQ(add(A, kMacroKeyUp, c.second), 1) << c.name;
        EXPECT_EQ(macro->keyInfoArr[0].delay, c.delay) << c.name;
        // The newest step has no pause yet; only a following event could give it one.
        EXPECT_EQ(macro->keyInfoArr[1].delay, 0) << c.name;
    }
}

TEST_F(MacroRecordingTest, ARepeatedEventAddsNothingUntilTheLastStepIsForgotten)
{
    ASSERT_EQ(add(A, kMacroKeyDown, 0), 0);
    EXPECT_EQ(add(A, kMacroKeyDown, 10), std::nullopt);
    // An empty text shows that the repeat was ignored, not refused.
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_EQ(macro->keyInfoArr.size(), 1u);
    // Forgets only what the next event is compared with. The step itself stays in the macro, which
    // is why the same press then lands in row 1 and not in row 0.
    recorder.forgetLast();
    EXPECT_EQ(add(A, kMacroKeyDown, 20), 1);
}

TEST_F(MacroRecordingTest, StepsGoInWhereTheRecordingStarted)
{
    macro->keyInfoArr = {{{B, kMacroKeyDown, 0}}, {{B, kMacroKeyUp, 0}}};
    // Row 1 lies between B's press and its release, so B's release has to move down as the new
    // steps come in.
    recorder.recordAt(1);
    ASSERT_EQ(add(A, kMacroKeyDown, 0), 1);
    ASSERT_EQ(add(A, kMacroKeyUp, 50), 2);
    // The 50 between the two events lands on A's press. B's press, which was there before the
    // recording, keeps its 0 because the first event has no earlier one to measure from. No delay
    // mode is set here, so the saved settings decide it.
    const std::vector<MacroKeyInfo> expected = {
        {{B, kMacroKeyDown, 0}}, {{A, kMacroKeyDown, 50}}, {{A, kMacroKeyUp, 0}}, {{B, kMacroKeyUp, 0}}};
    EXPECT_EQ(macro->keyInfoArr, expected);
}

TEST_F(MacroRecordingTest, ARecordingTakesAtMostFortySteps)
{
    // Presses and releases alternate because an event equal to the last one would add nothing and
    // the count would fall behind i.
    for (size_t i = 0; i < MorvikAction::kMaxRecordedSteps; ++i)
        ASSERT_EQ(add(A, i % 2 ? kMacroKeyUp : kMacroKeyDown, i), static_cast<int>(i)) << refusal.toStdString();
    // B's press differs from the last recorded event, so only the limit can keep it out.
    EXPECT_EQ(add(B, kMacroKeyDown, 100), std::nullopt);
    EXPECT_EQ(refusal, QStringLiteral("Maximum number of macros reached"));
    EXPECT_EQ(macro->keyInfoArr.size(), MorvikAction::kMaxRecordedSteps);
}

TEST(MacroRecorderEvents, MouseButtonsBecomeTheirSteps)
{
    struct Button {
        Qt::MouseButton button;
        // nullopt stands for a button that has no step, as with the back button.
        std::optional<int32_t> code;
    } buttons[] = {{Qt::LeftButton, kMacroMouseLeft},
                   {Qt::RightButton, kMacroMouseRight},
                   {Qt::MiddleButton, kMacroMouseMiddle},
                   {Qt::BackButton, std::nullopt}};
    for (const Button& b : buttons)
        EXPECT_EQ(MacroRecorder::mouseCode(b.button), b.code) << b.button;
    struct Type {
        int type;
        std::optional<std::pair<int32_t, int32_t>> step;
    } types[] = {
        {KRMouseLeftDown, std::pair{kMacroMouseLeft, int32_t(kMacroMouseDown)}},
        {KRMouseLeftUp, std::pair{kMacroMouseLeft, int32_t(kMacroMouseUp)}},
        {KRMouseRightDown, std::pair{kMacroMouseRight, int32_t(kMacroMouseDown)}},
        {KRMouseRightUp, std::pair{kMacroMouseRight, int32_t(kMacroMouseUp)}},
        {KRMouseMiddleDown, std::pair{kMacroMouseMiddle, int32_t(kMacroMouseDown)}},
        {KRMouseMiddleUp, std::pair{kMacroMouseMiddle, int32_t(kMacroMouseUp)}},
        {-1, std::nullopt},
    };
    for (const Type& t : types)
        EXPECT_EQ(MacroRecorder::mouseStep(t.type), t.step) << t.type;
}

// Key events as the window gets them, and the moment the hold timer of a
// held Escape fires, in the order they come.
struct KeyHappening {
    enum What { Press, Release, Repeat, HoldTimer } what;
    int evdev = 0;  // the key's evdev code; Escape is also Qt::Key_Escape
    quint64 ms = 0;
};

// In the held case Escape's press at 1225 first gives A's release a delay of 1225 - 1100 = 125;
// stopping removes the press and sets that delay back to 0. A hold timer that fires after Escape's
// release, or after another key was pressed meanwhile, must leave the recording running.
TEST_F(MacroRecordingTest, EscapeHeldStopsAndAnyOtherEscapeIsRecorded)
{
    using H = KeyHappening;
    struct Case {
        const char* name;
        std::vector<KeyHappening> happenings;
        std::vector<MacroKeyInfo> steps;
        bool recording;
    } cases[] = {
        {"a short Escape is a press and a release",
         {{H::Press, KEY_A, 1000}, {H::Release, KEY_A, 1100}, {H::Press, KEY_ESC, 1200},
          {H::Release, KEY_ESC, 1300}, {H::HoldTimer}},
         {{kStoredA, kMacroKeyDown, 100}, {kStoredA, kMacroKeyUp, 100}, {kStoredEsc, kMacroKeyDown, 100},
          {kStoredEsc, kMacroKeyUp, 0}},
         true},
        {"held, Escape stops: its press is taken back with the delay it gave, its release is not a step",
         {{H::Press, KEY_A, 1000}, {H::Release, KEY_A, 1100}, {H::Press, KEY_ESC, 1225}, {H::Repeat, KEY_ESC, 1725},
          {H::HoldTimer}, {H::Repeat, KEY_ESC, 2800}, {H::Release, KEY_ESC, 2900}},
         {{kStoredA, kMacroKeyDown, 100}, {kStoredA, kMacroKeyUp, 0}},
         false},
        {"held as the first event, Escape stops and leaves nothing",
         {{H::Press, KEY_ESC, 1000}, {H::HoldTimer}, {H::Release, KEY_ESC, 2600}, {H::Press, KEY_A, 2700}},
         {},
         false},
        {"repeats of held keys add nothing",
         {{H::Press, KEY_A, 1000}, {H::Repeat, KEY_A, 1500}, {H::Release, KEY_A, 1600}, {H::Press, KEY_ESC, 1700},
          {H::Repeat, KEY_ESC, 1800}, {H::Release, KEY_ESC, 1900}},
         {{kStoredA, kMacroKeyDown, 600}, {kStoredA, kMacroKeyUp, 100}, {kStoredEsc, kMacroKeyDown, 200},
          {kStoredEsc, kMacroKeyUp, 0}},
         true},
        {"a key pressed while Escape is held makes Escape a step",
         {{H::Press, KEY_ESC, 1000}, {H::Press, KEY_B, 1100}, {H::HoldTimer}},
         {{kStoredEsc, kMacroKeyDown, 100}, {kStoredB, kMacroKeyDown, 0}},
         true},
    };
    for (const Case& c : cases) {
        SetUp();
        // Set after SetUp(), which would overwrite it; the expected delays are all measured ones.
        macroDelaySettings().delayType = 0;
        for (const KeyHappening& h : c.happenings) {
            if (h.what == H::HoldTimer) {
                // Stands in for the timer running out, so no case has to wait for real time.
                recorder.stopByHold();
                continue;
            }
            // The native scan code is the evdev code plus 8, the offset XKB keycodes have. Keys
            // other than Escape carry 0 as their Qt key, so their stored code can only come from
            // the scan code. A repeat is a key press with the auto-repeat flag set.
            QKeyEvent e(h.what == H::Release ? QEvent::KeyRelease : QEvent::KeyPress,
                        h.evdev == KEY_ESC ? Qt::Key_Escape : 0, Qt::NoModifier, static_cast<quint32>(h.evdev + 8), 0,
                        0, QString(), h.what == H::Repeat);
            e.setTimestamp(h.ms);
            recorder.key(e, &refusal);
        }
        EXPECT_EQ(macro->keyInfoArr, c.steps) << c.name;
        EXPECT_EQ(recorder.isRecording(), c.recording) << c.name;
        EXPECT_FALSE(recorder.awaitsEscapeRelease()) << c.name;  // every case ends with Escape up
    }
}

} // namespace
