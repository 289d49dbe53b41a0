// Unapplied button changes in the main window on a virtual mouse: the
// question on closing and on choosing another profile answers with verbs,
// and nothing is dropped unless the user says Discard; an unplug keeps them
// for the window started when the mouse is back. And the line that says
// what an action did, the overlay's words during the start's read. One
// process per test (one main window per process).
#include "KRNoTitleWindow.h"
#include "KRTextField.h"
#include "LightOptionView.h"
#include "MainWindowHarness.h"
#include "MorvikProfiles/EditRecovery.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikSync/DeviceWorker.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/LoadView.h"
#include "PanelKit/NeedSave.h"
#include "PanelHost.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace MorvikUiTest;

namespace {

// The event is delivered before this returns, so what the click handler does directly can be
// checked on the next line.
void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A file that does not exist reads as an empty string, so a missing profile file has the same hash
// as empty content.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gives button `item` (1..8) of the working copy a single key, as the key
// dialog does, without applying it.
void editButtonUnapplied(MainView* v, int item)
{
    // Buttons are numbered from 1 and the array from 0: item 2 is btnInfo[1], the entry the tests
    // below compare.
    _BTN_INFO& b = selProfile().btnInfo[item - 1];
    // Cleared first, so that no field of the button's former function is left beside the new key.
    b = _BTN_INFO{};
    b.FuncID = 30;  // a key of the catalogue
    b.FuncTableId = 2;
    b.btnType = Morvik::kBtnTypeSingleKey;
    // Marks the working copy as changed before the view is refreshed; neither the mouse nor the
    // profile's file is touched.
    isNeedSave = true;
    v->refreshApplyBtn();
    v->displayBtnInfo();
}

// A write into a profile's memory; the active profile's byte (0x8c) is
// written by any switch.
bool wroteButtons(const std::vector<std::string>& log)
{
    // rfind with position 0 tests for a prefix. A line starting "SET de 8c" is ignored and any
    // other one starting "SET de" counts, so a mere profile switch is not taken for a write of
    // buttons.
    return std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.rfind("SET de", 0) == 0 && line.rfind("SET de 8c", 0) != 0;
    });
}

// Sorted, because the order of a message box's buttons depends on the platform's style. Expected
// lists must therefore be in sorted order too.
QStringList captions(QMessageBox* box)
{
    QStringList out;
    for (QAbstractButton* b : box->buttons())
        out << b->text();
    out.sort();
    return out;
}

// Compares the whole caption. Null means there is no such button; the callers then reject the box,
// so a changed caption fails a check instead of leaving the dialog open with nobody to answer it.
QAbstractButton* buttonCalled(QMessageBox* box, const QString& caption)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// How the user answers the question on closing: a key, or a button.
struct CloseCase {
    const char* name;
    bool byWindowSystem;    // closed as the window manager does, not by its close button
    Qt::Key key;            // Qt::Key_unknown: click `button` instead
    const char* button;
    // Whether the application ends, and whether the edit reaches both the mouse and the profile's
    // file.
    bool ends, writes;
};
// Keeping, discarding and applying are each tried through the window's own close button and
// through the window system. Escape and Return also pin down which answers the keyboard gives.
const CloseCase kCloseCases[] = {
    {"EscapeKeepsEditing", false, Qt::Key_Escape, nullptr, false, false},
    {"KeepEditingButton", false, Qt::Key_unknown, "Keep editing", false, false},
    {"DiscardQuitsWithoutWriting", false, Qt::Key_unknown, "Discard", true, false},
    {"ReturnAppliesThenQuits", false, Qt::Key_Return, nullptr, true, true},
    {"ApplyButtonAppliesThenQuits", false, Qt::Key_unknown, "Apply", true, true},
    {"WindowSystemCloseKeepsEditing", true, Qt::Key_Escape, nullptr, false, false},
    {"WindowSystemCloseDiscards", true, Qt::Key_unknown, "Discard", true, false},
    {"WindowSystemCloseApplies", true, Qt::Key_unknown, "Apply", true, true},
};

// GoogleTest finds this by argument type and prints the case's name where it would otherwise dump
// the bytes of the struct.
void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

// Empty on purpose: each test builds its own harness, because the profile it starts on differs
// between tests.
class ClosingWithChanges : public ::testing::TestWithParam<CloseCase> {};

} // namespace

TEST_P(ClosingWithChanges, OffersApplyDiscardAndKeepEditing)
{
    const CloseCase& c = GetParam();
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    click(control<KRButton>(v, "rightBtn"));
    editButtonUnapplied(v, 2);
    // Taken after the edit: if the user goes on editing, the working copy must still equal this
    // and not the state before.
    const _Morvik_PROFILE edited = selProfile();
    const std::string fileBefore = fileBytes(h.profileFile(0));
    QStringList shown;
    // Runs while the question is open. The captions are noted before the answer, because the
    // answer closes the box.
    h.handleMessageBoxes([&](QMessageBox* box) {
        shown = captions(box);
        // One case is enough for the picture, so the others do not overwrite it.
        if (c.key == Qt::Key_Escape && !c.byWindowSystem) {
            QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
            box->grab().save(QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(QStringLiteral("CloseWithChanges.png")));
        }
        if (c.key != Qt::Key_unknown)
            QTest::keyClick(box, c.key);
        else if (QAbstractButton* b = buttonCalled(box, QString::fromLatin1(c.button)))
            b->click();
        else
            box->reject();
    });
    // The start has its own traffic with the mouse; from here on the log holds only what closing
    // causes.
    h.clearSimLog();
    if (c.byWindowSystem) {
        AppDelegate::shared().window()->close();
        // After close() the question may come later, from the event loop, so its message is waited
        // for before anything is checked.
        ASSERT_TRUE(waitUntil([&] { return !h.messages.isEmpty(); }));
        // Ending may also take a moment. A case that does not end has nothing to wait for, and the
        // condition is true at once.
        ASSERT_TRUE(waitUntil([&] { return !c.ends || MorvikAction::isAppEnding(); }));
        // Lets whatever is still queued run, so that a window about to vanish would be gone before
        // its visibility is checked.
        QCoreApplication::processEvents();
        if (!c.ends) {
            EXPECT_TRUE(AppDelegate::shared().window()->isVisible());
        }
    } else {
        click(control<KRButton>(v, "closeBtn"));
    }
    // Exactly one question, whichever way the window was closed: asking a second time would fail
    // here.
    ASSERT_EQ(h.messages.size(), 1);
    EXPECT_TRUE(h.messages[0].contains(QStringLiteral("Apply them now?"))) << h.messages[0].toStdString();
    EXPECT_EQ(shown, (QStringList{"Apply", "Discard", "Keep editing"}));
    EXPECT_TRUE(h.popViews.isEmpty());
    EXPECT_EQ(MorvikAction::isAppEnding(), c.ends);
    EXPECT_EQ(wroteButtons(h.simLog()), c.writes);
    if (!c.ends) {
        // The window and the edit stay, waiting for Apply.
        EXPECT_TRUE(isNeedSave);
        EXPECT_TRUE(control<KRButton>(v, "applyBtn")->isEnabled());
        // Compares the whole profile byte by byte, so a change to any other setting would show as
        // well.
        EXPECT_EQ(std::memcmp(&edited, &selProfile(), sizeof edited), 0);
    }
    if (c.writes) {
        // Apply changes the profile's file along with the mouse; every other answer must leave it
        // byte for byte as it was.
        EXPECT_NE(fileBytes(h.profileFile(0)), fileBefore);
    } else {
        EXPECT_EQ(fileBytes(h.profileFile(0)), fileBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, ClosingWithChanges, ::testing::ValuesIn(kCloseCases),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST(UnappliedChanges, AProfileSwitchOffersApplyDiscardOrStayAndDiscardLeavesThemBehindUnwritten)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    click(control<KRButton>(v, "rightBtn"));
    // Button 2 as the mouse holds it, taken before the edit, to be compared after coming back to
    // this profile.
    const _BTN_INFO held = selProfile().btnInfo[1];
    const std::string fileBefore = fileBytes(h.profileFile(0));
    editButtonUnapplied(v, 2);
    // The handler reads this by reference when the question opens, so it has to be set before the
    // click that causes the question.
    QString answer;
    QStringList shown;
    h.handleMessageBoxes([&](QMessageBox* box) {
        shown = captions(box);
        if (QAbstractButton* b = buttonCalled(box, answer))
            b->click();
        else
            box->reject();
    });
    h.clearSimLog();
    answer = QStringLiteral("Stay on profile 1");
    click(control<KRButton>(v, "profile2Btn"));
    EXPECT_EQ(shown, (QStringList{"Apply", "Discard", "Stay on profile 1"}));
    // The step panel counts from 1 while profile files count from 0: step 1 is profileFile(0).
    EXPECT_EQ(control<KRSetpPanelObj>(v, "profileStep")->currentSetp(), 1);
    EXPECT_TRUE(isNeedSave);

    answer = QStringLiteral("Discard");
    click(control<KRButton>(v, "profile2Btn"));
    EXPECT_EQ(control<KRSetpPanelObj>(v, "profileStep")->currentSetp(), 2);
    EXPECT_FALSE(isNeedSave);
    // The log covers both attempts. The switch itself writes the active profile's byte, which
    // wroteButtons leaves out.
    EXPECT_FALSE(wroteButtons(h.simLog()));
    EXPECT_EQ(fileBytes(h.profileFile(0)), fileBefore);
    // Only the question was shown: the user chose, nothing to tell.
    EXPECT_EQ(h.messages.size(), 2);
    // Back on profile 1: what the mouse holds, nothing to apply.
    click(control<KRButton>(v, "profile1Btn"));
    // The discarded key must not come back with the profile, neither in the working copy nor as a
    // change waiting for Apply.
    EXPECT_EQ(std::memcmp(&selProfile().btnInfo[1], &held, sizeof held), 0);
    EXPECT_FALSE(control<KRButton>(v, "applyBtn")->isEnabled());
}

// ---- edits that outlive an unplug ----

namespace {

namespace Recovery = MorvikAction::EditRecovery;

// Has to be the same path the application uses, since the tests both read what it kept there and
// place a file for it to find.
std::string recoveryFile(const MainWindowHarness& h)
{
    return h.dataDir() + "/com.vexo.MorvikOption/UnappliedEdits.json";
}

// The mouse as the mirror names it: the virtual mouse's socket.
std::string mouseOf(const MainWindowHarness& h)
{
    // canonical() resolves symbolic links, so that the same socket has one name, and throws if the
    // path does not exist. The socket must therefore be there when this is called.
    return std::filesystem::canonical(h.socket()).string();
}

} // namespace

TEST(UnappliedChanges, AnUnplugKeepsTheWorkingCopysEditsForThatMouseAndSlot)
{
    MainWindowHarness h(2);
    // The daemon reports the unplug to the window.
    ASSERT_TRUE(h.startDaemon());
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    click(control<KRButton>(v, "rightBtn"));
    editButtonUnapplied(v, 2);
    // As the lighting panel edits the working copy while it is open.
    selProfile().lightColorIndexArr[1] = (selProfile().lightColorIndexArr[1] + 1) % 7;
    // Holds both kinds of edit, the key and the colour, so the comparison at the end covers them
    // together.
    const _Morvik_PROFILE edited = selProfile();
    // Editing alone keeps nothing on disk; the file appears with the unplug.
    EXPECT_FALSE(std::filesystem::exists(recoveryFile(h)));
    EXPECT_EQ(h.sim({"unplug"}).status, 0);
    ASSERT_TRUE(waitUntil([] { return MorvikAction::isAppEnding(); }, 20000));
    // Asks the same question the next window would: is there something to offer for this mouse at
    // this time? The callback supplies the hash of the slot's file as it is now.
    const Recovery::Look look = Recovery::look(recoveryFile(h), mouseOf(h), std::time(nullptr), [&](int32_t slot) {
        return Recovery::hashOf(fileBytes(h.profileFile(slot)));
    });
    ASSERT_EQ(look.verdict, Recovery::Verdict::Offer) << look.logLine;
    EXPECT_EQ(look.found->kept.slot, 2);
    EXPECT_FALSE(look.found->stale);
    // The edits were never applied, so the profile's file is the same as when they were kept.
    EXPECT_FALSE(look.found->slotChanged);
    // The record is kept whole, not just the button that changed.
    EXPECT_EQ(std::memcmp(&look.found->kept.record, &edited, sizeof edited), 0);
}

TEST(UnappliedChanges, AnUnplugWithTheLightingWindowOpenKeepsItsUnappliedColourAndSaysSo)
{
    MainWindowHarness h(1);
    ASSERT_TRUE(h.startDaemon());
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    const uint32_t before = selProfile().lightColorIndexArr[3];
    // Picks a colour that is certain to differ from the present one: 2 if that is 5, otherwise 5.
    // Clicking the colour already set would leave nothing unapplied.
    const uint32_t colour = before == 5 ? 2 : 5;
    bool done = false;
    // The work is put off with a zero timer, so the observer returns first and the clicks come
    // from the event loop. With the window as the timer's context, nothing runs if it is destroyed
    // before.
    const auto previous = MorvikAction::setSubWindowObserver([&](KRNoTitleWindow* w) {
        QTimer::singleShot(0, w, [&, w] {
            auto* panel = qobject_cast<LightOptionView*>(w->contentView());
            // Inside a lambda this leaves only the lambda. `done` then stays false, and the wait
            // below fails the test.
            ASSERT_NE(panel, nullptr);
            click(panel->lightBtn(5));  // the side lights: zone 3
            click(panel->colorBtn(static_cast<int>(colour)));
            EXPECT_EQ(h.sim({"unplug"}).status, 0);
            EXPECT_TRUE(waitUntil([] { return MorvikAction::isAppEnding(); }, 20000));
            done = true;
        });
    });
    click(control<KRButton>(v, "lightOptionBtn"));
    ASSERT_TRUE(waitUntil([&] { return done; }, 30000));
    // The observer refers to local variables of this test, so it must not stay registered once
    // they are gone.
    MorvikAction::setSubWindowObserver(previous);
    ASSERT_EQ(h.messages.size(), 1);
    // Slot 1 is profile 2 to the user, as slots count from 0.
    EXPECT_TRUE(h.messages[0].contains(QStringLiteral("The changes to profile 2 that were not applied are kept")))
        << h.messages[0].toStdString();
    // No hash function is passed, as this test does not ask whether the slot's file has changed.
    const Recovery::Look look = Recovery::look(recoveryFile(h), mouseOf(h), std::time(nullptr), nullptr);
    ASSERT_EQ(look.verdict, Recovery::Verdict::Offer) << look.logLine;
    EXPECT_EQ(look.found->kept.slot, 1);
    // The lighting window was still open and its colour not applied, yet the kept record holds the
    // new colour.
    EXPECT_EQ(look.found->kept.record.lightColorIndexArr[3], colour);
}

TEST(UnappliedChanges, WithNothingUnappliedAnUnplugKeepsNothing)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startDaemon());
    ASSERT_TRUE(h.startApp());
    EXPECT_EQ(h.sim({"unplug"}).status, 0);
    ASSERT_TRUE(waitUntil([] { return MorvikAction::isAppEnding(); }, 20000));
    // Without unapplied changes no file is written, so the next start has nothing to ask about.
    EXPECT_FALSE(std::filesystem::exists(recoveryFile(h)));
}

namespace {

// How the user answers the offer of kept edits.
struct OfferCase {
    const char* name;
    const char* button;  // none: Escape
    // Whether the edits are back in the window, and whether the kept file survives for another
    // start.
    bool restored, fileStays;
};
// Both buttons settle the matter and remove the file. Escape decides nothing, so the file stays
// and the question comes again.
const OfferCase kOfferCases[] = {
    {"RestorePutsThemBackUnapplied", "Restore", true, false},
    {"DiscardDropsThem", "Discard", false, false},
    {"EscapeAsksAgainNextTime", nullptr, false, true},
};

void PrintTo(const OfferCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeptEditsOffered : public ::testing::TestWithParam<OfferCase> {};

} // namespace

TEST_P(KeptEditsOffered, WhenTheMouseIsBackTheWindowOffersThem)
{
    const OfferCase& c = GetParam();
    MainWindowHarness h(2);
    // What the window of this mouse kept when it was unplugged; the slot's
    // file was not there then (another hash): the question says so.
    Recovery::Kept kept;
    kept.slot = 2;
    kept.mouse = mouseOf(h);
    kept.keptAt = std::time(nullptr) - 60;
    kept.slotFileHash = Recovery::hashOf("");
    // A complete factory profile is the base, so that the kept record is valid apart from the one
    // button changed below.
    const auto factory = ProfileValue::initWithPath(std::string(MORVIK_TEST_RESOURCES) + "/Default3.pro");
    ASSERT_TRUE(factory && factory->isComplete());
    kept.record = factory->profileData();
    // The same key as editButtonUnapplied sets, written into the record directly because no window
    // exists yet.
    kept.record.btnInfo[1] = _BTN_INFO{};
    kept.record.btnInfo[1].FuncID = 30;
    kept.record.btnInfo[1].FuncTableId = 2;
    kept.record.btnInfo[1].btnType = Morvik::kBtnTypeSingleKey;
    // The application has not run yet, so its directory is created here before the file is
    // written.
    std::filesystem::create_directories(h.dataDir() + "/com.vexo.MorvikOption");
    ASSERT_TRUE(Recovery::keep(recoveryFile(h), kept));
    // The mouse is away when the window is started, and plugged in while
    // it waits for it.
    h.sim({"unplug"});
    QTimer plugWhileWaiting;
    // Polls until the waiting overlay is visible, so the mouse comes back only while the window is
    // really waiting. The timer stops before plugging, which keeps a later tick from plugging a
    // second time.
    QObject::connect(&plugWhileWaiting, &QTimer::timeout, [&] {
        if (QWidget* overlay = MorvikAction::loadOverlay(); overlay && overlay->isVisible()) {
            plugWhileWaiting.stop();
            h.sim({"plug"});
        }
    });
    plugWhileWaiting.start(1);
    QStringList shown;
    h.handleMessageBoxes([&](QMessageBox* box) {
        shown = captions(box);
        if (!c.button) {
            QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
            box->grab().save(QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(QStringLiteral("KeptEditsOffered.png")));
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (QAbstractButton* b = buttonCalled(box, QString::fromLatin1(c.button))) {
            b->click();
        } else {
            box->reject();
        }
    });
    ASSERT_TRUE(h.startApp());
    // The offer may come after startApp() has returned, so wait first for the question and then
    // for the work its answer starts.
    ASSERT_TRUE(waitUntil([&] { return !h.messages.isEmpty(); }));
    ASSERT_TRUE(h.waitIdle());
    MainView* v = h.view();
    ASSERT_EQ(h.messages.size(), 1);
    EXPECT_TRUE(h.messages[0].startsWith(QStringLiteral("Your unapplied changes to profile 3 were kept. Restore them?")))
        << h.messages[0].toStdString();
    // The kept hash is that of empty content, while the slot has a file now; the two differ, and
    // the question has to mention it.
    EXPECT_TRUE(h.messages[0].contains(QStringLiteral("has changed since"))) << h.messages[0].toStdString();
    EXPECT_EQ(shown, (QStringList{"Ask again next time", "Discard", "Restore"}));
    // Checked after the answer: only Escape leaves the file for the next start.
    EXPECT_EQ(std::filesystem::exists(recoveryFile(h)), c.fileStays);
    // Nothing reached the mouse's profiles, whatever the answer.
    EXPECT_FALSE(wroteButtons(h.simLog()));
    // Restored, they are shown on their profile (the mouse came back on
    // profile 1); otherwise the window stays on the mouse's.
    EXPECT_EQ(control<KRSetpPanelObj>(v, "profileStep")->currentSetp(), c.restored ? 3 : 1);
    // The comparison must come out false for the other two answers, so it also shows that the kept
    // key is not simply what the profile holds anyway.
    const bool holdsKept = std::memcmp(&selProfile().btnInfo[1], &kept.record.btnInfo[1], sizeof(_BTN_INFO)) == 0;
    EXPECT_EQ(holdsKept, c.restored);
    // The flag and the two buttons must agree: restored edits wait for Apply just like edits made
    // by hand.
    EXPECT_EQ(isNeedSave, c.restored);
    EXPECT_EQ(control<KRButton>(v, "applyBtn")->isEnabled(), c.restored);
    EXPECT_EQ(control<KRButton>(v, "okBtn")->isEnabled(), c.restored);
    if (!c.restored)
        return;
    // Back as unapplied edits: Apply writes them.
    h.clearSimLog();
    // Closes the circle: what was restored can be written, and it goes to profile 3, the slot it
    // was kept for, not to the profile the mouse came back on.
    click(control<KRButton>(v, "applyBtn"));
    ASSERT_TRUE(h.waitIdle());
    EXPECT_TRUE(wroteButtons(h.simLog()));
    EXPECT_EQ(control<KRTextField>(v, "statusTxt")->text(), QStringLiteral("Profile 3 written to the mouse"));
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, KeptEditsOffered, ::testing::ValuesIn(kOfferCases),
                         [](const ::testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

// ---- what the window says it did ----

TEST(StatusLine, ApplyAndResetSayWhatWasDoneAndTheNextActionClearsIt)
{
    MainWindowHarness h(1);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    // Fetched once and used throughout; the same field shows each message in turn.
    KRTextField* status = control<KRTextField>(v, "statusTxt");
    EXPECT_EQ(status->text(), QString());
    click(control<KRButton>(v, "rightBtn"));
    editButtonUnapplied(v, 2);
    click(control<KRButton>(v, "applyBtn"));
    ASSERT_TRUE(h.waitIdle());
    EXPECT_EQ(status->text(), QStringLiteral("Profile 2 written to the mouse"));
    EXPECT_TRUE(status->isVisible());
    click(control<KRButton>(v, "reDefBtn"));  // Reset, answered OK
    // Read before waiting: the old message must go when the next action begins, not when its
    // result replaces it.
    EXPECT_EQ(status->text(), QString());
    ASSERT_TRUE(h.waitIdle());
    EXPECT_EQ(status->text(), QStringLiteral("Profile 2 reset to its factory settings and written to the mouse"));
    AppDelegate::shared().window()->grab().save(
        QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(QStringLiteral("MainWindowStatusLine.png")));
}

TEST(StatusLine, AnApplyTheMouseDidNotTakeSaysWhyAndApplyStaysOn)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    click(control<KRButton>(v, "rightBtn"));
    editButtonUnapplied(v, 2);
    // Makes the virtual mouse fail from here on, so the Apply below cannot succeed. It is switched
    // back with 0 before the results are checked.
    h.sim({"fail", "100000"});
    click(control<KRButton>(v, "applyBtn"));
    ASSERT_TRUE(waitUntil([&] { return !h.messages.isEmpty(); }));
    ASSERT_TRUE(h.waitIdle());
    h.sim({"fail", "0"});
    const QString said = control<KRTextField>(v, "statusTxt")->text();
    EXPECT_TRUE(said.contains(QStringLiteral("writing to the mouse"))) << said.toStdString();
    // The status line repeats the text of the last message box word for word, so the reason can
    // still be read after the box is closed.
    EXPECT_EQ(said, h.messages.back());
    // The wording of success differs by one word, "written" instead of "writing", so both are
    // checked.
    EXPECT_FALSE(said.contains(QStringLiteral("written to the mouse"))) << said.toStdString();
    // The edit is still unapplied, and the user can try again without making it anew.
    EXPECT_TRUE(control<KRButton>(v, "applyBtn")->isEnabled());
}

TEST(StatusLine, DuringTheStartsReadTheOverlayCountsProfilesAndThePanelShowsNoFunction)
{
    MainWindowHarness h(0);
    // Slows the virtual mouse's answers, so that the read lasts long enough for the timer below to
    // see its steps.
    h.sim({"delay", "2"});
    QStringList doing;
    QStringList captionsSeen;
    bool pictured = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        MainView* v = h.view();
        // Ticks before the window exists or outside a transfer are ignored, so only the read
        // itself is sampled.
        if (!v || !MorvikAction::isTransferRunning())
            return;
        // Each text is noted once, in the order first seen, so the front of the list is the first
        // thing the overlay said.
        if (const QString text = MorvikAction::loadViewText(); !text.isEmpty() && !doing.contains(text))
            doing << text;
        // Both texts are joined, so one non-empty entry is enough to show that the panel named
        // something too early.
        captionsSeen << control<KRTextField>(v, "btnSelTagCaptionTxt")->text()
                            + control<KRTextField>(v, "buttonNameTxt")->text();
        if (!pictured && MorvikAction::loadViewText().contains(QStringLiteral("2 of 5"))) {
            pictured = true;
            AppDelegate::shared().window()->grab().save(
                QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(QStringLiteral("MainWindowReading.png")));
        }
    });
    // Started before the application, because the read to be watched takes place inside
    // startApp().
    look.start(5);
    ASSERT_TRUE(h.startApp());
    look.stop();
    h.sim({"delay", "0"});
    // Without a single sample the next check would pass on an empty list.
    ASSERT_FALSE(captionsSeen.isEmpty());
    // The pattern "." keeps entries with at least one character, so the expected result is that
    // none is left.
    EXPECT_EQ(captionsSeen.filter(QRegularExpression(QStringLiteral("."))), QStringList{})
        << "the panel named a function before the read was done";
    ASSERT_FALSE(doing.isEmpty());
    EXPECT_EQ(doing.front(), QStringLiteral("Reading the mouse… 0 of 5 profiles"));
    EXPECT_TRUE(doing.contains(QStringLiteral("Reading the mouse… 3 of 5 profiles"))) << doing.join(u'|').toStdString();
    // The overlay's text is cleared with the end of the read and does not stay at the last count.
    EXPECT_EQ(MorvikAction::loadViewText(), QString());
    // After the read the panel shows the selected button's function.
    EXPECT_FALSE(control<KRTextField>(h.view(), "btnSelTagCaptionTxt")->text().isEmpty());
}
