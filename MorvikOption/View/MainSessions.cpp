/*
 * Matches a closing window to the session kind it ends, by guarded pointers to the running
 * session's window and to the last window of each kind.
 */
#include "MainSessions.h"

#include <algorithm>

namespace {

// The position here is the index into m_windows, so TKey gives 1. A fourth kind needs a larger
// array as well.
constexpr SubWindow kSessionKinds[] = {SubWindow::Macro, SubWindow::TKey, SubWindow::SingleKey};

} // namespace

int MainSessions::slotOf(SubWindow kind)
{
    const auto found = std::find(std::begin(kSessionKinds), std::end(kSessionKinds), kind);
    return found == std::end(kSessionKinds) ? -1 : static_cast<int>(found - std::begin(kSessionKinds));
}

void MainSessions::opened(SubWindow kind, KRNoTitleWindow* window)
{
    if (const int slot = slotOf(kind); slot >= 0)
        m_windows[static_cast<size_t>(slot)] = window;
    m_session = window;
}

std::optional<SubWindow> MainSessions::closing(const KRNoTitleWindow* window)
{
    if (!m_session || window != m_session)
        return std::nullopt;
    for (SubWindow kind : kSessionKinds)
        if (window == m_windows[static_cast<size_t>(slotOf(kind))]) {
            // Only the session ends: m_windows keeps its entry, so window(kind) still returns the
            // window until it is destroyed.
            m_session = nullptr;
            return kind;
        }
    return std::nullopt;
}

KRNoTitleWindow* MainSessions::window(SubWindow kind) const
{
    const int slot = slotOf(kind);
    return slot >= 0 ? m_windows[static_cast<size_t>(slot)].data() : nullptr;
}

bool MainSessions::playsChangedMacro(const _Morvik_PROFILE& profile, const std::vector<int32_t>& changed)
{
    return std::any_of(std::begin(profile.btnInfo), std::end(profile.btnInfo), [&changed](const _BTN_INFO& b) {
        // MacroID counts only while the button's table is the macro one.
        return b.FuncTableId == Morvik::kTableMacro
            && std::find(changed.begin(), changed.end(), static_cast<int32_t>(b.MacroID)) != changed.end();
    });
}
