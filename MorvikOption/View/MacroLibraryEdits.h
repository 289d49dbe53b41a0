// The macro editor's edits of the library without a window: new macros
// (within the library's room and the free identifiers), deleting one, the
// library as stored so that Cancel can put it back, and the macros whose
// stored form a save changed, which the host then writes to the mouse.
//
// Works on the process's library (macroListArrs) itself; the library menu
// and the editor's controls stay the window's to refresh.
#pragma once

#include "NodeData.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class MacroLibraryEdits {
public:
    // A new empty macro named `name` with an identifier neither the library
    // nor `reserved` (the identifiers buttons name) holds, not yet added;
    // none with the line for the user in `refusal` when the library is full
    // or no identifier is left.
    static std::shared_ptr<MacroInfo> create(const std::string& name, const std::set<int32_t>& reserved,
                                             QString* refusal);
    // Appends `macro` to the library.
    static void add(const std::shared_ptr<MacroInfo>& macro);
    // The question asked before deleting `macro`: it warns when a button of
    // the profiles (`reserved`) plays it.
    static QString deleteQuestion(const MacroInfo& macro, const std::set<int32_t>& reserved);
    // Removes `macro` from the library; false when it is not there. `next`
    // is the macro that followed it, none when it was the last.
    static bool remove(const std::shared_ptr<MacroInfo>& macro, std::shared_ptr<MacroInfo>* next);

    // Remembers the library as stored (at opening, OK or Apply): the same
    // macro objects and a copy of each one's contents.
    void keep();
    // Whether the library differs from what keep() saw.
    bool changed() const;
    // Puts the kept library back into the same objects, so whoever holds
    // one of them sees the stored macro again, and rebuilds the menus.
    void restore();
    // After the library reached the file: notes the macros that are new,
    // changed or gone since keep().
    void noteStored();
    // The macros noted by noteStored() since the editor opened, in order.
    std::vector<int32_t> changedIds() const { return {m_changedIds.begin(), m_changedIds.end()}; }

private:
    std::vector<std::pair<std::shared_ptr<MacroInfo>, MacroInfo>> m_kept;
    std::set<int32_t> m_changedIds;
};
