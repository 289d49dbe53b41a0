// Stands in for a window manager on the tests' X server (which has none):
// makes windows with a given WM_CLASS (and title), names one of them the
// active window in the root window's _NET_ACTIVE_WINDOW, as a window
// manager does when the focus moves, and lists its client windows in
// _NET_CLIENT_LIST.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

class FocusDesk {
public:
    FocusDesk();
    ~FocusDesk();
    FocusDesk(const FocusDesk&) = delete;
    FocusDesk& operator=(const FocusDesk&) = delete;

    bool connected() const;
    // A window whose WM_CLASS is `instance` and `windowClass`, and whose
    // _NET_WM_NAME is `title` (none when empty).
    uint32_t window(const std::string& instance, const std::string& windowClass, const std::string& title = {});
    // The root window's _NET_CLIENT_LIST becomes `windows` (removed again
    // with the desk).
    void listClients(const std::vector<uint32_t>& windows);
    // The root window's _NET_ACTIVE_WINDOW becomes `window` (0: none).
    void activate(uint32_t window);
    // The window is destroyed, as when its application closes it.
    void destroy(uint32_t window);

private:
    xcb_connection_t* m_connection;
    uint32_t m_root = 0;
    uint32_t m_activeAtom = 0;
    bool m_listed = false;
};
