/*
 * Makes, adds and removes macros in the shared library list, and can undo a whole round of edits.
 * keep takes a snapshot, changed and noteStored compare the list with it, and restore puts it
 * back.
 */
#include "MacroLibraryEdits.h"

#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"

#include <algorithm>
#include <map>
#include <QCoreApplication>

// Only builds the macro; it joins the library when add is called. On failure the result is null
// and the reason is in *refusal, which must point to a string.
std::shared_ptr<MacroInfo> MacroLibraryEdits::create(const std::string& name, const std::set<int32_t>& reserved,
                                                     QString* refusal)
{
    if (MorvikAction::macroListArrs().size() >= MorvikAction::kMaxMacroCount) {
        *refusal = QCoreApplication::translate("MacroView", "Maximum number of macros reached");
        return nullptr;
    }
    const int32_t id = MorvikAction::getFreeMacroId(reserved);
    // An id of 0 means that none is free, so no macro gets it.
    if (id == 0) {
        *refusal = QCoreApplication::translate("MacroView", "No macro number is free: buttons of the profiles use all 255.");
        return nullptr;
    }
    auto macro = std::make_shared<MacroInfo>();
    macro->nameStr = name;
    macro->macroId = id;
    return macro;
}

void MacroLibraryEdits::add(const std::shared_ptr<MacroInfo>& macro)
{
    MorvikAction::macroListArrs().push_back(macro);
}

QString MacroLibraryEdits::deleteQuestion(const MacroInfo& macro, const std::set<int32_t>& reserved)
{
    return reserved.count(macro.macroId) > 0
        ? QCoreApplication::translate("MacroView", "A button of your profiles plays this macro; it will play nothing "
                         "once the macro is gone. Are you sure you want to delete this macro?")
        : QCoreApplication::translate("MacroView", "Are you sure you want to delete this macro?");
}

bool MacroLibraryEdits::remove(const std::shared_ptr<MacroInfo>& macro, std::shared_ptr<MacroInfo>* next)
{
    auto& library = MorvikAction::macroListArrs();
    // Macros are matched by pointer, so another macro with equal contents is not removed.
    const auto it = std::find(library.begin(), library.end(), macro);
    if (it == library.end())
        return false;
    *next = it + 1 != library.end() ? *(it + 1) : nullptr;
    // The neighbour was read into *next beforehand, as erasing invalidates the iterator. For the
    // last macro *next is null.
    library.erase(it);
    return true;
}

void MacroLibraryEdits::keep()
{
    m_kept.clear();
    // Each entry holds the shared pointer and a copy of the contents. The pointer keeps a removed
    // macro alive, and the copy preserves its values from before the edits.
    for (const auto& macro : MorvikAction::macroListArrs())
        m_kept.emplace_back(macro, *macro);
}

bool MacroLibraryEdits::changed() const
{
    const auto& library = MorvikAction::macroListArrs();
    if (library.size() != m_kept.size())
        return true;
    for (size_t i = 0; i < library.size(); ++i) {
        const auto& [macro, kept] = m_kept[i];
        // Compared place by place, so a changed order counts as a change too.
        if (library[i] != macro || macro->nameStr != kept.nameStr || macro->keyInfoArr != kept.keyInfoArr
            || macro->loopTime != kept.loopTime || macro->macroId != kept.macroId)
            return true;
    }
    return false;
}

void MacroLibraryEdits::restore()
{
    auto& library = MorvikAction::macroListArrs();
    library.clear();
    for (auto& [macro, kept] : m_kept) {
        *macro = kept;
        library.push_back(macro);
    }
    MorvikAction::refreshMenuList();
}

// Adds to m_changedIds the ids that differ from the snapshot, so it must run before keep replaces
// that. With 1, 2 and 3 kept and the list now holding an edited 1, an untouched 3 and a new 4, it
// adds 1 and 4.
void MacroLibraryEdits::noteStored()
{
    std::map<int32_t, const MacroInfo*> before;
    for (const auto& [macro, kept] : m_kept)
        before[kept.macroId] = &kept;
    for (const auto& macro : MorvikAction::macroListArrs()) {
        const auto it = before.find(macro->macroId);
        if (it == before.end() || it->second->keyInfoArr != macro->keyInfoArr
            || it->second->loopTime != macro->loopTime || it->second->nameStr != macro->nameStr)
            m_changedIds.insert(macro->macroId);
        if (it != before.end())
            before.erase(it);
    }
    // Entries matched above were erased, so what is left was removed from the library: 2 in the
    // example.
    for (const auto& [id, kept] : before)
        m_changedIds.insert(id);
}
