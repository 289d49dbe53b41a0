// The function menu catalogue, read from MenuInfo.xml in the data folder:
// the single-key catalogue ("SingleMenu": what a button can be given) and
// the macro-command catalogue ("MacroComMenu": key combinations a macro
// step stands for), each a tree of MenuInfo entries under a root without
// data, plus the library menu tree `macroNode` built from the macro
// library. Look-ups answer none before loading and for unknown entries.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "KRTreeNode.h"
#include "NodeData.h"

#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace MorvikAction {

inline constexpr const char* kMenuFileName = "MenuInfo.xml";

// Loads the menu file of sysPath (copied from the resources when the user
// has none): the macro library, then the macro-command and single-key
// catalogues. A missing section leaves its tree as it was. False (and an
// empty library, marked unusable: macroLibraryProblem) when there is no
// menu file, it does not parse or its library cannot be given identifiers
// within 1..255; a shipped file that does not parse is not copied. `why`,
// when given, receives the reason (else it is logged).
bool initMenuList(std::string* why = nullptr);
// Rebuilds `macroNode` from the macro library: one entry per macro, in order.
void refreshMenuList();

void initMacroInsertMenulist(const pugi::xml_node& section);
void initSingleMenulist(const pugi::xml_node& section);
// Appends one child per direct "Item" child of `section`, then localises
// the titles when `isTooltip` is set.
void initMenuPro(const KRTreeNode::Ptr& root, const pugi::xml_node& section, bool isTooltip);
KRTreeNode::Ptr addNodeByEle(const pugi::xml_node& item, const KRTreeNode::Ptr& parent);
// An entry whose TooltipTag has a text in the tooltip catalogue takes that
// text as its title.
void initNodeTooltip(const KRTreeNode::Ptr& root);

KRTreeNode::Ptr singleMenuNode();
KRTreeNode::Ptr macroInsertMenuNode();
KRTreeNode::Ptr macroNode();

std::shared_ptr<MenuInfo> getSingleById(int32_t functionID);
std::optional<std::string> getSingleNameById(int32_t functionID);
// First single-key entry with the record's table code and four parameters
// (FuncID is not compared).
std::shared_ptr<MenuInfo> getSingleByBtnInfo(const _BTN_INFO& btn);
std::shared_ptr<MenuInfo> getMacroMenuByFunid(int32_t functionID);
std::optional<std::string> getMacroMenuNameById(int32_t functionID);

// The macro-command catalogue as the macro byte stream reads it.
MacroCommandLookup macroCommandLookup();

// The MenuInfo of a tree node; none for a node without one.
std::shared_ptr<MenuInfo> menuInfoOf(const KRTreeNode::Ptr& node);

// The first entry among the children of `root` that `match` accepts; none
// without a root.
template <typename Match>
std::shared_ptr<MenuInfo> findEntry(const KRTreeNode::Ptr& root, Match&& match)
{
    if (!root)
        return nullptr;
    for (const auto& child : root->children())
        if (auto entry = menuInfoOf(child); entry && match(*entry))
            return entry;
    return nullptr;
}

} // namespace MorvikAction
