// The focused application on X11: the window manager keeps the focused
// window in the root window's _NET_ACTIVE_WINDOW; its WM_CLASS names the
// application. The follower asks the server for property changes on the
// root window and reads the class of each new active window.
#pragma once

#include "FocusFollower.h"

#include <cstdint>
#include <memory>

struct xcb_connection_t;
class QSocketNotifier;

class X11FocusFollower : public FocusFollower {
    Q_OBJECT
public:
    // None when no X server can be reached (with the reason in `why`).
    static std::unique_ptr<X11FocusFollower> open(std::string* why);
    ~X11FocusFollower() override;

    const char* kind() const override { return "X11"; }

private:
    X11FocusFollower(xcb_connection_t* connection, uint32_t root);
    void readEvents();
    // Whether the events read tell of a change of the active window; with
    // `queuedOnly`, only those xcb already holds (the socket is not read).
    bool takeEvents(bool queuedOnly);
    // A change of the active window is read at the loop's next turn; more
    // changes meanwhile are the same one.
    void changeWaits();
    void checkConnection();
    void activeWindowChanged();

    xcb_connection_t* m_connection;
    uint32_t m_root;
    uint32_t m_activeAtom = 0;
    uint32_t m_classAtom = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_changeWaiting = false;
};
