#include "PanelKit/PictureParts.h"

#include "PanelKit/ControlFactory.h"
#include "PanelKit/Pictures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace MorvikAction {

namespace {
// "<picture>@<scale>_<x>_<y>_<w>_<h>": which part of which drawing; the
// picture's size and time follow, so that a stale part is never taken.
QString partStem(const QString& fileName, qreal scale, const QRectF& frame)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString stem = fileName;
    stem.replace(unsafe, QStringLiteral("_"));
    return QStringLiteral("%1@%2_%3_%4_%5_%6")
        .arg(stem, QString::number(scale), QString::number(frame.x()), QString::number(frame.y()),
             QString::number(frame.width()), QString::number(frame.height()));
}

QString partFileName(const QString& stem, const QFileInfo& source)
{
    return QStringLiteral("%1-%2-%3.png")
        .arg(stem, QString::number(source.size()), QString::number(source.lastModified().toMSecsSinceEpoch()));
}

QImage readPart(const QString& path, const QSize& expected, qreal ratio)
{
    QImage part(path);
    // A part of the wrong size (a file cut short, or written by hand) is
    // cut again.
    if (part.isNull() || part.size() != expected)
        return {};
    part = part.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    part.setDevicePixelRatio(ratio);
    return part;
}

void writePart(const QString& folder, const QString& stem, const QString& file, const QImage& part)
{
    if (!QDir().mkpath(folder))
        return;
    QSaveFile out(folder + u'/' + file);
    if (!out.open(QIODevice::WriteOnly) || !part.save(&out, "PNG") || !out.commit())
        return;
    // Parts cut from an earlier drawing of the picture are of no more use.
    const QStringList stale = QDir(folder).entryList({stem + QStringLiteral("-*.png")}, QDir::Files);
    for (const QString& old : stale)
        if (old != file)
            QFile::remove(folder + u'/' + old);
}

// Writing waits until the event loop is idle: the first frame does not pay
// for encoding the parts it cut.
void keepPartOnDisk(const QString& folder, const QString& stem, const QString& file, const QImage& part)
{
    auto write = [folder, stem, file, part] { writePart(folder, stem, file, part); };
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, write, Qt::QueuedConnection);
    else
        write();
}
} // namespace

QString picturePartsFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/morvik/parts");
}

QImage loadPicturePart(const QString& fileName, const QRectF& frame)
{
    return loadPicturePart(fileName, frame, screenScale());
}

QImage loadPicturePart(const QString& fileName, const QRectF& frame, qreal screenScale)
{
    if (fileName.isEmpty())
        return {};
    if (hasPictureSource()) {
        const QImage whole = loadPicture(fileName, screenScale);
        return whole.isNull() ? QImage() : GetImageFromRect(whole, frame);
    }

    const auto [path, drawnAt] = picturePathForScale(fileName, screenScale);
    const QFileInfo source(path);
    if (!source.exists())
        return {};
    const QString stem = partStem(fileName, drawnAt, frame);
    const QString file = partFileName(stem, source);
    const QString memoryKey = QStringLiteral("part:") + file;
    if (QImage kept = cachedPicture(memoryKey); !kept.isNull())
        return kept;

    const QString folder = picturePartsFolder();
    const QSize expected = frame.size().toSize().expandedTo(QSize(0, 0)) * drawnAt;
    QImage part = folder.isEmpty() ? QImage() : readPart(folder + u'/' + file, expected, drawnAt);
    if (part.isNull()) {
        part = GetImageFromRect(loadPicture(fileName, screenScale), frame);
        if (!folder.isEmpty() && !part.isNull())
            keepPartOnDisk(folder, stem, file, part);
    }
    cachePicture(memoryKey, part);
    return part;
}

} // namespace MorvikAction
