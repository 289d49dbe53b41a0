// The focus rules of the preferences file: what add, remove and the default
// slot accept, what a hand-edited file yields, and which slot an
// application's names find.
#include "KRLog.h"
#include "MorvikPrefs/FocusRules.h"
#include "TestHome.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <plist/plist.h>

#include <gtest/gtest.h>

namespace {

using MorvikAction::FocusRule;
using MorvikAction::FocusRules;

class FocusRulesFile : public TestHome {
protected:
    std::filesystem::path prefsPath() const { return root / "config" / "com.vexo.MorvikOption.plist"; }
    // The body goes in as it is, without escaping, so that a test can write entries the program
    // itself would not.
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
    // The edges on both sides: a name of 255 bytes is accepted and one of 256 refused, slots 1 and
    // 5 are accepted and 0 and 6 refused. Control characters and spaces at either end refuse a
    // name too.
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
        FocusRules rules;
        // add() returns the reason for a refusal, or nothing when the rule was taken. That is why
        // success reads as ASSERT_FALSE in the tests below; remove() and setDefaultSlot() work the
        // same way.
        const auto refused = rules.add(c.name, c.slot);
        EXPECT_EQ(!refused, c.accepted) << c.name.substr(0, 20) << " slot " << c.slot << ": " << refused.value_or("");
        // The rules are new for each case, so a refused one must leave the list empty.
        EXPECT_EQ(rules.rules().size(), c.accepted ? 1u : 0u);
    }
}

TEST(FocusRulesEdit, OneRulePerApplicationWhateverTheCase)
{
    FocusRules rules;
    ASSERT_FALSE(rules.add("Firefox", 3));
    const auto twice = rules.add("firefox", 2);
    ASSERT_TRUE(twice);
    // The refusal quotes the rule already there, in its own spelling, not the name just given.
    EXPECT_NE(twice->find("Firefox"), std::string::npos) << *twice;
    // The second add() changed neither the slot nor the spelling of the first.
    EXPECT_EQ(rules.rules(), (std::vector<FocusRule>{{"Firefox", 3}}));

    // Removing a name without a rule is refused with a reason; case is ignored here as in add().
    EXPECT_TRUE(rules.remove("chromium"));
    EXPECT_FALSE(rules.remove("FIREFOX"));
    EXPECT_TRUE(rules.rules().empty());

    // Zero is refused like any slot outside 1 to 5 and does not mean "no default"; std::nullopt
    // clears it, as below.
    EXPECT_TRUE(rules.setDefaultSlot(0));
    EXPECT_TRUE(rules.setDefaultSlot(6));
    EXPECT_FALSE(rules.defaultSlot());
    EXPECT_FALSE(rules.setDefaultSlot(2));
    EXPECT_EQ(rules.defaultSlot(), 2);
    EXPECT_FALSE(rules.setDefaultSlot(std::nullopt));
    EXPECT_FALSE(rules.defaultSlot());
}

// The most rules there can be, and rules found where they are after a
// removal moved the others up.
TEST(FocusRulesEdit, NoMoreRulesThanTheMostAndRemovalKeepsTheOthersFound)
{
    // Slots go round by index, so each expected value below can be worked out: app2 has 2 % 5 + 1
    // = 3, app4 has 5, and app999 has 999 % 5 + 1 = 5.
    FocusRules rules;
    for (size_t i = 0; i < MorvikAction::kFocusMaxRules; ++i)
        ASSERT_FALSE(rules.add("app" + std::to_string(i), static_cast<int>(i % 5) + 1)) << i;
    const auto refused = rules.add("one-more", 1);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("the most there can be"), std::string::npos) << *refused;
    EXPECT_EQ(rules.rules().size(), MorvikAction::kFocusMaxRules);

    // Taken from near the front, so that nearly all the rules move up one place and a lookup by a
    // remembered position would find a neighbour.
    ASSERT_FALSE(rules.remove("APP3"));
    EXPECT_FALSE(rules.add("one-more", 2)) << "a place was free again";
    struct Case {
        std::string name;
        std::optional<int> slot;
    };
    // app2 stands before the gap, App4 right after it, and app999 was the last of the first
    // filling; one-more was added after the removal. A wrong position would mostly give a
    // different slot.
    const Case cases[] = {
        {"app2", 3}, {"app3", std::nullopt}, {"App4", 5}, {"app999", 5}, {"one-more", 2}, {"app0", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules.slotFor({c.name}), c.slot) << c.name;
    // Now the last and then the first rule go, the two ends of the list. The others keep their
    // order, so app1 with slot 1 % 5 + 1 = 2 leads and app999 is last again.
    ASSERT_FALSE(rules.remove("one-more"));
    ASSERT_FALSE(rules.remove("app0"));
    EXPECT_EQ(rules.slotFor({"app999"}), 5);
    EXPECT_EQ(rules.rules().front(), (FocusRule{"app1", 2}));
    EXPECT_EQ(rules.rules().back(), (FocusRule{"app999", 5}));
}

TEST(FocusRulesLookup, FirstNameWithARuleElseTheDefault)
{
    // Navigator is added first on purpose: for the names firefox, Navigator the answer is 2, so
    // the order of the names decides, not the order of the rules.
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
    // The same cases run twice, before and after the default is set. It may change only the
    // answers that were empty; a name with a rule keeps its slot.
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
    // Set before the rules are saved, to show that save() changes its own keys and keeps the rest
    // of the file.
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
    // Looks in the raw text, because clearing the default has to take the key out of the file and
    // not leave an old value behind.
    EXPECT_EQ(readFile(prefsPath()).find(MorvikAction::kPrefFocusDefaultSlot), std::string::npos);
}

TEST_F(FocusRulesFile, HandEditedEntriesThatCannotBeUsedAreLeftOut)
{
    // Two good entries, first and last, enclose the bad ones: a second "good" in other case, a
    // slot out of range, an empty name, no name, a slot given as text, and an item that is no
    // dictionary. The default slot 7 is out of range as well.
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
    // One bad entry does not end the reading, since the last is still found. Of the two spellings
    // of "good" the first wins, with slot 2.
    EXPECT_EQ(rules.rules(), (std::vector<FocusRule>{{"good", 2}, {"also good", 5}}));
    EXPECT_FALSE(rules.defaultSlot());
}

// libplist aborts the process when asked for a string holding a NUL byte.
TEST_F(FocusRulesFile, StringsHoldingANulByteAreLeftOut)
{
    using namespace std::string_literals;
    writePrefs("<key>WebSite</key><string>https://a\0b/</string>"
               "<key>FocusRules</key><array>"
               "<dict><key>Application</key><string>fire\0fox</string><key>Slot</key><integer>2</integer></dict>"
               "<dict><key>Application</key><string>gimp</string><key>Slot</key><integer>3</integer></dict>"
               "</array>"s);
    EXPECT_EQ(FocusRules::load().rules(), (std::vector<FocusRule>{{"gimp", 3}}));
    // A single string preference with a NUL reads as if it were not set, just as the rule above is
    // left out.
    EXPECT_FALSE(MorvikAction::AppPreferences().stringValue(MorvikAction::kPrefWebSite));
}

// A file holding more rules than there can be (written by hand, or by an
// older version) gives the first ones, with one log line for the rest.
TEST_F(FocusRulesFile, AFileWithTooManyRulesGivesTheFirstOnesAndSaysSoOnce)
{
    const size_t inFile = MorvikAction::kFocusMaxRules + 50;
    std::string body = "<key>FocusRules</key><array>";
    for (size_t i = 0; i < inFile; ++i)
        body += "<dict><key>Application</key><string>app" + std::to_string(i)
                + "</string><key>Slot</key><integer>2</integer></dict>";
    writePrefs(body + "</array>");
    std::vector<std::string> lines;
    // The sink writes to a local vector and copies each text, which is only a view.
    KRLog::setSink([&](KRLog::Level, std::string_view text) { lines.emplace_back(text); });
    const FocusRules rules = FocusRules::load();
    // Taken off before the assertions: a fatal one returns from the test, and a sink still in
    // place would then refer to a vector that is gone.
    KRLog::setSink(nullptr);
    ASSERT_EQ(rules.rules().size(), MorvikAction::kFocusMaxRules);
    EXPECT_EQ(rules.rules().back().application, "app" + std::to_string(MorvikAction::kFocusMaxRules - 1));
    // One line for all 50 surplus rules, not one for each.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("50 focus rules beyond the first"), std::string::npos) << lines[0];
}

// The preferences writer refuses a change whose file its own reader would
// refuse, and leaves the file as it was: every other preference would be
// lost with it.
TEST_F(FocusRulesFile, AChangeThatMakesAnUnreadableFileIsRefused)
{
    const MorvikAction::AppPreferences prefs;
    ASSERT_TRUE(prefs.setBool(MorvikAction::kPrefOSDTag, false));
    // The exact bytes, against which every refused change is compared.
    const std::string before = readFile(prefsPath());
    // Builds from the inside out: the string goes into an array, that array into the next, depth
    // times over. Appending hands the node to the array, so only the outermost one is returned.
    const auto nested = [](int depth) {
        plist_t node = plist_new_string("deep");
        for (int i = 0; i < depth; ++i) {
            plist_t outer = plist_new_array();
            plist_array_append_item(outer, node);
            node = outer;
        }
        return node;
    };
    struct Case {
        const char* what;
        // A function, so that each node is built only when its case runs.
        std::function<plist_t()> item;
        const char* refusal;  // none: written
    };
    // The refused cases must stay ahead of the written ones: they compare the file with the text
    // taken before the loop, which a written "Extra" would change. The first string is as long as
    // the whole file may be, so the XML around it takes the file over the limit.
    const Case cases[] = {
        {"a string of the file's whole size",
         [] { return plist_new_string(std::string(MorvikAction::kMaxPreferencesFileSize, 'x').c_str()); },
         "past the 1048576"},
        {"arrays nested past the reader's depth", [&] { return nested(80); }, "nested more deeply"},
        {"a string that leaves room", [] { return plist_new_string(std::string(1000, 'x').c_str()); }, nullptr},
        {"arrays nested within the depth", [&] { return nested(8); }, nullptr},
    };
    for (const Case& c : cases) {
        std::string why;
        const bool written = prefs.setItems({{"Extra", c.item()}}, &why);
        EXPECT_EQ(written, c.refusal == nullptr) << c.what;
        if (c.refusal) {
            EXPECT_NE(why.find(c.refusal), std::string::npos) << c.what << ": " << why;
            EXPECT_EQ(readFile(prefsPath()), before) << c.what;
        }
        // Checked after written cases as well: whatever setItems() accepts, the reader must be
        // able to open.
        EXPECT_EQ(prefs.fileState(), MorvikAction::AppPreferences::FileState::Readable) << c.what;
        EXPECT_EQ(prefs.boolValue(MorvikAction::kPrefOSDTag), false) << c.what;
    }
}

// Rules that would take the file past its size are refused as a whole.
TEST_F(FocusRulesFile, RulesThatWouldOutgrowTheFileAreNotSaved)
{
    // The names stay within 255 bytes, a number of up to three digits and 250 '&', so add() takes
    // them all. Escaped, each comes to at least 1250 bytes, and 1000 of them pass the limit of
    // 1048576. The leading number keeps the names distinct.
    FocusRules rules;
    // Escaped in the file, each '&' takes five bytes.
    for (int i = 0; rules.rules().size() < MorvikAction::kFocusMaxRules; ++i)
        ASSERT_FALSE(rules.add(std::to_string(i) + std::string(250, '&'), 1));
    std::string why;
    EXPECT_FALSE(rules.save(MorvikAction::AppPreferences(), &why));
    EXPECT_NE(why.find("bytes, past the"), std::string::npos) << why;
    // There was no file before, and the refused save has not left an empty or partial one.
    EXPECT_EQ(MorvikAction::AppPreferences().fileState(), MorvikAction::AppPreferences::FileState::Missing);
}

TEST_F(FocusRulesFile, NoRulesWhenTheFileIsMissingOrUnreadable)
{
    EXPECT_EQ(FocusRules::load(), FocusRules());
    // XML that breaks off inside the array: nothing is taken from it, and load() gives the same as
    // for no file.
    writeFile(prefsPath(), "<?xml version=\"1.0\"?><plist><dict><key>FocusRules</key><array>");
    EXPECT_EQ(FocusRules::load(), FocusRules());
    // Here the file is readable but the key holds a string where an array belongs.
    writePrefs("<key>FocusRules</key><string>firefox 2</string>");
    EXPECT_EQ(FocusRules::load(), FocusRules());
}

} // namespace
