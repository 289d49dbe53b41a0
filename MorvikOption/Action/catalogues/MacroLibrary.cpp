/*
 * Keeps the process's macro library as one shared list and moves it between memory and the menu
 * file's MacroList section. initMacroList reads the items in file order and gives a macro a new
 * identifier where its own cannot stand; saveMenuList writes the list back. Beside the list sits
 * an optional problem text: while it is set, saving is refused, and so is a profile whose buttons
 * play macros. The look-ups and the identifier search walk the list itself, so they see a macro as
 * soon as it has been added.
 */
#include "MorvikCatalogues/MacroLibrary.h"

#include "KRAction.h"
#include "MorvikCatalogues/MacroValidation.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikRuntime/MorvikLog.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace MorvikAction {

namespace {
// An absent value counts as 0: a step without a delay waits 0 ms, and a macro without MacroID goes
// on to be given a free identifier.
int32_t decimal(const std::optional<std::string>& text)
{
    return text ? KRAction::getIntValueByDec(*text) : 0;
}

// Empty while the library in memory can be used. A function-local static exists from its first
// use, whatever order the program's other statics are built in.
std::optional<std::string>& libraryProblem()
{
    static std::optional<std::string> problem;
    return problem;
}
} // namespace

// This is the live list, not a copy: callers append to it and clear it. The macros are shared, so
// one that a caller still holds outlives a clear.
std::vector<std::shared_ptr<MacroInfo>>& macroListArrs()
{
    static std::vector<std::shared_ptr<MacroInfo>> library;
    return library;
}

// Appends to the list without clearing it, which initMenuList does beforehand. On a refusal the
// macros read so far remain in the list, and the caller has to drop them.
bool initMacroList(const pugi::xml_node& section, std::string* why)
{
    for (const pugi::xml_node& item : section.children("Item"))
        if (!addMacroInfoByEle(item, why))
            return false;
    // A library above the limit is loaded whole and merely logged, so no macro of the user is
    // lost; the limit is applied when a macro is added or imported.
    if (macroListArrs().size() > kMaxMacroCount)
        MORVIK_INFO("the macro library holds %zu macros; new ones can be added below %zu", macroListArrs().size(),
                    kMaxMacroCount);
    return true;
}

// Builds the macro completely before it joins the list, so a refused item leaves the list as it
// was. Step values are taken as they stand in the file; no range is checked for them here.
bool addMacroInfoByEle(const pugi::xml_node& item, std::string* why)
{
    auto macro = std::make_shared<MacroInfo>();
    // A loop value outside what a macro can carry is held to its range.
    macro->loopTime = std::clamp(decimal(KRAction::getNodeValue(item, "LoopTime")), 0, kMaxMacroLoop);
    macro->nameStr = KRAction::getNodeAtrValue(item, "title").value_or("");
    macro->macroId = decimal(KRAction::getNodeAtrValue(item, "MacroID"));
    // Identifiers are unique and fit the button's byte: a macro with another
    // one's, none or one the mouse cannot store gets a free one rather than
    // shadow another macro or reach the mouse as a different number.
    if (macro->macroId < 1 || macro->macroId > kMaxMacroId || getMacroById(macro->macroId)) {
        // With macros 1, 2 and 5 loaded, a second macro 5 gets 6, or 3 if 6 were above
        // kMaxMacroId. Nothing is reserved, so just the macros loaded so far count as taken.
        const int32_t fresh = getFreeMacroId({});
        if (fresh == 0) {
            if (why)
                *why = "the macro library holds more than " + std::to_string(kMaxMacroId)
                       + " macros, more than the mouse can tell apart; no macro identifier is left for \""
                       + macro->nameStr + "\"";
            return false;
        }
        MORVIK_WARNING("macro \"%s\" had identifier %d; it is now %d", macro->nameStr.c_str(), macro->macroId, fresh);
        macro->macroId = fresh;
    }
    // Comes after the identifier is settled, because the replacement name is made from it.
    if (!KRAction::isValidUtf8(macro->nameStr))
        macro->nameStr = "Macro " + std::to_string(macro->macroId);
    for (const pugi::xml_node& step : item.children("KeyItem")) {
        macro->keyInfoArr.push_back({decimal(KRAction::getNodeAtrValue(step, "keyCode")),
                                     decimal(KRAction::getNodeAtrValue(step, "keyFlag")),
                                     decimal(KRAction::getNodeAtrValue(step, "delay"))});
    }
    macroListArrs().push_back(std::move(macro));
    return true;
}

const std::optional<std::string>& macroLibraryProblem()
{
    return libraryProblem();
}

// Passing std::nullopt marks the library usable again, as initMenuList does at the start of each
// load.
void setMacroLibraryProblem(std::optional<std::string> why)
{
    libraryProblem() = std::move(why);
}

// Returns the refusal for the first button that plays a macro, or none when the library is usable
// or no button plays one. Profiles without macros can therefore still be written while the library
// is broken. Buttons are counted from 1 in the text: index 3 is reported as button 4.
std::optional<std::string> macroLibraryRefusal(const _Morvik_PROFILE& profile)
{
    if (!macroLibraryProblem())
        return std::nullopt;
    for (size_t b = 0; b < std::size(profile.btnInfo); ++b) {
        if (const int32_t id = macroPlayedBy(profile.btnInfo[b]))
            return "button " + std::to_string(b + 1) + " plays macro " + std::to_string(id)
                   + ", but the macro library cannot be used (" + *macroLibraryProblem() + "); nothing was written";
    }
    return std::nullopt;
}

// MacroID counts only when the button's function table is the macro table; a number left over on a
// button with another function gives 0. The comparison uses the low byte of FuncTableId alone.
int32_t macroPlayedBy(const _BTN_INFO& btn)
{
    return static_cast<uint8_t>(btn.FuncTableId) == Morvik::kTableMacro ? static_cast<int32_t>(btn.MacroID) : 0;
}

// Without an itemName the element is called "Item", the name initMacroList looks for when it reads
// the section back.
pugi::xml_node addElementByNode(const MacroInfo& macro, pugi::xml_node parent, const char* itemName)
{
    pugi::xml_node element = parent.append_child(itemName ? itemName : "Item");
    // The file is UTF-8: a name that is not (a file name from another
    // system) is written as "Macro <id>" rather than as bytes no reader takes.
    const std::string title = KRAction::isValidUtf8(macro.nameStr) ? macro.nameStr
                                                                   : "Macro " + std::to_string(macro.macroId);
    element.append_attribute("title").set_value(title.c_str());
    element.append_attribute("MacroID").set_value(macro.macroId);
    SaveMacroInfoToEle(element, macro);
    return element;
}

// Appends and never clears, so the element must not hold a loop time or steps yet. The order of
// the KeyItem elements is the order of the steps, and the names must match those addMacroInfoByEle
// reads.
void SaveMacroInfoToEle(pugi::xml_node element, const MacroInfo& macro)
{
    element.append_child("LoopTime").text().set(macro.loopTime);
    for (const MacroKeyInfo& step : macro.keyInfoArr) {
        pugi::xml_node item = element.append_child("KeyItem");
        item.append_attribute("keyCode").set_value(step.keyCode);
        item.append_attribute("keyFlag").set_value(step.keyFlag);
        item.append_attribute("delay").set_value(step.delay);
    }
}

// Reads the menu file afresh and replaces the MacroList section alone, so the other menu sections
// are kept as the file has them. False means the library was not saved; the reason goes to the
// log.
bool saveMenuList()
{
    const auto path = sysPath() / kMenuFileName;
    // The library in memory is not what the file holds: writing it would
    // replace the user's macros.
    if (const auto& problem = macroLibraryProblem()) {
        MORVIK_WARNING("macro library not saved: it could not be loaded (%s)", problem->c_str());
        return false;
    }
    auto doc = KRAction::loadXmlFromPath(path);
    if (!doc) {
        MORVIK_WARNING("macro library not saved: cannot read %s", path.c_str());
        return false;
    }
    pugi::xml_node root = doc->document_element();
    if (!root) {
        MORVIK_WARNING("macro library not saved: %s has no root element", path.c_str());
        return false;
    }
    // A menu file without a library section gets one: the macros would
    // otherwise be lost with every save.
    pugi::xml_node section = root.child("MacroList");
    if (!section)
        section = root.append_child("MacroList");
    // The old items go first; otherwise each save would add the whole library to them once more.
    while (pugi::xml_node last = section.last_child())
        section.remove_child(last);
    for (const auto& macro : macroListArrs())
        addElementByNode(*macro, section);
    std::ostringstream out;
    doc->save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    if (!KRAction::writeFileAtomically(path, out.str())) {
        MORVIK_WARNING("macro library not saved: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

// The result is the library's own object, so changing it changes the library. Null when no macro
// has the identifier.
std::shared_ptr<MacroInfo> getMacroById(int32_t macroId)
{
    for (const auto& macro : macroListArrs())
        if (macro->macroId == macroId)
            return macro;
    return nullptr;
}

// Names are compared byte for byte, upper and lower case being different; among equal names the
// first in the list wins.
std::shared_ptr<MacroInfo> getMacroByName(const std::string& name)
{
    for (const auto& macro : macroListArrs())
        if (macro->nameStr == name)
            return macro;
    return nullptr;
}

std::optional<std::string> getMacroNameById(int32_t macroId)
{
    if (const auto macro = getMacroById(macroId))
        return macro->nameStr;
    return std::nullopt;
}

// One above the largest identifier in use: 1, 2 and 5 give 6, and an empty library gives 1. Gaps
// are not filled, and kMaxMacroId is not considered.
int32_t getNewMacorId()
{
    int32_t largest = 0;
    for (const auto& macro : macroListArrs())
        largest = std::max(largest, macro->macroId);
    return largest + 1;
}

// Prefers the number after the largest and falls back to the lowest gap. With macros 1, 2 and 5
// and 6 reserved, 6 is taken and the loop returns 3. The result 0 means that every number from 1
// to kMaxMacroId is taken.
int32_t getFreeMacroId(const std::set<int32_t>& reserved)
{
    std::set<int32_t> used = reserved;
    for (const auto& macro : macroListArrs())
        used.insert(macro->macroId);
    const int32_t next = getNewMacorId();
    if (next >= 1 && next <= kMaxMacroId && !used.count(next))
        return next;
    for (int32_t id = 1; id <= kMaxMacroId; ++id)
        if (!used.count(id))
            return id;
    return 0;
}

// Adds an empty macro and returns it, or null at the limit. The name is not compared with those
// present, and the menu tree does not show the macro until refreshMenuList runs.
std::shared_ptr<MacroInfo> addMacorByName(const std::string& name)
{
    // The library itself is counted, so that adding without rebuilding the
    // menu in between cannot pass the limit.
    const auto menu = macroNode();
    // The tree does not exist before the first refreshMenuList and then counts as 0. The larger
    // count decides: 10 entries in the menu and 12 in the library are taken as 12.
    const size_t inMenu = menu ? static_cast<size_t>(menu->numberOfChildren()) : 0;
    if (std::max(inMenu, macroListArrs().size()) >= kMaxMacroCount)
        return nullptr;
    auto macro = std::make_shared<MacroInfo>();
    macro->nameStr = name;
    macro->macroId = getNewMacorId();
    macroListArrs().push_back(macro);
    return macro;
}

} // namespace MorvikAction
