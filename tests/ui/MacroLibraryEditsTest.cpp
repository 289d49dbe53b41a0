// The macro editor's library edits without a window: new macros within the
// library's room and the free identifiers, deleting one, Cancel putting the
// stored library back, and the macros a save changed.
#include "MacroLibraryEdits.h"

#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using MorvikAction::macroListArrs;

// Gives each macro one press and one release, so that tests which change, drop or clear steps have
// something to act on.
std::shared_ptr<MacroInfo> macroOf(int32_t id, const std::string& name)
{
    auto macro = std::make_shared<MacroInfo>();
    macro->macroId = id;
    macro->nameStr = name;
    macro->keyInfoArr = {{4, kMacroKeyDown, 25}, {4, kMacroKeyUp, 0}};
    return macro;
}

class MacroLibraryEditsTest : public ::testing::Test {
protected:
    // Replaces the whole library, so the table tests also call it between cases to undo the one
    // before. Index and identifier differ by one: at(1) is macro 2.
    void SetUp() override
    {
        macroListArrs() = {macroOf(1, "one"), macroOf(2, "two"), macroOf(3, "three")};
    }
    // The library is shared by the whole process, so it is emptied for whatever runs next.
    void TearDown() override { macroListArrs().clear(); }

    // Returns a shared pointer by value, which keeps the macro alive after it leaves the library;
    // an index past the end throws.
    std::shared_ptr<MacroInfo> at(size_t i) const { return macroListArrs().at(i); }
};

TEST_F(MacroLibraryEditsTest, NewMacrosTakeAFreeIdentifierOrAreRefused)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::set<int32_t> reserved;
        int32_t id;  // 0: refused
        const char* refusal;
    } cases[] = {
        {"one more than the largest", [] {}, {}, 4, ""},
        {"skipping an identifier a button names", [] {}, {4}, 5, ""},
        {"the library full",
         [] {
             // Starts with three macros, so the first one added gets identifier 4, and numbering
             // goes on without gaps until the count reaches its limit.
             while (macroListArrs().size() < MorvikAction::kMaxMacroCount)
                 macroListArrs().push_back(macroOf(int32_t(macroListArrs().size()) + 1, "m"));
         },
         {}, 0, "Maximum number of macros reached"},
        {"every identifier taken", [] {},
         [] {
             // Reserves 1 up to the largest identifier while the library holds just three macros,
             // so the refusal comes from the identifiers and not from a lack of room.
             std::set<int32_t> all;
             for (int32_t id = 1; id <= MorvikAction::kMaxMacroId; ++id)
                 all.insert(id);
             return all;
         }(),
         0, "No macro number is free: buttons of the profiles use all 255."},
    };
    for (const Case& c : cases) {
        SetUp();
        c.prepare();
        // Measured after prepare, which may have filled the library itself.
        const size_t before = macroListArrs().size();
        QString refusal;
        const auto macro = MacroLibraryEdits::create("new", c.reserved, &refusal);
        if (c.id == 0) {
            EXPECT_EQ(macro, nullptr) << c.name;
            EXPECT_EQ(refusal, QString::fromUtf8(c.refusal)) << c.name;
        } else {
            ASSERT_NE(macro, nullptr) << c.name << ": " << refusal.toStdString();
            // With macros 1 to 3 stored, the next number is 4; with 4 reserved as well, it is 5.
            EXPECT_EQ(macro->macroId, c.id) << c.name;
            EXPECT_EQ(macro->nameStr, "new") << c.name;
            EXPECT_TRUE(macro->keyInfoArr.empty()) << c.name;
        }
        // Created, not added: the window adds it and refreshes its menu.
        EXPECT_EQ(macroListArrs().size(), before) << c.name;
    }
}

TEST_F(MacroLibraryEditsTest, DeletingLeavesTheNextMacroChosen)
{
    struct Case {
        size_t removed;
        const char* next;  // nullptr: none follows
    } cases[] = {{0, "two"}, {1, "three"}, {2, nullptr}};
    for (const Case& c : cases) {
        SetUp();
        const auto macro = at(c.removed);
        // Starts as the macro being removed, so a call that left it untouched would be noticed,
        // also in the last case, where it must become null.
        std::shared_ptr<MacroInfo> next = macro;
        ASSERT_TRUE(MacroLibraryEdits::remove(macro, &next));
        EXPECT_EQ(macroListArrs().size(), 2u);
        // Compares pointers, so this very object must be gone, not merely one that looks like it.
        EXPECT_EQ(std::count(macroListArrs().begin(), macroListArrs().end(), macro), 0);
        if (c.next) {
            ASSERT_NE(next, nullptr) << c.removed;
        }
        // A missing next macro is read as an empty name, which lets one comparison serve all three
        // cases.
        EXPECT_EQ(next ? next->nameStr : std::string(), c.next ? c.next : "") << c.removed;
    }
    // A macro no longer in the library: nothing is removed.
    SetUp();
    std::shared_ptr<MacroInfo> next;
    // The macro is a new object with an unused identifier, so the call has nothing to match and
    // reports false.
    EXPECT_FALSE(MacroLibraryEdits::remove(macroOf(9, "gone"), &next));
    EXPECT_EQ(macroListArrs().size(), 3u);
}

TEST_F(MacroLibraryEditsTest, TheDeleteQuestionWarnsOfButtonsThatPlayTheMacro)
{
    // at(1) is macro 2. Buttons that play 1 and 3 do not matter to it, so the plain question is
    // expected; with 2 in the set, the warning has to come first.
    EXPECT_EQ(MacroLibraryEdits::deleteQuestion(*at(1), {1, 3}),
              QStringLiteral("Are you sure you want to delete this macro?"));
    EXPECT_TRUE(MacroLibraryEdits::deleteQuestion(*at(1), {2}).startsWith(
        QStringLiteral("A button of your profiles plays this macro; it will play nothing once the macro is gone.")));
}

// Every kind of edit counts as a change, and Cancel undoes it into the same
// objects the library held.
TEST_F(MacroLibraryEditsTest, EditsAreSeenAndCancelPutsTheStoredLibraryBack)
{
    struct Case {
        const char* name;
        std::function<void()> edit;
    } cases[] = {
        {"rename", [] { macroListArrs()[0]->nameStr = "renamed"; }},
        {"a step", [] { macroListArrs()[1]->keyInfoArr[0].delay = 50; }},
        {"steps cleared", [] { macroListArrs()[2]->keyInfoArr.clear(); }},
        {"loop", [] { macroListArrs()[0]->loopTime = 2; }},
        {"identifier", [] { macroListArrs()[0]->macroId = 7; }},
        {"added", [] { macroListArrs().push_back(macroOf(4, "four")); }},
        {"deleted", [] { macroListArrs().erase(macroListArrs().begin()); }},
        {"reordered", [] { std::swap(macroListArrs()[0], macroListArrs()[2]); }},
    };
    for (const Case& c : cases) {
        SetUp();
        // This copies the pointers only. The edits reach the macros through them, so the old
        // values need the separate copies in contents.
        const auto objects = macroListArrs();
        std::vector<MacroInfo> contents;
        for (const auto& macro : objects)
            contents.push_back(*macro);
        MacroLibraryEdits edits;
        // Takes the present library as the stored state, which changed() and restore() then
        // compare with and go back to.
        edits.keep();
        EXPECT_FALSE(edits.changed()) << c.name;
        c.edit();
        EXPECT_TRUE(edits.changed()) << c.name;
        edits.restore();
        EXPECT_FALSE(edits.changed()) << c.name;
        // Compares addresses and order: a deleted macro must return as its old object, an added
        // one must be gone, and swapped ones must be back in place.
        ASSERT_EQ(macroListArrs(), objects) << c.name;
        for (size_t i = 0; i < objects.size(); ++i) {
            // Read through the original pointers, which shows that macros edited in place have
            // their old values again.
            EXPECT_EQ(objects[i]->nameStr, contents[i].nameStr) << c.name;
            EXPECT_EQ(objects[i]->keyInfoArr, contents[i].keyInfoArr) << c.name;
            EXPECT_EQ(objects[i]->loopTime, contents[i].loopTime) << c.name;
            EXPECT_EQ(objects[i]->macroId, contents[i].macroId) << c.name;
        }
        // The library menu is rebuilt from the library put back.
        ASSERT_NE(MorvikAction::macroNode(), nullptr) << c.name;
        EXPECT_EQ(MorvikAction::macroNode()->children().size(), objects.size()) << c.name;
    }
}

// A save notes the new, changed and deleted macros; what stayed as stored
// is not noted, and the notes of earlier saves are kept.
TEST_F(MacroLibraryEditsTest, ASaveNotesTheMacrosItChanged)
{
    MacroLibraryEdits edits;
    edits.keep();
    // With no edit since keep(), there is nothing to note.
    edits.noteStored();
    EXPECT_TRUE(edits.changedIds().empty());

    at(0)->keyInfoArr.pop_back();                   // 1 changed
    macroListArrs().erase(macroListArrs().begin() + 1);  // 2 deleted
    macroListArrs().push_back(macroOf(5, "five"));  // 5 new
    // Noted before keep() is called again: the comparison is with the state last kept, and keeping
    // first would leave no difference to find.
    edits.noteStored();
    edits.keep();
    EXPECT_EQ(edits.changedIds(), (std::vector<int32_t>{1, 2, 5}));

    macroListArrs().back()->nameStr = "renamed";  // 5 again
    // The library now holds 1, 3 and 5, so index 1 is macro 3.
    at(1)->loopTime = 3;                          // 3
    edits.noteStored();
    // 1 and 2 remain from the first save, 3 is added in ascending order, and 5, noted by both
    // saves, is listed once.
    EXPECT_EQ(edits.changedIds(), (std::vector<int32_t>{1, 2, 3, 5}));
}

} // namespace
