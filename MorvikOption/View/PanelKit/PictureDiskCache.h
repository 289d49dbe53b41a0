// The user's cache folder for what is made from the panels' pictures (cut
// parts, decoded backgrounds), shared by PictureParts and DecodedPictures.
//
// A kept file is named after what it was made from: a stem saying which
// picture (and which part, at which scale), then the picture file's size
// and modification time, so a changed picture is never matched with an
// old file. Files are written when the event loop is idle, so the frame
// that made them does not pay for the writing, and atomically, so a
// reader never sees half a file; older files of the same stem go then.
#pragma once

#include <QFileInfo>
#include <QString>

#include <functional>

class QIODevice;

namespace MorvikAction::PictureDiskCache {

// "$XDG_CACHE_HOME/morvik/<kind>", or empty when the user has no cache
// folder.
QString folder(const QString& kind);

// `fileName` with every character a file name should not hold replaced.
QString safeStem(const QString& fileName);

// "<stem>-<size>-<mtime>.<extension>" for the picture file `source`.
QString fileNameFor(const QString& stem, const QFileInfo& source, const QString& extension);

// Writes `file` in `folder` with `write` once the event loop is idle (at
// once without one), then removes the other files of `stem`. A failed
// write leaves nothing behind: the file is made again next time.
void keepWhenIdle(const QString& folder, const QString& stem, const QString& file,
                  std::function<bool(QIODevice&)> write);

} // namespace MorvikAction::PictureDiskCache
