/*
 * Keeps the user's macros in one list in memory and converts them to and from the XML of the menu
 * file. Loading appends a macro per "Item" element; saving reads the file again, replaces its
 * macro section with the list and writes the whole document back. Lookups walk the list from the
 * front, so the first match wins. Changes in memory reach the disk only through saveMenuList().
 */
#include "MorvikAction/MacroLibrary.h"

#include "KRAction.h"
#include "MorvikAction/MenuCatalogue.h"
#include "MorvikAction/SysPath.h"
#include "MorvikLog.h"

#include <algorithm>
#include <sstream>

namespace MorvikAction {

namespace {
// A missing element or attribute counts as 0, so an incomplete item still loads.
int32_t decimal(const std::optional<std::string>& text)
{
    return text ? KRAction::getIntValueByDec(*text) : 0;
}
} // namespace

std::vector<std::shared_ptr<MacroInfo>>& macroListArrs()
{
    static std::vector<std::shared_ptr<MacroInfo>> library;
    return library;
}

// Appends without clearing the list, so loading the same section twice doubles its macros.
void initMacroList(const pugi::xml_node& section)
{
    for (const pugi::xml_node& item : section.children("Item"))
        addMacroInfoByEle(item);
}

void addMacroInfoByEle(const pugi::xml_node& item)
{
    auto macro = std::make_shared<MacroInfo>();
    macro->loopTime = decimal(KRAction::getNodeValue(item, "LoopTime"));
    macro->nameStr = KRAction::getNodeAtrValue(item, "title").value_or("");
    macro->macroId = decimal(KRAction::getNodeAtrValue(item, "MacroID"));
    for (const pugi::xml_node& step : item.children("KeyItem")) {
        macro->keyInfoArr.push_back({decimal(KRAction::getNodeAtrValue(step, "keyCode")),
                                     decimal(KRAction::getNodeAtrValue(step, "keyFlag")),
                                     decimal(KRAction::getNodeAtrValue(step, "delay"))});
    }
    macroListArrs().push_back(std::move(macro));
}

// A pugixml node is a handle, so although parent is passed by value the new element lands in the
// caller's document.
pugi::xml_node addElementByNode(const MacroInfo& macro, pugi::xml_node parent, const char* itemName)
{
    pugi::xml_node element = parent.append_child(itemName ? itemName : "Item");
    element.append_attribute("title").set_value(macro.nameStr.c_str());
    element.append_attribute("MacroID").set_value(macro.macroId);
    SaveMacroInfoToEle(element, macro);
    return element;
}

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

bool saveMenuList()
{
    const auto path = sysPath() / kMenuFileName;
    // The file is loaded afresh so that its other sections are written back as they stand on disk
    // now.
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
    // Old entries must go first, or each save would add the whole library to them again.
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

std::shared_ptr<MacroInfo> getMacroById(int32_t macroId)
{
    for (const auto& macro : macroListArrs())
        if (macro->macroId == macroId)
            return macro;
    return nullptr;
}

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

// Gaps are not filled: identifiers 1 and 4 give 5, and an empty library gives 1. If the macro with
// the largest identifier is removed, that number is given out again.
int32_t getNewMacorId()
{
    int32_t largest = 0;
    for (const auto& macro : macroListArrs())
        largest = std::max(largest, macro->macroId);
    return largest + 1;
}

std::shared_ptr<MacroInfo> addMacorByName(const std::string& name)
{
    // The library itself is counted, so that adding without rebuilding the
    // menu in between cannot pass the limit.
    const auto menu = macroNode();
    const size_t inMenu = menu ? static_cast<size_t>(menu->numberOfChildren()) : 0;
    // The larger count decides: with 98 entries in the menu and 100 macros in the library, the new
    // macro is refused.
    if (std::max(inMenu, macroListArrs().size()) >= kMaxMacroCount)
        return nullptr;
    auto macro = std::make_shared<MacroInfo>();
    macro->nameStr = name;
    macro->macroId = getNewMacorId();
    // The list and the caller share this object, so steps the caller adds later are part of the
    // library. Names are not checked for duplicates; getMacroByName() finds the earlier one.
    macroListArrs().push_back(macro);
    return macro;
}

} // namespace MorvikAction
