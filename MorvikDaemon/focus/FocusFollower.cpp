#include "FocusFollower.h"

#include "ShellFocusFollower.h"
#include "WaylandFocusFollower.h"
#include "X11FocusFollower.h"

#include <cstdlib>

std::unique_ptr<FocusFollower> FocusFollower::open(std::string* why)
{
    // GNOME's and Plasma's compositors tell no other client which window
    // has the focus (on Wayland; on X11 their shells know the app ids the
    // X server does not): their shell reports it.
    if (const auto shell = ShellFocusFollower::shellOfDesktop(std::getenv("XDG_CURRENT_DESKTOP")))
        return std::make_unique<ShellFocusFollower>(*shell);
    // A Wayland session's X server (Xwayland) sees only the X programs: its
    // active window says nothing about the others.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland)
        return WaylandFocusFollower::open(why);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        if (why)
            *why = "the session has no X display and no Wayland display";
        return nullptr;
    }
    return X11FocusFollower::open(why);
}

std::string cutUtf8(const std::string& text, size_t limit)
{
    if (text.size() <= limit)
        return text;
    size_t end = limit;
    // Back to the start of the character that would be split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    return text.substr(0, end);
}
