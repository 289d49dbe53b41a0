// A profile as JSON text: what is written reads back as the same record,
// every kind of problem in a file is found with its place and nothing is
// taken from such a file, the macros a file brings meet the library without
// any being dropped, and a diff says in words what the mouse would be given.
#include "KRAction.h"
#include "KRTreeNode.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikProfileText/ProfileDiff.h"
#include "MorvikProfileText/ProfileText.h"
#include "MorvikProfileText/ProfileWords.h"
#include "MorvikProfiles/ProfileValue.h"
#include "MorvikRuntime/Resources.h"
#include "TestHome.h"

#include <cstring>
#include <functional>
#include <set>

#include <gtest/gtest.h>

using namespace MorvikAction;
namespace Text = MorvikAction::ProfileText;

namespace {

// Drives the profile text code in both directions with records built by hand or read from the
// shipped profiles. A record becomes text through encoded(), tests change that text or the base
// record, and decoded() turns it back into a record or a list of problems. The button builders and
// factory() supply the records, and everyFunction() covers what the shipped ones leave out. The
// macro library is shared state: SetUp() puts one macro there, under this identifier, and some
// tests change the library between two decodes, so the order of steps inside them matters.
constexpr int32_t kBurstId = 3;

// Button records as the window's dialogs make them, by the values of
// docs/function-codes.md (not by the code under test).
_BTN_INFO function(uint32_t funcId, uint32_t table, uint32_t p0, uint32_t p1 = 0)
{
    _BTN_INFO b{};
    b.btnType = Morvik::kBtnTypeSingleKey;
    b.FuncID = funcId;
    b.FuncTableId = table;
    b.KeyBit[0] = p0;
    b.KeyBit[1] = p1;
    return b;
}
// An identifier of 0 makes the T Key function without a macro; any other makes the macro function,
// in the same table. The mode goes into KeyBit[0] and the count into KeyBit[1]. In the texts
// expected below, mode 0 is "once", 1 is "repeat" and 3 is "toggle", and the count is written for
// "repeat".
_BTN_INFO macro(uint32_t id, uint32_t mode, uint32_t times = 0)
{
    _BTN_INFO b{};
    b.btnType = Morvik::kBtnTypeMacro;
    b.FuncID = id ? Morvik::kFuncIdMacro : Morvik::kFuncIdTKey;
    b.FuncTableId = Morvik::kTableMacro;
    b.MacroID = id;
    b.KeyBit[0] = mode;
    b.KeyBit[1] = times;
    return b;
}
// Copies the path with its terminator, so it has to fit app_path. The bytes after it stay zero
// from the braces, which matters because the round trip compares whole button records with memcmp.
_BTN_INFO launch(const char* path)
{
    _BTN_INFO b{};
    b.btnType = Morvik::kBtnTypeLauncher;
    b.FuncID = b.FuncTableId = Morvik::kFuncIdLauncher;
    std::strcpy(b.app_path, path);
    return b;
}
// A text in which no button is the left click is refused, so a record that is to survive a round
// trip has to hold this one somewhere.
const _BTN_INFO kLeftClick = function(0x01, 1, 1);

// Takes n from 1 to 5, as the shipped files are numbered, and returns a copy, so that callers can
// edit the record without touching the file or each other.
_Morvik_PROFILE factory(int n)
{
    const auto image = KRAction::readWholeFile(resourcePath("Default" + std::to_string(n) + ".pro"));
    // EXPECT and not ASSERT, because the fatal form can't be used in a function that returns a
    // value. After a failure the next line goes on with an image of zero bytes of the full file
    // size.
    EXPECT_TRUE(image) << "shipped profile " << n;
    return ProfileValue::fromFileBytes(image.value_or(std::string(ProfileValue::kFileSize, '\0')))->profileData();
}

// Every kind of function, every play mode, both light modes' other one,
// a stage with other X and Y, the slowest rate.
_Morvik_PROFILE everyFunction()
{
    // Fields that are not set below keep the values of the first shipped profile, among them
    // stages 1, 3 and 4, which come out as 400, 1600 and 3200.
    _Morvik_PROFILE p = factory(1);
    p.btnInfo[0] = kLeftClick;
    p.btnInfo[1] = function(0x1106, 2, 0x01, 0x06);  // Ctrl+C
    p.btnInfo[2] = macro(kBurstId, 3);
    p.btnInfo[3] = launch("/usr/share/applications/firefox.desktop");
    p.btnInfo[4] = macro(kBurstId, 1, 5);
    p.btnInfo[5] = function(0x1100, 2, 0x01);        // Left Ctrl alone
    p.btnInfo[6] = function(0x24, 7, 0xE2);           // Mute
    p.btnInfo[7] = macro(0, 0);                       // T Key without a macro
    p.modeType = 1;
    // Array positions count from 0 and the text counts from 1, so this is zone 2, written as "on":
    // false. Its colour stays and is still written.
    p.islightOnArr[1] = 0;
    // The colour is a position in the list Red, Orange, Yellow, Green, Cyan, Blue, Purple: 6 is
    // Purple for zone 1, and the 4 below is Cyan for zone 3.
    p.lightColorIndexArr[0] = 6;
    p.lightColorIndexArr[2] = 4;
    // Sensitivity counts in hundreds of DPI, so 12 and 24 are written as {"x": 1200, "y": 2400}. A
    // stage whose X and Y agree is written as a single number.
    p.xSensArr[1] = 12;
    p.ySensArr[1] = 24;
    p.currSelectDPI = 3;
    // The rate is a position in 125, 250, 500, 1000, so 0 is written as 125 and the shipped 3 as
    // 1000.
    p.poRate = 0;
    p.acceler = 2;
    p.srcSpeed = 9;
    p.doubleSpeed = 7;
    return p;
}

// Changes the first match and no other, so an edit of "on": true lands in the first zone. When the
// pattern is absent the ASSERT leaves this function but not the test that called it: the text
// stays unedited and the case goes on to fail there too.
void replace(std::string& text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << "no \"" << from << "\" in\n" << text;
    text.replace(at, from.size(), to);
}

// Gives each test a loaded menu catalogue and a library with the macro "Burst", and wraps encode
// and decode so that a test can work with plain strings.
class ProfileTextTest : public TestHome {
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        // Key and function names are looked up in this catalogue. If it can't be loaded, the fatal
        // failure in SetUp() keeps the test body from running.
        ASSERT_TRUE(initMenuList());
        auto burst = std::make_shared<MacroInfo>();
        burst->macroId = kBurstId;
        burst->nameStr = "Burst";
        // Two steps: key 0 goes down, followed by a delay of 30, then comes up with no delay.
        // Tests count on both the number of steps and the delay.
        burst->keyInfoArr = {{{0, kMacroKeyDown, 30}}, {{0, kMacroKeyUp, 0}}};
        // Tests reach this macro through macroListArrs().front(), so it has to be the first entry.
        macroListArrs().push_back(burst);
    }

    // Puts the record into a profile under the given name and writes it as text. If encode gives
    // nothing, its reason is reported as a test failure and the caller receives an empty string.
    std::string encoded(const _Morvik_PROFILE& record, bool withMacros = false, const std::string& name = "Mine")
    {
        ProfileValue profile;
        profile.setName(name);
        profile.setProfileData(record);
        std::string why;
        // Slots count from 0 here and from 1 in the text: slot 2 is written as "profile": 3, and
        // decode is expected to give 2 again.
        const auto document = Text::encode(profile, 2, withMacros, &why);
        EXPECT_TRUE(document) << why;
        return document.value_or("").toStdString();
    }

    // Decodes over a base record that supplies what the text does not hold, zero unless a test
    // passes its own. The reserved set holds macro identifiers that a newly added macro must not
    // take.
    std::optional<Text::Imported> decoded(const std::string& document, std::vector<std::string>* lines = nullptr,
                                          const _Morvik_PROFILE& base = {}, const std::set<int32_t>& reserved = {})
    {
        std::vector<Text::Problem> problems;
        auto imported = Text::decode(QByteArray::fromStdString(document), base, reserved, problems);
        // Checked on each decode: a result comes back exactly when no problem was found, so a file
        // is never half accepted and a refusal has at least one reason.
        EXPECT_EQ(imported.has_value(), problems.empty());
        // Problems are handed over as finished lines with place and message, in the order decode
        // found them. A test that passes no list still has the check above.
        if (lines)
            for (const auto& p : problems)
                lines->push_back(p.line());
        return imported;
    }
};

// ---- what is written reads back as it was ----

struct RoundTrip {
    const char* name;
    // A function and not a record, so that a shipped file is read inside the loop, after
    // SCOPED_TRACE has named the case that a failure belongs to.
    std::function<_Morvik_PROFILE()> record;
    std::vector<std::string> lines;  // lines the text must hold
};

TEST_F(ProfileTextTest, WhatIsWrittenReadsBackAsTheSameRecord)
{
    // The sample lines include their closing commas, which ties them to the layout of the text as
    // well: one button or zone to a line, and no comma after the last of a list.
    const RoundTrip cases[] = {
        {"factory 1", [] { return factory(1); }, {R"({"button": 2, "default": "Right Click"},)", R"("colour": "Red"})"}},
        {"factory 2", [] { return factory(2); }, {R"({"zone": 4, "on": true, "colour": "Orange"})"}},
        {"factory 3", [] { return factory(3); }, {R"("dpiStages": [400, 800, 1600, 3200],)"}},
        {"factory 4", [] { return factory(4); }, {R"("reportRate": 1000,)", R"("activeStage": 2,)"}},
        {"factory 5", [] { return factory(5); }, {R"({"button": 8, "default": "Profile Cycle"})"}},
        {"every function", everyFunction,
         {R"({"button": 2, "key": "Ctrl+C"},)", R"({"button": 3, "macro": "Burst", "play": "toggle"},)",
          R"({"button": 4, "launch": "/usr/share/applications/firefox.desktop"},)",
          R"({"button": 5, "macro": "Burst", "play": "repeat", "times": 5},)", R"({"button": 6, "key": "Left Ctrl"},)",
          R"({"button": 7, "default": "Mute"},)", R"({"button": 8, "macro": null, "play": "once"})",
          R"("lightMode": "battle",)", R"({"zone": 2, "on": false, "colour": "Red"},)",
          R"({"zone": 1, "on": true, "colour": "Purple"},)", R"("dpiStages": [400, {"x": 1200, "y": 2400}, 1600, 3200],)",
          R"("activeStage": 4,)", R"("reportRate": 125,)",
          R"("pointer": {"speed": 2, "scrollSpeed": 9, "doubleClickSpeed": 7})"}},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const _Morvik_PROFILE record = c.record();
        const std::string text = encoded(record);
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(line), std::string::npos) << "no line " << line << " in\n" << text;
        // Over a base that differs everywhere, so that nothing passes by
        // being left as it was; only the fields the text does not hold
        // come from the base.
        _Morvik_PROFILE base = everyFunction();
        // Turns each button of the base into a launcher with a path that no case uses. Without
        // this, "every function" would be decoded over its own buttons, and one that decode had
        // skipped would still compare equal.
        for (_BTN_INFO& b : base.btnInfo)
            b = launch("/elsewhere");
        base.enableSrcDes = record.enableSrcDes;
        base.liftHeight = record.liftHeight;
        std::vector<std::string> problems;
        const auto imported = decoded(text, &problems, base);
        ASSERT_TRUE(imported) << ::testing::PrintToString(problems);
        EXPECT_EQ(imported->name, "Mine");
        EXPECT_EQ(imported->slot, 2);
        // Comparing button by button first tells which one is wrong. As the base buttons hold a
        // path, this also shows that decode clears what the new function doesn't use: a key button
        // with "/elsewhere" still in app_path would differ.
        for (int b = 0; b < Morvik::kButtonCount; ++b)
            EXPECT_EQ(std::memcmp(&imported->record.btnInfo[b], &record.btnInfo[b], sizeof(_BTN_INFO)), 0)
                << "button " << b + 1;
        // Covers the rest of the record, such as lights, stages and speeds. It can hold only
        // because the two fields missing from the text were copied into the base above.
        EXPECT_EQ(std::memcmp(&imported->record, &record, sizeof record), 0);
    }
}

TEST_F(ProfileTextTest, FieldsTheTextDoesNotHoldStayAsTheSlotHasThem)
{
    _Morvik_PROFILE base = factory(1);
    // The shipped profiles have 1 here, so a 0 after decoding must have come from the base and not
    // from a default.
    base.enableSrcDes = 0;
    base.liftHeight = 77;
    const auto imported = decoded(encoded(factory(2)), nullptr, base);
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->record.enableSrcDes, 0u);
    EXPECT_EQ(imported->record.liftHeight, 77u);
    // The counterpart: the colour must come from the text. The first shipped profile has Red and
    // the second Orange, so keeping the base here would fail.
    EXPECT_EQ(imported->record.lightColorIndexArr[0], factory(2).lightColorIndexArr[0]);
}

// Every entry of the shipped catalogue has a name of its own, and that name
// reads back as the entry: a file can say every function the window offers.
TEST_F(ProfileTextTest, EveryCatalogueEntryIsNamedOnceAndReadsBack)
{
    // Names are gathered with a "key " or "default " prefix because a button gives them under
    // different members. The same word may stand once in each group, but not twice in one.
    std::set<std::string> names;
    int entries = 0;
    for (const auto& child : singleMenuNode()->children()) {
        const auto entry = menuInfoOf(child);
        const bool key = Text::isKeyEntry(*entry);
        const std::string name = key ? Text::keyName(*entry) : Text::entryName(*entry);
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert((key ? "key " : "default ") + name).second) << "two entries named " << name;
        // Looks the name up in the group it was written for, since entryNamed() is told whether to
        // search keys or functions.
        EXPECT_EQ(Text::entryNamed(name, key), entry);
        ++entries;
    }
    // Without a lower bound, an empty catalogue would pass the loop with nothing checked.
    EXPECT_GT(entries, 100);
    // The low byte is the key, and the low four bits of the high byte are the modifiers: 1 Ctrl, 2
    // Shift, 4 Alt, 8 Super. 0x1329 is thus 1 + 2 with key 0x29, "Ctrl+Shift+Esc". With no key, as
    // in 0x1100, the modifier is named by itself as "Left Ctrl", and 0x103E has no modifier at
    // all.
    const std::pair<int32_t, const char*> combinations[] = {
        {0x1106, "Ctrl+C"}, {0x1329, "Ctrl+Shift+Esc"}, {0x143D, "Alt+F4"}, {0x1807, "Super+D"}, {0x1100, "Left Ctrl"},
        {0x103E, "F5"}};
    for (const auto& [id, name] : combinations)
        EXPECT_EQ(Text::keyName(*getSingleById(id)), name);
}

// ---- refused files ----

struct Refused {
    const char* name;
    // Spoils a text that would otherwise be accepted, so the problems listed for the case come
    // from this edit alone.
    std::function<void(std::string&)> edit;
    std::vector<std::string> problems;  // exactly these, in this order
};

// Each case edits its own copy of one good text. The list of problems is compared as a whole, so
// an extra message, a missing one or a changed order fails just as a wrong wording does.
TEST_F(ProfileTextTest, AFileWithProblemsIsRefusedWithEachProblemAndItsPlace)
{
    // 130 pairs make 260 steps, four past the limit of 256. One problem is expected, so a macro
    // refused for its number of steps is not reported for its size as well.
    const std::string longSteps = [] {
        std::string s;
        for (int i = 0; i < 130; ++i)
            s += std::string(i ? ", " : "") + R"({"keyDown": 4}, {"keyUp": 4})";
        return s;
    }();
    const std::string areaSteps = [] {
        // 100 presses and releases of a key with a delay: within the step
        // count, past the 256 bytes of a macro area.
        std::string s;
        // 200 steps pass the step limit, but the expected message puts them at 600 bytes, three
        // for each step with its delay, against the 256 of an area.
        for (int i = 0; i < 100; ++i)
            s += std::string(i ? ", " : "") + R"({"keyDown": 4, "delay": 100}, {"keyUp": 4, "delay": 100})";
        return s;
    }();
    // Adds a "macros" member before the brace that closes the document. The pattern finds that
    // brace because the inner ones are indented and so don't follow a line break directly.
    const auto withMacros = [](const std::string& macros) {
        // Captures the steps by value, since the edit runs in the loop below, long after the
        // argument of this call is gone.
        return [macros](std::string& t) { replace(t, "\n}\n", ",\n  \"macros\": [" + macros + "]\n}\n"); };
    };
    // Places count from 0 while button numbers count from 1: buttons[1] is the entry of button 2,
    // and "button 3 is given twice" is reported at buttons[3], the second entry to claim it. The
    // byte position in the first case belongs to the exact text of the first shipped profile, so a
    // change of layout, member order or name length before the buttons moves it.
    const Refused cases[] = {
        {"bad JSON", [](std::string& t) { replace(t, "\"buttons\": [", "\"buttons\": [["); },
         {"not JSON: missing value separator at byte 429"}},
        {"not an object", [](std::string& t) { t = "[1, 2]"; }, {"not a Morvik profile (the document is not an object)"}},
        {"no format", [](std::string& t) { replace(t, "\"format\": 1,", ""); }, {"format: is missing: not a Morvik profile"}},
        {"newer format", [](std::string& t) { replace(t, "\"format\": 1", "\"format\": 2"); },
         {"format: the file was made by a newer version (format 2; this version reads format 1)"}},
        {"format as a string", [](std::string& t) { replace(t, "\"format\": 1", "\"format\": \"1\""); },
         {"format: must be 1"}},
        {"unknown key", [](std::string& t) { replace(t, "\"default\": \"Right Click\"", "\"key\": \"Ctrl+Q+\""); },
         {"buttons[1].key: \"Ctrl+Q+\" is not a key the mouse knows"}},
        {"a combination the catalogue lacks", [](std::string& t) { replace(t, "\"default\": \"Right Click\"", "\"key\": \"Ctrl+Q\""); },
         {"buttons[1].key: \"Ctrl+Q\" is not a key the mouse knows"}},
        {"a key as a function", [](std::string& t) { replace(t, "\"default\": \"Right Click\"", "\"default\": \"Ctrl+C\""); },
         {"buttons[1].default: \"Ctrl+C\" is not a function the mouse knows"}},
        {"unknown macro", [](std::string& t) { replace(t, "\"default\": \"Back\"", "\"macro\": \"Nope\", \"play\": \"once\""); },
         {"buttons[3].macro: \"Nope\" is not a macro of the library or of this file"}},
        {"unknown play mode", [](std::string& t) { replace(t, "\"default\": \"Back\"", "\"macro\": \"Burst\", \"play\": \"twice\""); },
         {"buttons[3].play: \"twice\" is not a play mode (once, repeat, hold or toggle)"}},
        {"repeat without a count", [](std::string& t) { replace(t, "\"default\": \"Back\"", "\"macro\": \"Burst\", \"play\": \"repeat\""); },
         {"buttons[3].times: is missing (play \"repeat\" needs a count)"}},
        {"repeat count out of range",
         [](std::string& t) { replace(t, "\"default\": \"Back\"", "\"macro\": \"Burst\", \"play\": \"repeat\", \"times\": 0"); },
         {"buttons[3].times: must be a whole number from 1 to 255"}},
        {"two functions", [](std::string& t) { replace(t, "\"default\": \"Back\"", "\"default\": \"Back\", \"key\": \"A\""); },
         {"buttons[3]: must say one thing the button does, not 2"}},
        {"a member no button has", [](std::string& t) { replace(t, "\"default\": \"Back\"", "\"default\": \"Back\", \"times\": 2"); },
         {"buttons[3].times: is not a member this format has"}},
        {"button given twice", [](std::string& t) { replace(t, "{\"button\": 4,", "{\"button\": 3,"); },
         {"buttons[3].button: button 3 is given twice"}},
        {"seven buttons", [](std::string& t) { replace(t, ",\n    {\"button\": 8, \"default\": \"Profile Cycle\"}", ""); },
         {"buttons: must hold 8 entries, not 7"}},
        {"no left click", [](std::string& t) { replace(t, "\"default\": \"Left Click\"", "\"key\": \"A\""); },
         {"buttons: no button is the left click (\"default\": \"Left Click\"); the mouse needs one"}},
        {"launcher path too long",
         [](std::string& t) { replace(t, "\"default\": \"Back\"", "\"launch\": \"/" + std::string(300, 'a') + "\""); },
         {"buttons[3].launch: is 301 bytes; the mouse keeps 255 at most"}},
        {"launcher path with a line break", [](std::string& t) { replace(t, "\"default\": \"Back\"", "\"launch\": \"a\\nb\""); },
         {"buttons[3].launch: holds a control character"}},
        {"DPI out of range", [](std::string& t) { replace(t, "[400, 800", "[400, 6000"); },
         {"dpiStages[1]: 6000 is not a DPI the mouse takes (100 to 5700, in steps of 100)"}},
        {"DPI between hundreds", [](std::string& t) { replace(t, "[400, 800", "[450, {\"x\": 800, \"y\": 0}"); },
         {"dpiStages[0]: 450 is not a DPI the mouse takes (100 to 5700, in steps of 100)",
          "dpiStages[1].y: 0 is not a DPI the mouse takes (100 to 5700, in steps of 100)"}},
        {"three stages", [](std::string& t) { replace(t, "[400, 800, 1600, 3200]", "[400, 800, 1600]"); },
         {"dpiStages: must hold 4 entries, not 3"}},
        {"report rate", [](std::string& t) { replace(t, "\"reportRate\": 1000", "\"reportRate\": 750"); },
         {"reportRate: 750 is not a report rate the mouse has (125, 250, 500 or 1000)"}},
        {"report rate index", [](std::string& t) { replace(t, "\"reportRate\": 1000", "\"reportRate\": 3"); },
         {"reportRate: 3 is not a report rate the mouse has (125, 250, 500 or 1000)"}},
        {"wrong types",
         [](std::string& t) {
             // Four mistakes in one file, to show that decode goes on after the first. They are
             // made in a different order from the one expected: name, zones, activeStage, pointer.
             replace(t, "\"activeStage\": 2", "\"activeStage\": \"2\"");
             replace(t, "\"on\": true", "\"on\": \"yes\"");
             replace(t, "\"name\": \"Mine\"", "\"name\": 7");
             // A fraction is refused and not rounded. The quotes in the pattern keep it from
             // matching inside "scrollSpeed".
             replace(t, "\"speed\": 5", "\"speed\": 5.5");
         },
         {"name: must be a string", "zones[0].on: must be true or false", "activeStage: must be a whole number from 1 to 4",
          "pointer.speed: must be a whole number from 1 to 10"}},
        {"unknown colour", [](std::string& t) { replace(t, "\"colour\": \"Red\"", "\"colour\": \"#123456\""); },
         {"zones[0].colour: \"#123456\" is not a colour the mouse has (Red, Orange, Yellow, Green, Cyan, Blue, Purple)"}},
        {"light mode", [](std::string& t) { replace(t, "\"lightMode\": \"normal\"", "\"lightMode\": \"disco\""); },
         {"lightMode: \"disco\" is not a light mode (normal or battle)"}},
        {"missing and unknown members",
         [](std::string& t) { replace(t, "\"reportRate\": 1000,", "\"rate\": 1000,"); },
         {"reportRate: is missing", "rate: is not a member this format has"}},
        {"profile out of range", [](std::string& t) { replace(t, "\"profile\": 3", "\"profile\": 6"); },
         {"profile: must be a whole number from 1 to 5"}},
        {"macro with too many steps", withMacros(R"({"name": "Long", "loop": 0, "steps": [)" + longSteps + "]}"),
         {"macros[0].steps: holds 260 steps; a macro plays 256 at most"}},
        {"macro past the macro area", withMacros(R"({"name": "Long", "loop": 0, "steps": [)" + areaSteps + "]}"),
         {"macros[0]: 600 bytes, the mouse holds 256 per macro"}},
        {"macro command the catalogue lacks", withMacros(R"({"name": "X", "loop": 0, "steps": [{"command": "Fly"}]})"),
         {"macros[0].steps[0].command: \"Fly\" is not a macro command the mouse knows"}},
        {"macro delay too long", withMacros(R"({"name": "X", "loop": 0, "steps": [{"keyDown": 4, "delay": 30000}]})"),
         {"macros[0].steps[0].delay: must be a whole number from 0 to 25500"}},
        {"two macros of one name",
         withMacros(R"({"name": "X", "loop": 0, "steps": []}, {"name": "X", "loop": 1, "steps": []})"),
         {"macros[1].name: \"X\" names two macros of the file"}},
        {"macro name with a control character", withMacros(R"({"name": "a\u0007", "loop": 0, "steps": []})"),
         {"macros[0].name: holds a control character"}},
    };
    // Encoded once and copied for each case, so that no edit carries over into the next.
    const std::string good = encoded(factory(1));
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = good;
        c.edit(text);
        std::vector<std::string> problems;
        // Nothing is handed back for a file with a problem, not even the parts that were read
        // without one.
        EXPECT_FALSE(decoded(text, &problems, factory(1)));
        EXPECT_EQ(problems, c.problems);
    }
}

// ---- macros the file brings ----

TEST_F(ProfileTextTest, MacrosTheFileBringsJoinTheLibraryWithoutReplacingAny)
{
    // One text is decoded four times against a library that changes in between: the same macro,
    // another of that name, none, and a full library. Each step builds on the state left by the
    // one before.
    _Morvik_PROFILE record = factory(1);
    record.btnInfo[2] = macro(kBurstId, 2);
    const std::string text = encoded(record, true);
    // Fatal, because without the macro's definition in the text the decodes below would prove
    // nothing about macros a file brings.
    ASSERT_NE(text.find(R"({"name": "Burst", "loop": 0, "steps": [)"), std::string::npos) << text;
    ASSERT_NE(text.find(R"({"keyDown": 0, "delay": 30},)"), std::string::npos) << text;

    // The library holds it as it is: it is used, nothing is added.
    auto same = decoded(text);
    ASSERT_TRUE(same);
    EXPECT_TRUE(same->newMacros.empty());
    EXPECT_EQ(same->record.btnInfo[2].MacroID, static_cast<uint32_t>(kBurstId));
    EXPECT_EQ(same->notes, std::vector<std::string>{"macro \"Burst\" is in the library as it is (macro 3)"});

    // The library's "Burst" has other steps: the file's is added beside
    // it under a new name and a free identifier that no button names (4,
    // one past the library's largest, is named by a button).
    macroListArrs().front()->keyInfoArr.pop_back();
    const auto other = decoded(text, nullptr, {}, {4});
    ASSERT_TRUE(other);
    ASSERT_EQ(other->newMacros.size(), 1u);
    const MacroInfo& added = other->newMacros[0].macro;
    EXPECT_EQ(added.nameStr, "Burst (2)");
    // The library holds 3 and the reserved set holds 4, which makes 1 the lowest identifier free
    // in both.
    EXPECT_EQ(added.macroId, 1);
    // Two steps show that the added macro was made from the file and not from the shortened one in
    // the library.
    EXPECT_EQ(added.keyInfoArr.size(), 2u);
    EXPECT_EQ(other->newMacros[0].note, "the library has another macro \"Burst\": this one is added as \"Burst (2)\"");
    // The text names "Burst", yet the button must follow the macro the file brought to its new
    // identifier and not play the library's macro of that name.
    EXPECT_EQ(other->record.btnInfo[2].MacroID, 1u);

    // None there: added under its own name.
    macroListArrs().clear();
    const auto fresh = decoded(text);
    ASSERT_TRUE(fresh);
    ASSERT_EQ(fresh->newMacros.size(), 1u);
    EXPECT_EQ(fresh->newMacros[0].macro.nameStr, "Burst");
    EXPECT_TRUE(fresh->newMacros[0].note.empty());
    // The identifier itself is left open here; what counts is that the button and the added macro
    // agree on it.
    EXPECT_EQ(fresh->record.btnInfo[2].MacroID, static_cast<uint32_t>(fresh->newMacros[0].macro.macroId));

    // A full library takes none.
    for (int i = 0; i < 100; ++i) {
        auto m = std::make_shared<MacroInfo>();
        m->macroId = i + 1;
        m->nameStr = "M" + std::to_string(i);
        macroListArrs().push_back(m);
    }
    std::vector<std::string> problems;
    EXPECT_FALSE(decoded(text, &problems));
    EXPECT_EQ(problems, std::vector<std::string>{"macros: the library holds 100 macros; 1 more would pass the 100 it can hold"});
}

TEST_F(ProfileTextTest, AMacroTheLibraryLacksIsNotExportedAsAnother)
{
    _Morvik_PROFILE record = factory(1);
    // The library holds macro 3 but no 9. The text refers to macros by name, and with no name to
    // write encode gives nothing and says which button is at fault.
    record.btnInfo[2] = macro(9, 0);
    ProfileValue profile;
    profile.setProfileData(record);
    std::string why;
    EXPECT_FALSE(Text::encode(profile, 0, false, &why));
    EXPECT_EQ(why, "button 3 plays macro 9, which the macro library does not hold");
}

// ---- what the mouse would be given ----

struct Change {
    const char* name;
    // Applied to a fresh copy of the first shipped profile, which is also the "before" side of the
    // diff.
    std::function<void(_Morvik_PROFILE&)> edit;
    std::vector<std::string> lines;
};

TEST_F(ProfileTextTest, ADiffSaysWhatTheMouseWouldBeGiven)
{
    const Change cases[] = {
        {"nothing", [](_Morvik_PROFILE&) {}, {}},
        {"name and pointer settings are not in the mouse",
         [](_Morvik_PROFILE& p) {
             // Both values differ from the shipped ones (5 and 1), so the empty list means that
             // these fields are left out of the diff, not that nothing changed.
             p.acceler = 9;
             p.enableSrcDes = 0;
         },
         {}},
        {"buttons",
         [](_Morvik_PROFILE& p) {
             // Position 1 is button 2 in the output. The lines show both sides in the words the
             // text uses, and a macro by its name with its play mode and count.
             p.btnInfo[1] = function(0x1106, 2, 0x01, 0x06);
             p.btnInfo[2] = macro(kBurstId, 1, 4);
             p.btnInfo[3] = launch("firefox.desktop");
         },
         {"button 2: default Right Click -> key Ctrl+C", "button 3: default Middle Click -> macro \"Burst\" (repeat 4 times)",
          "button 4: default Back -> launch firefox.desktop"}},
        {"lights",
         [](_Morvik_PROFILE& p) {
             p.modeType = 1;
             // Switching a zone off leaves its colour in the line: "on Red -> off Red".
             p.islightOnArr[2] = 0;
             p.lightColorIndexArr[3] = 5;
         },
         {"light mode: normal -> battle", "zone 3: on Red -> off Red", "zone 4: on Red -> on Blue"}},
        {"stages and rate",
         [](_Morvik_PROFILE& p) {
             // Only X changes, from 4 to 5, so the new side is shown as a pair, 500x400, while the
             // old side stays a single number.
             p.xSensArr[0] = 5;
             p.ySensArr[3] = 40;
             // The shipped profile has position 1 here, so going to 0 reads as stage 2 -> 1.
             p.currSelectDPI = 0;
             p.poRate = 2;
         },
         {"DPI stage 1: 400 -> 500x400", "DPI stage 4: 3200 -> 3200x4000", "active DPI stage: 2 -> 1",
          "report rate: 1000 Hz -> 500 Hz"}},
    };
    // Hands out a bare pointer while the library keeps ownership, so the macro has to stay in the
    // library for as long as mouseChanges() runs.
    const Text::MacroLookup library = [](int32_t id) { return getMacroById(id).get(); };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.name);
        _Morvik_PROFILE to = factory(1);
        c.edit(to);
        EXPECT_EQ(Text::mouseChanges(factory(1), library, to, library), c.lines);
    }
}

TEST_F(ProfileTextTest, ADiffSeesAMacroWhoseStepsChangeUnderTheSameName)
{
    // The same record stands on both sides, so a diff that looked at buttons alone would find
    // nothing. The two lookups carry the difference.
    _Morvik_PROFILE record = factory(1);
    record.btnInfo[2] = macro(kBurstId, 0);
    // A copy, so that the lookup through the library goes on seeing the delay of 30 while the
    // other one sees 500.
    MacroInfo changed = *macroListArrs().front();
    changed.keyInfoArr[0].delay = 500;
    const Text::MacroLookup before = [](int32_t id) { return getMacroById(id).get(); };
    // Returns the address of the local copy, which outlives the calls below, and null for any
    // other identifier.
    const Text::MacroLookup after = [&](int32_t id) { return id == kBurstId ? &changed : nullptr; };
    EXPECT_EQ(Text::mouseChanges(record, before, record, after),
              std::vector<std::string>{"button 3: macro \"Burst\" (once), with the macro's new steps"});
    // With one lookup on both sides nothing is reported, which shows that the line above comes
    // from the steps and not from the button being a macro.
    EXPECT_TRUE(Text::mouseChanges(record, before, record, before).empty());
}

} // namespace
