#include "PanelKit/DecodedPictures.h"

#include "PanelKit/PictureDiskCache.h"
#include "PanelKit/Pictures.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace MorvikAction {

namespace {
constexpr qsizetype kKeptFromBytes = 256 * 1024;
// Larger than any drawing of ours: a header asking for more is damaged.
constexpr quint32 kMaxSide = 8192;

// The file: this header, then the rows of premultiplied ARGB32 pixels in
// the machine's byte order (the cache never leaves the machine).
struct DecodedHeader {
    char magic[8];
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
    quint32 reserved;
};
static_assert(sizeof(DecodedHeader) == 24, "the header is read and written as it lies in memory");
constexpr char kMagic[8] = {'M', 'V', 'K', 'P', 'I', 'X', '1', '\n'};

// The kept pixels of a picture `size` pixels large; null when there are
// none, or the file is not a regular file (a pipe would block the start)
// or does not hold exactly such a picture.
QImage readDecoded(const QString& path, const QSize& size, qreal ratio)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    DecodedHeader header{};
    if (in.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header) ||
        std::memcmp(header.magic, kMagic, sizeof kMagic) != 0)
        return {};
    // A file cut short, grown, of another size, or not ours is decoded
    // again.
    if (QSize(int(header.width), int(header.height)) != size || header.width > kMaxSide || header.height > kMaxSide ||
        header.bytesPerLine != header.width * 4 ||
        in.size() != qint64(sizeof header) + qint64(header.bytesPerLine) * header.height)
        return {};
    QImage image(int(header.width), int(header.height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.bytesPerLine() != qsizetype(header.bytesPerLine))
        return {};
    if (in.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
        return {};
    image.setDevicePixelRatio(ratio);
    return image;
}

bool writeDecoded(QIODevice& out, const QImage& image)
{
    DecodedHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = quint32(image.width());
    header.height = quint32(image.height());
    header.bytesPerLine = quint32(image.bytesPerLine());
    return out.write(reinterpret_cast<const char*>(&header), sizeof header) == qint64(sizeof header) &&
           out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes();
}

bool worthKeeping(const QImage& image)
{
    return image.format() == QImage::Format_ARGB32_Premultiplied && image.sizeInBytes() >= kKeptFromBytes &&
           image.bytesPerLine() == qsizetype(image.width()) * 4 && quint32(image.width()) <= kMaxSide &&
           quint32(image.height()) <= kMaxSide;
}
} // namespace

QString decodedPicturesFolder()
{
    return PictureDiskCache::folder(QStringLiteral("pictures"));
}

QImage loadWholePicture(const QString& fileName)
{
    return loadWholePicture(fileName, screenScale());
}

QImage loadWholePicture(const QString& fileName, qreal screenScale)
{
    if (fileName.isEmpty() || hasPictureSource())
        return loadPicture(fileName, screenScale);
    const QString key = pictureCacheKey(fileName, screenScale);
    if (QImage kept = cachedPicture(key); !kept.isNull())
        return kept;
    const auto [path, drawnAt] = picturePathForScale(fileName, screenScale);
    const QFileInfo source(path);
    const QString folder = decodedPicturesFolder();
    if (!source.exists() || folder.isEmpty())
        return loadPicture(fileName, screenScale);

    const QString stem = PictureDiskCache::safeStem(fileName) + u'@' + QString::number(drawnAt);
    const QString file = PictureDiskCache::fileNameFor(stem, source, QStringLiteral("argb"));
    const QSize size = pictureFileSize(path);
    if (QImage image = size.isEmpty() ? QImage() : readDecoded(folder + u'/' + file, size, drawnAt); !image.isNull()) {
        cachePicture(key, image);
        return image;
    }
    QImage image = loadPicture(fileName, screenScale);
    if (worthKeeping(image))
        PictureDiskCache::keepLater(folder, stem, file, [image](QIODevice& out) { return writeDecoded(out, image); });
    return image;
}

} // namespace MorvikAction
