/*
 * Reads window properties back from the X server over the connection Qt already holds. Both
 * property readers go through property(), which needs connection() and xWindow(); off X11, or for
 * a widget with no native window yet, they give an empty result or 0.
 */
#include "X11WindowHints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace MorvikUiTest {

namespace {

// xcb allocates replies with malloc, so they must be released with free(), not delete.
struct Free {
    void operator()(void* p) const { std::free(p); }
};

xcb_connection_t* connection()
{
    // Qt owns this connection; callers must not disconnect it.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::unique_ptr<xcb_get_property_reply_t, Free> property(const QWidget* window, xcb_atom_t name, xcb_atom_t type)
{
    xcb_connection_t* c = connection();
    const uint32_t id = xWindow(window);
    if (!c || !id)
        return nullptr;
    // Blocks until the server answers. The 64 counts 32-bit units, so at most 256 bytes arrive.
    return std::unique_ptr<xcb_get_property_reply_t, Free>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, name, type, 0, 64), nullptr));
}

} // namespace

bool onX11()
{
    return connection() != nullptr;
}

uint32_t xWindow(const QWidget* window)
{
    return window && window->windowHandle() ? static_cast<uint32_t>(window->windowHandle()->winId()) : 0;
}

std::optional<SizeHints> normalHints(const QWidget* window)
{
    const auto reply = property(window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    // flags, x, y, width, height, min w/h, max w/h, ... (ICCCM 4.1.2.3)
    if (!reply || reply->type != XCB_ATOM_WM_SIZE_HINTS || xcb_get_property_value_length(reply.get()) < 9 * 4)
        return std::nullopt;
    const auto* v = static_cast<const int32_t*>(xcb_get_property_value(reply.get()));
    // Flags of 0x10 fill only the minimum, 0x30 both sizes.
    constexpr uint32_t kMin = 1u << 4, kMax = 1u << 5;
    SizeHints hints;
    if (static_cast<uint32_t>(v[0]) & kMin)
        hints.minimum = QSize(v[5], v[6]);
    if (static_cast<uint32_t>(v[0]) & kMax)
        hints.maximum = QSize(v[7], v[8]);
    return hints;
}

uint32_t transientFor(const QWidget* window)
{
    const auto reply = property(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    // An unset property still brings a reply, with type None and no value.
    if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

} // namespace MorvikUiTest
