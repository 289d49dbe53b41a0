// Tooltip and menu-title texts per language, from Tooltip.xml in the data
// folder. The first language of the file is the fallback for every text;
// the current one follows the user's locale.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One text.
struct TooltipData {
    std::string name;    // what the code asks for (normally the English text)
    std::string text;    // what is shown
    int32_t viewId = 0;  // view the text belongs to (second look-up key)
    std::string btnTag;  // control within that view
};

// One language.
struct LanData {
    std::string name;  // "English", "TC", "SC", "German", ...
    std::vector<TooltipData> tooltips;
};

class TooltipManager {
public:
    static constexpr const char* kFileName = "Tooltip.xml";

    // The one manager of the process; created (file read, language chosen)
    // on first call.
    static TooltipManager& shareTooltipManager();

    // Reads Tooltip.xml of sysPath (copied from the resources when missing)
    // and chooses the language of the user's locale.
    TooltipManager();
    // Reads the given file instead; for tools and tests.
    explicit TooltipManager(const std::filesystem::path& file);

    void initData();
    // The user's language as a language name of the file; none when the
    // locale's language has no entry in the table.
    static std::optional<std::string> getSysLanName();
    // Language name for a system language code ("zh-Hans" -> "SC"); none
    // when the code is not in the table.
    static std::optional<std::string> lanNameOfCode(const std::string& code);
    void setLanByname(const std::string& name);

    std::optional<std::string> getTooltip(const std::string& name);
    std::optional<std::string> getTooltip(int32_t viewId, const std::string& btnTag);
    std::optional<std::string> getBtnIdBy(const LanData& lan, const std::string& name, const std::string& text,
                                          int32_t viewId) const;

    const std::vector<LanData>& infoList() const { return m_infoList; }
    const LanData* currLan() const { return index(m_currLan); }
    const LanData* engLan() const { return index(m_engLan); }

private:
    void readFile(const std::filesystem::path& file);
    const LanData* index(std::optional<size_t> i) const { return i ? &m_infoList[*i] : nullptr; }
    template <typename Match>
    std::optional<std::string> lookUp(Match&& match);

    std::vector<LanData> m_infoList;
    std::optional<size_t> m_currLan;
    std::optional<size_t> m_engLan;
};

// The manager the catalogue titles are localised with: set by the main view
// when it loads its data; none until then.
TooltipManager* sysTooltip();
void setSysTooltip(TooltipManager* manager);
