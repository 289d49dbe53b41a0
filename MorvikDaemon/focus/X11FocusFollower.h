// The focused application on X11: the window manager keeps the focused
// window in the root window's _NET_ACTIVE_WINDOW; its WM_CLASS names the
// application. The follower asks the server for property changes on the
// root window and reads the class of each new active window. It never
// waits for the server: questions are answered while the loop runs, and
// any number of changes before an answer is one change.
#pragma once

#include "FocusFollower.h"

#include <cstdint>
#include <memory>
#include <vector>

struct xcb_connection_t;
class QSocketNotifier;

class X11FocusFollower : public FocusFollower {
    Q_OBJECT
public:
    // None when no X server can be reached (with the reason in `why`).
    static std::unique_ptr<X11FocusFollower> open(std::string* why);
    ~X11FocusFollower() override;

    const char* kind() const override { return "X11"; }
    // The window manager's list of client windows (_NET_CLIENT_LIST), each
    // by its class and title (_NET_WM_NAME, else WM_NAME).
    std::vector<OpenWindow> openWindows() override;

private:
    // The property asked for and not answered yet.
    enum class Asking { Nothing, ActiveWindow, Class };
    // Events taken in one turn of the loop at most.
    static constexpr int kEventsPerTurn = 1024;

    X11FocusFollower(xcb_connection_t* connection, uint32_t root);
    void readEvents();
    void readAgainSoon();
    // Asks for the active window, or the class of `window`.
    void ask(Asking what, uint32_t window = 0);
    // Takes the answers that came and asks the next question: the active
    // window after a change, then its class; a change seen before an
    // answer makes it stale.
    void advance();
    void checkConnection();

    xcb_connection_t* m_connection;
    uint32_t m_root;
    uint32_t m_activeAtom = 0;
    uint32_t m_classAtom = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    Asking m_asking = Asking::Nothing;
    unsigned int m_request = 0;
    uint32_t m_window = 0;
    // The active window changed since the question under way was asked.
    bool m_changed = false;
    bool m_readWaiting = false;
};
