#include "FocusFollower.h"

#include "WaylandFocusFollower.h"
#include "X11FocusFollower.h"

#include <cstdlib>

std::unique_ptr<FocusFollower> FocusFollower::open(std::string* why)
{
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
