// The focused application as the desktop's shell reports it: GNOME Shell
// (through the extension the package installs) and KWin (through the script
// the daemon loads into it) tell the daemon over the session bus each time
// the focus moves and each time their windows change. The bus side
// (FocusBus) checks who reports and hands the reports here.
#pragma once

#include "FocusFollower.h"

#include <optional>
#include <string>
#include <vector>

class ShellFocusFollower : public FocusFollower {
    Q_OBJECT
public:
    enum class Shell { Gnome, KWin };

    // The extension's and the script's names, as installed.
    static constexpr const char* kGnomeExtensionUuid = "morvik-focus@vexo.com";
    static constexpr const char* kKWinScriptName = "morvik-focus";

    // The shell whose reports a desktop (XDG_CURRENT_DESKTOP, a
    // colon-separated list) needs; none for the others.
    static std::optional<Shell> shellOfDesktop(const char* currentDesktop);

    explicit ShellFocusFollower(Shell shell) : m_shell(shell) {}

    Shell shell() const { return m_shell; }
    const char* kind() const override { return m_shell == Shell::Gnome ? "GNOME Shell" : "KWin"; }
    std::vector<OpenWindow> openWindows() override { return m_windows; }

    // A report of the focused window: its names, separated by tabs, most
    // specific first; empty for none.
    void focusReported(const std::string& names);
    // A report of the open windows: a line "application<TAB>title" each.
    void windowsReported(const std::string& lines);
    // Whether any report came from the shell yet.
    bool reported() const { return m_reported; }

private:
    Shell m_shell;
    bool m_reported = false;
    std::vector<OpenWindow> m_windows;
};
