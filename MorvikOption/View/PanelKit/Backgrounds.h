// Panel backgrounds kept decoded on disk.
//
// A sub-window's background is drawn whole in its first frame, and decoding
// a window-sized PNG is most of what opening the window costs. So the
// decoded pixels, once made, are kept in the user's cache folder
// ($XDG_CACHE_HOME/morvik/backgrounds) as a plain pixel file: a later open,
// in this process or the next, reads them back without decoding. A kept
// copy names the size and modification time of the picture it was decoded
// from, so a changed picture is decoded again (and the stale copy removed);
// a copy that does not read back whole is decoded again too.
#pragma once

#include <QImage>
#include <QString>

class LumoImageView;
class QWidget;

namespace MorvikAction {

// The picture `fileName` at the screen's scale: the pixels loadPicture
// gives, in RGB32 when none of them is transparent (drawn by copying, not
// blending); a null image when there is no such picture. A picture source
// set for tests is asked directly.
QImage loadBackground(const QString& fileName);
QImage loadBackground(const QString& fileName, qreal screenScale);

// A panel drawing `background` (lower-left corner on its origin) paints
// every pixel of its area when the picture is opaque and covers it: the
// window under it then need not be filled first. Marks `panel` so
// (Qt::WA_OpaquePaintEvent), or clears the mark when it does not hold.
void setOpaqueWhenCovered(QWidget* panel, const QImage& background);

// Gives `panel` the background `fileName` through loadBackground, names its
// state pictures as LumoImageView::setImageByName does, and marks it opaque
// where that background covers it (setOpaqueWhenCovered).
void setKeptBackground(LumoImageView* panel, const QString& fileName);

// The folder kept backgrounds are in (empty when the user has no cache
// folder).
QString backgroundsFolder();

} // namespace MorvikAction
