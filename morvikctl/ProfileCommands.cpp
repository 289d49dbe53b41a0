/*
 * Prints a saved profile file as text or JSON, and lists the profiles of the data folder. For
 * show, a path or a profile number is settled into one file name, the file is checked and loaded
 * into a ProfileValue, and one of two printers writes it out. Both printers take button names from
 * buttonCaption, which needs the catalogue and the macro library, so these are loaded before
 * printing.
 */
#include "ProfileCommands.h"

#include "MorvikCodecs/DeviceRecords.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikProfiles/ProfileValue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace MorvikCtl {

namespace {

// Indexed by the record's poRate, so 3 prints as 1000. printText checks the index against 4 first
// and prints "?" for a larger one.
constexpr const char* kRates[] = {"125", "250", "500", "1000"};

// What the button panel would show for a button.
std::string buttonCaption(const _BTN_INFO& b)
{
    // Macros and launchers build their caption from data held in the button, and three functions
    // have fixed texts here. The rest are looked up in the catalogue by FuncID.
    switch (b.FuncID) {
    case Morvik::kFuncIdMacro: {
        // A button can name a macro the library lacks; identifier 7 then gives "Macro: (macro 7
        // not in the library)".
        const auto name = MorvikAction::getMacroNameById(static_cast<int32_t>(b.MacroID));
        return "Macro: " + name.value_or("(macro " + std::to_string(b.MacroID) + " not in the library)");
    }
    case Morvik::kFuncIdLauncher: {
        // The length is bounded by the array because a path that fills it has no terminator.
        std::string path(b.app_path, strnlen(b.app_path, sizeof b.app_path));
        return "Launch: " + path;
    }
    case Morvik::kFuncIdTKey:
        return "T Key";
    case Morvik::kFuncIdPageUpWin:
        return "Page UP(Win)";
    case Morvik::kFuncIdPageDownWin:
        return "Page Down(Win)";
    default:
        return MorvikAction::getSingleNameById(static_cast<int32_t>(b.FuncID)).value_or("(unknown function)");
    }
}

std::string jsonString(const std::string& s)
{
    std::string out = "\"";
    // Read as unsigned: where char is signed, bytes from 0x80 up would be negative and fall into
    // the control byte branch.
    for (const unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Reads exactly four values, so v must point to at least that many. The separator goes before each
// value but the first: 1, 2, 3, 4 with ", " gives "1, 2, 3, 4".
std::string list4(const uint32_t* v, const char* sep)
{
    std::string out;
    for (int i = 0; i < 4; ++i)
        out += (i ? sep : "") + std::to_string(v[i]);
    return out;
}

void printText(const fs::path& file, const ProfileValue& p)
{
    const _Morvik_PROFILE& r = p.profileData();
    std::printf("file: %s\nname: %s\nid: %lld\ndefault: %s\n", file.c_str(), p.name().c_str(),
                static_cast<long long>(p.profileId()), p.isDefault() ? "yes" : "no");
    std::printf("buttons:\n");
    for (int i = 0; i < Morvik::kButtonCount; ++i) {
        const _BTN_INFO& b = r.btnInfo[i];
        // Buttons as the window numbers them, from 1.
        std::printf("  %d: %s (function 0x%X, table %u, parameters %s)\n", i + 1, buttonCaption(b).c_str(), b.FuncID,
                    b.FuncTableId, list4(b.KeyBit, " ").c_str());
    }
    // Sensitivities are stored in hundreds, and the y value is shown only where it differs: x 8
    // and y 8 print as "800", x 8 and y 16 as "800x1600".
    std::string dpi;
    for (int s = 0; s < 4; ++s)
        dpi += (s ? " " : "") + std::to_string(r.xSensArr[s] * 100)
               + (r.ySensArr[s] != r.xSensArr[s] ? "x" + std::to_string(r.ySensArr[s] * 100) : "");
    std::printf("dpi stages: %s (active stage %u)\n", dpi.c_str(), r.currSelectDPI);
    std::printf("report rate: %s reports/s\n", r.poRate < 4 ? kRates[r.poRate] : "?");
    std::printf("light mode: %s\n", r.modeType == 1 ? "battle" : "normal");
    std::printf("light zones:");
    for (int z = 0; z < 4; ++z)
        std::printf(" %s/colour %u", r.islightOnArr[z] ? "on" : "off", r.lightColorIndexArr[z]);
    std::printf("\npointer speed: %u\ndouble-click speed: %u\nscroll speed: %u\non-screen display: %s\n", r.acceler,
                r.doubleSpeed, r.srcSpeed, r.enableSrcDes ? "on" : "off");
}

// Gives the settings as stored, under the record's field names: a sensitivity of 8 stays 8 here
// where the text form prints 800, and poRate stays an index. Strings must go through jsonString,
// since names and paths may hold quotes or backslashes.
void printJson(const fs::path& file, const ProfileValue& p)
{
    const _Morvik_PROFILE& r = p.profileData();
    std::printf("{\n  \"file\": %s,\n  \"name\": %s,\n  \"profileId\": %lld,\n  \"isDefault\": %s,\n  \"buttons\": [\n",
                jsonString(file.string()).c_str(), jsonString(p.name()).c_str(),
                static_cast<long long>(p.profileId()), p.isDefault() ? "true" : "false");
    for (int i = 0; i < Morvik::kButtonCount; ++i) {
        const _BTN_INFO& b = r.btnInfo[i];
        std::string path(b.app_path, strnlen(b.app_path, sizeof b.app_path));
        // The last %s is the comma between objects; the last button gets none, as JSON allows no
        // trailing comma.
        std::printf("    {\"caption\": %s, \"FuncID\": %u, \"FuncTableId\": %u, \"btnType\": %u, \"KeyBit\": [%s], "
                    "\"MacroID\": %u, \"app_path\": %s}%s\n",
                    jsonString(buttonCaption(b)).c_str(), b.FuncID, b.FuncTableId, b.btnType,
                    list4(b.KeyBit, ", ").c_str(), b.MacroID, jsonString(path).c_str(),
                    i + 1 < Morvik::kButtonCount ? "," : "");
    }
    std::printf("  ],\n  \"xSensArr\": [%s],\n  \"ySensArr\": [%s],\n  \"currSelectDPI\": %u,\n  \"poRate\": %u,\n"
                "  \"modeType\": %u,\n  \"islightOnArr\": [%s],\n  \"lightColorIndexArr\": [%s],\n"
                "  \"acceler\": %u,\n  \"doubleSpeed\": %u,\n  \"srcSpeed\": %u,\n  \"enableSrcDes\": %u,\n"
                "  \"liftHeight\": %u\n}\n",
                list4(r.xSensArr, ", ").c_str(), list4(r.ySensArr, ", ").c_str(), r.currSelectDPI, r.poRate,
                r.modeType, list4(r.islightOnArr, ", ").c_str(), list4(r.lightColorIndexArr, ", ").c_str(),
                r.acceler, r.doubleSpeed, r.srcSpeed, r.enableSrcDes, r.liftHeight);
}

// False for an empty string and for any sign or space, so "-1" is not a profile number and show
// takes it as a file name.
bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The saved profile file of a slot in the data folder.
std::string slotFile(int slot)
{
    // Slots count from 0 but file names from 1, so slot 2 gives the file of profile 3.
    return (ProfieController::profileFolder() / ProfieController::slotFileName(slot + 1)).string();
}

// Takes one profile, by path or by number, with --json before or after it. The file is checked in
// steps, so that a missing file, one of the wrong size and an unreadable one each get their own
// message.
int show(Args args)
{
    bool json = false;
    std::string file;
    // A number is a profile (1 to 5) and names its saved file; a file named
    // only by digits is reached as ./NAME.
    std::vector<std::string> number;
    // The order of the tests matters: options and bare digits are tried before a file name. Each
    // branch that takes a profile needs both number and file to be empty, so a second one ends in
    // the error. So does a final --slot with no value, since words starting with "--" are not
    // accepted as files.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json")
            json = true;
        else if (a == "--slot" && i + 1 < args.size() && number.empty() && file.empty())
            number = {a, args[++i]};
        else if (a.starts_with("--slot=") && number.empty() && file.empty())
            number = {a};
        else if (file.empty() && number.empty() && allDigits(a))
            number = {a};
        else if (file.empty() && number.empty() && !a.starts_with("--"))
            file = a;
        else
            throw UsageError("unexpected argument \"" + shown(a) + "\"");
    }
    // The words are kept as typed, "--slot" and "3" or just "3", so profileArg can parse them as
    // for other commands. It returns 2 for profile 3, and slotFile adds the 1 back.
    if (!number.empty())
        file = slotFile(profileArg(number));
    if (file.empty())
        throw UsageError("no profile file or PROFILE given");
    // With an error code the filesystem calls report trouble through it instead of throwing their
    // own exception.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        throw Failure(file + ": no such file");
    // Profile files have one fixed size, so a truncated or foreign file is turned away before it
    // is read.
    const auto size = fs::file_size(file, ec);
    if (ec || size != ProfileValue::kFileSize)
        throw Failure(file + ": not a profile file (" + std::to_string(size) + " bytes, expected "
                      + std::to_string(ProfileValue::kFileSize) + ")");
    const auto profile = ProfileValue::initWithPath(file);
    if (!profile)
        throw Failure(file + ": cannot be read");
    // The result is not checked: a profile can be shown without the names, as buttonCaption has a
    // fallback text for a function or macro it cannot find.
    MorvikAction::initMenuList();
    if (json)
        printJson(file, *profile);
    else
        printText(file, *profile);
    return kOk;
}

// Goes by the controller's profiles rather than by the files in the folder, so a profile with no
// file yet still gets its numbered line.
int list(Args args)
{
    if (!args.empty())
        throw UsageError("profile list takes no arguments");
    const ProfieController& controller = ProfieController::getShareProCon();
    std::printf("folder: %s\n", controller.sysProPath().c_str());
    // Numbered as the window counts them, from 1.
    int number = 1;
    for (const auto& p : controller.profileArr()) {
        const fs::path file = controller.sysProPath() / controller.fileNameOf(p);
        std::error_code ec;
        std::printf("%d  %-20s %s\n", number++, p->name().c_str(),
                    fs::exists(file, ec) ? file.filename().c_str() : "(no file yet: blank)");
    }
    return kOk;
}

} // namespace

// Only the first word chooses the subcommand; the rest is passed on, so options such as --json
// must follow "show".
int cmdProfile(Args args)
{
    if (args.empty())
        throw UsageError("missing subcommand");
    if (args[0] == "show")
        return show(args.subspan(1));
    if (args[0] == "list")
        return list(args.subspan(1));
    throw UsageError("unknown subcommand \"" + args[0] + "\"");
}

} // namespace MorvikCtl
