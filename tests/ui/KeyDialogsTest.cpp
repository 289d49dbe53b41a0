// The single-key and T Key dialogs with the repeat count, hosted as the main
// window hosts them (modal sessions); the records they hand back are
// written to the virtual mouse and checked byte by byte in its log.
#include "KRButton.h"
#include "KRMenulist.h"
#include "KRNoTitleWindow.h"
#include "KRNumberTextField.h"
#include "KRTextField.h"
#include "KeyPanelsSupport.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikSync/DeviceSync.h"
#include "PanelKit/MenuListUI.h"
#include "PanelKit/NeedSave.h"
#include "QtTestApp.h"
#include "SingleKeyView.h"
#include "TkeyRepeatView.h"
#include "TkeyView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstring>

using namespace KeyPanelsTest;
using MorvikUiTest::waitUntil;

namespace {

// Holds one dialog open for a test. The panel's end callback copies its record into `result` and
// sets `closed`, so `result` means something only once `closed` is true. The callback captures
// `this`, which is why the session must stay in place while the window is up.
template <class Panel>
struct Session {
    FakeHost host;
    KRNoTitleWindow* window = nullptr;
    Panel* panel = nullptr;
    bool closed = false;
    _BTN_INFO result{};

    Session(SubWindow kind, const _BTN_INFO& record)
    {
        window = MorvikAction::openSessionPanel(host, MorvikAction::subWindowDef(kind).frame,
                                                MorvikAction::subWindowMaker(kind), [this](LumoImageView* p) {
                                                    closed = true;
                                                    result = dynamic_cast<ButtonDialogPanel*>(p)->tmpBtnInfo();
                                                });
        // Null when no window opened or when it hosts another panel type; the tests assert on it
        // before using the panel.
        panel = window ? qobject_cast<Panel*>(window->contentView()) : nullptr;
        if (panel)
            panel->setTmpBtnInfo(record);
    }
    // Closes a dialog that a test left open or abandoned at a failed ASSERT. After the end
    // callback has run the window is left alone, since it may already be deleted.
    ~Session()
    {
        if (!closed && window)
            window->close();
    }
    void click(KRButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }
};

// Looks through the direct children only and returns the first match, or null for an empty root or
// an unknown title. Nodes without menu information are passed over.
KRTreeNode::Ptr entryTitled(const KRTreeNode::Ptr& root, const std::string& title)
{
    if (!root)
        return nullptr;
    for (const auto& child : root->children())
        if (const auto info = MorvikAction::menuInfoOf(child); info && info->titleStr() == title)
            return child;
    return nullptr;
}

// A record that already carries a launcher path and a key code. Choosing a single key must leave
// both as they are, and cancelling must leave the whole record, so stray writes show up in the
// comparisons.
_BTN_INFO launcherRecord()
{
    _BTN_INFO b{};
    b.FuncID = 15;
    b.FuncTableId = 15;
    b.btnType = 3;
    std::strcpy(b.app_path, "/usr/share/applications/org.gnome.Calculator.desktop");
    b.singlekey_code = 77;
    return b;
}

std::shared_ptr<MacroInfo> libraryMacro(int32_t id, const std::string& name)
{
    auto macro = std::make_shared<MacroInfo>();
    macro->macroId = id;
    macro->nameStr = name;
    macro->keyInfoArr = {{0, 0, 150}, {0, 1, 0}};  // A down with 150 ms, A up: 04 01 01 84 in the mouse
    return macro;
}

// The virtual mouse and the macro library outlive a single test, so each one starts from a
// reloaded profile, a cleared save flag and a library holding just macro 3, "Burst".
class KeyDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUpWorld();
        isNeedSave = false;
        MorvikAction::macroListArrs() = {libraryMacro(3, "Burst")};
    }
    void TearDown() override { MorvikAction::macroListArrs().clear(); }
};

} // namespace

TEST_F(KeyDialogs, SingleKeyCopyOnButtonFourIsWrittenAsItsTableCodeAndKeys)
{
    Session<SingleKeyView> s(SubWindow::SingleKey, launcherRecord());
    ASSERT_NE(s.panel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
    // The host counts as busy from the opening of the session until its end; the test looks for 0
    // again after OK.
    EXPECT_EQ(s.host.busy, 1);
    EXPECT_TRUE(s.panel->selComBtn()->text().isEmpty());
    // OK with nothing chosen: the dialog stays.
    s.click(s.panel->okBtn());
    EXPECT_FALSE(s.closed);

    const KRTreeNode::Ptr copy = entryTitled(MorvikAction::singleMenuNode(), "Copy");
    ASSERT_NE(copy, nullptr);
    // Calls the delegate method directly with the list as sender, so the list need not be opened
    // for this choice.
    s.panel->onMenulistSelected(s.panel->comMenuList(), copy);
    EXPECT_EQ(s.panel->selComBtn()->text(), QStringLiteral("Copy"));
    ASSERT_TRUE(saveGallery(s.window, QStringLiteral("SingleKeyView.png")));
    s.click(s.panel->okBtn());
    ASSERT_TRUE(waitUntil([&] { return s.closed; }));
    EXPECT_EQ(s.host.busy, 0);
    EXPECT_TRUE(isNeedSave);

    const auto entry = MorvikAction::menuInfoOf(copy);
    EXPECT_EQ(s.result.btnType, 1u);
    // FuncID comes from the chosen entry, while FuncTableId is 2 for a key entry. The table code
    // is what goes to the mouse below.
    EXPECT_EQ(s.result.FuncID, uint32_t(entry->functionID()));
    EXPECT_EQ(s.result.FuncTableId, 2u);
    EXPECT_STREQ(s.result.app_path, launcherRecord().app_path);  // kept as handed in
    EXPECT_EQ(s.result.singlekey_code, 77u);

    // As the main window does: into the working copy (button 4 is index 3), then Apply.
    selProfile().btnInfo[3] = s.result;
    clearSimLog();
    MorvikAction::setCurrBtnInfoToDevice();
    const auto log = simLog();
    // The table code of index 3 lies at 273. Comparing with a one-element vector also demands that
    // it was written exactly once.
    EXPECT_EQ(writesTo(log, 270 + 3), std::vector<uint8_t>{2});
    // Each button has four parameter bytes, so index 3 uses 279 + 12 = 291 up to 294. KeyBit()
    // counts from 1, hence k + 1.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(writesTo(log, uint16_t(279 + 4 * 3 + k)), std::vector<uint8_t>{uint8_t(entry->KeyBit(k + 1))}) << k;
}

// The rows an open list shows: entry titles, headings after "## ".
std::vector<std::string> shownRows(const KRMenulist* list)
{
    std::vector<std::string> rows;
    // A row without a node is a heading; only rows with a node have menu information to read a
    // title from.
    for (const auto& row : list->rows())
        rows.push_back(row.node ? MorvikAction::menuInfoOf(row.node)->titleStr() : "## " + row.heading.toStdString());
    return rows;
}

TEST_F(KeyDialogs, SingleKeyListIsGroupedBySectionsAndTypingFiltersIt)
{
    Session<SingleKeyView> s(SubWindow::SingleKey, launcherRecord());
    ASSERT_NE(s.panel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
    s.click(s.panel->selComBtn());
    KRMenulist* list = s.panel->comMenuList();
    ASSERT_TRUE(waitUntil([&] { return list->isVisible(); }));

    // "Disabled" stands alone at the top; each section after it has a heading.
    std::vector<std::string> headings;
    for (const auto& row : list->rows())
        if (!row.node)
            headings.push_back(row.heading.toStdString());
    EXPECT_EQ(headings, (std::vector<std::string>{"Mouse buttons", "DPI, profile, rate", "Media", "Shortcuts", "Keys"}));
    EXPECT_EQ(shownRows(list).front(), "Disabled");
    // A window of rows that scrolls, not a list as high as the screen.
    EXPECT_LT(list->height(), list->screen()->availableGeometry().height() / 2);
    EXPECT_TRUE(saveGallery(list, QStringLiteral("SingleKeyMenu.png")));

    // The filter matches anywhere in a title and ignores case: "up" also finds "Left Super", and
    // "cOp" finds "Copy". A heading stays only while its section has a match, and text that
    // matches nothing leaves no rows at all.
    const struct {
        QString typed;
        std::vector<std::string> rows;
    } cases[] = {
        {QStringLiteral("vol"), {"## Media", "Volume Up", "Volume Down"}},
        {QStringLiteral("F1"), {"## Keys", "F1", "F10", "F11", "F12"}},
        {QStringLiteral("cOp"), {"## Shortcuts", "Copy"}},
        {QStringLiteral("up"),
         {"## DPI, profile, rate", "DPI Up", "## Media", "Volume Up", "## Keys", "Page Up", "Up Arrow", "Left Super"}},
        {QStringLiteral("zzz"), {}},
    };
    for (const auto& c : cases) {
        QTest::keyClicks(list, c.typed);
        EXPECT_EQ(list->filterText(), c.typed);
        EXPECT_EQ(shownRows(list), c.rows) << c.typed.toStdString();
        if (c.typed == QStringLiteral("vol")) {
            EXPECT_TRUE(saveGallery(list, QStringLiteral("SingleKeyMenu_Filtered.png")));
        }
        // Escape takes back what was typed and leaves the list open.
        QTest::keyClick(list, Qt::Key_Escape);
        // The next case depends on this: keyClicks adds to the text already typed, so a filter
        // left over would join the following one.
        EXPECT_TRUE(list->filterText().isEmpty());
        EXPECT_TRUE(list->isVisible());
    }

    // Return takes the entry that starts with what was typed, and the
    // record gets that entry's bytes.
    QTest::keyClicks(list, QStringLiteral("f5"));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(s.panel->selComBtn()->text(), QStringLiteral("F5"));
    s.click(s.panel->okBtn());
    ASSERT_TRUE(waitUntil([&] { return s.closed; }));
    EXPECT_EQ(s.result.btnType, 1u);
    // The entry's bytes reach the record in two places: the low byte of FuncID, 0x3E, is also the
    // second KeyBit value below.
    EXPECT_EQ(s.result.FuncID, 0x103Eu);
    EXPECT_EQ(s.result.FuncTableId, 2u);
    EXPECT_EQ((std::vector<uint32_t>(std::begin(s.result.KeyBit), std::end(s.result.KeyBit))),
              (std::vector<uint32_t>{0, 0x3E, 0, 0}));
}

// Makes a choice in each dialog before cancelling, so there is something to discard. memcmp covers
// the whole record, including fields the dialog does not show, and the save flag must stay clear
// through both sessions.
TEST_F(KeyDialogs, CancelHandsTheRecordBackByteForByte)
{
    const _BTN_INFO before = launcherRecord();
    {
        Session<SingleKeyView> s(SubWindow::SingleKey, before);
        ASSERT_NE(s.panel, nullptr);
        s.panel->onMenulistSelected(s.panel->comMenuList(), entryTitled(MorvikAction::singleMenuNode(), "Copy"));
        s.click(s.panel->cancelBtn());
        ASSERT_TRUE(waitUntil([&] { return s.closed; }));
        EXPECT_EQ(std::memcmp(&s.result, &before, sizeof before), 0);
    }
    {
        // The launcher record is not a macro record, so this also checks that the macro dialog
        // hands back a foreign record without converting it.
        Session<TkeyView> s(SubWindow::TKey, before);
        ASSERT_NE(s.panel, nullptr);
        s.panel->onMenulistSelected(MorvikAction::macroMenuList(), MorvikAction::macroNode()->children().front());
        s.click(s.panel->modeBtn(TkeyView::kPlayHeld));
        s.click(s.panel->cancelBtn());
        ASSERT_TRUE(waitUntil([&] { return s.closed; }));
        EXPECT_EQ(std::memcmp(&s.result, &before, sizeof before), 0);
    }
    EXPECT_FALSE(isNeedSave);
}

// Answers the repeat-count dialog once it is up: types each of `counts` in
// turn and presses OK; records whether it refused each (its message shows).
struct RepeatAnswer {
    std::vector<QString> counts;
    std::vector<bool> errorShown;
    QString shownAtStart;
    bool done = false;

    // Has to be called before the click that opens the count dialog, because that click does not
    // return until the dialog is closed. The zero timer then fires inside the dialog's own event
    // loop. The object must outlive the callback, which writes into its fields.
    void arm()
    {
        QTimer::singleShot(0, [this] {
            TkeyRepeatView* view = nullptr;
            // A failed ASSERT leaves only this lambda, not the test; `done` then stays false,
            // which the caller checks.
            ASSERT_TRUE(waitUntil([&] {
                auto* w = qobject_cast<KRNoTitleWindow*>(QApplication::activeModalWidget());
                view = w ? qobject_cast<TkeyRepeatView*>(w->contentView()) : nullptr;
                return view != nullptr;
            }));
            shownAtStart = view->countTxt()->text();
            for (const QString& count : counts) {
                // Selecting everything makes the typed count replace the previous one; otherwise
                // the digits would be added to those of the refused count.
                view->countTxt()->selectAll();
                QTest::keyClicks(view->countTxt(), count);
                QTest::mouseClick(view->okBtn(), Qt::LeftButton, {}, view->okBtn()->rect().center());
                // Read straight after the click: a refused count leaves the dialog up with its
                // message, while an accepted one leaves no visible message.
                errorShown.push_back(view->errorLab()->isVisible());
            }
            done = true;
        });
    }
};

// Follows a macro from the dialog to the mouse's memory: choose "Burst", answer the count dialog,
// check the record, then apply it to button 5 and compare the log. It runs in that order because
// the record is filled in by OK and the log is cleared just before the write.
TEST_F(KeyDialogs, TKeyTwelveTimesOnButtonFiveWritesTheMacroAsTheMemoryMapGives)
{
    Session<TkeyView> s(SubWindow::TKey, _BTN_INFO{});
    ASSERT_NE(s.panel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
    EXPECT_FALSE(s.panel->emptyLibraryLab()->isVisible());
    s.panel->onMenulistSelected(MorvikAction::macroMenuList(), MorvikAction::macroNode()->children().front());
    EXPECT_EQ(s.panel->selMacroBtn()->text(), QStringLiteral("Burst"));

    RepeatAnswer answer;
    answer.counts = {QStringLiteral("300"), QStringLiteral("0"), QStringLiteral("12")};
    answer.arm();
    s.click(s.panel->modeBtn(TkeyView::kPlayTimes));  // runs the count dialog
    ASSERT_TRUE(answer.done);
    EXPECT_EQ(answer.shownAtStart, QStringLiteral("1"));  // the default count
    // 300 and 0 lie outside the accepted counts and are refused; 12 goes through and becomes the
    // panel's count.
    EXPECT_EQ(answer.errorShown, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(s.panel->macroCount(), 12);
    ASSERT_TRUE(saveGallery(s.window, QStringLiteral("TKeyView.png")));

    s.click(s.panel->okBtn());
    ASSERT_TRUE(waitUntil([&] { return s.closed; }));
    EXPECT_EQ(s.result.FuncID, 6u);
    EXPECT_EQ(s.result.FuncTableId, 6u);
    EXPECT_EQ(s.result.btnType, 2u);
    EXPECT_EQ(s.result.MacroID, 3u);
    // For a macro button KeyBit[0] holds the play mode and KeyBit[1] the count, while the macro's
    // id travels in its own field.
    EXPECT_EQ(s.result.KeyBit[0], 1u);
    EXPECT_EQ(s.result.KeyBit[1], 12u);
    EXPECT_TRUE(isNeedSave);

    selProfile().btnInfo[4] = s.result;  // button 5
    clearSimLog();
    MorvikAction::setCurrBtnInfoToDevice();
    const auto log = simLog();
    // Slot 0, button 4: table code at 274, parameters at 295..298 (the macro
    // id in place of parameter 2), header at 576 + 4 * 4, bytes from 768 + 256 * 4.
    const std::vector<std::string> expected = {
        writeLine(274, 6),  writeLine(295, 1),  writeLine(296, 12), writeLine(297, 3),
        writeLine(298, 0),  writeLine(592, 4),  writeLine(593, 2),  writeLine(594, 12),
        writeLine(595, 12), writeLine(1792, 0x04), writeLine(1793, 0x01), writeLine(1794, 0x01),
        writeLine(1795, 0x84), writeLine(275, uint8_t(selProfile().btnInfo[5].FuncTableId)),
    };
    // Finds the button's first write and compares the 14 lines from there, so both the order and
    // the absence of writes in between are checked. The last line, address 275, is the table code
    // of the next button: nothing else may come between the macro's bytes and it.
    const auto at = std::find(log.begin(), log.end(), expected.front());
    ASSERT_NE(at, log.end());
    // Without this check a log that ends early would make the range below run past its end.
    ASSERT_GE(log.end() - at, long(expected.size()));
    EXPECT_EQ(std::vector<std::string>(at, at + long(expected.size())), expected);
}

TEST_F(KeyDialogs, RepeatCountDialogPicture)
{
    Session<TkeyView> s(SubWindow::TKey, _BTN_INFO{});
    ASSERT_NE(s.panel, nullptr);
    bool shot = false;
    // Scheduled first for the same reason as in RepeatAnswer: the click further down blocks until
    // this callback has cancelled the dialog. Capturing locals by reference works because they are
    // still in scope during that click.
    QTimer::singleShot(0, [&] {
        KRNoTitleWindow* w = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            w = qobject_cast<KRNoTitleWindow*>(QApplication::activeModalWidget());
            return w && QTest::qWaitForWindowExposed(w);
        }));
        auto* view = qobject_cast<TkeyRepeatView*>(w->contentView());
        QTest::keyClicks(view->countTxt(), QStringLiteral("300"));
        QTest::mouseClick(view->okBtn(), Qt::LeftButton, {}, view->okBtn()->rect().center());
        // The refused count keeps the dialog open, so the picture shows its message and Cancel can
        // still be pressed afterwards.
        shot = saveGallery(w, QStringLiteral("RepeatCountView_refused.png"));
        QTest::mouseClick(view->cancelBtn(), Qt::LeftButton, {}, view->cancelBtn()->rect().center());
    });
    s.click(s.panel->modeBtn(TkeyView::kPlayTimes));
    EXPECT_TRUE(shot);
    // Cancel in the count dialog keeps the count and the mode.
    EXPECT_EQ(s.panel->macroCount(), 1);
    EXPECT_EQ(s.panel->macroType(), TkeyView::kPlayTimes);
}

// Opens the dialog on stored records, including ones with values it cannot show. Mode 9 falls back
// to playing once and count 300 to 1, while an unknown macro id leaves the macro unchosen but
// keeps the mode and count.
TEST_F(KeyDialogs, MacroButtonsOpenWithTheirModeAndUnknownModesReadAsOnce)
{
    struct Case {
        uint32_t mode, count, macroId;
        TkeyView::PlayMode shown;
        int32_t countShown;
        bool macroFound;
    };
    const Case cases[] = {
        {1, 5, 3, TkeyView::kPlayTimes, 5, true},
        {3, 5, 3, TkeyView::kPlayToggle, 5, true},
        {9, 5, 3, TkeyView::kPlayOnce, 5, true},     // a mode byte from a file or the mouse
        {2, 300, 3, TkeyView::kPlayHeld, 1, true},   // a count the mouse cannot keep
        {1, 5, 42, TkeyView::kPlayTimes, 5, false},  // no such macro: none chosen
    };
    for (const Case& c : cases) {
        _BTN_INFO record{};
        record.FuncID = 6;
        record.FuncTableId = 6;
        record.btnType = 2;
        record.KeyBit[0] = c.mode;
        record.KeyBit[1] = c.count;
        record.MacroID = c.macroId;
        Session<TkeyView> s(SubWindow::TKey, record);  // no count dialog: the test would hang on it
        ASSERT_NE(s.panel, nullptr);
        EXPECT_EQ(s.panel->macroType(), c.shown) << c.mode;
        EXPECT_TRUE(s.panel->modeBtn(c.shown)->Checked()) << c.mode;
        EXPECT_EQ(s.panel->macroCount(), c.countShown) << c.mode;
        EXPECT_EQ(s.panel->selMacroInfo() != nullptr, c.macroFound) << c.macroId;
        // Without a macro there is nothing to confirm, so that case skips OK and the session's
        // destructor closes the dialog.
        if (c.macroFound) {
            s.click(s.panel->okBtn());
            ASSERT_TRUE(waitUntil([&] { return s.closed; }));
            // OK stores the values shown, not those read: the record that came in with mode 9
            // leaves with kPlayOnce, and the one with count 300 leaves with 1.
            EXPECT_EQ(s.result.KeyBit[0], uint32_t(c.shown));
            EXPECT_EQ(s.result.KeyBit[1], uint32_t(c.countShown));
        }
    }
}

TEST_F(KeyDialogs, EmptyLibrarySaysWhatToDoAndOkKeepsTheDialog)
{
    // Undoes the library that SetUp filled; it has to happen before the panel opens, which is when
    // the message is looked for.
    MorvikAction::macroListArrs().clear();
    Session<TkeyView> s(SubWindow::TKey, _BTN_INFO{});
    ASSERT_NE(s.panel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
    EXPECT_TRUE(s.panel->emptyLibraryLab()->isVisible());
    EXPECT_TRUE(s.panel->emptyLibraryLab()->text().contains(QStringLiteral("create a macro in the macro editor first"), Qt::CaseInsensitive));
    s.click(s.panel->okBtn());
    // OK has no macro to store, so the session stays open and the save flag stays clear; the
    // destructor ends the session.
    EXPECT_FALSE(s.closed);
    EXPECT_FALSE(isNeedSave);
    ASSERT_TRUE(saveGallery(s.window, QStringLiteral("TKeyView_emptyLibrary.png")));
}

TEST_F(KeyDialogs, SharedMacroListLetsGoOfAClosedDialog)
{
    {
        Session<TkeyView> s(SubWindow::TKey, _BTN_INFO{});
        ASSERT_NE(s.panel, nullptr);
        // The cast turns the panel into the same base type as the stored delegate, so the
        // comparison is between like pointers.
        EXPECT_EQ(MorvikAction::macroMenuList()->delegate(), static_cast<KRMenulistDelegate*>(s.panel));
        s.click(s.panel->cancelBtn());
        ASSERT_TRUE(waitUntil([&] { return s.closed; }));
    }
    // The window is deleted later; once it is, the list calls nobody.
    ASSERT_TRUE(waitUntil([] {
        // Deferred deletions are not handled by ordinary event processing at this loop level, so
        // they are sent explicitly; the null receiver means every object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return MorvikAction::macroMenuList()->delegate() == nullptr;
    }));
}
