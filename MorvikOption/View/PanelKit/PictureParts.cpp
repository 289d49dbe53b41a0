/*
 * Cuts a control's rectangle out of a whole-panel picture, trying the cheapest source first: the
 * memory cache, then the part's file on disk, and last the whole picture. A part from either of
 * the last two goes into memory, and a freshly cut one is also queued for writing to disk.
 */
#include "PanelKit/PictureParts.h"

#include "PanelKit/ControlFactory.h"
#include "PanelKit/PictureDiskCache.h"
#include "PanelKit/Pictures.h"

#include <QFileInfo>

namespace MorvikAction {

namespace {
// "<picture>@<scale>_<x>_<y>_<w>_<h>": which part of which drawing.
QString partName(const QString& picture, qreal scale, const QRectF& frame)
{
    return QStringLiteral("%1@%2_%3_%4_%5_%6")
        .arg(picture, QString::number(scale), QString::number(frame.x()), QString::number(frame.y()),
             QString::number(frame.width()), QString::number(frame.height()));
}

// The part's name as a file name of the cache folder.
QString partStem(const QString& fileName, qreal scale, const QRectF& frame)
{
    // Only the picture's name is cleaned; the "@" and the numbers are added afterwards, as in
    // "a.png@2_10_20_30_40".
    return partName(PictureDiskCache::safeStem(fileName), scale, frame);
}

QImage readPart(const QString& path, const QSize& expected, qreal ratio)
{
    QImage part = readPicture(path);
    // A part of the wrong size (a file cut short, or written by hand) is
    // cut again.
    if (part.isNull() || part.size() != expected)
        return {};
    part = part.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The ratio is set after reading so that a part of 60 x 80 pixels at ratio 2 covers 30 x 40
    // layout units.
    part.setDevicePixelRatio(ratio);
    return part;
}
} // namespace

QString picturePartsFolder()
{
    return PictureDiskCache::folder(QStringLiteral("parts"));
}

QImage loadPicturePart(const QString& fileName, const QRectF& frame)
{
    return loadPicturePart(fileName, frame, screenScale());
}

QImage loadPicturePart(const QString& fileName, const QRectF& frame, qreal screenScale)
{
    if (fileName.isEmpty())
        return {};
    // With a source set, neither cache of parts is read or filled, so parts of the source's
    // pictures never reach the disk.
    if (hasPictureSource()) {
        const QImage whole = loadPicture(fileName, screenScale);
        return whole.isNull() ? QImage() : GetImageFromRect(whole, frame);
    }

    // Found in memory by its name, without looking at the files again.
    const QString memoryKey = QStringLiteral("part:") + partName(fileName, screenScale, frame);
    if (QImage kept = cachedPicture(memoryKey); !kept.isNull())
        return kept;
    // At a screen scale of 1.5, drawnAt is 2 if an "@2x" drawing exists and 1 otherwise. The file
    // is named by drawnAt, so screen scales that use the same drawing share it.
    const auto [path, drawnAt] = picturePathForScale(fileName, screenScale);
    const QFileInfo source(path);
    if (!source.exists())
        return {};
    const QString stem = partStem(fileName, drawnAt, frame);
    const QString file = PictureDiskCache::fileNameFor(stem, source, QStringLiteral("png"));

    const QString folder = picturePartsFolder();
    // A 30 x 40 frame drawn at 2 must be 60 x 80 pixels; negative sides count as 0.
    const QSize expected = frame.size().toSize().expandedTo(QSize(0, 0)) * drawnAt;
    QImage part = folder.isEmpty() ? QImage() : readPart(folder + u'/' + file, expected, drawnAt);
    if (part.isNull()) {
        part = GetImageFromRect(loadPicture(fileName, screenScale), frame);
        // The lambda holds its own QImage, which shares the pixels and keeps them alive until the
        // delayed write.
        if (!folder.isEmpty() && !part.isNull())
            PictureDiskCache::keepLater(folder, stem, file, [part](QIODevice& out) { return part.save(&out, "PNG"); });
    }
    cachePicture(memoryKey, part);
    return part;
}

} // namespace MorvikAction
