// The data files the suite ships: every language has every text, the menu
// file has no duplicate identifiers, and the factory profiles and memory
// image agree with the catalogue.
#include "KRAction.h"
#include "MorvikCodecs/KeyCodes.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikRuntime/Resources.h"
#include "MorvikProfiles/ProfileValue.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The names the application asks the tooltip catalogue for.
const std::vector<std::string> kApplicationNames = {
    "Reset this profile to system default.", "Go to Zenvar Website", "Open the help docuement.", "Close",
    "Switch to profile 1 page.", "Switch to profile 2 page.", "Switch to profile 3 page.",
    "Switch to profile 4 page.", "Switch to profile 5 page.", "Switch to Normal LED Control Mode",
    "Switch to Battle LED Mode", "LED configuration.", "Open Macro editor", "Advanced mouse configuration.",
    "Macro Function", "Single Key Function", "Default Button Function", "Applictaion Launcher Function", "Apply",
    "OK", "Cancel", "RESET TO DEFAULT", "ONE SCREEN AT TIME", "RECORD", "STOP", "DELETE",
    "Move instruction line up", "Move instruction line down", "Create New Macro", "Load", "Save as file",
    "Delete one macro file", "ADJUST DELAY TIME", "Configure the delay timing", "Insert Macro command",
    "Without any delay", "Insert defualt delay time (MK1)", "Commands"};

// The order counts as well, because the list is compared as a whole with the languages in the
// order the tooltip file gives them.
const std::vector<std::string> kLanguages = {"English", "TC", "SC", "Czech", "French", "German", "Greek",
                                             "Italian", "Japanese", "Korean", "Polish", "Portuguese(Brazil)",
                                             "Russian", "Spanish", "Turkish"};

// A document that can't be loaded is reported here and replaced by an empty one, so the caller
// goes on without a null check and finds no items. The result is moved out because a pugixml
// document can't be copied.
pugi::xml_document load(const char* name)
{
    auto doc = KRAction::loadXmlFromPath(MorvikAction::resourcePath(name));
    EXPECT_TRUE(doc) << name;
    return doc ? std::move(*doc) : pugi::xml_document();
}

TEST(ShippedData, TooltipFileHasEveryTextInEveryLanguage)
{
    const auto menu = load("MenuInfo.xml");
    // Starts with the names the application uses and adds the tags of both menu sections below.
    // Being a set, it asks once for a text that several items share.
    std::set<std::string> wanted(kApplicationNames.begin(), kApplicationNames.end());
    for (const char* section : {"SingleMenu", "MacroComMenu"})
        for (const auto& item : menu.document_element().child(section).children("Item"))
            if (const std::string tag = item.attribute("TooltipTag").value(); !tag.empty())
                wanted.insert(tag);

    const auto tips = load("Tooltip.xml");
    std::vector<std::string> languages;
    for (const auto& lan : tips.document_element().children("Lan")) {
        languages.push_back(lan.attribute("name").value());
        std::set<std::string> have;
        // An item with an empty or absent text is not counted, so it is reported as lacking even
        // though its name is in the file.
        for (const auto& item : lan.children("Item"))
            if (*item.attribute("text").value())
                have.insert(item.attribute("name").value());
        for (const auto& name : wanted)
            EXPECT_TRUE(have.count(name)) << languages.back() << " lacks \"" << name << "\"";
    }
    // Also fails when the file has no languages at all, a case in which the loop above would check
    // nothing.
    EXPECT_EQ(languages, kLanguages);
}

TEST(ShippedData, MenuFileHasNoDuplicateIdentifiers)
{
    const auto menu = load("MenuInfo.xml");
    for (const char* section : {"SingleMenu", "MacroComMenu"}) {
        // A new set for each section, so an identifier may stand once in either of them but not
        // twice in the same one.
        std::set<int32_t> seen;
        for (const auto& item : menu.document_element().child(section).children("Item")) {
            const int32_t id = KRAction::getIntValueByHex(item.attribute("functionID").value());
            EXPECT_TRUE(seen.insert(id).second) << section << " repeats functionID " << id;
            const int32_t table = KRAction::getIntValueByHex(item.attribute("functionTableID").value());
            // Table numbers go up to 61, and 6 and 15 are left out. The identifiers 6, 15 and 239
            // are ruled out separately below, for the single key menu.
            EXPECT_TRUE(table <= 61 && table != 6 && table != 15) << section << " " << id << " table " << table;
        }
        // Catches a section that is missing or empty, which would otherwise pass without a single
        // check.
        EXPECT_FALSE(seen.empty()) << section;
    }
    for (int32_t reserved : {6, 15, 239})
        EXPECT_FALSE(menu.document_element().child("SingleMenu").find_child([&](const pugi::xml_node& n) {
            // The attribute is parsed as hexadecimal before the comparison, so the spelling in the
            // file, such as leading zeros, makes no difference.
            return KRAction::getIntValueByHex(n.attribute("functionID").value()) == reserved;
        })) << reserved;
}

TEST(ShippedData, MacroCommandsPressKeysTheMouseKnows)
{
    const auto menu = load("MenuInfo.xml");
    for (const auto& item : menu.document_element().child("MacroComMenu").children("Item")) {
        const std::string title = item.attribute("title").value();
        bool ended = false;
        int filled = 0;
        for (const char* attr : {"KeyBit1", "KeyBit2", "KeyBit3", "KeyBit4"}) {
            const int32_t key = KRAction::getIntValueByHex(item.attribute(attr).value());
            // 255 marks an empty position. Keys have to fill the positions from the front: key,
            // key, 255, 255 is fine, while key, 255, key is reported.
            if (key == 255) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << title << ": a key after an empty position";
            // GetFWKeyCode() gives 0 for a key it has no code for, which is how a command with an
            // unknown key is found.
            EXPECT_NE(MorvikAction::GetFWKeyCode(static_cast<uint32_t>(key)), 0) << title << " key " << key;
            ++filled;
        }
        // A command with four empty positions would press nothing.
        EXPECT_GT(filled, 0) << title;
    }
}

TEST(ShippedData, FactoryProfilesAgreeWithTheCatalogue)
{
    const auto menu = load("MenuInfo.xml");
    // The catalogue has to be filled first, because getSingleByBtnInfo() below looks the buttons
    // up in it.
    MorvikAction::initSingleMenulist(menu.document_element().child("SingleMenu"));

    // The function of each button in order; the five profiles share them.
    const uint32_t expectedButtons[8] = {1, 2, 3, 240, 241, 0x10, 0x11, 0x18};
    std::set<uint32_t> colours;
    for (int slot = 0; slot < 5; ++slot) {
        const auto file = MorvikAction::resourcePath("Default" + std::to_string(slot + 1) + ".pro");
        ASSERT_EQ(std::filesystem::file_size(file), 2776u);
        const auto profile = ProfileValue::initWithPath(file);
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->name(), "Default" + std::to_string(slot + 1));
        // File names count from 1 and identifiers from 0, so Default1.pro holds 0.
        EXPECT_EQ(profile->profileId(), slot);
        const _Morvik_PROFILE& p = profile->profileData();
        for (int b = 0; b < 8; ++b) {
            EXPECT_EQ(p.btnInfo[b].FuncID, expectedButtons[b]) << slot << "/" << b;
            // Looks up the whole button record and then checks the identifier of the entry found,
            // so the record has to lead back to the function it names.
            const auto entry = MorvikAction::getSingleByBtnInfo(p.btnInfo[b]);
            ASSERT_TRUE(entry) << slot << "/" << b;
            EXPECT_EQ(static_cast<uint32_t>(entry->functionID()), p.btnInfo[b].FuncID);
        }
        // A set drops repeats, so four members mean four different stages. It is also sorted,
        // which makes its first and last members the lowest and highest: 4 to 32, that is 400 to
        // 3200 DPI.
        std::set<uint32_t> stages(p.xSensArr, p.xSensArr + 4);
        EXPECT_EQ(stages.size(), 4u);
        EXPECT_GE(*stages.begin(), 4u);
        EXPECT_LE(*stages.rbegin(), 32u);
        EXPECT_EQ(p.poRate, 3u);
        EXPECT_EQ(p.enableSrcDes, 1u);
        for (int z = 0; z < 4; ++z)
            EXPECT_TRUE(p.islightOnArr[z]);
        // Takes the colour of the first zone from each profile. Five members at the end mean that
        // no two profiles share one, so they can be told apart by their light.
        colours.insert(p.lightColorIndexArr[0]);
    }
    EXPECT_EQ(colours.size(), 5u);
}

// The first memory image of the virtual mouse, byte for byte: the factory
// table (factory-profiles.txt) worked out by hand into the device's memory
// layout, so that an encoder fault shows here instead of being copied into
// the image.
TEST(ShippedData, FactoryMemoryImageHoldsTheFactoryTableByteForByte)
{
    // Profile block of slot s at 256 + 64 x s; only the light bytes differ
    // between slots.
    const auto blockOf = [](int slot) {
        // Slot 0 gives 0x11 and slot 4 gives 0x15: the upper part stays the same and the colour
        // code runs from 1 to 5.
        const auto light = static_cast<uint8_t>(0x11 + slot);  // on, normal mode (0x10), colour code s + 1
        return std::vector<uint8_t>{
            0x41,                    // 1000 reports/s (bits 2-3 = 0), stage 1, four stages (0x40)
            0x04, 0x09, 0x12, 0x24,  // X codes of 400, 800, 1600, 3200 DPI
            0x04, 0x09, 0x12, 0x24,  // Y codes
            light, light, light, light,  // zones 0-3
            0x00,                    // unused
            0x01, 0x01, 0x01, 0x01, 0x01, 0x03, 0x03, 0x04, 0x00,  // table codes of button slots 0-8
            0x01, 0, 0, 0,           // Left Click
            0x02, 0, 0, 0,           // Right Click
            0x04, 0, 0, 0,           // Middle Click
            0x08, 0, 0, 0,           // Back
            0x10, 0, 0, 0,           // Forward
            0x01, 0, 0, 0,           // DPI Up
            0x02, 0, 0, 0,           // DPI Down
            0x01, 0, 0, 0,           // Profile Cycle
            0x00, 0, 0, 0,           // button slot 8: never written
            0, 0, 0, 0, 0,           // unused
        };
    };
    // Starts from zeros, so a byte in the image that is neither the active profile nor part of a
    // block has to be zero.
    std::vector<uint8_t> expected(65536, 0);
    expected[140] = 0x50;  // active profile: slot 0
    for (int slot = 0; slot < 5; ++slot) {
        const std::vector<uint8_t> block = blockOf(slot);
        // Guards the table above against a row too many or too few: 1 + 4 + 4 + 4 + 1 + 9 + 36 + 5
        // = 64. A wrong count would shift everything after it.
        ASSERT_EQ(block.size(), 64u);
        // The blocks follow each other without a gap: slot 0 starts at 256, and slot 4 at 512 and
        // ends at 575.
        std::copy(block.begin(), block.end(), expected.begin() + 256 + 64 * slot);
    }

    const auto image = KRAction::readWholeFile(MorvikAction::resourcePath("factory-memory.bin"));
    ASSERT_TRUE(image);
    // Fatal, because the loop reads the image at each address of the expected one.
    ASSERT_EQ(image->size(), expected.size());
    std::string differences;
    int shown = 0;
    for (size_t addr = 0; addr < expected.size(); ++addr) {
        const auto got = static_cast<uint8_t>((*image)[addr]);
        // Counts each byte that differs but describes the first 16, so a badly wrong image still
        // gives a readable message. The count goes up only after a difference was found, which
        // lets the check below use it as the total.
        if (got != expected[addr] && shown++ < 16)
            differences += " [" + std::to_string(addr) + "] " + std::to_string(got) + " not " + std::to_string(expected[addr]);
    }
    EXPECT_EQ(shown, 0) << "bytes that differ:" << differences;
}

} // namespace
