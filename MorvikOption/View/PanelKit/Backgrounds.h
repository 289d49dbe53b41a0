// Windows' backgrounds, kept decoded on disk.
//
// A window's background is drawn whole in its first frame, and decoding a
// window-sized PNG (1000 x 640 for the main window: 2.5 MB to inflate and
// unfilter) is most of the work of that frame, the same at every start and
// every open. Once decoded, a background's pixels are kept in the user's
// cache folder ($XDG_CACHE_HOME/morvik/backgrounds), and a later open, in
// this process or the next, maps the kept file and draws from it: neither
// a decode nor a copy, and nothing held between frames.
// A kept copy names the size and modification time of the picture it was
// decoded from, so a changed picture is decoded again (and the stale copy
// removed); a copy that is not a regular file of exactly the picture's size
// is decoded again too. A background without transparent pixels is held in
// RGB32, which Qt copies onto the window instead of blending.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace MorvikAction {

// The picture `fileName` at the screen's scale (the "@2x" drawing on dense
// screens): the pixels loadPicture gives, in RGB32 when none of them is
// transparent; a null image when there is no such picture. A picture
// source set for tests is asked directly. Once in the process's picture
// cache, a background is found there by its name and scale (a picture
// changed on disk while the program runs shows once the cache lets it go).
QImage loadBackground(const QString& fileName);
QImage loadBackground(const QString& fileName, qreal screenScale);

// A panel drawing `background` (lower-left corner on its origin) paints
// every pixel of its area when the picture is opaque and covers it: the
// window under it then need not be filled first. Marks `panel` so
// (Qt::WA_OpaquePaintEvent), or clears the mark when it does not hold.
void setOpaqueWhenCovered(QWidget* panel, const QImage& background);

// Between frames a window's pixels are in its backing store, so the pages
// of the kept backgrounds drawn from their files are let go once the
// windows have stood still for a moment (a quarter of a second without a
// frame), and read from the page cache again by a later frame that draws
// them: a still window holds its background's pixels once, not twice.
// Called by a panel as it paints.
void releaseKeptPagesAfterFrame();

// The folder kept backgrounds are in (empty when the user has no cache
// folder).
QString backgroundsFolder();

} // namespace MorvikAction
