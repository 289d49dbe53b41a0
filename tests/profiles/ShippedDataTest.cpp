// The data files the suite ships: every language has every text, the menu
// file has no duplicate identifiers, and the factory profiles and memory
// image agree with the catalogue.
#include "KRAction.h"
#include "MorvikAction/AreaCodecs.h"
#include "MorvikAction/KeyCodes.h"
#include "MorvikAction/MenuCatalogue.h"
#include "MorvikAction/Resources.h"
#include "ProfileValue.h"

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

const std::vector<std::string> kLanguages = {"English", "TC", "SC", "Czech", "French", "German", "Greek",
                                             "Italian", "Japanese", "Korean", "Polish", "Portuguese(Brazil)",
                                             "Russian", "Spanish", "Turkish"};

pugi::xml_document load(const char* name)
{
    auto doc = KRAction::loadXmlFromPath(MorvikAction::resourcePath(name));
    EXPECT_TRUE(doc) << name;
    return doc ? std::move(*doc) : pugi::xml_document();
}

TEST(ShippedData, TooltipFileHasEveryTextInEveryLanguage)
{
    const auto menu = load("MenuInfo.xml");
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
        for (const auto& item : lan.children("Item"))
            if (*item.attribute("text").value())
                have.insert(item.attribute("name").value());
        for (const auto& name : wanted)
            EXPECT_TRUE(have.count(name)) << languages.back() << " lacks \"" << name << "\"";
    }
    EXPECT_EQ(languages, kLanguages);
}

TEST(ShippedData, MenuFileHasNoDuplicateIdentifiers)
{
    const auto menu = load("MenuInfo.xml");
    for (const char* section : {"SingleMenu", "MacroComMenu"}) {
        std::set<int32_t> seen;
        for (const auto& item : menu.document_element().child(section).children("Item")) {
            const int32_t id = KRAction::getIntValueByHex(item.attribute("functionID").value());
            EXPECT_TRUE(seen.insert(id).second) << section << " repeats functionID " << id;
            const int32_t table = KRAction::getIntValueByHex(item.attribute("functionTableID").value());
            EXPECT_TRUE(table <= 61 && table != 6 && table != 15) << section << " " << id << " table " << table;
        }
        EXPECT_FALSE(seen.empty()) << section;
    }
    for (int32_t reserved : {6, 15, 239})
        EXPECT_FALSE(menu.document_element().child("SingleMenu").find_child([&](const pugi::xml_node& n) {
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
            if (key == 255) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << title << ": a key after an empty position";
            EXPECT_NE(MorvikAction::GetFWKeyCode(static_cast<uint32_t>(key)), 0) << title << " key " << key;
            ++filled;
        }
        EXPECT_GT(filled, 0) << title;
    }
}

TEST(ShippedData, FactoryProfilesAndMemoryImageAgreeWithTheCatalogue)
{
    const auto menu = load("MenuInfo.xml");
    MorvikAction::initSingleMenulist(menu.document_element().child("SingleMenu"));
    const auto image = KRAction::readWholeFile(MorvikAction::resourcePath("factory-memory.bin"));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), 65536u);
    const auto byteAt = [&](uint16_t addr) { return static_cast<uint8_t>((*image)[addr]); };
    EXPECT_EQ(Morvik::MemoryMap::readActiveProfile(byteAt), 0);
    EXPECT_EQ(byteAt(140), 0x50);

    const uint32_t expectedButtons[8] = {1, 2, 3, 240, 241, 0x10, 0x11, 0x18};
    std::set<uint32_t> colours;
    for (int slot = 0; slot < 5; ++slot) {
        const auto file = MorvikAction::resourcePath("Default" + std::to_string(slot + 1) + ".pro");
        ASSERT_EQ(std::filesystem::file_size(file), 2776u);
        const auto profile = ProfileValue::initWithPath(file);
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->name(), "Default" + std::to_string(slot + 1));
        EXPECT_EQ(profile->profileId(), slot);
        const _Morvik_PROFILE& p = profile->profileData();
        for (int b = 0; b < 8; ++b) {
            EXPECT_EQ(p.btnInfo[b].FuncID, expectedButtons[b]) << slot << "/" << b;
            const auto entry = MorvikAction::getSingleByBtnInfo(p.btnInfo[b]);
            ASSERT_TRUE(entry) << slot << "/" << b;
            EXPECT_EQ(static_cast<uint32_t>(entry->functionID()), p.btnInfo[b].FuncID);
            const auto bytes = Morvik::MemoryMap::readButton(slot, b, byteAt);
            EXPECT_EQ(bytes, Morvik::MemoryMap::encodeButton(p.btnInfo[b])) << slot << "/" << b;
        }
        std::set<uint32_t> stages(p.xSensArr, p.xSensArr + 4);
        EXPECT_EQ(stages.size(), 4u);
        EXPECT_GE(*stages.begin(), 4u);
        EXPECT_LE(*stages.rbegin(), 32u);
        EXPECT_EQ(p.poRate, 3u);
        EXPECT_EQ(p.enableSrcDes, 1u);
        for (int z = 0; z < 4; ++z)
            EXPECT_TRUE(p.islightOnArr[z]);
        colours.insert(p.lightColorIndexArr[0]);

        _Morvik_PROFILE fromImage{};
        Morvik::MemoryMap::readSettings(slot, byteAt, fromImage);
        Morvik::MemoryMap::readLights(slot, byteAt, fromImage);
        EXPECT_EQ(std::vector<uint32_t>(fromImage.xSensArr, fromImage.xSensArr + 4),
                  std::vector<uint32_t>(p.xSensArr, p.xSensArr + 4));
        EXPECT_EQ(fromImage.poRate, p.poRate);
        EXPECT_EQ(fromImage.currSelectDPI, p.currSelectDPI);
        EXPECT_EQ(fromImage.lightColorIndexArr[3], p.lightColorIndexArr[3]);
    }
    EXPECT_EQ(colours.size(), 5u);
}

} // namespace
