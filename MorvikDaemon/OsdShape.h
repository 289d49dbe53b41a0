// The outline of the on-screen display's window. The display is a card
// with rounded, soft edges on a transparent window: a compositing manager
// blends the transparent pixels with what lies below, but without one an
// X server shows them as they are stored, black. There the window is cut
// to the card instead (a shape mask from the picture's alpha), so only
// the card is drawn.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>

class QWindow;

namespace OsdShape {

// Whether the X server of `window`'s screen has a compositing manager
// (an owner of the selection _NET_WM_CM_S<screen>). Asked anew at each
// showing, so that a compositor started or stopped meanwhile is followed.
// True off X11: every other platform composes or places the display itself.
bool composited(const QWindow* window);

// The pixels of `picture` that are at least half opaque, placed with the
// picture's top left at `origin`, in layout units (a dense picture has
// twice the pixels).
QRegion cardRegion(const QImage& picture, QPoint origin);

} // namespace OsdShape
