// The tooltip catalogue: language from the locale, fallback per text.
#include "TestHome.h"
#include "MorvikCatalogues/TooltipManager.h"

namespace {

// Each test writes its own catalogue into the private home and builds a fresh manager from it, so
// the outcome depends only on that XML and on the locale variables the test sets itself.
class Tooltips : public TestHome {
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        // All four variables can name a language, so any of them inherited from the machine would
        // decide the result. Clearing them here also undoes what an earlier test in the same
        // process left set.
        for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            ::unsetenv(var);
    }
    TooltipManager load(const std::string& xml)
    {
        // Every call replaces the same file, so a loop can load one catalogue after another.
        writeFile(root / "Tooltip.xml", xml);
        return TooltipManager(root / "Tooltip.xml");
    }
};

// English stands first and is therefore the fallback. "Only English" is absent from the other
// lists to show that fallback, and the list named "zh-Hans" is a trap: its text "wrong" would
// appear if a code were compared with the names directly instead of going through the table to
// "SC".
const char* kFile = R"X(<Tooltip>
  <Lan name="English">
    <Item name="Apply" text="Apply the changes." viewID="3" btnID="apply"/>
    <Item name="Dots" text="Wait.."/>
    <Item name="Only English" text="English"/>
    <Item name="Twice" text="first"/>
    <Item name="Twice" text="second"/>
  </Lan>
  <Lan name="Portuguese(Brazil)"><Item name="Apply" text="Aplicar." viewID="3" btnID="apply"/></Lan>
  <Lan name="SC"><Item name="Apply" text="应用"/></Lan>
  <Lan name="zh-Hans"><Item name="Apply" text="wrong"/></Lan>
</Tooltip>)X";

TEST_F(Tooltips, LanguageFromTheLocale)
{
    // The expected texts lack the closing full stop of the XML: "Aplicar." is answered as
    // "Aplicar". In "zh_SG:en" the first entry of the list wins.
    struct Case {
        const char* variable;
        const char* value;
        const char* expected;  // text of "Apply"
    } cases[] = {
        {"LANG", "pt_BR.UTF-8", "Aplicar"},
        {"LC_ALL", "zh_CN.UTF-8", "应用"},
        {"LANGUAGE", "zh_SG:en", "应用"},
        {"LANG", "en_GB.UTF-8", "Apply the changes"},
        {"LANG", "fr_FR.UTF-8", "Apply the changes"},  // no French in the file: first language
        {"LANG", "C", "Apply the changes"},
    };
    for (const Case& c : cases) {
        ::setenv(c.variable, c.value, 1);
        auto tips = load(kFile);
        EXPECT_EQ(tips.getTooltip("Apply"), c.expected) << c.variable << "=" << c.value;
        EXPECT_EQ(tips.getTooltip("Only English"), "English") << c.value;
        ::unsetenv(c.variable);
    }
}

TEST_F(Tooltips, LanguageTable)
{
    struct Case {
        const char* code;
        const char* name;
    } cases[] = {{"en", "English"}, {"zh-Hant", "TC"}, {"zh-Hans", "SC"}, {"cs", "Czech"}, {"fr", "French"},
                 {"de", "German"}, {"el", "Greek"}, {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},
                 {"pl", "Polish"}, {"pt-BR", "Portuguese(Brazil)"}, {"ru", "Russian"}, {"es", "Spanish"},
                 {"tr", "Turkish"}};
    for (const Case& c : cases)
        EXPECT_EQ(TooltipManager::lanNameOfCode(c.code), c.name) << c.code;
    // Codes are matched whole: "en-GB" finds nothing although "en" is in the table, and a bare
    // "pt" or "zh" is not widened to a variant.
    for (const char* code : {"pt", "en-GB", "zh", "xx", ""})
        EXPECT_EQ(TooltipManager::lanNameOfCode(code), std::nullopt) << code;
}

TEST_F(Tooltips, TextsAndLookUps)
{
    auto tips = load(kFile);
    EXPECT_EQ(tips.getTooltip("Dots"), "Wait.");  // only one full stop goes
    EXPECT_EQ(tips.getTooltip("Twice"), "first");
    EXPECT_EQ(tips.getTooltip("Nobody"), std::nullopt);
    // View and button must both match: button "apply" exists in view 3, so asking for it in view 4
    // gives nothing.
    EXPECT_EQ(tips.getTooltip(3, "apply"), "Apply the changes");
    EXPECT_EQ(tips.getTooltip(4, "apply"), std::nullopt);
    tips.setLanByname("Portuguese(Brazil)");
    EXPECT_EQ(tips.getTooltip(3, "apply"), "Aplicar");
    EXPECT_EQ(tips.getBtnIdBy(tips.infoList()[0], "Apply", "", 3), "apply");
    // An unknown name moves the choice to the fallback language; it does not keep the Portuguese
    // selected just before.
    tips.setLanByname("Klingon");
    EXPECT_EQ(tips.currLan(), tips.engLan());
}

TEST_F(Tooltips, FirstLanguageIsTheFallbackWhateverItIs)
{
    ::setenv("LANG", "es_ES.UTF-8", 1);
    auto tips = load(R"X(<T><Lan name="German"><Item name="A" text="Deutsch"/></Lan>
                        <Lan name="Spanish"><Item name="B" text="Español"/></Lan></T>)X");
    EXPECT_EQ(tips.currLan()->name, "Spanish");
    // "A" is missing from the Spanish list, so it comes from German, which is the fallback for
    // being first and not for being English.
    EXPECT_EQ(tips.getTooltip("A"), "Deutsch");
    EXPECT_EQ(tips.getTooltip("B"), "Español");
}

TEST_F(Tooltips, MissingOrBrokenFileAnswersNone)
{
    // The second text opens a valid language before it breaks off, yet nothing of it may be kept.
    for (const char* xml : {"", "<Tooltip><Lan name=\"English\">", "not xml"}) {
        auto tips = load(xml);
        EXPECT_TRUE(tips.infoList().empty()) << xml;
        EXPECT_EQ(tips.getTooltip("Apply"), std::nullopt) << xml;
        EXPECT_EQ(tips.getTooltip(0, ""), std::nullopt) << xml;
    }
}

} // namespace
