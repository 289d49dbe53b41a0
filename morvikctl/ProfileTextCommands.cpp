#include "ProfileTextCommands.h"

#include "KRAction.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MacroRules.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikProfileText/ProfileDiff.h"
#include "MorvikProfileText/ProfileText.h"
#include "MorvikProfiles/ProfieController.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace MorvikCtl {

namespace {

using namespace MorvikAction;
namespace Text = MorvikAction::ProfileText;

// The catalogue and the library the names are read in, and the profiles
// of the data folder.
ProfieController& loadProfiles()
{
    std::string why;
    if (!initMenuList(&why))
        throw Failure(why);
    return ProfieController::getShareProCon();
}

const ProfieController::ProfilePtr& savedProfile(ProfieController& controller, int slot)
{
    const auto& profiles = controller.profileArr();
    if (slot >= static_cast<int>(profiles.size()) || !profiles[slot]->isComplete())
        throw Failure(ProfieController::slotFileName(slot + 1) + " is missing, short or unreadable in "
                      + controller.sysProPath().string() + " (read-all fetches it)");
    return profiles[slot];
}

void writeText(ProfieController& controller, int slot, bool withMacros, const fs::path& file)
{
    std::string why;
    const auto document = Text::encode(*savedProfile(controller, slot), slot, withMacros, &why);
    if (!document)
        throw Failure("profile " + std::to_string(slot + 1) + ": " + why + "; nothing written");
    if (!KRAction::writeFileAtomically(file, document->toStdString(), &why))
        throw Failure("cannot write " + shown(file.string()) + ": " + why);
}

// What a file asks for, checked whole: the profile it goes to (PROFILE,
// else the file's own) and what it makes of it. Every problem is printed
// with its place in the file before the command fails.
struct Reading {
    int slot = 0;
    Text::Imported imported;
};

Reading readText(ProfieController& controller, Args args, const char* command)
{
    if (args.empty() || args.size() > 2)
        throw UsageError("wrong number of arguments");
    const fs::path file = args[0];
    std::optional<int> slot;
    if (args.size() == 2)
        slot = parseProfileNumber(args[1]);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        throw Failure(shown(file.string()) + ": no such file");
    if (fs::file_size(file, ec) > static_cast<uintmax_t>(Text::kMaxDocumentSize))
        throw Failure(shown(file.string()) + ": larger than any profile ("
                      + std::to_string(Text::kMaxDocumentSize) + " bytes at most)");
    const auto bytes = KRAction::readWholeFile(file);
    if (!bytes)
        throw Failure(shown(file.string()) + ": cannot be read");
    if (const auto& problem = macroLibraryProblem())
        throw Failure("the macro library cannot be read: " + *problem);
    const QByteArray document = QByteArray::fromStdString(*bytes);
    const std::set<int32_t> reserved = macroIdsNamedByButtons();
    // The record is built over the slot's own (what the text does not hold
    // stays): the slot must be known first, from PROFILE or the file.
    const auto decode = [&](int over, std::vector<Text::Problem>& problems) {
        const auto& profiles = controller.profileArr();
        const _Morvik_PROFILE base =
            over < static_cast<int>(profiles.size()) ? profiles[over]->profileData() : _Morvik_PROFILE{};
        return Text::decode(document, base, reserved, problems);
    };
    std::vector<Text::Problem> problems;
    auto imported = decode(slot.value_or(0), problems);
    if (imported && !slot) {
        if (!imported->slot)
            throw UsageError("the file names no profile: give PROFILE (1 to 5)");
        slot = *imported->slot;
        imported = decode(*slot, problems);
    }
    if (!imported) {
        for (const Text::Problem& p : problems)
            std::fprintf(stderr, "%s: %s\n", shown(file.string()).c_str(), shown(p.line()).c_str());
        throw Failure(shown(file.string()) + ": " + std::to_string(problems.size())
                      + (problems.size() == 1 ? " problem" : " problems") + "; nothing " + command);
    }
    return {*slot, std::move(*imported)};
}

} // namespace

int cmdExport(Args args)
{
    bool all = false, withMacros = false;
    std::vector<std::string> words;
    for (const std::string& a : args) {
        if (a == "--all")
            all = true;
        else if (a == "--macros")
            withMacros = true;
        else if (a.starts_with("--"))
            throw UsageError("unknown option " + a);
        else
            words.push_back(a);
    }
    if (all) {
        if (words.size() != 1 || withMacros)
            throw UsageError("--all takes one folder");
        const fs::path folder = words[0];
        std::error_code ec;
        if (!fs::is_directory(folder, ec) && !fs::create_directory(folder, ec))
            throw Failure("cannot make the folder " + shown(folder.string()) + ": " + ec.message());
        ProfieController& controller = loadProfiles();
        // Each file whole on its own: with the macros its buttons play.
        for (int slot = 0; slot < Morvik::kProfileCount; ++slot)
            writeText(controller, slot, true, folder / ("profile" + std::to_string(slot + 1) + ".json"));
        std::printf("exported 5 profiles into %s\n", shown(folder.string()).c_str());
        return kOk;
    }
    if (words.size() != 2)
        throw UsageError("wrong number of arguments");
    const int slot = parseProfileNumber(words[0]);
    ProfieController& controller = loadProfiles();
    writeText(controller, slot, withMacros, words[1]);
    return kOk;
}

int cmdImport(Args args)
{
    ProfieController& controller = loadProfiles();
    if (const std::string problem = controller.folderProblem(); !problem.empty())
        throw Failure("profiles cannot be saved: " + problem);
    const Reading reading = readText(controller, args, "imported");
    // The save writes all five slot files: one missing now would be saved
    // as a profile of zeros, which the mouse must never be given.
    for (int slot = 0; slot < Morvik::kProfileCount; ++slot)
        savedProfile(controller, slot);
    const auto& profile = savedProfile(controller, reading.slot);

    // The library first: a profile saved before its macros would play
    // identifiers the library does not hold yet.
    for (const std::string& note : reading.imported.notes)
        std::printf("%s\n", shown(note).c_str());
    if (!reading.imported.newMacros.empty()) {
        for (const Text::NewMacro& m : reading.imported.newMacros)
            macroListArrs().push_back(std::make_shared<MacroInfo>(m.macro));
        if (!saveMenuList())
            throw Failure("cannot save the macro library in " + sysPath().string() + "; nothing imported");
        for (const Text::NewMacro& m : reading.imported.newMacros)
            std::printf("%sadded macro \"%s\" to the library as macro %d\n",
                        m.note.empty() ? "" : (shown(m.note) + "; ").c_str(), shown(m.macro.nameStr).c_str(),
                        m.macro.macroId);
    }
    profile->setProfileData(reading.imported.record);
    // The whole name field anew, so that a shorter name leaves no end of
    // the longer one behind its terminator: the same text, the same file.
    _Morvik_CONFIG image = profile->configPro();
    std::memset(image.profileName, 0, sizeof image.profileName);
    profile->setConfigPro(image);
    profile->setName(reading.imported.name);
    if (std::string why; !controller.saveToSys(&why))
        throw Failure(why);
    std::printf("imported %s into profile %d (apply writes it to the mouse)\n", shown(args[0]).c_str(),
                reading.slot + 1);
    announceSettingsChanged();
    return kOk;
}

int cmdDiff(Args args)
{
    ProfieController& controller = loadProfiles();
    const Reading reading = readText(controller, args, "compared");
    const auto& profile = savedProfile(controller, reading.slot);
    const Text::MacroLookup library = [](int32_t id) { return getMacroById(id).get(); };
    const Text::MacroLookup afterImport = [&](int32_t id) -> const MacroInfo* {
        for (const Text::NewMacro& m : reading.imported.newMacros)
            if (m.macro.macroId == id)
                return &m.macro;
        return library(id);
    };
    const auto lines = Text::mouseChanges(profile->profileData(), library, reading.imported.record, afterImport);
    for (const std::string& line : lines)
        std::printf("%s\n", shown(line).c_str());
    if (lines.empty())
        std::printf("profile %d: the mouse would not change\n", reading.slot + 1);
    return lines.empty() ? kOk : kFailed;
}

} // namespace MorvikCtl
