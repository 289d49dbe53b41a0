#include "PanelKit/Pictures.h"

#include "MorvikRuntime/Resources.h"

#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMutex>

namespace MorvikAction {

namespace {
PictureSource& currentSource()
{
    static PictureSource source;
    return source;
}

// Costs are counted in KiB, so that QCache's int cost covers any bound.
constexpr qint64 kDefaultBoundBytes = 48LL << 20;

int costOf(const QImage& image)
{
    // A missing picture is remembered too (it is asked for again and again
    // by states a panel does not have); it costs its entry only.
    return int(image.sizeInBytes() / 1024) + 1;
}

struct PictureCache {
    QMutex mutex;
    QCache<QString, QImage> images{int(kDefaultBoundBytes / 1024)};
};

PictureCache& cache()
{
    static PictureCache instance;
    return instance;
}

QImage decodePicture(const QString& fileName, qreal scale)
{
    if (const PictureSource& source = currentSource())
        return source(fileName);
    return loadPictureFile(fileName, scale);
}

// The format a picture file's suffix names ("png", "jpg").
QByteArray formatOf(const QString& path)
{
    return QFileInfo(path).suffix().toLower().toLatin1();
}
} // namespace

QImage readPicture(const QString& path)
{
    // Read as its suffix names it, without guessing from the content: a
    // reader left to guess asks every image plugin installed (loading each,
    // with its libraries) before it takes the built-in PNG reader.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, formatOf(path));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QSize pictureFileSize(const QString& path)
{
    QImageReader reader(path, formatOf(path));
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

QImage loadPictureFile(const QString& fileName, qreal scale)
{
    const auto [path, drawnAt] = picturePathForScale(fileName, scale);
    // A missing picture is part of the design (states a panel does not use),
    // so it is not reported.
    if (!QFileInfo::exists(path))
        return {};
    QImage image = readPicture(path);
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(drawnAt);
    return image;
}

QString picturePath(const QString& fileName)
{
    return QString::fromStdString(resourcePath(fileName.toStdString()).string());
}

qreal screenScale()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? app->devicePixelRatio() : 1.0;
}

std::pair<QString, qreal> picturePathForScale(const QString& fileName, qreal scale)
{
    if (scale > 1.0) {
        const qsizetype dot = fileName.lastIndexOf(u'.');
        const QString doubled = dot < 0 ? fileName + QStringLiteral("@2x")
                                        : fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
        const QString path = picturePath(doubled);
        if (QFileInfo::exists(path))
            return {path, 2.0};
    }
    return {picturePath(fileName), 1.0};
}

QString pictureCacheKey(const QString& fileName, qreal scale)
{
    return fileName + u'@' + QString::number(scale);
}

QImage loadPicture(const QString& fileName) { return loadPicture(fileName, screenScale()); }

QImage loadPicture(const QString& fileName, qreal scale)
{
    if (fileName.isEmpty())
        return {};
    const QString key = pictureCacheKey(fileName, scale);
    {
        QMutexLocker lock(&cache().mutex);
        if (const QImage* kept = cache().images.object(key))
            return *kept;
    }
    // Decoded outside the lock: another thread asking for another picture
    // need not wait (two asking for the same one both decode it, harmlessly).
    QImage image = decodePicture(fileName, scale);
    cachePicture(key, image);
    return image;
}

QImage cachedPicture(const QString& key)
{
    QMutexLocker lock(&cache().mutex);
    const QImage* kept = cache().images.object(key);
    return kept ? *kept : QImage();
}

void cachePicture(const QString& key, const QImage& image)
{
    QMutexLocker lock(&cache().mutex);
    cache().images.insert(key, new QImage(image), costOf(image));
}

bool hasPictureSource() { return bool(currentSource()); }

void setPictureCacheBound(qint64 bytes)
{
    QMutexLocker lock(&cache().mutex);
    cache().images.setMaxCost(int(qMax<qint64>(bytes, 0) / 1024));
}

qint64 pictureCacheBytes()
{
    QMutexLocker lock(&cache().mutex);
    return qint64(cache().images.totalCost()) * 1024;
}

void clearPictureCache()
{
    QMutexLocker lock(&cache().mutex);
    cache().images.clear();
}

PictureSource setPictureSource(PictureSource source)
{
    clearPictureCache();
    return std::exchange(currentSource(), std::move(source));
}

} // namespace MorvikAction
