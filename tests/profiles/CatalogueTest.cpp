// The function menu catalogue and the macro library, read from and written
// to MenuInfo.xml in the data folder, with titles from the tooltip catalogue.
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikRuntime/Resources.h"
#include "TestHome.h"
#include "MorvikCatalogues/TooltipManager.h"

#include <set>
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
    EXPECT_EQ(lib[1]->macroId, 4);  // missing MacroID: a new one, after the largest so far
    EXPECT_EQ(lib[1]->loopTime, 0);  // held to 0..255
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
    EXPECT_EQ(lib[0]->loopTime, 0);  // -3 is held to 0..255 when loaded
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

// Identifiers stay unique and at least 1, loop values within 0..255, every
// macro is loaded, and no name that is not UTF-8 reaches the file.
TEST_F(Catalogue, LibraryValuesOutOfRangeAreMendedOnLoad)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<Menu><MacroList>"
                      "<Item title=\"Neg\" MacroID=\"-3\"><LoopTime>999</LoopTime></Item>"
                      "<Item title=\"Five\" MacroID=\"5\"><LoopTime>-1</LoopTime></Item>"
                      "<Item title=\"Five again\" MacroID=\"5\"/>"
                      "<Item title=\"Bad\xff\xfe name\" MacroID=\"9\"/>";
    for (int i = 0; i < 100; ++i)
        xml += "<Item title=\"m" + std::to_string(i) + "\" MacroID=\"" + std::to_string(100 + i) + "\"/>";
    xml += "</MacroList></Menu>\n";
    writeFile(dataDir() / "MenuInfo.xml", xml);
    ASSERT_TRUE(initMenuList());

    const auto& lib = macroListArrs();
    ASSERT_EQ(lib.size(), 104u);
    EXPECT_EQ(lib[0]->macroId, 1);
    EXPECT_EQ(lib[0]->loopTime, 255);
    EXPECT_EQ(lib[1]->macroId, 5);
    EXPECT_EQ(lib[1]->loopTime, 0);
    EXPECT_EQ(lib[2]->macroId, 6);
    EXPECT_EQ(lib[3]->nameStr, "Macro 9");
    std::set<int32_t> ids;
    for (const auto& m : lib)
        EXPECT_TRUE(ids.insert(m->macroId).second) << m->macroId;

    lib[4]->nameStr = "From a file name \xc3";  // set by hand, as an import could
    ASSERT_TRUE(saveMenuList());
    const std::string saved = readFile(dataDir() / "MenuInfo.xml");
    EXPECT_TRUE(KRAction::isValidUtf8(saved));
    EXPECT_NE(saved.find("title=\"Macro 100\""), std::string::npos);
}

namespace {

// A menu file whose library holds one macro per identifier given ("" for an
// Item without MacroID), named m0, m1, ... with one step each.
std::string libraryFile(const std::vector<std::string>& ids)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<Menu><MacroList>";
    for (size_t i = 0; i < ids.size(); ++i) {
        xml += "<Item title=\"m" + std::to_string(i) + "\"";
        if (!ids[i].empty())
            xml += " MacroID=\"" + ids[i] + "\"";
        xml += "><LoopTime>1</LoopTime><KeyItem keyCode=\"" + std::to_string(i % 50)
               + "\" keyFlag=\"0\" delay=\"0\"/></Item>";
    }
    return xml + "</MacroList><SingleMenu><Item title=\"x\"/></SingleMenu></Menu>\n";
}

std::vector<std::string> numbered(int first, int count)
{
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(std::to_string(first + i));
    return ids;
}

std::vector<int32_t> libraryIds()
{
    std::vector<int32_t> ids;
    for (const auto& m : macroListArrs())
        ids.push_back(m->macroId);
    return ids;
}

} // namespace

// A library of more than 100 macros (kept by an older version, or written
// by hand) is loaded and saved whole; only adding stops at 100.
TEST_F(Catalogue, LibraryAboveOneHundredIsKeptWhole)
{
    writeFile(dataDir() / "MenuInfo.xml", libraryFile(numbered(1, 130)));
    ASSERT_TRUE(initMenuList());
    ASSERT_EQ(macroListArrs().size(), 130u);
    EXPECT_EQ(macroListArrs()[129]->nameStr, "m129");
    refreshMenuList();
    EXPECT_EQ(addMacorByName("one more"), nullptr);
    ASSERT_TRUE(saveMenuList());

    ASSERT_TRUE(initMenuList());
    ASSERT_EQ(macroListArrs().size(), 130u);
    for (size_t i = 0; i < 130; ++i) {
        EXPECT_EQ(macroListArrs()[i]->nameStr, "m" + std::to_string(i));
        EXPECT_EQ(macroListArrs()[i]->macroId, static_cast<int32_t>(i + 1));
        EXPECT_EQ(macroListArrs()[i]->keyInfoArr.size(), 1u);
    }
}

// The mouse stores a macro identifier in one byte: an identifier that is
// taken, missing or outside 1..255 is mended to one within that range (the
// one after the largest while that fits, else the lowest free one), never
// past 255 where it would play another macro or none.
TEST_F(Catalogue, MendedIdentifiersStayWithinAByte)
{
    struct Case {
        const char* what;
        std::vector<std::string> ids;
        std::vector<int32_t> loaded;
    };
    const Case cases[] = {
        {"255 twice", {"255", "255"}, {255, 1}},
        {"largest twice", {"2147483647", "2147483647"}, {1, 2}},
        {"above a byte", {"7", "256", "300"}, {7, 8, 9}},
        {"the top is taken", {"254", "255", "255", "", "1"}, {254, 255, 1, 2, 3}},
        {"negative after the top", {"255", "-1", "0"}, {255, 1, 2}},
    };
    for (const Case& c : cases) {
        writeFile(dataDir() / "MenuInfo.xml", libraryFile(c.ids));
        ASSERT_TRUE(initMenuList()) << c.what;
        EXPECT_EQ(libraryIds(), c.loaded) << c.what;
    }
}

// A library that no mending can fit into 1..255 (more macros than
// identifiers) is refused as a whole with a reason, and never written back
// in part.
TEST_F(Catalogue, LibraryBeyondTheIdentifiersIsRefused)
{
    const std::string file = libraryFile(numbered(1, 256));
    writeFile(dataDir() / "MenuInfo.xml", file);
    std::string why;
    EXPECT_FALSE(initMenuList(&why));
    EXPECT_NE(why.find("no macro identifier is left"), std::string::npos) << why;
    EXPECT_TRUE(macroListArrs().empty());
    ASSERT_TRUE(macroLibraryProblem());
    EXPECT_FALSE(saveMenuList());
    EXPECT_EQ(readFile(dataDir() / "MenuInfo.xml"), file);

    writeFile(dataDir() / "MenuInfo.xml", libraryFile(numbered(1, 255)));
    EXPECT_TRUE(initMenuList());
    EXPECT_EQ(macroListArrs().size(), 255u);
    EXPECT_FALSE(macroLibraryProblem());
}

TEST_F(Catalogue, UnparseableFileIsAFailureNotAnEmptyLibrary)
{
    writeFile(dataDir() / "MenuInfo.xml", "<Menu><MacroList>");
    std::string why;
    EXPECT_FALSE(initMenuList(&why));
    EXPECT_NE(why.find("does not parse"), std::string::npos) << why;
    EXPECT_TRUE(macroListArrs().empty());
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
