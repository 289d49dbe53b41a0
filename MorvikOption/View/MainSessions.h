// The main window's sub-window sessions without the window: the modal
// session running (the macro editor or a key dialog) with the window of
// each, whether an application-modal panel (lighting, performance) is
// open, and what a closing window ends.
#pragma once

#include "KRNoTitleWindow.h"
#include "MorvikCodecs/DeviceRecords.h"
#include "SubWindows.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class MainSessions {
public:
    // A modal session of `kind` (Macro, TKey or SingleKey) runs in `window`.
    void opened(SubWindow kind, KRNoTitleWindow* window);
    // `window` is closing: the kind of the session it ends (which ends
    // here); none when it is not the running session's window.
    std::optional<SubWindow> closing(const KRNoTitleWindow* window);

    KRNoTitleWindow* session() const { return m_session; }
    // The last window of `kind`'s session; none for another kind.
    KRNoTitleWindow* window(SubWindow kind) const;

    void setPanelOpen(bool open) { m_panelOpen = open; }
    // A session or a panel is open: the window's profile is in use.
    bool anyOpen() const { return m_session || m_panelOpen; }

    // Whether a button of `profile` plays one of the `changed` macros (the
    // mouse holds their old steps until the buttons are applied again).
    static bool playsChangedMacro(const _Morvik_PROFILE& profile, const std::vector<int32_t>& changed);

private:
    // Where m_windows keeps `kind`'s window; -1 for a kind without a session.
    static int slotOf(SubWindow kind);

    QPointer<KRNoTitleWindow> m_session;
    std::array<QPointer<KRNoTitleWindow>, 3> m_windows;  // macro editor, T key, single key
    bool m_panelOpen = false;  // the lighting or performance panel is open
};
