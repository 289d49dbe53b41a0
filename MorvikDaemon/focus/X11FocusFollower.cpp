#include "X11FocusFollower.h"

#include "MorvikLog.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <xcb/xcb.h>

namespace {

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Bytes of one property, at most `longs` 32-bit units; empty when the
// property is missing or of another type; none when the server refused the
// request (the window is gone).
std::optional<std::string> readProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                                        uint32_t longs)
{
    xcb_generic_error_t* error = nullptr;
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, longs), &error));
    if (error) {
        std::free(error);
        return std::nullopt;
    }
    if (!reply || reply->type != type)
        return std::string();
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(bytes, static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

// WM_CLASS holds the instance name and the class, each ended by a zero byte.
std::vector<std::string> classNames(const std::string& wmClass)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < wmClass.size()) {
        const size_t end = std::min(wmClass.find('\0', start), wmClass.size());
        parts.push_back(wmClass.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::string> names;
    if (parts.size() >= 2 && !parts[1].empty())
        names.push_back(parts[1]);
    if (!parts.empty() && !parts[0].empty())
        names.push_back(parts[0]);
    return names;
}

} // namespace

std::unique_ptr<X11FocusFollower> X11FocusFollower::open(std::string* why)
{
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        if (why)
            *why = "no X server can be reached";
        return nullptr;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        if (why)
            *why = "the X server has no such screen";
        return nullptr;
    }
    return std::unique_ptr<X11FocusFollower>(new X11FocusFollower(c, it.data->root));
}

X11FocusFollower::X11FocusFollower(xcb_connection_t* connection, uint32_t root)
    : m_connection(connection), m_root(root)
{
    m_activeAtom = atom(m_connection, "_NET_ACTIVE_WINDOW");
    m_classAtom = XCB_ATOM_WM_CLASS;
    // Only the root window's property changes: the window manager sets
    // _NET_ACTIVE_WINDOW there on every change of focus.
    // Checked, so that the server has taken the mask when the follower is
    // handed out: a change made right after (by another client) is seen.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    std::free(xcb_request_check(m_connection,
                                xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask)));
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
}

X11FocusFollower::~X11FocusFollower()
{
    m_notifier.reset();
    xcb_disconnect(m_connection);
}

bool X11FocusFollower::takeEvents(bool queuedOnly)
{
    const auto next = queuedOnly ? xcb_poll_for_queued_event : xcb_poll_for_event;
    bool changed = false;
    while (xcb_generic_event_t* event = next(m_connection)) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            changed |= notify->window == m_root && notify->atom == m_activeAtom;
        }
        std::free(event);
    }
    return changed;
}

void X11FocusFollower::readEvents()
{
    if (takeEvents(false))
        changeWaits();
    checkConnection();
}

void X11FocusFollower::changeWaits()
{
    // One change a turn of the loop, however many events told of it: the
    // loop goes back to its other sources in between (Qt's own connection
    // to the server sees every change of the root window's properties as
    // well, and queues them until the loop takes them).
    if (m_changeWaiting)
        return;
    m_changeWaiting = true;
    QTimer::singleShot(0, this, [this] {
        m_changeWaiting = false;
        if (xcb_connection_has_error(m_connection))
            return checkConnection();
        activeWindowChanged();
        // The round trips of a change read what the server sent meanwhile
        // into xcb's queue, where the socket no longer tells of it.
        if (takeEvents(true))
            changeWaits();
        checkConnection();
    });
}

void X11FocusFollower::checkConnection()
{
    if (!xcb_connection_has_error(m_connection) || !m_notifier->isEnabled())
        return;
    MORVIK_WARNING("the connection to the X server broke; the focused application is no longer followed");
    m_notifier->setEnabled(false);
}

void X11FocusFollower::activeWindowChanged()
{
    const std::optional<std::string> value = readProperty(m_connection, m_root, m_activeAtom, XCB_ATOM_WINDOW, 1);
    if (!value || value->size() != sizeof(uint32_t))
        return;
    uint32_t window = 0;
    std::memcpy(&window, value->data(), sizeof window);
    // No window (the desktop, or a moment between two windows): the
    // profile stays as it is.
    if (window == XCB_WINDOW_NONE)
        return;
    // A class longer than 1 KiB names no application a rule can hold.
    const std::optional<std::string> wmClass = readProperty(m_connection, window, m_classAtom, XCB_ATOM_STRING, 256);
    // Closed before its class could be read: the change that follows (the
    // window manager names the next window) tells where the focus went.
    if (!wmClass) {
        MORVIK_INFO("focus: window 0x%x is already gone", window);
        return;
    }
    std::vector<std::string> names = classNames(*wmClass);
    MORVIK_DEBUG("focus: window 0x%x, class %s", window, names.empty() ? "(none)" : names.front().c_str());
    emit focused(names);
}
