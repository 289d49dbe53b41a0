// The macro editor's step edits without a window: moving, the press and
// release that belong together, deleting with and without the partner,
// the macro area that an insert or a delay must fit, and the delay rules.
#include "MacroStepEdits.h"

#include "MacroStepModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Runs the editor's step edits on small lists and compares the whole list after each one, along
// with the row or selection the edit reports. use() gives the edits a fresh macro, and steps()
// reads that same macro, so results are seen without asking the edits. The edits also hold a
// pointer to a list model, which has to be reset whenever the steps change. Refused edits must
// leave the steps as they were. The delay rules at the end are static calls and need no macro.
constexpr int32_t A = 4, B = 5, C = 6;

MacroKeyInfo down(int32_t code) { return {{code, kMacroKeyDown, 0}}; }
MacroKeyInfo up(int32_t code) { return {{code, kMacroKeyUp, 0}}; }

class MacroStepEditsTest : public ::testing::Test {
protected:
    // Call this before any edit. It replaces the macro, so a reference obtained from steps()
    // earlier no longer refers to the list being edited.
    void use(std::vector<MacroKeyInfo> steps)
    {
        macro = std::make_shared<MacroInfo>();
        macro->keyInfoArr = std::move(steps);
        edits.setMacro(macro);
    }
    std::vector<MacroKeyInfo>& steps() { return macro->keyInfoArr; }

    std::shared_ptr<MacroInfo> macro;
    MacroStepModel model;
    // Declared after the model, so the model exists when its address is taken and is destroyed
    // only after the edits.
    MacroStepEdits edits{&model};
};

// The start row is checked as well as the target: row -1 moved by 1 would land on row 0, which
// exists, and must still be refused.
TEST_F(MacroStepEditsTest, MovesStayOnTheList)
{
    struct Case {
        int row, by;
        std::optional<int> to;
        std::vector<MacroKeyInfo> after;
    } cases[] = {
        {0, 1, 1, {down(B), down(A), down(C)}},
        {2, -1, 1, {down(A), down(C), down(B)}},
        {0, -1, std::nullopt, {down(A), down(B), down(C)}},
        {2, 1, std::nullopt, {down(A), down(B), down(C)}},
        {-1, 1, std::nullopt, {down(A), down(B), down(C)}},
    };
    for (const Case& c : cases) {
        use({down(A), down(B), down(C)});
        EXPECT_EQ(edits.move(c.row, c.by), c.to) << c.row << " by " << c.by;
        EXPECT_EQ(steps(), c.after) << c.row << " by " << c.by;
    }
}

TEST_F(MacroStepEditsTest, APressAndItsReleaseAreFoundAsPartners)
{
    // The partner is decided by the nearest step of the same code, skipping other codes: A's press
    // in row 0 passes over B to the release in row 2. From row 5 the next A is the press in row 6,
    // so row 5 has none, while rows 6 and 7 pair up.
    use({down(A), down(B), up(A), up(B), down(C), down(A), down(A), up(A)});
    struct Case {
        int row;
        std::optional<int> partner;
    } cases[] = {
        {0, 2}, {2, 0}, {1, 3}, {3, 1},
        {4, std::nullopt},  // no release follows
        {5, std::nullopt},  // the next step of the code is another press
        {6, 7}, {7, 6},
        {8, std::nullopt},  // off the list
    };
    for (const Case& c : cases)
        EXPECT_EQ(edits.partnerOf(c.row), c.partner) << c.row;
}

TEST_F(MacroStepEditsTest, DeletingTakesThePartnerWhenLocked)
{
    struct Case {
        int row;
        bool withPartner;
        std::vector<MacroKeyInfo> after;
        // The row to select afterwards: the step that followed the deleted one, or the last step
        // if none did. Deleting row 2 with its partner in row 0 moves B's release from row 3 to
        // row 1, hence 1.
        std::optional<int> select;
    } cases[] = {
        {0, false, {down(B), up(A), up(B)}, 0},
        {0, true, {down(B), up(B)}, 0},
        {2, true, {down(B), up(B)}, 1},  // the press before it goes too
        {3, false, {down(A), down(B), up(A)}, 2},
        {3, true, {down(A), up(A)}, 1},
    };
    for (const Case& c : cases) {
        use({down(A), down(B), up(A), up(B)});
        // A value no case expects, so a call that leaves it unset fails the comparison.
        std::optional<int> select = -5;
        ASSERT_TRUE(edits.remove(c.row, c.withPartner, &select)) << c.row;
        EXPECT_EQ(steps(), c.after) << c.row << " " << c.withPartner;
        EXPECT_EQ(select, c.select) << c.row << " " << c.withPartner;
    }
    use({down(A), up(A)});
    std::optional<int> select = 0;
    // Deleting the release takes the press in row 0 as well, so nothing is left to select.
    ASSERT_TRUE(edits.remove(1, true, &select));
    EXPECT_TRUE(steps().empty());
    EXPECT_EQ(select, std::nullopt);
    EXPECT_FALSE(edits.remove(0, false, &select));
}

// Inserting or a longer delay must leave the macro within the mouse's
// macro area; a refused edit changes nothing.
TEST_F(MacroStepEditsTest, EditsThatDoNotFitTheMacroAreaAreRefused)
{
    use({});
    QString refusal;
    int inserted = 0;
    // Appends until an insert is refused. The bound of 1000 makes a missing limit fail the check
    // below instead of looping forever.
    while (inserted < 1000 && edits.insert(inserted, down(A), &refusal))
        ++inserted;
    ASSERT_LT(inserted, 1000);
    EXPECT_GT(inserted, 0);
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("This step does not fit the mouse's macro memory ("))) << refusal.toStdString();
    EXPECT_EQ(edits.count(), inserted);

    refusal.clear();
    // A copy, since auto drops the reference that steps() returns; a reference would compare the
    // list with itself.
    const auto before = steps();
    EXPECT_FALSE(edits.setDelay(0, 25500, &refusal));
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("This delay does not fit the mouse's macro memory ("))) << refusal.toStdString();
    EXPECT_EQ(steps(), before);

    // Off the list: refused without a line for the user.
    use({down(A)});
    refusal.clear();
    // With one step, row 1 would still be a valid place to append, so 2 is the first row that is
    // off the list for an insert. For a delay it is already row 1.
    EXPECT_FALSE(edits.insert(2, down(B), &refusal));
    EXPECT_FALSE(edits.setDelay(1, 100, &refusal));
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_EQ(steps(), std::vector<MacroKeyInfo>{down(A)});
    // A delay is held to what one step carries.
    EXPECT_TRUE(edits.setDelay(0, 30000, &refusal));
    EXPECT_EQ(steps()[0].delay, 25500);
}

// The step list is shown anew after every edit that changes the steps.
TEST_F(MacroStepEditsTest, TheStepListFollowsTheEdits)
{
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    use({down(A), up(A)});
    EXPECT_EQ(model.rowCount(), 2);
    // The cases build on each other and their order matters: the two steps become three with the
    // insert, stay three through the move and the delay, then drop to two, one and none.
    struct Case {
        const char* name;
        std::function<void()> edit;
    } cases[] = {
        {"insert", [&] { QString r; edits.insert(0, down(B), &r); }},
        {"move", [&] { edits.move(0, 1); }},
        {"delay", [&] { QString r; edits.setDelay(0, 50, &r); }},
        {"delete", [&] { std::optional<int> s; edits.remove(0, false, &s); }},
        {"replace", [&] { edits.replace({down(C)}); }},
        {"clear", [&] { edits.clear(); }},
    };
    for (const Case& c : cases) {
        // Compared per edit, so the resets caused by use() and by earlier cases do not count.
        const int before = resets;
        c.edit();
        EXPECT_GT(resets, before) << c.name;
        EXPECT_EQ(model.rowCount(), edits.count()) << c.name;
    }
}

// Stepping stays within 0 and 5000, so 4990 + 25 gives 5000, although setDelay() accepts up to
// 25500. wholeSteps() rounds down to a multiple of 25: 149 becomes 125.
TEST(MacroStepEditsRules, DelaysKeepToTheirSteps)
{
    struct Stepped {
        int32_t delay, by, result;
    } stepped[] = {{0, 25, 25}, {0, -25, 0}, {5000, 25, 5000}, {4990, 25, 5000}, {100, -25, 75}};
    for (const Stepped& c : stepped)
        EXPECT_EQ(MacroStepEdits::steppedDelay(c.delay, c.by), c.result) << c.delay << " " << c.by;
    struct Whole {
        int32_t value, result;
    } whole[] = {{0, 0}, {24, 0}, {25, 25}, {149, 125}, {5000, 5000}};
    for (const Whole& c : whole)
        EXPECT_EQ(MacroStepEdits::wholeSteps(c.value), c.result) << c.value;
    // The first flag outranks the second, so both together still give 2. The recorder's tests use
    // the same numbers: 0 measures the pause, 1 records none and 2 takes the default delay.
    EXPECT_EQ(MacroStepEdits::delayType(false, false), 0);
    EXPECT_EQ(MacroStepEdits::delayType(false, true), 1);
    EXPECT_EQ(MacroStepEdits::delayType(true, false), 2);
    EXPECT_EQ(MacroStepEdits::delayType(true, true), 2);
}

} // namespace
