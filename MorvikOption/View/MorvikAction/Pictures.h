// Where the panels' pictures come from: files of the resource folder by
// name. One seam for the whole user interface, so a test can serve its own
// pictures and see which names are asked for.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <utility>

namespace MorvikAction {

using PictureSource = std::function<QImage(const QString& fileName)>;

// The picture `fileName` (e.g. "MainView_Over.png"), or a null image when
// there is none. Pictures are read fresh on every call. On high-density
// screens the "@2x" drawing of the picture is taken when there is one; it
// carries its pixel ratio, so it covers the same layout units.
QImage loadPicture(const QString& fileName);
QImage loadPicture(const QString& fileName, qreal screenScale);
// The full path a picture is read from by default (the resource folder).
QString picturePath(const QString& fileName);
// The path of the drawing of `fileName` that suits `screenScale` ("@2x" on
// high-density screens when there is one), and the scale it is drawn at.
std::pair<QString, qreal> picturePathForScale(const QString& fileName, qreal screenScale);
// The highest pixel ratio of the screens (1 without a GUI).
qreal screenScale();

// Replaces the source of pictures (none: back to the resource folder) and
// returns the previous one.
PictureSource setPictureSource(PictureSource source);

} // namespace MorvikAction
