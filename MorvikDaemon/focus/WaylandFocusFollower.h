// The focused application on Wayland, where the compositor lists its
// windows to clients (zwlr_foreign_toplevel_manager_v1: Sway, Hyprland,
// labwc, Wayfire): each window (toplevel) reports its app id and its
// states; the one that turns activated names the focused application.
#pragma once

#include "FocusFollower.h"

#include <memory>
#include <string>
#include <vector>

struct wl_display;
struct wl_registry;
struct zwlr_foreign_toplevel_manager_v1;
class QSocketNotifier;

class WaylandFocusFollower : public FocusFollower {
    Q_OBJECT
public:
    // None when no compositor can be reached or it offers no window list
    // (with the reason in `why`).
    static std::unique_ptr<WaylandFocusFollower> open(std::string* why);
    ~WaylandFocusFollower() override;

    const char* kind() const override { return "Wayland"; }
    // The compositor's windows, by app id and title.
    std::vector<OpenWindow> openWindows() override;

    // One window as the compositor last described it (between two "done"
    // events the changes are pending).
    struct Toplevel {
        WaylandFocusFollower* owner = nullptr;
        void* handle = nullptr;
        std::string appId;
        std::string pendingAppId;
        std::string title;
        std::string pendingTitle;
        bool activated = false;
        bool pendingActivated = false;
    };
    // The compositor's calls (on this thread, from readEvents).
    void toplevelAdded(void* handle);
    void toplevelDone(Toplevel& toplevel);
    void toplevelClosed(Toplevel& toplevel);
    void managerFinished();

private:
    explicit WaylandFocusFollower(wl_display* display);
    bool bindManager();
    void readEvents();

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    zwlr_foreign_toplevel_manager_v1* m_manager = nullptr;
    std::vector<std::unique_ptr<Toplevel>> m_toplevels;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
