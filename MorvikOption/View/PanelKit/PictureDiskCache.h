// The user's cache folder for what is made from the panels' pictures (cut
// parts, decoded backgrounds), shared by PictureParts and DecodedPictures.
//
// A kept file is named after what it was made from: a stem saying which
// picture (and which part, at which scale), then the picture file's size
// and modification time, so a changed picture is never matched with an
// old file. Files are written half a second after they were made, once the
// window that made them has drawn its first frame, so that frame does not
// pay for the writing; atomically, so a reader never sees half a file;
// older files of the same stem go then.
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

// Writes `file` in `folder` with `write` half a second from now (at once
// without an event loop; at the latest when the application quits), then
// removes the other files of `stem`. A failed write leaves nothing behind:
// the file is made again next time.
void keepLater(const QString& folder, const QString& stem, const QString& file,
               std::function<bool(QIODevice&)> write);

// Writes what is waiting now (the tests' "next start").
void writePending();

} // namespace MorvikAction::PictureDiskCache
