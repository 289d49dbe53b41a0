// Parts of the panels' state pictures, as the controls show them.
//
// A panel draws its controls' hovered, pressed, active and disabled looks
// by cutting the control's rectangle out of a whole-panel picture for that
// state. Decoding a whole panel picture for a part the size of a button is
// most of what a window's first frame costs, so a part, once cut, is kept:
// in memory (the process's picture cache) and on disk, in the user's cache
// folder ($XDG_CACHE_HOME/morvik/parts). A later start reads the small part
// and never decodes the whole picture. A part on disk names the size and
// modification time of the picture it was cut from, so a changed picture
// is cut again (and the stale part removed).
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

namespace MorvikAction {

// The part `frame` (bottom-up, in the picture's layout units) of the picture
// `fileName`, at the screen's scale; a null image when there is no such
// picture. A picture source set for tests is cut from directly.
QImage loadPicturePart(const QString& fileName, const QRectF& frame);
QImage loadPicturePart(const QString& fileName, const QRectF& frame, qreal screenScale);

// The folder parts are kept in (empty when the user has no cache folder).
QString picturePartsFolder();

} // namespace MorvikAction
