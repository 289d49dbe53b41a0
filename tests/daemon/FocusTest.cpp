// The profile for the focused application, on the tests' X server with the
// virtual mouse: windows of a given class made active the way a window
// manager does it switch the mouse (the simulator's log shows the switch
// command) and reach the display or the running application; nothing is
// switched while the application holds unapplied changes; a rule that
// morvikctl adds counts from the next focus change on.
#include "DaemonHarness.h"
#include "FocusDesk.h"
#include "FocusSwitcher.h"
#include "HeadlessSway.h"
#include "KRLog.h"
#include "KRNoTitleWindow.h"
#include "MorvikTransport/DeviceLock.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikPrefs/FocusRules.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "ShowMsgView.h"
#include "X11FocusFollower.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDBusMessage>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using DaemonTest::Harness;

// "SET c4 07 <slot> ...": the profile-switch command as the simulator logs it.
std::string switchLine(int32_t slot)
{
    char text[32];
    // The slot here counts from zero, while the rules count from one: the rule slot 3 is
    // switchLine(2), which gives "SET c4 07 02".
    std::snprintf(text, sizeof text, "SET c4 07 %02x", static_cast<unsigned>(slot));
    return text;
}

// Runs the event loop until `done` holds; false when it never did within
// the harness's limit for one step.
bool waitFor(const std::function<bool()>& done)
{
    QDeadlineTimer limit(20000);
    // The condition is tested before the limit, so one that already holds returns true without
    // running the event loop at all.
    while (!done()) {
        if (limit.hasExpired())
            return false;
        // Hands control back after about 50 ms even under a steady stream of events, so that the
        // condition and the limit are looked at again.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

std::string simLog()
{
    return SimTest::ctl(Harness::socket(), {"log"}).out;
}

size_t countOf(const std::string& text, const std::string& line)
{
    size_t n = 0;
    // Plain substring search, so a shorter text counts more: "SET c4 07" matches a switch to any
    // slot, switchLine(2) only those to slot 3.
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++n;
    return n;
}

// Slots are given as the rules hold them, counted from one; an empty default means that windows
// without a rule have no slot. The tests call this before they make the Harness, so the daemon
// finds the rules at its start. The function returns void because the ASSERT macros need that, and
// a failing one leaves this helper, not the test that called it.
void saveRules(const std::vector<MorvikAction::FocusRule>& list, std::optional<int> defaultSlot)
{
    MorvikAction::FocusRules rules;
    for (const auto& rule : list)
        ASSERT_FALSE(rules.add(rule.application, rule.slot));
    ASSERT_FALSE(rules.setDefaultSlot(defaultSlot));
    ASSERT_TRUE(rules.save());
}

// True when the daemon's own display is visible with the picture of the zero-based slot: slot 2 is
// compared with picture "P3". A display that was never made or is hidden counts as not showing, so
// this can be polled as a step's condition from the start.
bool osdShows(Harness& h, int32_t slot)
{
    KRNoTitleWindow* window = h.handler().showMsgFrm();
    if (!window || !window->isVisible())
        return false;
    auto* view = static_cast<ShowMsgView*>(window->contentView());
    return view->showImage() == *view->picture("P" + std::to_string(slot + 1));
}

// The whole history of profile messages in the order they came, with zero-based slots. Comparing
// it with a full list therefore also proves that no further switch was told in between.
std::vector<int32_t> profileStatuses(Harness& h)
{
    std::vector<int32_t> seen;
    for (const auto& n : h.statuses())
        if (n.intValue("type") == Morvik::Notify::kStatusProfile)
            seen.push_back(n.intValue("value"));
    return seen;
}

// Message 130 as the configuration application sends it, from its own
// connection (the one owning its bus name).
void appSaysUnapplied(const QDBusConnection& app, bool unapplied)
{
    QDBusMessage m = QDBusMessage::createSignal("/com/vexo/Morvik", "com.vexo.Morvik", "MorvikSettingChange");
    // The message number travels as text and the state in the map: value1 is 1 to hold the switch
    // and 0 to let it go.
    m << QString::number(Morvik::Notify::kMsgUnappliedChanges) << QVariantMap{{"value1", unapplied ? 1 : 0}};
    ASSERT_TRUE(app.send(m));
}

// The desk is a member, so it is there before the test body makes its Harness and is destroyed
// only after that Harness is gone. Each test gets a fresh desk.
class FocusProfiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the desk
        // without checking it again.
        ASSERT_TRUE(desk.connected()) << "no X server (run under xvfb-run)";
        // The tests count switch lines in the whole log, so lines left by an earlier test would
        // spoil the counts.
        Harness::ctl({"log", "--clear"});
    }
    // Steps are looked at again after every focus change the daemon took
    // and every reading of the rules.
    void wake(Harness& h)
    {
        ASSERT_TRUE(h.handler().focusSwitcher().following()) << "the daemon does not follow the X server's focus";
        h.wakeOn(&h.handler().focusSwitcher(), &FocusSwitcher::focusHandled);
        h.wakeOn(&h.handler().focusSwitcher(), &FocusSwitcher::rulesLoaded);
        h.wakeOn(&h.handler().focusSwitcher(), &FocusSwitcher::heldChanged);
    }
    FocusDesk desk;
};

TEST_F(FocusProfiles, RuledWindowSwitchesTheMouseAndOthersGoBackToTheDefault)
{
    // One rule matches the class part of WM_CLASS and the other the instance part. The default,
    // slot 2, is for the window that matches neither.
    saveRules({{"MorvikFocusGame", 3}, {"editor-instance", 4}}, 2);
    const uint32_t game = desk.window("game", "MorvikFocusGame");
    const uint32_t editor = desk.window("editor-instance", "SomeEditor");
    const uint32_t plain = desk.window("plain", "NoRuleForThis");
    Harness h;
    wake(h);
    int changes = 0;
    const auto handled = [&](int n) { return h.handler().focusSwitcher().focusChanges() >= n; };
    const bool ok = h.run({
        {"the game's window: slot 3 on the display", [&] { desk.activate(game); },
         [&] { return osdShows(h, 2); }},
        {"a window of the game again: nothing new",
         [&] {
             // The count is read before the window is activated, so the step waits for this very
             // change and not for an earlier one. The X server reports the property as changed
             // even when the same window is written again.
             changes = h.handler().focusSwitcher().focusChanges();
             desk.activate(game);
         },
         [&] { return handled(changes + 1); }},
        {"a window without a rule: the default, slot 2", [&] { desk.activate(plain); },
         [&] { return osdShows(h, 1); }},
        {"a rule by the instance name: slot 4", [&] { desk.activate(editor); }, [&] { return osdShows(h, 3); }},
    });
    ASSERT_TRUE(ok) << h.failure;
    const std::string log = simLog();
    // The game was activated twice but slot 3 was sent once: a focus change that leads to the slot
    // already set sends nothing.
    EXPECT_EQ(countOf(log, switchLine(2)), 1u) << log;
    EXPECT_EQ(countOf(log, switchLine(1)), 1u) << log;
    EXPECT_EQ(countOf(log, switchLine(3)), 1u) << log;
    // Each line occurs once, so comparing the first positions is enough to show the order.
    EXPECT_LT(log.find(switchLine(2)), log.find(switchLine(1)));
    EXPECT_EQ(h.handler().selProfileId(), 3);
}

TEST_F(FocusProfiles, WithoutADefaultAWindowWithoutARuleKeepsTheProfile)
{
    saveRules({{"MorvikFocusGame", 5}}, std::nullopt);
    const uint32_t game = desk.window("game", "MorvikFocusGame");
    const uint32_t plain = desk.window("plain", "NoRuleForThis");
    Harness h;
    wake(h);
    int changes = 0;
    const bool ok = h.run({
        {"the game: slot 5", [&] { desk.activate(game); }, [&] { return osdShows(h, 4); }},
        {"another window is looked at",
         [&] {
             // Nothing visible is expected from this window, so the step can only wait until the
             // daemon has counted the change. Without that wait the log could be read too early
             // and the test would pass for no reason.
             changes = h.handler().focusSwitcher().focusChanges();
             desk.activate(plain);
         },
         [&] { return h.handler().focusSwitcher().focusChanges() > changes; }},
    });
    ASSERT_TRUE(ok) << h.failure;
    const std::string log = simLog();
    // Searched without a slot, so a switch to any profile beyond the game's would show up here.
    EXPECT_EQ(countOf(log, "SET c4 07"), 1u) << log;
    EXPECT_EQ(h.handler().selProfileId(), 4);
}

TEST_F(FocusProfiles, TheRunningApplicationFollowsAndHoldsTheSwitchWhileItHasUnappliedChanges)
{
    saveRules({{"MorvikFocusGame", 3}, {"MorvikFocusPaint", 5}}, std::nullopt);
    const uint32_t game = desk.window("game", "MorvikFocusGame");
    const uint32_t paint = desk.window("paint", "MorvikFocusPaint");
    DaemonTest::OptionAppOnBus app("focus-option-app");
    ASSERT_TRUE(app.registered());
    Harness h;
    wake(h);
    FocusSwitcher& focus = h.handler().focusSwitcher();
    int changes = 0;
    std::string logWhileHeld;
    const bool ok = h.run({
        {"the application says it holds unapplied changes", [&] { appSaysUnapplied(app.bus(), true); },
         [&] { return focus.held(); }},
        {"the game's window while held is looked at",
         [&] {
             changes = focus.focusChanges();
             desk.activate(game);
         },
         [&] { return focus.focusChanges() > changes; }},
        {"the changes are applied: the game's slot 3 now",
         [&] {
             logWhileHeld = simLog();
             appSaysUnapplied(app.bus(), false);
         },
         [&] { return !focus.held() && profileStatuses(h) == std::vector<int32_t>{2}; }},
        {"the paint window: the application is told slot 5", [&] { desk.activate(paint); },
         [&] { return profileStatuses(h) == std::vector<int32_t>{2, 4}; }},
        {"held again", [&] { appSaysUnapplied(app.bus(), true); }, [&] { return focus.held(); }},
        {"the game's window while held again is looked at",
         [&] {
             changes = focus.focusChanges();
             desk.activate(game);
         },
         [&] { return focus.focusChanges() > changes; }},
        {"the application ends without a word: no longer held, and the display shows the game's slot 3",
         [&] {
             EXPECT_EQ(countOf(simLog(), switchLine(2)), 1u) << "switched while held";
             app.quit();
         },
         [&] { return !focus.held() && osdShows(h, 2); }},
    });
    ASSERT_TRUE(ok) << h.failure;
    EXPECT_EQ(countOf(logWhileHeld, "SET c4 07"), 0u) << logWhileHeld;
    const std::string log = simLog();
    EXPECT_EQ(countOf(log, switchLine(4)), 1u) << log;
    EXPECT_EQ(countOf(log, switchLine(2)), 2u) << log;
    EXPECT_EQ(profileStatuses(h), (std::vector<int32_t>{2, 4}))
        << "the running application is told each switch and shows the display itself";
}

// While the application held the switch, another program switched the
// mouse (the daemon hears nothing of a commanded switch): the end of the
// hold sends the focused application's slot even though it is the one the
// daemon sent last.
TEST_F(FocusProfiles, TheEndOfAHoldSendsTheFocusedSlotEvenWhenItWasSentLast)
{
    saveRules({{"MorvikFocusGame", 3}}, std::nullopt);
    const uint32_t game = desk.window("game", "MorvikFocusGame");
    DaemonTest::OptionAppOnBus app("focus-hold-end-app");
    ASSERT_TRUE(app.registered());
    Harness h;
    wake(h);
    FocusSwitcher& focus = h.handler().focusSwitcher();
    const bool ok = h.run({
        {"the game's window: slot 3", [&] { desk.activate(game); },
         [&] { return profileStatuses(h) == std::vector<int32_t>{2}; }},
        {"held; another program switches the mouse to slot 1",
         [&] {
             appSaysUnapplied(app.bus(), true);
             ASSERT_EQ(MorvikAction::trySetProfileToDevice(0), 0);
         },
         [&] { return focus.held(); }},
        {"the changes are applied: slot 3 again", [&] { appSaysUnapplied(app.bus(), false); },
         [&] { return profileStatuses(h) == std::vector<int32_t>{2, 2}; }},
    });
    ASSERT_TRUE(ok) << h.failure;
    EXPECT_EQ(countOf(simLog(), switchLine(2)), 2u) << simLog();
}

// Another program's transfer (an Apply, a read-all) holds the mouse while
// the focus moves: the daemon does not wait for it, but the newest wanted
// slot reaches the mouse once it is free; the older one is never sent.
TEST_F(FocusProfiles, AFocusChangeWhileAnotherProgramHoldsTheMouseIsSentOnceItIsFree)
{
    saveRules({{"MorvikFocusGame", 3}, {"MorvikFocusPaint", 5}}, std::nullopt);
    const uint32_t game = desk.window("game", "MorvikFocusGame");
    const uint32_t paint = desk.window("paint", "MorvikFocusPaint");
    const int lockFd = ::open((std::filesystem::canonical(Harness::socket()).string() + ".lock").c_str(),
                              O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lockFd, 0);
    // The daemon's own limit: it never waits for another program.
    const auto waitLimit = Morvik::DeviceTransferLock::waitLimit();
    Morvik::DeviceTransferLock::setWaitLimit(std::chrono::milliseconds(0));
    Harness h;
    wake(h);
    h.wakeOn(&h.handler().focusSwitcher(), &FocusSwitcher::switchTried);
    FocusSwitcher& focus = h.handler().focusSwitcher();
    int changes = 0;
    std::string logWhileBusy;
    const bool ok = h.run({
        {"another program holds the mouse; the game's window is refused as busy",
         [&] {
             ASSERT_EQ(::flock(lockFd, LOCK_EX), 0);
             desk.activate(game);
         },
         [&] { return focus.retrying(); }},
        {"the paint window, still busy",
         [&] {
             changes = focus.focusChanges();
             desk.activate(paint);
         },
         [&] { return focus.focusChanges() > changes && focus.retrying(); }},
        {"the other program is done: paint's slot 5 arrives",
         [&] {
             logWhileBusy = simLog();
             ::flock(lockFd, LOCK_UN);
         },
         [&] { return osdShows(h, 4); }},
    });
    ::close(lockFd);
    Morvik::DeviceTransferLock::setWaitLimit(waitLimit);
    ASSERT_TRUE(ok) << h.failure;
    EXPECT_EQ(countOf(logWhileBusy, "SET c4 07"), 0u) << logWhileBusy;
    const std::string log = simLog();
    EXPECT_EQ(countOf(log, switchLine(4)), 1u) << log;
    EXPECT_EQ(countOf(log, switchLine(2)), 0u) << "an older focus change was sent: " << log;
    EXPECT_FALSE(focus.retrying());
    EXPECT_EQ(h.handler().selProfileId(), 4);
}

// A switch on the mouse itself is one the daemon did not make: the next
// focus change sends its rule's slot even when the daemon sent that slot
// last. The running application is told every switch, so each one wakes
// the steps.
TEST_F(FocusProfiles, AfterTheProfileButtonTheNextWindowGetsItsSlotAgain)
{
    saveRules({{"MorvikFocusGame", 3}}, 1);
    const uint32_t plain = desk.window("plain", "NoRuleForThis");
    // Both windows fall back to the default, so by the rules alone the second would need no
    // switch. Only the button press between them makes the daemon send slot 1 again.
    const uint32_t other = desk.window("other", "NoRuleEither");
    DaemonTest::OptionAppOnBus app("focus-button-app");
    ASSERT_TRUE(app.registered());
    Harness h;
    wake(h);
    const bool ok = h.run({
        {"a window without a rule: the default, slot 1", [&] { desk.activate(plain); },
         [&] { return profileStatuses(h) == std::vector<int32_t>{0}; }},
        {"the profile button: slot 2", [&] { Harness::ctl({"press", "profile"}); },
         [&] { return profileStatuses(h) == std::vector<int32_t>{0, 1}; }},
        {"another window without a rule: slot 1 again", [&] { desk.activate(other); },
         [&] { return profileStatuses(h) == std::vector<int32_t>{0, 1, 0}; }},
    });
    ASSERT_TRUE(ok) << h.failure;
    // Sent once for each of the two windows; the button's own switch went to slot 2 and does not
    // count here.
    EXPECT_EQ(countOf(simLog(), switchLine(0)), 2u) << simLog();
    EXPECT_EQ(h.handler().selProfileId(), 0);
}

TEST_F(FocusProfiles, AnyoneButTheApplicationCannotHoldTheSwitch)
{
    saveRules({{"MorvikFocusGame", 2}}, std::nullopt);
    const uint32_t game = desk.window("game", "MorvikFocusGame");
    Harness h;
    wake(h);
    const bool ok = h.run({
        {"message 130 from another program, then the game's window",
         [&] {
             // Sent without any application registered on the bus, so the sender is not the one
             // allowed to hold the switch, and the game's window must still bring up slot 2.
             Harness::message(Morvik::Notify::kMsgUnappliedChanges, {{"value1", int32_t{1}}});
             desk.activate(game);
         },
         [&] { return osdShows(h, 1); }},
    });
    ASSERT_TRUE(ok) << h.failure;
    EXPECT_FALSE(h.handler().focusSwitcher().held());
    EXPECT_EQ(countOf(simLog(), switchLine(1)), 1u);
}

TEST_F(FocusProfiles, ARuleAddedWithMorvikctlCountsAtOnce)
{
    saveRules({}, std::nullopt);
    const uint32_t tool = desk.window("tool", "MorvikFocusTool");
    Harness h;
    wake(h);
    // Declared outside the steps because they capture it by reference and run later, inside run().
    QProcess ctl;
    const bool ok = h.run({
        {"morvikctl rules add MorvikFocusTool 4",
         [&] {
             ctl.start(QStringLiteral(MORVIKCTL_PATH), {"rules", "add", "MorvikFocusTool", "4"});
             // Waits for the tool only. The step's condition then waits until the daemon's rules
             // in memory give slot 4, so that the next step cannot activate the window before the
             // new rule is loaded.
             ASSERT_TRUE(ctl.waitForFinished());
             EXPECT_EQ(ctl.exitCode(), 0) << ctl.readAllStandardError().toStdString();
         },
         [&] { return h.handler().focusSwitcher().rules().slotFor({"MorvikFocusTool"}) == 4; }},
        {"the tool's window: slot 4", [&] { desk.activate(tool); }, [&] { return osdShows(h, 3); }},
    });
    ASSERT_TRUE(ok) << h.failure;
    EXPECT_EQ(countOf(simLog(), switchLine(3)), 1u);
}

// Replaces `path` by a rename, as every program's atomic save does.
void saveByRename(const std::filesystem::path& path, const std::string& bytes)
{
    const std::filesystem::path temporary = path.string() + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good());
    }
    std::filesystem::rename(temporary, path);
}

std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The configuration folder is everyone's: other programs' saves there, and
// a save of the preferences that changed nothing, leave the rules as they
// were read; a change of the rules is read at once.
TEST_F(FocusProfiles, OnlyAChangedPreferencesFileIsReadAgain)
{
    saveRules({{"MorvikFocusGame", 3}}, std::nullopt);
    Harness h;
    wake(h);
    FocusSwitcher& focus = h.handler().focusSwitcher();
    const auto prefs = MorvikAction::AppPreferences::defaultPath();
    const auto folder = prefs.parent_path();
    const int loads = focus.rulesLoads();
    const int looks = focus.preferencesLooks();
    const bool ok = h.run({
        {"other programs save their files, then the preferences are saved unchanged",
         [&] {
             for (int i = 0; i < 20; ++i) {
                 saveByRename(folder / "kdeglobals", "[General]\nn=" + std::to_string(i) + "\n");
                 std::ofstream(folder / "plasma-localerc") << i;
             }
             saveByRename(prefs, fileBytes(prefs));
         },
         [&] { return focus.preferencesLooks() > looks; }},
        {"a rule changes", [&] {
             EXPECT_EQ(focus.preferencesLooks(), looks + 1) << "other files were looked at";
             EXPECT_EQ(focus.rulesLoads(), loads) << "read again without a change";
             saveRules({{"MorvikFocusGame", 4}}, std::nullopt);
         },
         [&] { return focus.rules().slotFor({"MorvikFocusGame"}) == 4; }},
    });
    ASSERT_TRUE(ok) << h.failure;
    EXPECT_EQ(focus.rulesLoads(), loads + 1);
}

// A preferences file kept as a symbolic link into a dotfiles folder is
// changed where the link points: the daemon reads the rules from there too.
TEST_F(FocusProfiles, RulesChangedWhereAPreferencesLinkPointsAreRead)
{
    const auto prefs = MorvikAction::AppPreferences::defaultPath();
    const auto dotfiles = std::filesystem::path(Harness::workDir()) / "dotfiles";
    std::filesystem::create_directories(dotfiles);
    const auto target = dotfiles / "morvik.plist";
    saveRules({{"MorvikFocusGame", 3}}, std::nullopt);
    std::filesystem::rename(prefs, target);
    std::filesystem::create_symlink(target, prefs);
    Harness h;
    wake(h);
    FocusSwitcher& focus = h.handler().focusSwitcher();
    std::string changed;
    const bool ok = h.run({
        {"the rules read through the link", nullptr,
         [&] { return focus.rules().slotFor({"MorvikFocusGame"}) == 3; }},
        {"the file in the dotfiles folder is replaced with a changed rule",
         [&] {
             std::string bytes = fileBytes(target);
             const auto at = bytes.find("<integer>3</integer>");
             ASSERT_NE(at, std::string::npos) << bytes;
             bytes.replace(at, 20, "<integer>4</integer>");
             saveByRename(target, bytes);
         },
         [&] { return focus.rules().slotFor({"MorvikFocusGame"}) == 4; }},
    });
    std::filesystem::remove(prefs);
    std::filesystem::remove_all(dotfiles);
    ASSERT_TRUE(ok) << h.failure;
}

} // namespace

namespace {

// The X11 follower alone: a window that is closed before its class can be
// read is passed over (it names no application), and the next window
// counts.
TEST(X11Focus, AWindowGoneBeforeItsClassIsReadIsPassedOver)
{
    FocusDesk desk;
    ASSERT_TRUE(desk.connected()) << "no X server (run under xvfb-run)";
    std::vector<std::string> lines;
    // The follower's log is the only sign that it looked at the vanished window, since it tells of
    // no focus change for it.
    KRLog::setSink([&](KRLog::Level, std::string_view text) { lines.emplace_back(text); });
    std::string why;
    const std::unique_ptr<X11FocusFollower> follower = X11FocusFollower::open(&why);
    ASSERT_NE(follower, nullptr) << why;
    std::vector<std::vector<std::string>> seen;
    QObject::connect(follower.get(), &FocusFollower::focused,
                     [&](const std::vector<std::string>& names) { seen.push_back(names); });
    const uint32_t gone = desk.window("gone", "MorvikFocusGone");
    const uint32_t game = desk.window("game", "MorvikFocusGame");
    desk.destroy(gone);
    // The property holds a bare window number that the server does not check, so it can name a
    // destroyed window. Both requests use one connection and are handled in order, so the window
    // is gone before the follower hears of it.
    desk.activate(gone);
    const auto saidGone = [&] {
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("is already gone") != std::string::npos; });
    };
    // Either the follower says the window is gone, or (wrongly) it tells of
    // a focus change.
    const bool looked = waitFor([&] { return saidGone() || !seen.empty(); });
    // Activated only after the vanished window was dealt with; otherwise the follower might find
    // the new value already in place and never meet the old one.
    desk.activate(game);
    // When the first wait has failed, the second is skipped, which saves another 20 seconds.
    const bool next = looked && waitFor([&] { return !seen.empty(); });
    // Taken down before the assertions below, because they can return early and the sink writes to
    // a local list.
    KRLog::setSink(nullptr);
    ASSERT_TRUE(looked) << "the follower never looked at the vanished window";
    ASSERT_TRUE(next) << "the next window was not followed";
    // Exactly one entry, with the class first and the instance second. An entry for the vanished
    // window would make the lists differ.
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"MorvikFocusGame", "game"}}));
}

} // namespace

namespace {

// A window with `appId` on the compositor, ended with the object.
class WaylandWindow {
public:
    WaylandWindow(const SwayTest::HeadlessSway& sway, const QString& appId)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [key, value] : sway.clientEnvironment())
            env.insert(QString::fromStdString(key), QString::fromStdString(value));
        // With no X display to fall back to, the client can only open its window on the
        // compositor.
        env.remove(QStringLiteral("DISPLAY"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(FOCUS_CLIENT_PATH), {appId});
    }
    ~WaylandWindow()
    {
        // Asks the client to end and waits for it, so its window is closed before the process
        // object goes.
        m_process.terminate();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

TEST(FocusProfilesOnWayland, TheActivatedWindowsAppIdSwitchesTheMouse)
{
    SwayTest::HeadlessSway sway;
    // A machine without a usable sway skips the test instead of failing it.
    if (!sway.start())
        GTEST_SKIP() << "no headless sway for the Wayland focus test: " << sway.skipReason();
    // On Wayland a rule is matched against the window's app id, which the client sets from its
    // argument.
    saveRules({{"morvik.focus.game", 3}}, 1);
    Harness::ctl({"log", "--clear"});
    // The daemon's follower takes the session it finds at its start; the
    // test's own windows stay on the X server.
    ::setenv("WAYLAND_DISPLAY", sway.waylandDisplay().c_str(), 1);
    // Has to be made while the variable is set, because the follower is chosen during its
    // construction.
    Harness h;
    ::unsetenv("WAYLAND_DISPLAY");
    FocusSwitcher& focus = h.handler().focusSwitcher();
    ASSERT_TRUE(focus.following()) << "the daemon does not follow sway's windows";
    h.wakeOn(&focus, &FocusSwitcher::focusHandled);
    // Declared after the Harness and sway, so the clients end first, while the compositor is still
    // running. They stay empty until their step runs, since opening a window is what moves the
    // focus here.
    std::unique_ptr<WaylandWindow> game;
    std::unique_ptr<WaylandWindow> plain;
    const bool ok = h.run({
        {"the game's window opens and takes the focus: slot 3",
         [&] { game = std::make_unique<WaylandWindow>(sway, QStringLiteral("morvik.focus.game")); },
         [&] { return osdShows(h, 2); }},
        {"a window without a rule takes the focus: the default, slot 1",
         [&] { plain = std::make_unique<WaylandWindow>(sway, QStringLiteral("morvik.focus.plain")); },
         [&] { return osdShows(h, 0); }},
    });
    ASSERT_TRUE(ok) << h.failure << "\nsway:\n" << sway.log();
    const std::string log = simLog();
    EXPECT_EQ(countOf(log, switchLine(2)), 1u) << log;
    EXPECT_EQ(countOf(log, switchLine(0)), 1u) << log;
    // The game's slot must come first: its window was opened first, and the default followed only
    // when the second window took the focus.
    EXPECT_LT(log.find(switchLine(2)), log.find(switchLine(0)));
}

} // namespace

namespace {

TEST(FocusProfilesElsewhere, WithoutAWayToLearnTheFocusTheDaemonSaysSoOnce)
{
    std::vector<std::string> lines;
    KRLog::setSink([&](KRLog::Level, std::string_view text) { lines.emplace_back(text); });
    // A Wayland session whose compositor cannot be reached.
    ::setenv("WAYLAND_DISPLAY", "morvik-test-no-such-compositor", 1);
    {
        // The inner block ends the daemon while the variable and the sink are still set, so the
        // lines collected cover its whole life, from start to shutdown.
        Harness h;
        EXPECT_FALSE(h.handler().focusSwitcher().following());
    }
    ::unsetenv("WAYLAND_DISPLAY");
    KRLog::setSink(nullptr);
    // Both phrases must stand in the same line, so the message has to name the cause along with
    // the effect. Counting such lines, rather than looking for one, also catches a daemon that
    // repeats itself.
    const auto said = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("profiles per application are off") != std::string::npos
               && line.find("Wayland compositor") != std::string::npos;
    });
    EXPECT_EQ(said, 1) << "log lines seen: " << lines.size();
}

} // namespace

namespace {

// A follower the test speaks for.
class ScriptedFollower : public FocusFollower {
public:
    const char* kind() const override { return "scripted"; }
};

// Focus changes come faster than the loop turns (a window manager's flood):
// only the newest waits, and the loop's turn looks at it once.
TEST(FocusFlood, OnlyTheNewestFocusChangeWaitsForTheLoop)
{
    saveRules({{"MorvikFocusGame", 3}, {"MorvikFocusPaint", 5}}, std::nullopt);
    auto follower = std::make_unique<ScriptedFollower>();
    ScriptedFollower* source = follower.get();
    std::vector<int32_t> sent;
    FocusSwitcher focus(
        [&](int32_t slot) {
            sent.push_back(slot);
            return FocusSwitcher::SwitchResult::Switched;
        },
        std::move(follower));
    constexpr int kChanges = 10000;
    size_t mostWaiting = 0;
    for (int i = 0; i < kChanges; ++i) {
        emit source->focused({i % 2 ? "MorvikFocusPaint" : "MorvikFocusGame"});
        mostWaiting = std::max(mostWaiting, focus.pendingFocusChanges());
    }
    EXPECT_EQ(mostWaiting, 1u);
    EXPECT_TRUE(sent.empty()) << "switched before the loop's turn";
    ASSERT_TRUE(waitFor([&] { return focus.focusChanges() == kChanges; }));
    EXPECT_EQ(focus.pendingFocusChanges(), 0u);
    // The last change was the paint window's: slot 5, sent once.
    EXPECT_EQ(sent, std::vector<int32_t>{4});
}

} // namespace
