// Where the panels' pictures come from: files of the resource folder by
// name. One seam for the whole user interface, so a test can serve its own
// pictures and see which names are asked for.
#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace MorvikAction {

using PictureSource = std::function<QImage(const QString& fileName)>;

// The picture `fileName` (e.g. "MainView_Over.png"), or a null image when
// there is none. Pictures are read fresh on every call.
QImage loadPicture(const QString& fileName);
// The full path a picture is read from by default (the resource folder).
QString picturePath(const QString& fileName);

// Replaces the source of pictures (none: back to the resource folder) and
// returns the previous one.
PictureSource setPictureSource(PictureSource source);

} // namespace MorvikAction
