// The main window's sub-window sessions without the main window: which
// closing window ends the running session, and which macro changes leave
// the buttons waiting for Apply.
#include "MainSessions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MainSessionsTest : public ::testing::Test {
protected:
    MainSessions sessions;
    KRNoTitleWindow first{QSize(40, 30)};
    KRNoTitleWindow second{QSize(40, 30)};
};

} // namespace

// Only the running session's own window ends it, once; another window's
// close (an older session's, a stranger's) leaves it running.
TEST_F(MainSessionsTest, OnlyTheRunningSessionsWindowEndsIt)
{
    sessions.opened(SubWindow::TKey, &first);
    sessions.opened(SubWindow::SingleKey, &second);
    EXPECT_EQ(sessions.session(), &second);
    EXPECT_EQ(sessions.window(SubWindow::TKey), &first);
    EXPECT_EQ(sessions.window(SubWindow::SingleKey), &second);
    EXPECT_EQ(sessions.window(SubWindow::Macro), nullptr);

    EXPECT_EQ(sessions.closing(&first), std::nullopt);
    EXPECT_EQ(sessions.closing(nullptr), std::nullopt);
    EXPECT_TRUE(sessions.anyOpen());

    EXPECT_EQ(sessions.closing(&second), SubWindow::SingleKey);
    EXPECT_EQ(sessions.session(), nullptr);
    EXPECT_FALSE(sessions.anyOpen());
    EXPECT_EQ(sessions.closing(&second), std::nullopt);
    // The window of the ended session stays reachable until it goes.
    EXPECT_EQ(sessions.window(SubWindow::SingleKey), &second);
}

// Each kind of session is told by its window (each session opens a window
// of its own).
TEST_F(MainSessionsTest, TheClosingWindowTellsItsSessionsKind)
{
    for (SubWindow kind : {SubWindow::Macro, SubWindow::TKey, SubWindow::SingleKey}) {
        KRNoTitleWindow window(QSize(40, 30));
        sessions.opened(kind, &window);
        EXPECT_EQ(sessions.closing(&window), kind);
    }
}

// A session whose window went away is over; a panel counts as open.
TEST_F(MainSessionsTest, AGoneWindowEndsItsSessionAndAPanelIsOpenToo)
{
    auto window = std::make_unique<KRNoTitleWindow>(QSize(40, 30));
    sessions.opened(SubWindow::Macro, window.get());
    EXPECT_TRUE(sessions.anyOpen());
    window.reset();
    EXPECT_FALSE(sessions.anyOpen());
    EXPECT_EQ(sessions.window(SubWindow::Macro), nullptr);

    sessions.setPanelOpen(true);
    EXPECT_TRUE(sessions.anyOpen());
    sessions.setPanelOpen(false);
    EXPECT_FALSE(sessions.anyOpen());
}

// Only a macro button whose macro changed waits for Apply.
TEST(MainSessions, AChangedMacroOfAButtonWaitsForApply)
{
    _Morvik_PROFILE profile{};
    profile.btnInfo[2].FuncTableId = Morvik::kTableMacro;
    profile.btnInfo[2].MacroID = 7;
    profile.btnInfo[3].FuncTableId = Morvik::kTableMacro + 1;  // not a macro: its id means nothing
    profile.btnInfo[3].MacroID = 9;
    struct Case {
        std::vector<int32_t> changed;
        bool waits;
    } cases[] = {{{}, false}, {{7}, true}, {{3, 7}, true}, {{9}, false}, {{8}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(MainSessions::playsChangedMacro(profile, c.changed), c.waits) << c.changed.size();
}
