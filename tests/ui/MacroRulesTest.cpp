// What a macro may hold: pauses that fit the delay byte, the 256-byte
// macro area, identifiers that fit a byte and are not taken from buttons,
// and the checks of a macro file import.
#include "../profiles/TestHome.h"
#include "KRKeyedArchive.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MacroRules.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikCodecs/MacroStream.h"

#include <gtest/gtest.h>

namespace {

using namespace MorvikAction;

TEST(MacroRules, PausesAreHeldToWhatOneByteCarries)
{
    EXPECT_EQ(clampMacroDelay(-5), 0);
    EXPECT_EQ(clampMacroDelay(150), 150);
    // 30 s: the longest pause the mouse holds (25.5 s), not 300 & 0xff units.
    EXPECT_EQ(clampMacroDelay(30000), 25500);
    MacroInfo m;
    m.keyInfoArr = {{0, 0, clampMacroDelay(30000)}};
    const auto stream = Morvik::MemoryMap::encodeMacroStream(m, [](int32_t) { return std::nullopt; });
    EXPECT_EQ(stream.bytes, (std::vector<uint8_t>{0x04, 0x01, 0xff}));
}

TEST(MacroRules, AreaHoldsAtMost256BytesAndKnownCommands)
{
    const MacroCommandLookup commands = [](int32_t id) -> std::optional<MacroCommandKeys> {
        if (id == 1)
            return MacroCommandKeys{0xe0, 0x06, 255, 255};  // 4 bytes
        return std::nullopt;
    };
    MacroInfo m;
    m.keyInfoArr.assign(64, MacroKeyInfo{1, kMacroCommand, 0});  // 256 bytes
    std::string why;
    EXPECT_TRUE(checkMacroFitsArea(m, commands, &why)) << why;
    m.keyInfoArr.push_back({0, kMacroKeyDown, 0});  // 257
    EXPECT_FALSE(checkMacroFitsArea(m, commands, &why));
    EXPECT_NE(why.find("257 bytes"), std::string::npos) << why;
    MacroInfo unknown;
    unknown.keyInfoArr = {{0, 0, 0}, {9, kMacroCommand, 0}};
    EXPECT_FALSE(checkMacroFitsArea(unknown, commands, &why));
    EXPECT_NE(why.find("step 2: command 9"), std::string::npos) << why;
}

class MacroIds : public TestHome {};

TEST_F(MacroIds, NewIdsFitAByteAndSkipIdsThatButtonsName)
{
    auto& library = macroListArrs();
    library.clear();
    EXPECT_EQ(getFreeMacroId({}), 1);
    auto add = [&](int32_t id) {
        auto m = std::make_shared<MacroInfo>();
        m->macroId = id;
        library.push_back(m);
    };
    add(1);
    add(2);
    // Macro 3 was deleted while a button still plays it: 3 is not given out.
    EXPECT_EQ(getFreeMacroId({3}), 4);
    add(255);
    // One more than the largest would not fit the button's byte: the lowest free.
    EXPECT_EQ(getFreeMacroId({3}), 4);
    EXPECT_EQ(getFreeMacroId({3, 4, 5}), 6);
    library.clear();
    for (int32_t id = 1; id <= 255; ++id)
        add(id);
    EXPECT_EQ(getFreeMacroId({}), 0);
    library.clear();
}

TEST_F(MacroIds, ImportRefusesWhatTheMouseCannotHoldAndAddsNothing)
{
    initMenuList();  // the shipped catalogue, for command steps
    const auto commandId = macroInsertMenuNode()->children().front();
    const int32_t known = menuInfoOf(commandId)->functionID();
    auto& library = macroListArrs();
    library.clear();
    auto existing = std::make_shared<MacroInfo>();
    existing->nameStr = "taken";
    existing->macroId = 1;
    library.push_back(existing);

    struct Case {
        const char* file;
        std::vector<MacroKeyInfo> steps;
        const char* reason;  // empty: accepted
    };
    std::vector<MacroKeyInfo> fortyOne(41, MacroKeyInfo{0, 0, 0});
    const Case cases[] = {
        {"kind.mac", {{0, 7, 0}}, "kind 7"},
        {"button.mac", {{119, kMacroMouseDown, 0}}, "button code 119"},
        {"delay.mac", {{0, 0, 30000}}, "delay 30000"},
        {"command.mac", {{424242, kMacroCommand, 0}}, "command 424242"},
        {"long.mac", fortyOne, "41 steps"},
        {"taken.mac", {{0, 0, 0}}, "A macro of this name already exists."},
        {"fine.mac", {{0, 0, 150}, {known, kMacroCommand, 0}, {0, 1, 0}}, ""},
    };
    for (const Case& c : cases) {
        MacroInfo m;
        m.keyInfoArr = c.steps;
        ASSERT_TRUE(KRAction::SaveObject(KRCodingRef<MacroInfo>(m), root / c.file));
        std::string why;
        const auto got = prepareMacroImport(root / c.file, {2}, &why);
        if (*c.reason) {
            EXPECT_FALSE(got) << c.file;
            EXPECT_NE(why.find(c.reason), std::string::npos) << c.file << ": " << why;
        } else {
            ASSERT_TRUE(got) << why;
            EXPECT_EQ(got->nameStr, "fine");
            EXPECT_EQ(got->macroId, 3);  // 2 is named by a button
        }
    }
    EXPECT_EQ(library.size(), 1u);  // preparing adds nothing
    while (library.size() < kMaxMacroCount)
        library.push_back(std::make_shared<MacroInfo>());
    std::string why;
    EXPECT_FALSE(prepareMacroImport(root / "fine.mac", {}, &why));
    EXPECT_EQ(why, "Maximum number of macros reached");
    library.clear();
}

} // namespace
