// Large pictures drawn whole (a window's background), kept decoded on disk.
//
// Decoding a window's background (a 1000 x 640 PNG: 2.5 MB to inflate and
// unfilter) is most of the work of its first frame, and it is the same
// work at every start. Once decoded, such a picture's pixels are kept in
// the user's cache folder ($XDG_CACHE_HOME/morvik/pictures), and a later
// start reads them back: a copy instead of a decode. Only pictures of
// 256 KiB or more decoded are kept; smaller ones decode about as fast as a
// file opens. A kept file names the size and modification time of the
// picture it was decoded from, so a changed picture is decoded again.
#pragma once

#include <QImage>
#include <QString>

namespace MorvikAction {

// The picture `fileName` as loadPicture() gives it (same cache, same
// "@2x" rule), read from the kept decoded pixels when there are some.
QImage loadWholePicture(const QString& fileName);
QImage loadWholePicture(const QString& fileName, qreal screenScale);

// The folder decoded pictures are kept in (empty without a cache folder).
QString decodedPicturesFolder();

} // namespace MorvikAction
