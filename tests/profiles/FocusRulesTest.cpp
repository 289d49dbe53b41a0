// The focus rules of the preferences file: what add, remove and the default
// slot accept, what a hand-edited file yields, and which slot an
// application's names find.
#include "MorvikAction/FocusRules.h"
#include "TestHome.h"

#include <gtest/gtest.h>

namespace {

using MorvikAction::FocusRule;
using MorvikAction::FocusRules;

// Tests built on this fixture share one preferences file with the code they check.
// FocusRules::load(), save() and AppPreferences take no path, so prefsPath() has to name the very
// file they use, below the test's own root.
class FocusRulesFile : public TestHome {
protected:
    std::filesystem::path prefsPath() const { return root / "config" / "com.vexo.MorvikOption.plist"; }
    // The body goes in unescaped and unchecked, so a caller can put wrong types, duplicates or
    // even NUL bytes inside an otherwise complete property list.
    void writePrefs(const std::string& dictBody)
    {
        writeFile(prefsPath(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + dictBody
                                   + "</dict></plist>\n");
    }
};

TEST(FocusRulesEdit, RefusesWhatNamesNoApplicationOrNoSlot)
{
    struct Case {
        std::string name;
        int slot;
        bool accepted;
    };
    // Both edges of each range are here: 255 bytes pass and 256 fail, slots 1 to 5 are the range,
    // and 0, 6 and -1 fall outside it. Blanks are refused only at the ends of a name, as "also
    // good" in a later test is accepted.
    const Case cases[] = {
        {"firefox", 1, true},
        {"steam_app_570", 5, true},
        {"org.gnome.Nautilus", 3, true},
        {"", 2, false},
        {std::string(256, 'a'), 2, false},
        {std::string(255, 'a'), 2, true},
        {"tab\there", 2, false},
        {" padded", 2, false},
        {"padded ", 2, false},
        {"zero-slot", 0, false},
        {"six", 6, false},
        {"negative", -1, false},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps an earlier name from counting as a duplicate and lets
        // the size be exactly 0 or 1.
        FocusRules rules;
        // add() returns the reason for a refusal, and an empty optional means the rule was taken.
        // That is why success is asserted with ASSERT_FALSE throughout these tests.
        const auto refused = rules.add(c.name, c.slot);
        EXPECT_EQ(!refused, c.accepted) << c.name.substr(0, 20) << " slot " << c.slot << ": " << refused.value_or("");
        EXPECT_EQ(rules.rules().size(), c.accepted ? 1u : 0u);
    }
}

TEST(FocusRulesEdit, OneRulePerApplicationWhateverTheCase)
{
    FocusRules rules;
    ASSERT_FALSE(rules.add("Firefox", 3));
    const auto twice = rules.add("firefox", 2);
    ASSERT_TRUE(twice);
    // The message must quote the rule already stored, in its own spelling "Firefox", not the
    // "firefox" just passed in.
    EXPECT_NE(twice->find("Firefox"), std::string::npos) << *twice;
    // A refused add changes nothing: the slot stays 3 and does not become 2.
    EXPECT_EQ(rules.rules(), (std::vector<FocusRule>{{"Firefox", 3}}));

    // remove() follows the same convention: a name without a rule gives a reason, and a match in
    // any case gives none.
    EXPECT_TRUE(rules.remove("chromium"));
    EXPECT_FALSE(rules.remove("FIREFOX"));
    EXPECT_TRUE(rules.rules().empty());

    EXPECT_TRUE(rules.setDefaultSlot(0));
    EXPECT_TRUE(rules.setDefaultSlot(6));
    // Neither refused value, 0 or 6, may leave a default behind.
    EXPECT_FALSE(rules.defaultSlot());
    EXPECT_FALSE(rules.setDefaultSlot(2));
    EXPECT_EQ(rules.defaultSlot(), 2);
    // nullopt is an accepted value that clears the default, unlike 0.
    EXPECT_FALSE(rules.setDefaultSlot(std::nullopt));
    EXPECT_FALSE(rules.defaultSlot());
}

TEST(FocusRulesLookup, FirstNameWithARuleElseTheDefault)
{
    // Navigator gets its rule first on purpose. If the order of the rules decided, {"firefox",
    // "Navigator"} would give 4; the expected 2 shows that the order of the names passed in
    // decides.
    FocusRules rules;
    ASSERT_FALSE(rules.add("Navigator", 4));
    ASSERT_FALSE(rules.add("firefox", 2));
    struct Case {
        std::vector<std::string> names;
        std::optional<int> withoutDefault;
        std::optional<int> withDefault;
    };
    const Case cases[] = {
        {{"firefox", "Navigator"}, 2, 2},  // the class before the instance name
        {{"Firefox"}, 2, 2},
        {{"xterm", "Navigator"}, 4, 4},
        {{"xterm"}, std::nullopt, 1},
        {{}, std::nullopt, 1},
        {{"firefox-esr"}, std::nullopt, 1},  // whole names only
    };
    // This pass must come before setDefaultSlot(1), because both passes use the same rules object
    // and the default would turn each nullopt into 1.
    for (const Case& c : cases) {
        EXPECT_EQ(rules.slotFor(c.names), c.withoutDefault) << (c.names.empty() ? "(none)" : c.names[0]);
    }
    ASSERT_FALSE(rules.setDefaultSlot(1));
    for (const Case& c : cases)
        EXPECT_EQ(rules.slotFor(c.names), c.withDefault) << (c.names.empty() ? "(none)" : c.names[0]);
}

TEST_F(FocusRulesFile, SavedRulesComeBackAndKeepTheOtherPreferences)
{
    const MorvikAction::AppPreferences prefs;
    // Another key is written first so that save() has something it could lose by rewriting the
    // file.
    ASSERT_TRUE(prefs.setBool(MorvikAction::kPrefOSDTag, false));
    FocusRules rules;
    ASSERT_FALSE(rules.add("steam_app_570", 5));
    ASSERT_FALSE(rules.add("Gimp-2.10", 2));
    ASSERT_FALSE(rules.setDefaultSlot(1));
    ASSERT_TRUE(rules.save());
    EXPECT_EQ(FocusRules::load(), rules);
    EXPECT_EQ(prefs.boolValue(MorvikAction::kPrefOSDTag), false);

    ASSERT_FALSE(rules.setDefaultSlot(std::nullopt));
    ASSERT_TRUE(rules.save());
    EXPECT_EQ(FocusRules::load(), rules);
    // Clearing the default has to take its key out of the file. A key left over from the first
    // save would bring slot 1 back at the next load.
    EXPECT_EQ(readFile(prefsPath()).find(MorvikAction::kPrefFocusDefaultSlot), std::string::npos);
}

TEST_F(FocusRulesFile, HandEditedEntriesThatCannotBeUsedAreLeftOut)
{
    // Only the first and last entries survive. GOOD repeats good apart from case, so the earlier
    // slot 2 wins over 3; slot 9 is out of range; the others lack a usable name, an integer slot
    // or the dictionary itself. The valid entry at the end shows that reading goes on past bad
    // ones, and the default of 7 is dropped without affecting the rules.
    writePrefs("<key>FocusRules</key><array>"
               "<dict><key>Application</key><string>good</string><key>Slot</key><integer>2</integer></dict>"
               "<dict><key>Application</key><string>GOOD</string><key>Slot</key><integer>3</integer></dict>"
               "<dict><key>Application</key><string>high</string><key>Slot</key><integer>9</integer></dict>"
               "<dict><key>Application</key><string></string><key>Slot</key><integer>1</integer></dict>"
               "<dict><key>Slot</key><integer>1</integer></dict>"
               "<dict><key>Application</key><string>text-slot</string><key>Slot</key><string>1</string></dict>"
               "<string>not a rule</string>"
               "<dict><key>Application</key><string>also good</string><key>Slot</key><integer>5</integer></dict>"
               "</array><key>FocusDefaultSlot</key><integer>7</integer>");
    const FocusRules rules = FocusRules::load();
    EXPECT_EQ(rules.rules(), (std::vector<FocusRule>{{"good", 2}, {"also good", 5}}));
    EXPECT_FALSE(rules.defaultSlot());
}

// libplist aborts the process when asked for a string holding a NUL byte.
TEST_F(FocusRulesFile, StringsHoldingANulByteAreLeftOut)
{
    using namespace std::string_literals;
    // The s suffix on the joined literal keeps its full length. As a plain C string it would end
    // at the first \0 and the rest of the list would never reach the file.
    writePrefs("<key>WebSite</key><string>https://a\0b/</string>"
               "<key>FocusRules</key><array>"
               "<dict><key>Application</key><string>fire\0fox</string><key>Slot</key><integer>2</integer></dict>"
               "<dict><key>Application</key><string>gimp</string><key>Slot</key><integer>3</integer></dict>"
               "</array>"s);
    EXPECT_EQ(FocusRules::load().rules(), (std::vector<FocusRule>{{"gimp", 3}}));
    // The same rule holds for a plain string preference: it reads as absent, not as the part
    // before the NUL.
    EXPECT_FALSE(MorvikAction::AppPreferences().stringValue(MorvikAction::kPrefWebSite));
}

TEST_F(FocusRulesFile, NoRulesWhenTheFileIsMissingOrUnreadable)
{
    EXPECT_EQ(FocusRules::load(), FocusRules());
    writeFile(prefsPath(), "<?xml version=\"1.0\"?><plist><dict><key>FocusRules</key><array>");
    EXPECT_EQ(FocusRules::load(), FocusRules());
    // This file is a sound property list, but the key holds a string where an array is expected.
    writePrefs("<key>FocusRules</key><string>firefox 2</string>");
    EXPECT_EQ(FocusRules::load(), FocusRules());
}

} // namespace
