/*
 * Holds the rules that need more than the macro itself: the command catalogue, the mouse's memory
 * per macro, the macros already in the library and the identifiers that buttons name.
 * prepareMacroImport joins them, starting from a file that readMacroFile has already validated and
 * ending with a named and numbered macro. It does not add that macro to the library; this is left
 * to the caller.
 */
#include "MorvikCatalogues/MacroRules.h"

#include "KRAction.h"

#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MacroValidation.h"
#include "MorvikConstants/MemoryMap.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikProfiles/ProfieController.h"

#include <algorithm>

namespace MorvikAction {

namespace {

// The result is false in each case, so that a check can report and return in one statement. A null
// `why` drops the text.
bool fail(std::string* why, std::string text)
{
    if (why)
        *why = std::move(text);
    return false;
}

// Takes a non-zero MacroID whatever the button's function is, unlike macroPlayedBy, so a number
// left on a button that now does something else is collected too.
void addNamedIds(const _Morvik_PROFILE& profile, std::set<int32_t>& ids)
{
    for (const _BTN_INFO& btn : profile.btnInfo)
        if (btn.MacroID != 0)
            ids.insert(static_cast<int32_t>(btn.MacroID));
}

} // namespace

// The range is applied in 64 bits before narrowing; narrowing first could wrap a huge interval to
// a negative one. -5 gives 0.
int32_t clampMacroDelay(int64_t ms)
{
    return static_cast<int32_t>(std::clamp<int64_t>(ms, 0, kMaxMacroDelay));
}

// Commands are looked up first, since the size counted afterwards depends on what the lookup
// returns for them. A macro of exactly kMacroAreaSize bytes still fits.
bool checkMacroFitsArea(const MacroInfo& macro, const MacroCommandLookup& commands, std::string* why)
{
    for (size_t i = 0; i < macro.keyInfoArr.size(); ++i) {
        const MacroKeyInfo& step = macro.keyInfoArr[i];
        if (step.keyFlag == kMacroCommand && !commands(step.keyCode))
            return fail(why, "step " + std::to_string(i + 1) + ": command " + std::to_string(step.keyCode)
                                 + " is not in the command catalogue");
    }
    const int32_t bytes = macro.getMacroCount(commands);
    if (bytes > Morvik::MemoryMap::kMacroAreaSize)
        return fail(why, std::to_string(bytes) + " bytes, the mouse holds "
                             + std::to_string(Morvik::MemoryMap::kMacroAreaSize) + " per macro");
    return true;
}

// Covers the profiles the controller holds, skipping empty slots, and the selected profile as
// well. An identifier named several times appears once.
std::set<int32_t> macroIdsNamedByButtons()
{
    std::set<int32_t> ids;
    const ProfieController& controller = ProfieController::getShareProCon();
    for (const auto& profile : controller.profileArr())
        if (profile)
            addNamedIds(profile->profileData(), ids);
    addNamedIds(selProfile(), ids);
    return ids;
}

// Returns null with a reason at the first check that fails. `reserved` holds identifiers the new
// macro must not get, such as those from macroIdsNamedByButtons: a button still naming a deleted
// macro would otherwise play the imported one.
std::shared_ptr<MacroInfo> prepareMacroImport(const std::filesystem::path& path, const std::set<int32_t>& reserved,
                                              std::string* why)
{
    auto macro = readMacroFile(path, why);
    if (!macro)
        return nullptr;
    std::string problem;
    if (macro->keyInfoArr.size() > kMaxRecordedSteps) {
        fail(why, "not a usable macro: " + std::to_string(macro->keyInfoArr.size()) + " steps, at most "
                      + std::to_string(kMaxRecordedSteps));
        return nullptr;
    }
    if (!checkMacroFitsArea(*macro, macroCommandLookup(), &problem)) {
        fail(why, "not a usable macro: " + problem);
        return nullptr;
    }
    // The file's name is the macro's name; the name stored inside is not used.
    macro->nameStr = path.extension() == ".mac" ? path.stem().string() : path.filename().string();
    // The name is checked as derived from the path: "fire.mac" gives "fire", while "fire.txt" and
    // "fire.MAC" keep their endings because the extension is compared exactly.
    if (const std::string problem = macroNameProblem(macro->nameStr); !problem.empty()) {
        fail(why, "not a usable file name: " + problem);
        return nullptr;
    }
    if (getMacroByName(macro->nameStr)) {
        fail(why, "A macro of this name already exists.");
        return nullptr;
    }
    if (macroListArrs().size() >= kMaxMacroCount) {
        fail(why, "Maximum number of macros reached");
        return nullptr;
    }
    // The number is free only until another macro is added, so the caller should add this one
    // before preparing the next.
    macro->macroId = getFreeMacroId(reserved);
    if (macro->macroId == 0) {
        fail(why, "no free macro identifier is left (buttons name them all)");
        return nullptr;
    }
    return macro;
}

} // namespace MorvikAction
