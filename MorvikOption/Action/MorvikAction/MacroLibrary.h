// The macro library: the user's macros, in memory as `macroListArrs` and on
// disk in the "MacroList" section of MenuInfo.xml. Identifiers are one more
// than the largest in use; at most 100 macros are created.
#pragma once

#include "Mode/NodeData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace MorvikAction {

inline constexpr size_t kMaxMacroCount = 100;

// The library of this process, in library order.
std::vector<std::shared_ptr<MacroInfo>>& macroListArrs();

// Appends one macro per "Item" child of the "MacroList" element.
void initMacroList(const pugi::xml_node& section);
void addMacroInfoByEle(const pugi::xml_node& item);

// Rewrites the "MacroList" section of the menu file in sysPath from the
// library, leaving every other section as it is on disk, indented, written
// atomically; a file without the section gets one. False (nothing
// written) when the file is missing or unreadable or the write fails.
bool saveMenuList();
pugi::xml_node addElementByNode(const MacroInfo& macro, pugi::xml_node parent, const char* itemName = nullptr);
void SaveMacroInfoToEle(pugi::xml_node element, const MacroInfo& macro);

std::shared_ptr<MacroInfo> getMacroById(int32_t macroId);
std::shared_ptr<MacroInfo> getMacroByName(const std::string& name);  // exact, case-sensitive
std::optional<std::string> getMacroNameById(int32_t macroId);
int32_t getNewMacorId();
// A new empty macro with this name and a new identifier, appended to the
// library; none when the library already holds 100 macros. The caller
// rebuilds the library menu (refreshMenuList).
std::shared_ptr<MacroInfo> addMacorByName(const std::string& name);

} // namespace MorvikAction
