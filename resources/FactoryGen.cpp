// morvik-factory-gen: builds the factory profiles Default1.pro ...
// Default5.pro and the mouse's first memory image factory-memory.bin from
// the readable table factory-profiles.txt. Buttons are named by catalogue
// title, so the profiles carry exactly the catalogue's codes; the files are
// written by ProfileValue and the image by the memory map encoders.
//
// usage: morvik-factory-gen TABLE MENUINFO.xml OUTDIR
#include "MorvikCodecs/DeviceRecords.h"
#include "KRAction.h"
#include "MorvikCodecs/AreaCodecs.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikProfiles/ProfileValue.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Carries every complaint about the table and the output files up to main(), which prints it and
// exits with 1. readTable() catches this type alone to add the file name and line number.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Strips spaces, tabs and carriage returns at both ends, so a table with CRLF line ends reads the
// same. Text made only of these gives an empty string; the check on b keeps npos out of substr.
std::string trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t\r");
    const size_t e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::vector<std::string> words(const std::string& s)
{
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Reads a whole number from min to max, both included; what names the value in the error message.
uint32_t number(const std::string& text, uint32_t min, uint32_t max, const std::string& what)
{
    size_t used = 0;
    unsigned long v = 0;
    try {
        v = std::stoul(text, &used);
    } catch (const std::exception&) {
        // A failed conversion counts as nothing used, so it meets the same error as trailing
        // characters: "12x" uses 2 of 3 characters and is refused.
        used = 0;
    }
    if (used != text.size() || v < min || v > max)
        throw TableError(what + ": \"" + text + "\" is not a number from " + std::to_string(min) + " to "
                         + std::to_string(max));
    return static_cast<uint32_t>(v);
}

bool onOff(const std::string& text, const std::string& what)
{
    if (text == "on")
        return true;
    if (text == "off")
        return false;
    throw TableError(what + ": expected on or off, not \"" + text + "\"");
}

// Looks the title up among the direct children of the catalogue's single menu and copies the
// entry's codes into a new button record. The title must match exactly, and the first match wins.
// initSingleMenulist() has to run first: without a root the loop has nothing to visit and every
// title is refused.
_BTN_INFO buttonOf(const std::string& title)
{
    const auto root = MorvikAction::singleMenuNode();
    for (const auto& node : root ? root->children() : std::vector<KRTreeNode::Ptr>{}) {
        const auto entry = MorvikAction::menuInfoOf(node);
        if (!entry || entry->titleStr() != title)
            continue;
        _BTN_INFO btn{};
        btn.FuncID = static_cast<uint32_t>(entry->functionID());
        btn.FuncTableId = static_cast<uint32_t>(entry->functionTableID());
        btn.btnType = Morvik::kBtnTypeSingleKey;
        // The record's array counts from 0 and the catalogue's accessor from 1, so KeyBit[0] takes
        // KeyBit(1).
        for (int k = 0; k < Morvik::kKeyBitCount; ++k)
            btn.KeyBit[k] = static_cast<uint32_t>(entry->KeyBit(k + 1));
        return btn;
    }
    throw TableError("button: no catalogue entry titled \"" + title + "\"");
}

// Applies one "field values" line to a profile record.
void apply(_Morvik_PROFILE& p, const std::string& field, const std::string& rest)
{
    const auto v = words(rest);
    // Insists on the exact number of values, so the branches below can index v without further
    // checks.
    auto need = [&](size_t n) {
        if (v.size() != n)
            throw TableError(field + ": expected " + std::to_string(n) + " value(s)");
    };
    // The length of 7 allows exactly one character after "button", so "button10" is reported as an
    // unknown field. Buttons count from 0 here.
    if (field.rfind("button", 0) == 0 && field.size() == 7) {
        const uint32_t b = number(field.substr(6), 0, Morvik::kButtonCount - 1, "button number");
        // Takes the unsplit rest of the line, since a catalogue title may contain spaces.
        p.btnInfo[b] = buttonOf(rest);
    } else if (field == "dpi") {
        need(Morvik::kDpiStageCount);
        for (int s = 0; s < Morvik::kDpiStageCount; ++s)
            p.xSensArr[s] = p.ySensArr[s] = number(v[s], 1, 57, "dpi");
    } else if (field == "stage") {
        need(1);
        p.currSelectDPI = number(v[0], 0, Morvik::kDpiStageCount - 1, "stage");
    } else if (field == "rate") {
        need(1);
        // The profile stores an index, not the rate itself: 500 becomes 2.
        static const std::map<std::string, uint32_t> rates{{"125", 0}, {"250", 1}, {"500", 2}, {"1000", 3}};
        const auto it = rates.find(v[0]);
        if (it == rates.end())
            throw TableError("rate: expected 125, 250, 500 or 1000");
        p.poRate = it->second;
    } else if (field == "lightmode") {
        need(1);
        if (v[0] != "normal" && v[0] != "battle")
            throw TableError("lightmode: expected normal or battle");
        p.modeType = v[0] == "battle" ? 1 : 0;
    } else if (field == "zones") {
        need(Morvik::kLightZoneCount);
        for (int z = 0; z < Morvik::kLightZoneCount; ++z)
            p.islightOnArr[z] = onOff(v[z], "zones") ? 1 : 0;
    } else if (field == "colour") {
        need(1);
        // One colour index serves all zones; the table has no way to set them separately.
        const uint32_t c = number(v[0], 0, Morvik::kLightColourCount - 1, "colour");
        for (int z = 0; z < Morvik::kLightZoneCount; ++z)
            p.lightColorIndexArr[z] = c;
    } else if (field == "pointer") {
        need(1);
        p.acceler = number(v[0], 1, 10, "pointer");
    } else if (field == "doubleclick") {
        need(1);
        p.doubleSpeed = number(v[0], 1, 10, "doubleclick");
    } else if (field == "scroll") {
        need(1);
        p.srcSpeed = number(v[0], 1, 10, "scroll");
    } else if (field == "osd") {
        need(1);
        p.enableSrcDes = onOff(v[0], "osd") ? 1 : 0;
    } else {
        throw TableError("unknown field \"" + field + "\"");
    }
}

// Reads the table line by line into zeroed profiles, so a field the table never sets stays 0.
// Lines apply in file order and later ones overwrite earlier ones, so an "all" line has to come
// before the lines that adjust a single profile.
std::array<_Morvik_PROFILE, Morvik::kProfileCount> readTable(const fs::path& path)
{
    std::ifstream in(path);
    if (!in)
        throw TableError("cannot read " + path.string());
    std::array<_Morvik_PROFILE, Morvik::kProfileCount> profiles{};
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // Cuts the comment first, then trims, so a line holding only a comment becomes empty and
        // is skipped, though it still counts for line numbers. Without a # the whole line is kept.
        // A # therefore cannot appear in a button's title.
        line = trim(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        std::istringstream parts(line);
        std::string who, field;
        parts >> who >> field;
        std::string rest;
        // Takes everything after the field, including the space in front, hence the trim. "all
        // stage 2" gives "all", "stage" and "2". A line with a single word leaves the field empty,
        // which apply() refuses as unknown.
        std::getline(parts, rest);
        rest = trim(rest);
        try {
            if (who == "all") {
                for (auto& p : profiles)
                    apply(p, field, rest);
            } else {
                // The table counts profiles from 1, the array from 0.
                apply(profiles[number(who, 1, Morvik::kProfileCount, "profile") - 1], field, rest);
            }
        } catch (const TableError& e) {
            // Puts the place in front of the message, in the form name:line: reason.
            throw TableError(path.filename().string() + ":" + std::to_string(lineNo) + ": " + e.what());
        }
    }
    return profiles;
}

// Builds the image through the memory map encoders, which supply addresses as well as values, so
// no layout is repeated here. Bytes that no encoder names stay 0.
void writeMemoryImage(const std::array<_Morvik_PROFILE, Morvik::kProfileCount>& profiles, const fs::path& path)
{
    using namespace Morvik::MemoryMap;
    // 65536 bytes, so that a byte's offset in the file is its address in the mouse.
    std::string image(0x10000, '\0');
    auto put = [&](const AddrBytes& bytes) {
        for (const AddrByte& b : bytes)
            image[b.addr] = static_cast<char>(b.value);
    };
    for (int slot = 0; slot < Morvik::kProfileCount; ++slot) {
        put(encodeSettings(profiles[slot], slot));
        put(encodeLights(profiles[slot], slot));
        for (int b = 0; b < Morvik::kButtonCount; ++b)
            put(encodeButton(slot, b, profiles[slot].btnInfo[b]));
    }
    // Slot 0 is active, which is the profile named Default1.
    put(encodeActiveProfile(0));
    if (!KRAction::writeFileAtomically(path, image))
        throw TableError("cannot write " + path.string());
}

} // namespace

// Exits with 2 for a wrong argument count, 1 for a reported error and 0 when all files are
// written. The profiles are saved before the image, so an error midway can leave some of the files
// behind.
int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: morvik-factory-gen TABLE MENUINFO.xml OUTDIR\n");
        return 2;
    }
    try {
        const auto menu = KRAction::loadXmlFromPath(argv[2]);
        // A document that did not load and one without a SingleMenu both end as an empty node, so
        // one check covers them.
        const pugi::xml_node single = menu ? menu->document_element().child("SingleMenu") : pugi::xml_node();
        if (!single)
            throw TableError(std::string("no SingleMenu in ") + argv[2]);
        // Must come before readTable(), whose button lines search this catalogue. The node only
        // refers into menu, which stays alive to the end of the block.
        MorvikAction::initSingleMenulist(single);

        const auto profiles = readTable(argv[1]);
        const fs::path out = argv[3];
        KRAction::creatDirectoryPro(out);
        for (int slot = 0; slot < Morvik::kProfileCount; ++slot) {
            ProfileValue value;
            // Names count from 1 and the stored id from 0: slot 0 is saved as Default1 with id 0.
            value.setName("Default" + std::to_string(slot + 1));
            value.setProfileId(slot);
            value.setIsDefault(1);
            value.setFwProfileID({0, 1, 2, 3, 4});
            value.setProfileData(profiles[slot]);
            if (!value.saveToPath(out / ("Default" + std::to_string(slot + 1) + ".pro")))
                throw TableError("cannot write the profiles into " + out.string());
        }
        writeMemoryImage(profiles, out / "factory-memory.bin");
    } catch (const TableError& e) {
        std::fprintf(stderr, "morvik-factory-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
