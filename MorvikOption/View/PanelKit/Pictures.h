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
// there is none. On high-density screens the "@2x" drawing of the picture
// is taken when there is one; it carries its pixel ratio, so it covers the
// same layout units.
//
// Decoded pictures are kept in one cache shared by every window of the
// process, bounded in bytes (least recently used go first), so a window
// opened again, or a picture asked for by two panels, is decoded once.
// Pictures are shared, not copied: a picture handed out stays valid after
// the cache lets go of it.
QImage loadPicture(const QString& fileName);
QImage loadPicture(const QString& fileName, qreal screenScale);

// The key a picture is kept under in the cache (its name and the scale).
QString pictureCacheKey(const QString& fileName, qreal screenScale);

// The cache's bound in bytes (the default holds the main window's and one
// sub-window's pictures), and what it holds now.
void setPictureCacheBound(qint64 bytes);
qint64 pictureCacheBytes();
// Empties the cache.
void clearPictureCache();
// The picture decoded from the resource folder, past the cache and any
// source set below (a test's source can hand on to it).
QImage loadPictureFile(const QString& fileName, qreal screenScale);
// Decodes the picture file `path` in the format its suffix names (.png,
// .jpg, ...); a null image when it cannot be read.
QImage readPicture(const QString& path);
// The size in pixels of the picture file `path`, read from its header
// (nothing is decoded); invalid when it cannot be read.
QSize pictureFileSize(const QString& path);
// The full path a picture is read from by default (the resource folder).
QString picturePath(const QString& fileName);
// The path of the drawing of `fileName` that suits `screenScale` ("@2x" on
// high-density screens when there is one), and the scale it is drawn at.
std::pair<QString, qreal> picturePathForScale(const QString& fileName, qreal screenScale);
// The highest pixel ratio of the screens (1 without a GUI).
qreal screenScale();

// Whether a picture source other than the resource folder is set.
bool hasPictureSource();
// An image kept in the picture cache under `key` (a key that is not a
// picture's own name, e.g. a part of one), or a null image; and keeping one.
QImage cachedPicture(const QString& key);
void cachePicture(const QString& key, const QImage& image);

// Replaces the source of pictures (none: back to the resource folder) and
// returns the previous one. The cache is emptied, so every picture asked
// for afterwards comes from the new source (once).
PictureSource setPictureSource(PictureSource source);

} // namespace MorvikAction
