/*
 * Turns the separated text a desktop's shell sends into names and windows. A focus report becomes
 * a short list without duplicates and is emitted at once, while a window report replaces the
 * stored list that openWindows() returns. Both set m_reported, even when the text is empty.
 */
#include "ShellFocusFollower.h"

#include "MorvikRuntime/MorvikLog.h"

#include <algorithm>
#include <string_view>

namespace {

// Longer names than any window class or app id in use (the rules' limit).
constexpr size_t kMaxNameLength = 255;
constexpr size_t kMaxNames = 4;

// The parts are views into `text`, which must outlive them. Empty parts are kept: "a::b" gives
// "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further separator `end` is the text's size, so `start` passes it and the loop
        // ends.
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

std::optional<ShellFocusFollower::Shell> ShellFocusFollower::shellOfDesktop(const char* currentDesktop)
{
    if (!currentDesktop)
        return std::nullopt;
    // Whole entries are compared, so "ubuntu:GNOME" gives Gnome.
    for (const std::string_view desktop : split(currentDesktop, ':')) {
        if (desktop == "GNOME")
            return Shell::Gnome;
        if (desktop == "KDE")
            return Shell::KWin;
    }
    return std::nullopt;
}

void ShellFocusFollower::focusReported(const std::string& names)
{
    m_reported = true;
    std::vector<std::string> list;
    for (const std::string_view name : split(names, '\t')) {
        // A name no rule can hold names nothing a rule could match.
        if (name.empty() || name.size() > kMaxNameLength || list.size() == kMaxNames)
            continue;
        if (std::find(list.begin(), list.end(), name) == list.end())
            list.emplace_back(name);
    }
    MORVIK_DEBUG("focus: %s reports %s", kind(), list.empty() ? "(none)" : list.front().c_str());
    // An empty list is emitted too: no usable name was reported.
    emit focused(list);
}

void ShellFocusFollower::windowsReported(const std::string& lines)
{
    m_reported = true;
    m_windows.clear();
    for (const std::string_view line : split(lines, '\n')) {
        if (m_windows.size() == kMaxOpenWindows)
            break;
        // Only the first tab separates: "kate<TAB>a<TAB>b" has the title "a<TAB>b". Without a tab
        // the whole line is the application.
        const size_t tab = line.find('\t');
        const std::string_view application = line.substr(0, tab);
        if (application.empty() || application.size() > kMaxNameLength)
            continue;
        const std::string title = tab == std::string_view::npos ? std::string() : std::string(line.substr(tab + 1));
        m_windows.push_back({std::string(application), cutUtf8(title, kMaxTitleLength)});
    }
}
