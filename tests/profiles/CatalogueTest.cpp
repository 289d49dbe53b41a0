// The function menu catalogue and the macro library, read from and written
// to MenuInfo.xml in the data folder, with titles from the tooltip catalogue.
#include "MorvikAction/MacroLibrary.h"
#include "MorvikAction/MenuCatalogue.h"
#include "MorvikAction/Resources.h"
#include "TestHome.h"
#include "TooltipManager.h"

#include <sstream>

using namespace MorvikAction;

namespace {

const char* kMenu = R"(<?xml version="1.0"?>
<Menu>
  <MacroList>
    <Item title="First" MacroID="3"><LoopTime>2</LoopTime>
      <KeyItem keyCode="0" keyFlag="0" delay="50"/><KeyItem keyCode="0" keyFlag="1"/></Item>
    <Item title="Second"><LoopTime> -4x</LoopTime><KeyItem keyCode="258" keyFlag="2" delay="0"/></Item>
    <Item title="Third" MacroID="7"/>
  </MacroList>
  <MacroList><Item title="IgnoredSecondSection" MacroID="9"/></MacroList>
  <MacroComMenu>
    <Item title="Two keys" functionID="0x101" KeyBit1="0x3B" KeyBit2="8" KeyBit3="FF" KeyBit4="0xff"/>
    <Item title="Empty" functionID="102" KeyBit1="0xFF" KeyBit2="0xFF" KeyBit3="0xFF" KeyBit4="0xFF"/>
    <Item title="Gap" functionID="0x103" KeyBit1="0x3B" KeyBit2="0xFF" KeyBit3="0x8" KeyBit4="0xFF"/>
    <Item title="Unstated tail" functionID="0x104" KeyBit1="0x3B" KeyBit2="0x8"/>
  </MacroComMenu>
  <SingleMenu>
    <Item title="Left" type="3" functionID="0x1" functionTableID="0x1" NeedSepretor="1" TooltipTag="Left Click" KeyBit1="1" KeyBit2="0" KeyBit3="0" KeyBit4="0">
      <Item title="Nested" functionID="0x77"/>
    </Item>
    <Item title="Local only" functionID="0x2" functionTableID="0x1" TooltipTag="Only English" KeyBit1="2"/>
    <Item title="No text" functionID="0x3" functionTableID="0x1" TooltipTag="Nobody has this" KeyBit1="4"/>
    <Item title="Left again" functionID="0x1" functionTableID="0x1" KeyBit1="1"/>
  </SingleMenu>
</Menu>
)";

const char* kTips = R"(<?xml version="1.0"?>
<Tooltip>
  <Lan name="English"><Item name="Left Click" text="Left click."/><Item name="Only English" text="English text"/></Lan>
  <Lan name="German"><Item name="Left Click" text="Linksklick"/></Lan>
</Tooltip>
)";

class Catalogue : public TestHome {
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        writeFile(dataDir() / "MenuInfo.xml", kMenu);
        writeFile(root / "Tooltip.xml", kTips);
        ::setenv("LANGUAGE", "de_DE", 1);
        tips = std::make_unique<TooltipManager>(root / "Tooltip.xml");
        setSysTooltip(tips.get());
        initMenuList();
    }
    void TearDown() override
    {
        setSysTooltip(nullptr);
        TestHome::TearDown();
    }
    std::unique_ptr<TooltipManager> tips;
};

TEST_F(Catalogue, EntriesTitlesAndLookUps)
{
    ASSERT_TRUE(singleMenuNode());
    ASSERT_EQ(singleMenuNode()->numberOfChildren(), 4);  // the nested Item is not an entry
    const auto left = getSingleById(1);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->titleStr(), "Linksklick");           // current language
    EXPECT_EQ(left->type(), 3);
    EXPECT_EQ(left->needSepretor(), 1);
    EXPECT_EQ(getSingleNameById(2), "English text");     // English fallback
    EXPECT_EQ(getSingleNameById(3), "No text");          // file title
    EXPECT_EQ(getSingleById(0x77), nullptr);
    EXPECT_EQ(getSingleNameById(99), std::nullopt);

    _BTN_INFO btn{};
    btn.FuncID = 12345;  // not compared
    btn.FuncTableId = 1;
    btn.KeyBit[0] = 2;
    ASSERT_TRUE(getSingleByBtnInfo(btn));
    EXPECT_EQ(getSingleByBtnInfo(btn)->functionID(), 2);
    btn.KeyBit[0] = 1;
    EXPECT_EQ(getSingleByBtnInfo(btn), left);            // first of two equal entries
    btn.KeyBit[3] = 1;
    EXPECT_EQ(getSingleByBtnInfo(btn), nullptr);

    EXPECT_EQ(getMacroMenuNameById(0x101), "Two keys");
    EXPECT_EQ(getMacroMenuByFunid(0x102)->KeyBit(1), 255);  // "102" is hexadecimal
}

TEST_F(Catalogue, CommandLengths)
{
    struct Case {
        int32_t functionID;
        int32_t length;
    } cases[] = {{0x101, 4}, {0x102, 0}, {0x103, 2}, {0x104, 8}, {0x999, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MacroInfo::getComMacroCount({c.functionID, kMacroCommand, 0}), c.length) << c.functionID;

    MacroInfo m;
    m.keyInfoArr = {{0, 0, 0}, {0, 0, 50}, {0, 1, 0}};
    EXPECT_EQ(m.getMacroCount(), 5);
    m.keyInfoArr.push_back({0x101, kMacroCommand, 500});  // commands carry no delay bytes
    EXPECT_EQ(m.getMacroCount(), 9);
}

TEST_F(Catalogue, LoadingTwiceGivesTheSameTrees)
{
    initMenuList();
    EXPECT_EQ(singleMenuNode()->numberOfChildren(), 4);
    EXPECT_EQ(macroInsertMenuNode()->numberOfChildren(), 4);
    EXPECT_EQ(macroListArrs().size(), 3u);
}

TEST_F(Catalogue, LibraryReadsTheFirstSectionAsItStands)
{
    const auto& lib = macroListArrs();
    ASSERT_EQ(lib.size(), 3u);
    EXPECT_EQ(lib[0]->nameStr, "First");
    EXPECT_EQ(lib[0]->macroId, 3);
    EXPECT_EQ(lib[0]->loopTime, 2);
    const std::vector<MacroKeyInfo> steps{{0, 0, 50}, {0, 1, 0}};  // missing delay reads 0
    EXPECT_EQ(lib[0]->keyInfoArr, steps);
    EXPECT_EQ(lib[1]->macroId, 0);  // missing MacroID
    EXPECT_EQ(lib[1]->loopTime, -4);
    EXPECT_EQ(getMacroNameById(7), "Third");
    EXPECT_EQ(getMacroByName("first"), nullptr);  // case-sensitive
    EXPECT_EQ(getMacroByName("First"), lib[0]);
    EXPECT_EQ(getNewMacorId(), 8);

    refreshMenuList();
    ASSERT_EQ(macroNode()->numberOfChildren(), 3);
    const auto entry = menuInfoOf(macroNode()->children()[1]);
    EXPECT_EQ(entry->titleStr(), "Second");
    EXPECT_EQ(entry->type(), 1);
    EXPECT_EQ(entry->macroInfo(), lib[1]);  // the same object, not a copy
}

TEST_F(Catalogue, SavingRewritesOnlyTheLibrary)
{
    macroListArrs().clear();
    EXPECT_EQ(getNewMacorId(), 1);
    auto a = addMacorByName("Alpha");
    a->loopTime = -3;
    a->keyInfoArr = {{12, 0, 100}, {12, 1, 0}, {0x101, 2, 0}, {120, 3, 0}};
    auto b = addMacorByName("Beta");
    EXPECT_EQ(b->macroId, 2);
    ASSERT_TRUE(saveMenuList());

    const auto saved = KRAction::loadXmlFromPath(dataDir() / "MenuInfo.xml");
    ASSERT_TRUE(saved);
    pugi::xml_document before;
    ASSERT_TRUE(before.load_string(kMenu));
    for (const char* section : {"MacroComMenu", "SingleMenu"}) {
        std::ostringstream x, y;
        before.document_element().child(section).print(x);
        saved->document_element().child(section).print(y);
        EXPECT_EQ(x.str(), y.str()) << section;
    }

    initMenuList();
    const auto& lib = macroListArrs();
    ASSERT_EQ(lib.size(), 2u);
    EXPECT_EQ(lib[0]->nameStr, "Alpha");
    EXPECT_EQ(lib[0]->macroId, 1);
    EXPECT_EQ(lib[0]->loopTime, -3);
    EXPECT_EQ(lib[0]->keyInfoArr, a->keyInfoArr);
    EXPECT_EQ(lib[1]->nameStr, "Beta");
    EXPECT_TRUE(lib[1]->keyInfoArr.empty());
    // The second MacroList section is written back untouched.
    const auto second = saved->document_element().child("MacroList").next_sibling("MacroList");
    EXPECT_STREQ(second.child("Item").attribute("title").value(), "IgnoredSecondSection");
}

TEST_F(Catalogue, LibraryLimitIsOneHundred)
{
    macroListArrs().clear();
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(addMacorByName("m" + std::to_string(i))) << i;
    EXPECT_EQ(addMacorByName("one too many"), nullptr);
    EXPECT_EQ(macroListArrs().size(), 100u);
    refreshMenuList();
    EXPECT_EQ(addMacorByName("one too many"), nullptr);
}

// A menu file without a library section gets one, so the macros are kept;
// the other sections stay as they are.
TEST_F(Catalogue, SavingWithoutASectionAddsOne)
{
    writeFile(dataDir() / "MenuInfo.xml", "<Menu><SingleMenu><Item title=\"x\"/></SingleMenu></Menu>\n");
    macroListArrs().clear();
    refreshMenuList();
    ASSERT_TRUE(addMacorByName("kept"));
    ASSERT_TRUE(saveMenuList());
    macroListArrs().clear();
    initMenuList();
    ASSERT_EQ(macroListArrs().size(), 1u);
    EXPECT_EQ(macroListArrs()[0]->nameStr, "kept");
    EXPECT_NE(readFile(dataDir() / "MenuInfo.xml").find("<Item title=\"x\""), std::string::npos);
    writeFile(dataDir() / "MenuInfo.xml", "not xml");
    EXPECT_FALSE(saveMenuList());
}

TEST_F(Catalogue, MissingUserFileIsCopiedFromTheShippedOne)
{
    std::filesystem::remove(dataDir() / "MenuInfo.xml");
    initMenuList();
    ASSERT_TRUE(std::filesystem::exists(dataDir() / "MenuInfo.xml"));
    EXPECT_EQ(readFile(dataDir() / "MenuInfo.xml"), readFile(MorvikAction::resourcePath("MenuInfo.xml")));
    EXPECT_TRUE(macroListArrs().empty());
    EXPECT_TRUE(getSingleById(0x1));
}

} // namespace
