// The macro library: the user's macros, in memory as `macroListArrs` and on
// disk in the "MacroList" section of MenuInfo.xml. Identifiers are one more
// than the largest in use while that fits the button's identifier byte;
// at most 100 macros are created, but a file holding more keeps them all.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "NodeData.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace MorvikAction {

// Macros the user may create; a library read from a file may hold more.
inline constexpr size_t kMaxMacroCount = 100;
// Identifiers a button can carry: one byte, 0 meaning none.
inline constexpr int32_t kMaxMacroId = 255;

// The library of this process, in library order.
std::vector<std::shared_ptr<MacroInfo>>& macroListArrs();

// Appends one macro per "Item" child of the "MacroList" element, all of
// them. An identifier outside 1..kMaxMacroId, or one an earlier macro has,
// is replaced by a free one (getFreeMacroId); false, with the reason in
// `why`, when no identifier is left for a macro (the caller then drops the
// whole library rather than write a part of it back).
bool initMacroList(const pugi::xml_node& section, std::string* why = nullptr);
bool addMacroInfoByEle(const pugi::xml_node& item, std::string* why = nullptr);

// Why the last load of the menu file (initMenuList) left the library
// unusable; none when it loaded or no load was tried. While set, the
// library in memory is not the user's: it is never saved, and no profile
// whose buttons play a macro is written to the mouse.
const std::optional<std::string>& macroLibraryProblem();
void setMacroLibraryProblem(std::optional<std::string> why);
// A line for the user when writing `profile`'s buttons needs the library
// and it could not be loaded; none otherwise.
std::optional<std::string> macroLibraryRefusal(const _Morvik_PROFILE& profile);
// The macro the mouse plays for `btn`: its identifier when the button's
// table code is the macro table, 0 otherwise and for a macro button
// without a macro (T Key).
int32_t macroPlayedBy(const _BTN_INFO& btn);

// Rewrites the "MacroList" section of the menu file in sysPath from the
// library, leaving every other section as it is on disk, indented, written
// atomically; a file without the section gets one. False (nothing
// written) when the file is missing or unreadable, the library could not
// be loaded (macroLibraryProblem) or the write fails.
bool saveMenuList();
pugi::xml_node addElementByNode(const MacroInfo& macro, pugi::xml_node parent, const char* itemName = nullptr);
void SaveMacroInfoToEle(pugi::xml_node element, const MacroInfo& macro);

std::shared_ptr<MacroInfo> getMacroById(int32_t macroId);
std::shared_ptr<MacroInfo> getMacroByName(const std::string& name);  // exact, case-sensitive
std::optional<std::string> getMacroNameById(int32_t macroId);
int32_t getNewMacorId();
// A new identifier for the library: one more than the largest in use when
// that fits a byte and is not in `reserved`, else the lowest of 1 to 255
// that neither the library nor `reserved` holds; 0 when none is left.
int32_t getFreeMacroId(const std::set<int32_t>& reserved);
// A new empty macro with this name and a new identifier, appended to the
// library; none when the library already holds 100 macros. The caller
// rebuilds the library menu (refreshMenuList).
std::shared_ptr<MacroInfo> addMacorByName(const std::string& name);

} // namespace MorvikAction
