#include "X11FocusFollower.h"

#include "MorvikRuntime/MorvikLog.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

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

// What a property reply holds: its bytes, empty when the property is
// missing or of another type.
std::string propertyBytes(const xcb_get_property_reply_t* reply, xcb_atom_t type)
{
    if (!reply || reply->type != type)
        return std::string();
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply));
    return std::string(bytes, static_cast<size_t>(xcb_get_property_value_length(reply)));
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

// WM_NAME of type STRING is Latin-1.
std::string latin1ToUtf8(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xc0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3f));
        }
    }
    return out;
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

void X11FocusFollower::readEvents()
{
    // Events are taken and let go one by one, at most a batch a turn: a
    // flood of them stays in the server until it is read, and the loop goes
    // back to its other sources in between.
    int taken = 0;
    for (; taken < kEventsPerTurn; ++taken) {
        xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
        if (!event)
            break;
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            m_changed |= notify->window == m_root && notify->atom == m_activeAtom;
        }
        std::free(event);
    }
    // xcb may hold more already, where the socket no longer tells of them.
    if (taken == kEventsPerTurn)
        readAgainSoon();
    advance();
    checkConnection();
}

void X11FocusFollower::readAgainSoon()
{
    if (m_readWaiting)
        return;
    m_readWaiting = true;
    QTimer::singleShot(0, this, [this] {
        m_readWaiting = false;
        readEvents();
    });
}

void X11FocusFollower::ask(Asking what, uint32_t window)
{
    // Asked without waiting for the answer: a reply waited for would read
    // every event the server queued before it into memory at once.
    const xcb_get_property_cookie_t cookie =
        what == Asking::ActiveWindow
            ? xcb_get_property(m_connection, 0, m_root, m_activeAtom, XCB_ATOM_WINDOW, 0, 1)
            // A class longer than 1 KiB names no application a rule can hold.
            : xcb_get_property(m_connection, 0, window, m_classAtom, XCB_ATOM_STRING, 0, 256);
    m_asking = what;
    m_request = cookie.sequence;
    m_window = window;
    xcb_flush(m_connection);
}

void X11FocusFollower::advance()
{
    while (!xcb_connection_has_error(m_connection)) {
        if (m_asking == Asking::Nothing) {
            if (!m_changed)
                return;
            m_changed = false;
            ask(Asking::ActiveWindow);
            continue;
        }
        void* answer = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (!xcb_poll_for_reply(m_connection, m_request, &answer, &error))
            return;  // not yet: its arrival wakes the socket
        const Reply<xcb_get_property_reply_t> reply(static_cast<xcb_get_property_reply_t*>(answer));
        const bool refused = error != nullptr;
        std::free(error);
        const Asking answered = std::exchange(m_asking, Asking::Nothing);
        // The focus moved on meanwhile: only the newest window counts.
        if (m_changed)
            continue;
        if (answered == Asking::ActiveWindow) {
            const std::string value = propertyBytes(reply.get(), XCB_ATOM_WINDOW);
            uint32_t window = 0;
            if (refused || value.size() != sizeof window)
                continue;
            std::memcpy(&window, value.data(), sizeof window);
            // No window (the desktop, or a moment between two windows): the
            // profile stays as it is.
            if (window != XCB_WINDOW_NONE)
                ask(Asking::Class, window);
            continue;
        }
        // Closed before its class could be read: the change that follows
        // (the window manager names the next window) tells where the focus
        // went.
        if (refused) {
            MORVIK_INFO("focus: window 0x%x is already gone", m_window);
            continue;
        }
        const std::vector<std::string> names = classNames(propertyBytes(reply.get(), XCB_ATOM_STRING));
        MORVIK_DEBUG("focus: window 0x%x, class %s", m_window, names.empty() ? "(none)" : names.front().c_str());
        emit focused(names);
    }
}

void X11FocusFollower::checkConnection()
{
    if (!xcb_connection_has_error(m_connection) || !m_notifier->isEnabled())
        return;
    MORVIK_WARNING("the connection to the X server broke; the focused application is no longer followed");
    m_notifier->setEnabled(false);
}

std::vector<FocusFollower::OpenWindow> X11FocusFollower::openWindows()
{
    // A connection of its own, waited on: the follower's connection never
    // waits (a reply waited for there would take its events off the socket
    // its notifier watches). Asked when the user opens the list, not on
    // every change.
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> held(xcb_connect(nullptr, nullptr), xcb_disconnect);
    xcb_connection_t* c = held.get();
    if (xcb_connection_has_error(c))
        return {};
    const xcb_atom_t clientList = atom(c, "_NET_CLIENT_LIST");
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const Reply<xcb_get_property_reply_t> listReply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, m_root, clientList, XCB_ATOM_WINDOW, 0, static_cast<uint32_t>(kMaxOpenWindows)), nullptr));
    const std::string list = propertyBytes(listReply.get(), XCB_ATOM_WINDOW);
    std::vector<uint32_t> windows(list.size() / sizeof(uint32_t));
    std::memcpy(windows.data(), list.data(), windows.size() * sizeof(uint32_t));

    // Every question first, then the answers: one round trip for all.
    struct Asked {
        xcb_get_property_cookie_t wmClass, netName, wmName;
    };
    const auto titleWords = static_cast<uint32_t>(kMaxTitleLength / 4 + 1);
    std::vector<Asked> asked;
    for (const uint32_t w : windows)
        asked.push_back({xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
                         xcb_get_property(c, 0, w, netName, utf8, 0, titleWords),
                         xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, titleWords)});
    std::vector<OpenWindow> open;
    for (const Asked& a : asked) {
        const Reply<xcb_get_property_reply_t> wmClass(xcb_get_property_reply(c, a.wmClass, nullptr));
        const Reply<xcb_get_property_reply_t> net(xcb_get_property_reply(c, a.netName, nullptr));
        const Reply<xcb_get_property_reply_t> plain(xcb_get_property_reply(c, a.wmName, nullptr));
        const std::vector<std::string> names = classNames(propertyBytes(wmClass.get(), XCB_ATOM_STRING));
        // A window without a class (gone meanwhile, or a program that sets
        // none) names nothing a rule could hold.
        if (names.empty())
            continue;
        std::string title = propertyBytes(net.get(), utf8);
        if (title.empty())
            title = latin1ToUtf8(propertyBytes(plain.get(), XCB_ATOM_STRING));
        open.push_back({names.front(), cutUtf8(title, kMaxTitleLength)});
    }
    return open;
}
