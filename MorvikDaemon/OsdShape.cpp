#include "OsdShape.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <string>

#include <xcb/xcb.h>

namespace {

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

// The number of the X screen whose root holds `window`; the first screen
// while the window has no window of the system yet.
int screenNumber(xcb_connection_t* c, const QWindow* window)
{
    if (!window || !window->handle())
        return 0;
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, static_cast<xcb_drawable_t>(window->winId())), nullptr));
    if (!geometry)
        return 0;
    int number = 0;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it), ++number)
        if (it.data->root == geometry->root)
            return number;
    return 0;
}

} // namespace

namespace OsdShape {

bool composited(const QWindow* window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return true;
    const std::string name = "_NET_WM_CM_S" + std::to_string(screenNumber(c, window));
    // Only if it exists: a selection nobody ever named has no owner.
    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(name.size()), name.c_str()), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr));
    return owner && owner->owner != XCB_NONE;
}

QRegion cardRegion(const QImage& picture, QPoint origin)
{
    if (picture.isNull())
        return {};
    const QSize size = picture.deviceIndependentSize().toSize();
    const QImage layout = picture.size() == size
                              ? picture
                              : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A soft edge: the half-transparent rim is left out rather than drawn
    // as a dark fringe.
    QRegion card(QBitmap::fromImage(layout.createAlphaMask(Qt::ThresholdAlphaDither)));
    card.translate(origin);
    return card;
}

} // namespace OsdShape
