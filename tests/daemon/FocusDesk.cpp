/*
 * Writes window-manager properties over a single X connection that the object holds from
 * constructor to destructor. The constructor finds the root window and one atom, which activate()
 * then uses without asking the server again. Requests are only queued by xcb, so each public
 * change ends in a flush. Check connected() before making windows, since the other methods don't.
 */
#include "FocusDesk.h"

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

// Waits for the server's answer and creates the atom if it is new; 0 means no reply came.
uint32_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const uint32_t found = reply ? reply->atom : 0;
    std::free(reply);
    return found;
}

} // namespace

FocusDesk::FocusDesk() : m_connection(xcb_connect(nullptr, nullptr))
{
    if (!connected())
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_activeAtom = atom(m_connection, "_NET_ACTIVE_WINDOW");
}

FocusDesk::~FocusDesk()
{
    if (connected())
        activate(0);
    // The flush in activate() can reveal a broken connection, hence the second check.
    if (connected() && m_listed) {
        xcb_delete_property(m_connection, m_root, atom(m_connection, "_NET_CLIENT_LIST"));
        xcb_flush(m_connection);
    }
    // Needed even after a failed connect, as xcb_connect never returns null.
    xcb_disconnect(m_connection);
}

bool FocusDesk::connected() const
{
    return xcb_connection_has_error(m_connection) == 0;
}

uint32_t FocusDesk::window(const std::string& instance, const std::string& windowClass, const std::string& title)
{
    const xcb_window_t id = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, id, m_root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // WM_CLASS is two strings, each ended by a NUL: "game" and "MorvikFocusGame" give 5 + 16 = 21
    // bytes.
    const std::string wmClass = instance + '\0' + windowClass + '\0';
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(wmClass.size()), wmClass.data());
    if (!title.empty())
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, id, atom(m_connection, "_NET_WM_NAME"),
                            atom(m_connection, "UTF8_STRING"), 8, static_cast<uint32_t>(title.size()), title.data());
    xcb_flush(m_connection);
    return id;
}

void FocusDesk::listClients(const std::vector<uint32_t>& windows)
{
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, atom(m_connection, "_NET_CLIENT_LIST"),
                        XCB_ATOM_WINDOW, 32, static_cast<uint32_t>(windows.size()), windows.data());
    xcb_flush(m_connection);
    m_listed = true;
}

void FocusDesk::activate(uint32_t window)
{
    // Window 0 is still written as one 32-bit value; the property is not deleted.
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, m_activeAtom, XCB_ATOM_WINDOW, 32, 1, &window);
    xcb_flush(m_connection);
}

void FocusDesk::destroy(uint32_t window)
{
    xcb_destroy_window(m_connection, window);
    xcb_flush(m_connection);
}
