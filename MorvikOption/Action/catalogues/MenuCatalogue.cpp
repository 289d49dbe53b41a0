/*
 * Builds the menus the buttons and macros choose from and answers look-ups in them. initMenuList
 * makes sure a menu file exists, loads the macro library from it and then fills the trees of
 * single functions and of macro commands. The tree of macros is separate: refreshMenuList builds
 * it from the library and has to be called again when the library changes. The tooltip manager
 * must be set before loading if titles are to come from it. Finally, the command tree supplies the
 * lookup with which macro records are measured.
 */
#include "MorvikCatalogues/MenuCatalogue.h"

#include "KRAction.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikRuntime/Resources.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikCatalogues/TooltipManager.h"

namespace MorvikAction {

namespace {

// The catalogue trees of this process.
struct CatalogueTrees {
    // Null until a SingleMenu section has been loaded.
    KRTreeNode::Ptr single;
    KRTreeNode::Ptr macroInsert;
    // Mirrors the macro library as of the last refreshMenuList; null before the first one.
    KRTreeNode::Ptr macro;
};

CatalogueTrees& trees()
{
    static CatalogueTrees t;
    return t;
}

// A missing attribute gives 0, so an item that leaves out KeyBit3 and KeyBit4 matches a button
// whose last two key fields are 0.
int32_t hexAttr(const pugi::xml_node& item, const char* name)
{
    const auto v = KRAction::getNodeAtrValue(item, name);
    return v ? KRAction::getIntValueByHex(*v) : 0;
}

int32_t decAttr(const pugi::xml_node& item, const char* name)
{
    const auto v = KRAction::getNodeAtrValue(item, name);
    return v ? KRAction::getIntValueByDec(*v) : 0;
}

// Starts from a new root, so loading a section again replaces the earlier tree instead of adding
// to it.
KRTreeNode::Ptr newFilledRoot(const pugi::xml_node& section)
{
    auto root = KRTreeNode::initWithData(nullptr);
    initMenuPro(root, section, true);
    return root;
}

} // namespace

// Null for a null node, for a node without data such as a root, and for data of another type.
std::shared_ptr<MenuInfo> menuInfoOf(const KRTreeNode::Ptr& node)
{
    return node ? std::dynamic_pointer_cast<MenuInfo>(node->nodeData()) : nullptr;
}

// Clears the library and its problem before anything can fail, so the outcome describes this load
// alone. A missing section is no failure: without MacroList the library is empty but usable. When
// loading fails, the function returns before the two menu trees are touched, so they stay as they
// were.
bool initMenuList(std::string* why)
{
    macroListArrs().clear();
    setMacroLibraryProblem(std::nullopt);
    const auto folder = sysPath();
    // Tells the caller, or the log when no caller asks; the library stays
    // empty and marked unusable, so that nothing writes it back.
    const auto failed = [why](const std::string& text) {
        // initMacroList may have added macros before the one it refused; a partial library must
        // not remain.
        macroListArrs().clear();
        setMacroLibraryProblem(text);
        if (why)
            *why = text;
        else
            MORVIK_WARNING("%s", text.c_str());
        return false;
    };
    // Given to exists() so that an unreadable folder does not throw; it then counts as having no
    // menu file.
    std::error_code ec;
    // A shipped file that does not parse is never copied: the user's folder
    // would keep it after the shipped file is mended.
    if (!std::filesystem::exists(folder / kMenuFileName, ec)
        && !KRAction::loadXmlFromPath(resourceDir() / kMenuFileName))
        return failed("no menu file in " + folder.string() + " and the shipped one is missing or does not parse");
    if (!KRAction::checkAddCopyFileFromResourceWithPath(folder, kMenuFileName, resourceDir()))
        return failed("no menu file in " + folder.string() + " and no shipped copy");
    const auto doc = KRAction::loadXmlFromPath(folder / kMenuFileName);
    if (!doc)
        return failed((folder / kMenuFileName).string() + " cannot be read or does not parse");
    const pugi::xml_node root = doc->document_element();
    std::string problem;
    // The library is read before the menus because it is the part that can still be refused.
    if (const auto section = root.child("MacroList"); section && !initMacroList(section, &problem))
        return failed((folder / kMenuFileName).string() + ": " + problem);
    if (const auto section = root.child("MacroComMenu"))
        initMacroInsertMenulist(section);
    if (const auto section = root.child("SingleMenu"))
        initSingleMenulist(section);
    return true;
}

// Keeps the root node and replaces its children, so whoever holds macroNode() sees the new
// entries. The entries follow the order of the library.
void refreshMenuList()
{
    auto& node = trees().macro;
    if (!node)
        node = KRTreeNode::initWithData(nullptr);
    node->removeAllChild();
    for (const auto& macro : macroListArrs())
        KRTreeNode::initWithData(MenuInfo::initWithMacroData(macro), node);
}

void initMacroInsertMenulist(const pugi::xml_node& section)
{
    trees().macroInsert = newFilledRoot(section);
}

void initSingleMenulist(const pugi::xml_node& section)
{
    trees().single = newFilledRoot(section);
}

// Items are added first and titles replaced afterwards, since initNodeTooltip works on the
// children already in the tree. Only the section's direct Item elements are read.
void initMenuPro(const KRTreeNode::Ptr& root, const pugi::xml_node& section, bool isTooltip)
{
    for (const pugi::xml_node& item : section.children("Item"))
        addNodeByEle(item, root);
    if (isTooltip)
        initNodeTooltip(root);
}

// Turns one Item into a menu entry below `parent`. Missing numbers become 0, and a missing title
// or tag leaves the entry's own default.
KRTreeNode::Ptr addNodeByEle(const pugi::xml_node& item, const KRTreeNode::Ptr& parent)
{
    auto entry = std::make_shared<MenuInfo>();
    if (const auto title = KRAction::getNodeAtrValue(item, "title"))
        entry->setTitleStr(*title);
    entry->setType(decAttr(item, "type"));
    entry->setFunctionID(hexAttr(item, "functionID"));
    entry->setFunctionTableID(hexAttr(item, "functionTableID"));
    entry->setNeedSepretor(static_cast<uint8_t>(decAttr(item, "NeedSepretor")));
    if (const auto tag = KRAction::getNodeAtrValue(item, "TooltipTag"))
        entry->setToolTipTag(*tag);
    // The attributes are numbered KeyBit1 to KeyBit4, as setKeyBit counts them, while a button's
    // KeyBit array starts at 0.
    for (int n = 1; n <= 4; ++n)
        entry->setKeyBit(n, hexAttr(item, ("KeyBit" + std::to_string(n)).c_str()));
    return KRTreeNode::initWithData(entry, parent);
}

// Replaces the titles of the root's direct children by the text for their tag. Without a manager,
// a tag or a non-empty text, the title from the menu file stays.
void initNodeTooltip(const KRTreeNode::Ptr& root)
{
    TooltipManager* tips = sysTooltip();
    if (!root || !tips)
        return;
    for (const auto& child : root->children()) {
        const auto entry = menuInfoOf(child);
        if (!entry || entry->toolTipTag().empty())
            continue;
        if (const auto text = tips->getTooltip(entry->toolTipTag()); text && !text->empty())
            entry->setTitleStr(*text);
    }
}

KRTreeNode::Ptr singleMenuNode() { return trees().single; }
KRTreeNode::Ptr macroInsertMenuNode() { return trees().macroInsert; }
KRTreeNode::Ptr macroNode() { return trees().macro; }

std::shared_ptr<MenuInfo> getSingleById(int32_t functionID)
{
    return findEntry(trees().single, [&](const MenuInfo& e) { return e.functionID() == functionID; });
}

std::optional<std::string> getSingleNameById(int32_t functionID)
{
    if (const auto entry = getSingleById(functionID))
        return entry->titleStr();
    return std::nullopt;
}

// Finds the menu entry a button is set to by its function table and all four key fields;
// functionID is not compared, as the match rests on what the button stores. Entry field 1 is
// compared with KeyBit[0], field 4 with KeyBit[3].
std::shared_ptr<MenuInfo> getSingleByBtnInfo(const _BTN_INFO& btn)
{
    return findEntry(trees().single, [&](const MenuInfo& e) {
        if (static_cast<uint32_t>(e.functionTableID()) != btn.FuncTableId)
            return false;
        for (int k = 0; k < 4; ++k)
            if (static_cast<uint32_t>(e.KeyBit(k + 1)) != btn.KeyBit[k])
                return false;
        return true;
    });
}

// Searches the macro commands alone; the same functionID in the single menu is not considered.
std::shared_ptr<MenuInfo> getMacroMenuByFunid(int32_t functionID)
{
    return findEntry(trees().macroInsert, [&](const MenuInfo& e) { return e.functionID() == functionID; });
}

std::optional<std::string> getMacroMenuNameById(int32_t functionID)
{
    if (const auto entry = getMacroMenuByFunid(functionID))
        return entry->titleStr();
    return std::nullopt;
}

// The lookup holds no copy of the tree and searches it at each call, so it follows a catalogue
// loaded later. An unknown command gives no keys, which checkMacroFitsArea turns into a refusal.
MacroCommandLookup macroCommandLookup()
{
    return [](int32_t functionID) -> std::optional<MacroCommandKeys> {
        if (const auto entry = getMacroMenuByFunid(functionID))
            return entry->keyBits();
        return std::nullopt;
    };
}

} // namespace MorvikAction

// The macro records' lengths with the process-wide macro commands.
int32_t MacroInfo::getComMacroCount(const MacroKeyInfo& step)
{
    return getComMacroCount(step, MorvikAction::macroCommandLookup());
}

// Uses the loaded catalogue; code that brings its own commands calls the overload that takes a
// lookup, as checkMacroFitsArea does.
int32_t MacroInfo::getMacroCount() const
{
    return getMacroCount(MorvikAction::macroCommandLookup());
}
