/*
 * Follows the activated window through libwayland's callbacks. open() connects, bindManager()
 * finds the window list and takes in the windows open now, and from then on a socket notifier
 * drives readEvents(), whose dispatch runs the listener functions here. Title, app id and state
 * events only fill a Toplevel's pending fields; the done event makes them current and may emit
 * focused(). m_toplevels owns each Toplevel until its closed event, while libwayland keeps a raw
 * pointer to it as listener data.
 */
#include "WaylandFocusFollower.h"

#include "MorvikRuntime/MorvikLog.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cstring>

#include <wayland-client.h>

namespace {

// The newest version this code knows; older ones lack only requests it
// does not use.
constexpr uint32_t kManagerVersion = 3;

using Toplevel = WaylandFocusFollower::Toplevel;

Toplevel& toplevelOf(void* data)
{
    return *static_cast<Toplevel*>(data);
}

void onTitle(void* data, zwlr_foreign_toplevel_handle_v1*, const char* title)
{
    toplevelOf(data).pendingTitle = title ? title : "";
}
void onOutput(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void onParent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}

void onAppId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId)
{
    toplevelOf(data).pendingAppId = appId ? appId : "";
}

void onState(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states)
{
    // Each state event carries the window's full set of states, so a set without "activated" means
    // it lost the focus.
    bool activated = false;
    const auto* first = static_cast<const uint32_t*>(states->data);
    // The array's size is in bytes: 8 bytes hold two states.
    const size_t count = states->size / sizeof(uint32_t);
    for (size_t i = 0; i < count; ++i)
        activated |= first[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;
    toplevelOf(data).pendingActivated = activated;
}

void onDone(void* data, zwlr_foreign_toplevel_handle_v1*)
{
    Toplevel& t = toplevelOf(data);
    t.owner->toplevelDone(t);
}

void onClosed(void* data, zwlr_foreign_toplevel_handle_v1*)
{
    Toplevel& t = toplevelOf(data);
    t.owner->toplevelClosed(t);
}

// Filled by position, in the protocol's event order; onOutput stands twice, for output enter and
// output leave.
const zwlr_foreign_toplevel_handle_v1_listener kHandleListener = {
    onTitle, onAppId, onOutput, onOutput, onState, onDone, onClosed, onParent,
};

void onToplevel(void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* handle)
{
    static_cast<WaylandFocusFollower*>(data)->toplevelAdded(handle);
}

void onFinished(void* data, zwlr_foreign_toplevel_manager_v1*)
{
    static_cast<WaylandFocusFollower*>(data)->managerFinished();
}

const zwlr_foreign_toplevel_manager_v1_listener kManagerListener = {onToplevel, onFinished};

// `data` is the address of the follower's m_manager. The first matching global is bound and later
// ones are ignored. The version must not exceed what the compositor offers: an offer of 2 binds 2,
// an offer of 5 binds 3.
void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto** manager = static_cast<zwlr_foreign_toplevel_manager_v1**>(data);
    if (*manager || std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) != 0)
        return;
    *manager = static_cast<zwlr_foreign_toplevel_manager_v1*>(wl_registry_bind(
        registry, name, &zwlr_foreign_toplevel_manager_v1_interface, std::min(version, kManagerVersion)));
}

void onGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};

} // namespace

std::unique_ptr<WaylandFocusFollower> WaylandFocusFollower::open(std::string* why)
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        if (why)
            *why = "the Wayland compositor cannot be reached";
        return nullptr;
    }
    // From here the follower owns the display, so a failed bindManager() needs no cleanup of its
    // own: the destructor disconnects.
    std::unique_ptr<WaylandFocusFollower> follower(new WaylandFocusFollower(display));
    if (!follower->bindManager()) {
        if (why)
            *why = "the Wayland compositor offers no list of its windows (wlr-foreign-toplevel-management)";
        return nullptr;
    }
    return follower;
}

WaylandFocusFollower::WaylandFocusFollower(wl_display* display) : m_display(display) {}

WaylandFocusFollower::~WaylandFocusFollower()
{
    // The notifier goes first because it watches the descriptor that the disconnect closes; the
    // protocol objects go before the display they belong to.
    m_notifier.reset();
    for (const auto& t : m_toplevels)
        zwlr_foreign_toplevel_handle_v1_destroy(static_cast<zwlr_foreign_toplevel_handle_v1*>(t->handle));
    if (m_manager)
        zwlr_foreign_toplevel_manager_v1_destroy(m_manager);
    if (m_registry)
        wl_registry_destroy(m_registry);
    wl_display_disconnect(m_display);
}

bool WaylandFocusFollower::bindManager()
{
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &kRegistryListener, &m_manager);
    // The first round trip delivers the globals, during which onGlobal() sets m_manager; still
    // null afterwards means no window list is offered.
    if (wl_display_roundtrip(m_display) < 0 || !m_manager)
        return false;
    // Set before the next round trip, which is the one that brings the manager's first events.
    zwlr_foreign_toplevel_manager_v1_add_listener(m_manager, &kManagerListener, this);
    // The windows open now, with their states.
    if (wl_display_roundtrip(m_display) < 0)
        return false;
    m_notifier = std::make_unique<QSocketNotifier>(wl_display_get_fd(m_display), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    return true;
}

void WaylandFocusFollower::readEvents()
{
    // A connection in error keeps events queued that can never be handed
    // out: prepare_read would fail for ever, so a failed dispatch ends it.
    const auto broke = [this] {
        MORVIK_WARNING("the connection to the Wayland compositor broke; the focused application is no longer "
                       "followed");
        // A broken socket stays readable, so an enabled notifier would fire without end.
        m_notifier->setEnabled(false);
    };
    // prepare_read succeeds only when no event is queued, so waiting ones are dispatched first.
    // Once it succeeds, read_events must follow, which is why nothing returns in between.
    while (wl_display_prepare_read(m_display) != 0) {
        if (wl_display_dispatch_pending(m_display) < 0)
            return broke();
    }
    // Sends requests the handlers left in the buffer, such as the destroy from toplevelClosed().
    wl_display_flush(m_display);
    if (wl_display_read_events(m_display) < 0 || wl_display_dispatch_pending(m_display) < 0)
        broke();
}

void WaylandFocusFollower::toplevelAdded(void* handle)
{
    auto toplevel = std::make_unique<Toplevel>();
    toplevel->owner = this;
    toplevel->handle = handle;
    // The listener keeps this pointer. It stays valid when m_toplevels grows, since only the
    // unique_ptr moves and not the Toplevel.
    zwlr_foreign_toplevel_handle_v1_add_listener(static_cast<zwlr_foreign_toplevel_handle_v1*>(handle),
                                                 &kHandleListener, toplevel.get());
    m_toplevels.push_back(std::move(toplevel));
}

void WaylandFocusFollower::toplevelDone(Toplevel& t)
{
    // Worked out before the pending values overwrite the current ones. A new title on the focused
    // window gives false; a focused window whose app id changes from "" to "foot" gives true, as
    // does one just activated. A window losing the focus emits nothing.
    const bool newlyFocused = t.pendingActivated && (!t.activated || t.pendingAppId != t.appId);
    t.appId = t.pendingAppId;
    t.title = t.pendingTitle;
    t.activated = t.pendingActivated;
    if (!newlyFocused)
        return;
    MORVIK_DEBUG("focus: app id %s", t.appId.empty() ? "(none)" : t.appId.c_str());
    emit focused(t.appId.empty() ? std::vector<std::string>{} : std::vector<std::string>{t.appId});
}

// `t` is destroyed by the erase, so its handle is released first and the caller must not touch `t`
// afterwards.
void WaylandFocusFollower::toplevelClosed(Toplevel& t)
{
    zwlr_foreign_toplevel_handle_v1_destroy(static_cast<zwlr_foreign_toplevel_handle_v1*>(t.handle));
    std::erase_if(m_toplevels, [&](const auto& held) { return held.get() == &t; });
}

void WaylandFocusFollower::managerFinished()
{
    // The compositor destroyed the manager itself.
    m_manager = nullptr;
    MORVIK_WARNING("the Wayland compositor stopped listing its windows; the focused application is no longer "
                   "followed");
}

// Answers from the state of the last done events, without asking the compositor. Windows without
// an app id are left out and do not count towards the limit.
std::vector<FocusFollower::OpenWindow> WaylandFocusFollower::openWindows()
{
    std::vector<OpenWindow> open;
    for (const auto& t : m_toplevels) {
        if (t->appId.empty() || open.size() == kMaxOpenWindows)
            continue;
        open.push_back({t->appId, cutUtf8(t->title, kMaxTitleLength)});
    }
    return open;
}
