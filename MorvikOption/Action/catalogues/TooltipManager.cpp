/*
 * Loads interface texts by language from an XML file and finds them by name or by view and button.
 * A load fills the list of languages, after which setLanByname picks the current one; both are
 * kept as indexes into that list, so a reload resets them. Look-ups try the current language first
 * and then the file's first language. The manager that sysTooltip returns is set separately:
 * creating the shared one does not install it.
 */
#include "MorvikCatalogues/TooltipManager.h"

#include "KRAction.h"
#include "MorvikCatalogues/Languages.h"
#include "MorvikRuntime/Resources.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikRuntime/MorvikLog.h"

#include <utility>

namespace {

// Null until setSysTooltip is called. It is not owned, so the manager must live as long as it is
// installed.
TooltipManager* g_sysTooltip = nullptr;

} // namespace

TooltipManager* sysTooltip()
{
    return g_sysTooltip;
}

void setSysTooltip(TooltipManager* manager)
{
    g_sysTooltip = manager;
}

// Built at the first call, which is also when the tooltip file is read.
TooltipManager& TooltipManager::shareTooltipManager()
{
    static TooltipManager manager;
    return manager;
}

// The language is chosen after loading because setLanByname searches the loaded list.
TooltipManager::TooltipManager()
{
    initData();
    setLanByname(getSysLanName().value_or(""));
}

// Reads exactly the given file, without the copy from the shipped resources that initData makes.
TooltipManager::TooltipManager(const std::filesystem::path& file)
{
    readFile(file);
    setLanByname(getSysLanName().value_or(""));
}

// Clears before trying the copy, so that a failure leaves no texts or indexes from an earlier
// load.
void TooltipManager::initData()
{
    m_infoList.clear();
    m_currLan.reset();
    m_engLan.reset();
    const auto folder = MorvikAction::sysPath();
    if (!KRAction::checkAddCopyFileFromResourceWithPath(folder, kFileName, MorvikAction::resourceDir())) {
        MORVIK_WARNING("no tooltip file in %s and no shipped copy", folder.c_str());
        return;
    }
    readFile(folder / kFileName);
}

// Also resets everything itself, as one constructor calls it directly. The current language stays
// unset; a caller has to choose it afterwards.
void TooltipManager::readFile(const std::filesystem::path& file)
{
    m_infoList.clear();
    m_currLan.reset();
    m_engLan.reset();
    const auto doc = KRAction::loadXmlFromPath(file, pugi::parse_default | pugi::parse_ws_pcdata);
    if (!doc) {
        MORVIK_WARNING("cannot parse %s", file.c_str());
        return;
    }
    for (const pugi::xml_node& lanNode : doc->document_element().children("Lan")) {
        LanData lan;
        lan.name = lanNode.attribute("name").value();
        for (const pugi::xml_node& item : lanNode.children("Item")) {
            TooltipData tip;
            tip.name = item.attribute("name").value();
            tip.text = item.attribute("text").value();
            tip.viewId = KRAction::getIntValueByDec(item.attribute("viewID").value());
            tip.btnTag = item.attribute("btnID").value();
            // Drops a single final full stop: "Save." becomes "Save", and "Wait..." becomes
            // "Wait..".
            if (!tip.text.empty() && tip.text.back() == '.')
                tip.text.pop_back();
            lan.tooltips.push_back(std::move(tip));
        }
        m_infoList.push_back(std::move(lan));
    }
    // The fallback is the first language in the file whatever its name, so the order of the Lan
    // elements matters.
    if (!m_infoList.empty())
        m_engLan = 0;
}

std::optional<std::string> TooltipManager::lanNameOfCode(const std::string& code)
{
    if (const auto language = MorvikLanguages::bySystemCode(code))
        return std::string(language->catalogueName);
    return std::nullopt;
}

std::optional<std::string> TooltipManager::getSysLanName()
{
    return lanNameOfCode(KRAction::getSysLanName());
}

// An unknown name selects the fallback language. With no languages loaded that is unset too, and
// lookUp returns nothing.
void TooltipManager::setLanByname(const std::string& name)
{
    m_currLan.reset();
    for (size_t i = 0; i < m_infoList.size(); ++i) {
        if (m_infoList[i].name == name) {
            m_currLan = i;
            return;
        }
    }
    m_currLan = m_engLan;
}

// Returns the first text that `match` accepts. If the current language is at index 2 and lacks the
// entry, index 0 is searched next.
template <typename Match>
std::optional<std::string> TooltipManager::lookUp(Match&& match)
{
    if (m_infoList.empty())
        return std::nullopt;
    // Reached when no language was chosen after a load; index 0 exists because the list is not
    // empty.
    if (!m_currLan)
        m_currLan = 0;
    for (const TooltipData& tip : m_infoList[*m_currLan].tooltips)
        if (match(tip))
            return tip.text;
    if (m_engLan)
        for (const TooltipData& tip : m_infoList[*m_engLan].tooltips)
            if (match(tip))
                return tip.text;
    return std::nullopt;
}

std::optional<std::string> TooltipManager::getTooltip(const std::string& name)
{
    return lookUp([&](const TooltipData& tip) { return tip.name == name; });
}

// Both parts must match, so the same button tag can stand for different texts in different views.
std::optional<std::string> TooltipManager::getTooltip(int32_t viewId, const std::string& btnTag)
{
    return lookUp([&](const TooltipData& tip) { return tip.viewId == viewId && tip.btnTag == btnTag; });
}

// The reverse look-up, from a name within a view to its button tag. It searches just the given
// language without a fallback, and the text plays no part in the match.
std::optional<std::string> TooltipManager::getBtnIdBy(const LanData& lan, const std::string& name,
                                                      const std::string& /*text*/, int32_t viewId) const
{
    for (const TooltipData& tip : lan.tooltips)
        if (tip.viewId == viewId && tip.name == name)
            return tip.btnTag;
    return std::nullopt;
}
