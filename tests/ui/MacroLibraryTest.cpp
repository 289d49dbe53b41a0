// Managing the library from the editor: names, limits, deleting, macro
// files, and OK / Cancel / Apply.
#include "KRKeyedArchive.h"
#include "MacroPanelFixture.h"
#include "MorvikCatalogues/MacroRules.h"
#include "MorvikProfiles/ProfieController.h"
#include "PanelKit/FileChooser.h"

#include <QDir>

#include <fstream>

namespace {

using Steps = std::vector<MacroKeyInfo>;

// Titles come back in the library's own order, so the comparisons below check the order of the
// macros as well as their names. The strings are copies and stay valid when the library changes.
std::vector<std::string> names()
{
    std::vector<std::string> out;
    for (const auto& m : MorvikAction::macroListArrs())
        out.push_back(m->nameStr);
    return out;
}

TEST_F(MacroPanel, NamesMustBeNewAndTheLibraryStopsAtOneHundred)
{
    // createByName clicks New, and that click returns only once the modal name dialog has closed,
    // so the library can be read straight after it.
    createByName("Macro1");
    ASSERT_EQ(names(), std::vector<std::string>{"Macro1"});
    EXPECT_EQ(view->currMacroInfo()->nameStr, "Macro1");
    // The fixture empties the library before the editor opens, so numbering starts at 1.
    EXPECT_EQ(view->currMacroInfo()->macroId, 1);
    // Empty and taken names keep the dialog open; another case is new.
    withNameDialog([&] { QTest::mouseClick(btn(MacroView::kNewMacro), Qt::LeftButton); },
                   [&](CreateMacroView* d) {
                       for (const char* refused : {"", "Macro1"}) {
                           d->nameField()->setText(QString::fromLatin1(refused));
                           QTest::mouseClick(d->okButton(), Qt::LeftButton);
                           EXPECT_TRUE(d->isVisible()) << refused;
                       }
                       // This accepted name is also what ends the dialog. If it were refused, the
                       // modal dialog would stay open and the click that opened it would not
                       // return.
                       d->nameField()->setText(QStringLiteral("macro1"));
                       QTest::mouseClick(d->okButton(), Qt::LeftButton);
                   });
    EXPECT_EQ(names(), (std::vector<std::string>{"Macro1", "macro1"}));
    // chooseNew appends to the library directly and does not go through the name dialog. With two
    // macros present the loop adds "m2" to "m99", which makes exactly 100.
    while (MorvikAction::macroListArrs().size() < 100)
        chooseNew("m" + std::to_string(MorvikAction::macroListArrs().size()));
    // The answering timer has to run before the click, because a modal box blocks the test until
    // something presses its button.
    auto boxes = answerBoxes(QMessageBox::Ok);
    // The name dialog still has to appear at the limit, since withNameDialog fails if it never
    // sees one.
    createByName("one too many");
    EXPECT_EQ(boxes->texts, QStringList{QStringLiteral("Maximum number of macros reached")});
    EXPECT_EQ(MorvikAction::macroListArrs().size(), 100u);
}

// A name is shown in menus and printed on terminals: one holding a control
// character (an escape sequence, a bell, a C1 control) keeps the dialog open.
TEST_F(MacroPanel, NamesWithControlCharactersAreRefused)
{
    // The fourth name is U+009B written as its two UTF-8 bytes. Its literal is split in two
    // because a hex escape takes every hex digit that follows, so "\x9b31m" would be read as one
    // oversized escape.
    const QString refused[] = {QStringLiteral("red\x1b[31m"), QStringLiteral("bell\a"), QStringLiteral("tab\tname"),
                               QString::fromUtf8("csi\xc2\x9b" "31m"), QStringLiteral("del\x7f")};
    withNameDialog([&] { QTest::mouseClick(btn(MacroView::kNewMacro), Qt::LeftButton); },
                   [&](CreateMacroView* d) {
                       for (const QString& name : refused) {
                           d->nameField()->setText(name);
                           QTest::mouseClick(d->okButton(), Qt::LeftButton);
                           // The dialog takes a name only when it accepts it, and says why not.
                           EXPECT_NE(d->nameStr(), name) << name.toStdString();
                           // The label is looked at after each refused name, so a name that is
                           // turned down without a reason fails here under its own text.
                           EXPECT_TRUE(d->messageLabel()->isVisible()) << name.toStdString();
                       }
                       // Letters outside ASCII must pass. In UTF-8 the "ß" ends in byte 0x9f and
                       // the "✓" in 0x9c 0x93, all in the range of C1 codes, so a check made on
                       // bytes instead of characters would refuse this name.
                       d->nameField()->setText(QString::fromUtf8("Grüße ✓"));
                       QTest::mouseClick(d->okButton(), Qt::LeftButton);
                   });
    EXPECT_EQ(names(), std::vector<std::string>{"Grüße ✓"});
}

// More than 100 macros in the menu file (kept by an older version, or
// written by hand) are all in the editor, and OK writes all of them back;
// only adding stops at 100.
TEST_F(MacroPanel, OkKeepsALibraryAboveOneHundred)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<Menu><MacroList>";
    // Title and identifier count together from m1 with 1 to m120 with 120, so a macro that is
    // dropped or renumbered shows in the last entry.
    for (int i = 1; i <= 120; ++i)
        xml += "<Item title=\"m" + std::to_string(i) + "\" MacroID=\"" + std::to_string(i)
               + "\"><LoopTime>0</LoopTime><KeyItem keyCode=\"0\" keyFlag=\"0\" delay=\"0\"/></Item>";
    writeFile(dataDir() / "MenuInfo.xml", xml + "</MacroList></Menu>\n");
    // The fixture's editor was opened on an empty library, so the hand-written file is loaded
    // first and a new editor is opened on the result.
    ASSERT_TRUE(MorvikAction::initMenuList());
    openEditor();
    ASSERT_EQ(names().size(), 120u);
    auto boxes = answerBoxes(QMessageBox::Ok);
    createByName("one too many");
    EXPECT_EQ(boxes->texts, QStringList{QStringLiteral("Maximum number of macros reached")});
    QTest::mouseClick(btn(MacroView::kOk), Qt::LeftButton);
    // endTag is 1 after OK was carried out. It is still 0 when saving failed and the editor stayed
    // open, as the last test shows.
    EXPECT_EQ(view->endTag(), 1);

    // Loading again makes the checks below look at what OK wrote and not at the list in memory.
    // The count must be 120 again, so loading replaces the list and does not append to it.
    ASSERT_TRUE(MorvikAction::initMenuList());
    ASSERT_EQ(names().size(), 120u);
    EXPECT_EQ(names().back(), "m120");
    EXPECT_EQ(MorvikAction::macroListArrs().back()->macroId, 120);
}

TEST_F(MacroPanel, TheNameDialogSaysWhyANameIsRefusedAndNamesItsPurpose)
{
    createByName("Macro1");
    struct Refusal {
        const char* name;
        const char* says;
    };
    // Each text is searched for within the message, so the label may say more than this. The order
    // matters: the second entry leaves "Macro1" in the field for the typing further down.
    const Refusal refusals[] = {{"", "Type a name"}, {"Macro1", "\"Macro1\" exists already"}};
    withNameDialog([&] { QTest::mouseClick(btn(MacroView::kNewMacro), Qt::LeftButton); },
                   [&](CreateMacroView* d) {
                       EXPECT_EQ(d->titleLabel()->text(), QStringLiteral("New macro"));
                       EXPECT_EQ(d->window()->windowTitle(), QStringLiteral("New macro \u2014 Morvik"));
                       EXPECT_FALSE(d->messageLabel()->isVisible());
                       for (const Refusal& r : refusals) {
                           d->nameField()->setText(QString::fromLatin1(r.name));
                           QTest::mouseClick(d->okButton(), Qt::LeftButton);
                           EXPECT_TRUE(d->isVisible()) << r.name;
                           EXPECT_TRUE(d->messageLabel()->isVisible()) << r.name;
                           EXPECT_TRUE(d->messageLabel()->text().contains(QString::fromLatin1(r.says)))
                               << qPrintable(d->messageLabel()->text());
                       }
                       // Saving an image does not create missing folders, so the gallery folder is
                       // made first. The picture is taken here because the refusal is still on
                       // display.
                       QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
                       EXPECT_TRUE(d->window()->grab().save(
                           QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(QStringLiteral("CreateMacro_refused.png"))));
                       // Typing again takes the reason away.
                       QTest::keyClicks(d->nameField(), QStringLiteral("2"));
                       EXPECT_FALSE(d->messageLabel()->isVisible());
                       // The two buttons are one size.
                       EXPECT_EQ(d->okButton()->size(), d->cancelButton()->size());
                       // Cancel leaves "Macro1" as the chosen macro, which the Rename button below
                       // then works on.
                       QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
                   });
    withNameDialog([&] { QTest::mouseClick(btn(MacroView::kRenameMacro), Qt::LeftButton); },
                   [&](CreateMacroView* d) {
                       EXPECT_EQ(d->titleLabel()->text(), QStringLiteral("Rename macro"));
                       EXPECT_EQ(d->window()->windowTitle(), QStringLiteral("Rename macro \u2014 Morvik"));
                       QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
                       EXPECT_TRUE(d->window()->grab().save(
                           QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(QStringLiteral("CreateMacro_rename.png"))));
                       QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
                   });
}

TEST_F(MacroPanel, DeletingChoosesTheFollowerWarnsForUsedMacrosAndFreesNoUsedId)
{
    chooseNew("first");
    chooseNew("middle");
    // The identifiers are now 1, 2 and 3, and chooseNew leaves the newest macro selected, so the
    // first Delete below acts on "last".
    const auto last = chooseNew("last");
    // A button of the working copy plays "last", the macro with the largest id.
    selProfile().btnInfo[2].FuncTableId = 6;
    // The button refers to the macro by its identifier, here 3, and not by name or position. That
    // reference outlives the macro, which is why the number must not be given out again.
    selProfile().btnInfo[2].MacroID = static_cast<uint32_t>(last->macroId);
    {
        auto yes = answerBoxes(QMessageBox::Yes);
        QTest::mouseClick(btn(MacroView::kDelMacro), Qt::LeftButton);
        // Asserted and not just expected, because the next line reads the first text.
        ASSERT_EQ(yes->texts.size(), 1);
        EXPECT_TRUE(yes->texts[0].contains(QStringLiteral("A button of your profiles plays this macro")));
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"first", "middle"}));
    EXPECT_EQ(view->currMacroInfo(), nullptr);  // it was the last of the menu
    // With no macro chosen there is nothing to record into.
    EXPECT_FALSE(btn(MacroView::kRecord)->isEnabled());
    // Its identifier stays with the button: the next macro gets another one.
    createByName("new");
    // The largest identifier left in the library is 2, yet the new macro must get 4. If it got 3,
    // the button would start to play a macro nobody assigned to it.
    EXPECT_EQ(view->currMacroInfo()->macroId, last->macroId + 1);
    // Deleting one in the middle chooses the one that followed it.
    view->setSelMacroByName("middle");
    auto yes = answerBoxes(QMessageBox::Yes);
    QTest::mouseClick(btn(MacroView::kDelMacro), Qt::LeftButton);
    // No button plays "middle", so the plain question appears without the warning about profiles.
    EXPECT_EQ(yes->texts, QStringList{QStringLiteral("Are you sure you want to delete this macro?")});
    EXPECT_EQ(names(), (std::vector<std::string>{"first", "new"}));
    EXPECT_EQ(view->currMacroInfo()->nameStr, "new");
    // Takes the button's macro back out of the working copy, so the assignment does not outlast
    // this test.
    selProfile() = {};
}

TEST_F(MacroPanel, ExportThenImportGivesAnEqualMacroAndXBecomesXDotMac)
{
    // Each step is a key code, a kind and a delay, in that order. The mix of kinds and delays
    // makes a field that is lost or swapped in the file show up when the steps are compared.
    const auto original = chooseNew("orig", {{0, 0, 150}, {0, 1, 0}, {121, 3, 25}, {121, 4, 0}});
    original->loopTime = 3;
    const std::filesystem::path folder = root / "files";
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of this statement, so the old file is complete on
    // disk before the export looks for it.
    std::ofstream(folder / "x.mac") << "an older file";
    std::vector<MorvikAction::FileChoice> asked;
    // The chooser holds references to this test's local variables, so it must be taken out again
    // before the test ends.
    MorvikAction::setFileChooser([&](const MorvikAction::FileChoice& c) -> std::optional<QString> {
        asked.push_back(c);
        // As if the user typed "x" in a dialog that answers with the typed name.
        return c.mode == MorvikAction::FileChoice::Mode::Save ? QString::fromStdString((folder / "x").string())
                                                              : QString::fromStdString((folder / "copy.mac").string());
    });
    {
        auto yes = answerBoxes(QMessageBox::Yes);
        QTest::mouseClick(btn(MacroView::kSaveMacro), Qt::LeftButton);
        // The chooser answered "x", but the question names "x.mac": the suffix has to be added
        // before the check for an existing file, or the older file would be replaced without
        // asking.
        EXPECT_EQ(yes->texts, QStringList{QStringLiteral("\"x.mac\" already exists. Do you want to replace it?")});
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].defaultSuffix, "mac");
    EXPECT_EQ(asked[0].fileName, "orig.mac");
    EXPECT_FALSE(std::filesystem::exists(folder / "x"));
    ASSERT_TRUE(std::filesystem::exists(folder / "x.mac"));
    // The exported macro was called "orig", and that name is still taken. Importing it from a file
    // with another name shows that the new macro is named after the file: "copy.mac" gives "copy".
    std::filesystem::copy_file(folder / "x.mac", folder / "copy.mac");
    QTest::mouseClick(btn(MacroView::kLoadMacro), Qt::LeftButton);
    EXPECT_EQ(names(), (std::vector<std::string>{"orig", "copy"}));
    EXPECT_EQ(view->currMacroInfo()->nameStr, "copy");
    EXPECT_EQ(view->currMacroInfo()->keyInfoArr, original->keyInfoArr);
    EXPECT_EQ(view->currMacroInfo()->loopTime, 3);
    // The import gets the next free identifier, 2, and not the 1 of the macro it was exported
    // from, so that the two stay distinct for buttons.
    EXPECT_EQ(view->currMacroInfo()->macroId, 2);

    // A file that fails the checks adds nothing and says why; so does a
    // failed export.
    MacroInfo bad;
    bad.keyInfoArr = {{0, 9, 0}};
    // SaveObject writes this step although its kind is 9, so it is the import that has to find the
    // fault.
    ASSERT_TRUE(KRAction::SaveObject(KRCodingRef<MacroInfo>(bad), folder / "bad.mac"));
    // Save now points into the folder "no", which was never created, so the export cannot write
    // its file.
    MorvikAction::setFileChooser([&](const MorvikAction::FileChoice& c) -> std::optional<QString> {
        return QString::fromStdString((c.mode == MorvikAction::FileChoice::Mode::Open ? folder / "bad.mac"
                                                                                      : folder / "no" / "such.mac")
                                          .string());
    });
    // One answerer serves both clicks, so its texts are in click order: the import first, then the
    // export.
    auto ok = answerBoxes(QMessageBox::Ok);
    QTest::mouseClick(btn(MacroView::kLoadMacro), Qt::LeftButton);
    QTest::mouseClick(btn(MacroView::kSaveMacro), Qt::LeftButton);
    // An empty chooser replaces the one above, which refers to a folder variable that ends with
    // this test.
    MorvikAction::setFileChooser({});
    ASSERT_EQ(ok->texts.size(), 2);
    EXPECT_EQ(ok->texts[0], "\"bad.mac\" was not imported: not a usable macro: step 1: kind 9 is not 0 to 4");
    EXPECT_TRUE(ok->texts[1].startsWith(QStringLiteral("The macro could not be saved to"))) << ok->texts[1].toStdString();
    EXPECT_EQ(names().size(), 2u);
}

TEST_F(MacroPanel, OkSavesTheLibraryCancelRestoresMemoryAndFile)
{
    const auto kept = chooseNew("kept", {{0, 0, 0}});
    ASSERT_TRUE(MorvikAction::saveMenuList());
    // The whole text of the file is kept, so even a change of layout by Cancel would be noticed.
    const std::string fileBefore = readFile(dataDir() / "MenuInfo.xml");
    openEditor();  // the library as stored is what Cancel returns to
    view->setSelMacroByName("kept");
    QTest::mouseClick(btn(MacroView::kRecord), Qt::LeftButton);
    // Only the press is sent. It adds one step for B to the stored one, which gives Cancel a
    // change inside an existing macro to undo, next to the added and renamed ones below.
    key(view->stepList(), KEY_B, true, 0);
    QTest::mouseClick(btn(MacroView::kStop), Qt::LeftButton);
    createByName("dropped");
    // Renaming: a taken name keeps the dialog open, a new one is taken.
    view->setSelMacroByName("kept");
    withNameDialog([&] { QTest::mouseClick(btn(MacroView::kRenameMacro), Qt::LeftButton); },
                   [&](CreateMacroView* d) {
                       EXPECT_EQ(d->nameField()->text(), "kept");
                       d->nameField()->setText(QStringLiteral("dropped"));
                       QTest::mouseClick(d->okButton(), Qt::LeftButton);
                       EXPECT_TRUE(d->isVisible());
                       d->nameField()->setText(QStringLiteral("renamed"));
                       QTest::mouseClick(d->okButton(), Qt::LeftButton);
                   });
    EXPECT_EQ(names(), (std::vector<std::string>{"renamed", "dropped"}));
    EXPECT_EQ(btn(MacroView::kMacroName)->text(), "renamed");
    QTest::mouseClick(btn(MacroView::kCancel), Qt::LeftButton);
    // The window pointer becomes null when the window is deleted, so both a hidden and a deleted
    // window count as closed.
    ASSERT_TRUE(MorvikUiTest::waitUntil([&] { return !window || !window->isVisible(); }));
    EXPECT_EQ(readFile(dataDir() / "MenuInfo.xml"), fileBefore);
    EXPECT_EQ(names(), std::vector<std::string>{"kept"});
    EXPECT_EQ(MorvikAction::macroListArrs()[0], kept);  // the same object, its steps restored
    EXPECT_EQ(kept->keyInfoArr, (Steps{{0, 0, 0}}));
    // Closed by the window manager: the same as Cancel.
    openEditor();
    view->setSelMacroByName("kept");
    QTest::mouseClick(btn(MacroView::kRecord), Qt::LeftButton);
    key(view->stepList(), KEY_C, true, 0);
    // Recording is still running here, so closing must also drop steps taken without a Stop.
    window->close();
    EXPECT_EQ(kept->keyInfoArr, (Steps{{0, 0, 0}}));

    openEditor();
    view->setSelMacroByName("kept");
    QTest::mouseClick(btn(MacroView::kRecord), Qt::LeftButton);
    key(view->stepList(), KEY_B, true, 0);
    QTest::mouseClick(btn(MacroView::kStop), Qt::LeftButton);
    QTest::mouseClick(btn(MacroView::kOk), Qt::LeftButton);
    EXPECT_EQ(view->endTag(), 1);
    // Only macros whose content changed are listed, by identifier.
    EXPECT_EQ(view->changedMacroIds(), std::vector<int32_t>{kept->macroId});
    // Emptied first, so that whatever the list holds afterwards can only have come from the file.
    // The variable "kept" still owns the old object, so the check below reads the newly loaded
    // one.
    MorvikAction::macroListArrs().clear();
    MorvikAction::initMenuList();
    ASSERT_EQ(names(), std::vector<std::string>{"kept"});
    // A is key code 0 and B is 11, so the recorded press stands after the step that was already
    // there.
    EXPECT_EQ(MorvikAction::macroListArrs()[0]->keyInfoArr, (Steps{{0, 0, 0}, {11, 0, 0}}));
}

TEST_F(MacroPanel, AFailedSaveIsReportedAndTheEditorStaysOpen)
{
    chooseNew("unsaved", {{0, 0, 0}});
    // A folder takes the place of the menu file, which makes the save fail whatever rights the
    // user running the test has.
    std::filesystem::remove(dataDir() / "MenuInfo.xml");
    std::filesystem::create_directory(dataDir() / "MenuInfo.xml");  // cannot be read or replaced
    auto boxes = answerBoxes(QMessageBox::Ok);
    QTest::mouseClick(btn(MacroView::kOk), Qt::LeftButton);
    ASSERT_EQ(boxes->texts.size(), 1);
    EXPECT_TRUE(boxes->texts[0].startsWith(QStringLiteral("The macro library could not be saved.")));
    EXPECT_TRUE(window->isVisible());
    // OK was pressed but not carried out, so the tag must not report it, and the unsaved macro has
    // to remain chosen for another try.
    EXPECT_EQ(view->endTag(), 0);
    EXPECT_EQ(view->currMacroInfo()->nameStr, "unsaved");
}

} // namespace
