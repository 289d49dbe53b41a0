// The main window's button assignment without a window: what the display
// shows, the one left click a profile keeps, and unapplied edits dropped
// back to what the mouse holds.
#include "MainButtons.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

_Morvik_PROFILE profileWithFunctions(std::initializer_list<uint32_t> functions)
{
    _Morvik_PROFILE profile{};
    int i = 0;
    for (uint32_t id : functions)
        profile.btnInfo[i++].FuncID = id;
    return profile;
}

constexpr uint32_t kOther = Morvik::kFuncIdLeftClick + 1;

} // namespace

// The display shows the button under the pointer, else the selected one.
TEST(MainButtons, TheDisplayShowsTheHoveredElseTheSelectedButton)
{
    struct Case {
        int32_t selected, hovered, shown;
    } cases[] = {
        {0, -1, -1}, {3, -1, 2}, {3, 5, 5}, {0, 7, 7}, {3, 8, 2}, {9, -1, -1},
    };
    for (const Case& c : cases) {
        MainButtons buttons;
        buttons.select(c.selected);
        buttons.hover(c.hovered);
        EXPECT_EQ(buttons.shownIndex(), c.shown) << c.selected << " " << c.hovered;
    }
}

// A button may take another function unless it is the profile's only left
// click; an index off the mouse is never allowed.
TEST(MainButtons, TheOnlyLeftClickStaysALeftClick)
{
    const _Morvik_PROFILE oneLeft = profileWithFunctions({Morvik::kFuncIdLeftClick, kOther, kOther});
    const _Morvik_PROFILE twoLeft = profileWithFunctions({Morvik::kFuncIdLeftClick, kOther, Morvik::kFuncIdLeftClick});
    struct Case {
        const char* name;
        const _Morvik_PROFILE& profile;
        int32_t item;
        bool allowed;
    } cases[] = {
        {"the only left click", oneLeft, 1, false},
        {"another button", oneLeft, 2, true},
        {"one of two left clicks", twoLeft, 3, true},
        {"no button", oneLeft, 0, false},
        {"past the last button", oneLeft, Morvik::kButtonCount + 1, false},
    };
    for (const Case& c : cases) {
        MainButtons buttons;
        buttons.select(1);
        EXPECT_EQ(buttons.leftClickStays(c.profile, c.item), c.allowed) << c.name;
    }
}

// Edits go back to the buttons last noted as the mouse's, and say whether
// anything changed; a launcher's path counts.
TEST(MainButtons, UnappliedEditsGoBackToWhatTheMouseHolds)
{
    MainButtons buttons;
    _Morvik_PROFILE working = profileWithFunctions({Morvik::kFuncIdLeftClick, kOther});
    buttons.noteMouseButtons(working);
    const _Morvik_PROFILE mouse = working;

    EXPECT_FALSE(buttons.dropUnapplied(working));

    working.btnInfo[1].FuncID = kOther + 1;
    std::strcpy(working.btnInfo[4].app_path, "/usr/bin/true");
    EXPECT_TRUE(buttons.dropUnapplied(working));
    EXPECT_EQ(std::memcmp(working.btnInfo, mouse.btnInfo, sizeof working.btnInfo), 0);

    std::strcpy(working.btnInfo[4].app_path, "/usr/bin/true");
    EXPECT_TRUE(buttons.dropUnapplied(working));
}

// The Default button compares function, table code and parameters only.
TEST(MainButtons, TheFactoryFunctionIsComparedByWhatTheMouseRuns)
{
    _BTN_INFO factory{};
    factory.FuncID = kOther;
    factory.FuncTableId = 2;
    _BTN_INFO current = factory;
    std::strcpy(current.app_path, "ignored");
    current.btnType = 3;
    EXPECT_TRUE(MainButtons::sameFunction(factory, current));
    current.KeyBit[3] = 1;
    EXPECT_FALSE(MainButtons::sameFunction(factory, current));
    current = factory;
    current.FuncTableId = 3;
    EXPECT_FALSE(MainButtons::sameFunction(factory, current));
}
