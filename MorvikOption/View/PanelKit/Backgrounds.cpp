#include "PanelKit/Backgrounds.h"

#include "PanelKit/MappedFiles.h"
#include "PanelKit/PictureDiskCache.h"
#include "PanelKit/Pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MorvikAction {

namespace {
// Larger than any window: a header asking for more is damaged.
constexpr quint32 kMaxSide = 8192;
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr QImage::Format kOpaqueFormat = QImage::Format_RGB32;
// How long the windows stay still (no frame drawn) before the kept
// backgrounds' pages are let go.
constexpr std::chrono::milliseconds kStillBeforeRelease{250};

// A kept background: this header, then the rows of 32-bit pixels as QImage
// holds them, premultiplied ARGB32 or RGB32 (the cache never leaves the
// machine, so the byte order is this machine's).
struct KeptHeader {
    char magic[8];
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
    quint32 format;
};
static_assert(sizeof(KeptHeader) == 24, "the header is read and written as it lies in memory");
constexpr char kMagic[8] = {'M', 'V', 'K', 'B', 'G', '0', '2', '\n'};

// The pixels after the header of the kept file `fd` (`length` bytes long),
// drawn from where they lie in the file: mapped, not read. The first frame
// draws straight from the page cache (a read-only mapping is faulted in
// many pages at a time), nothing is copied, and the kernel may drop the
// pages again when memory is short. This program only replaces kept files
// by renaming a new file over them, which leaves a mapping of the old one
// intact; one cut short in place by another program reads as zeros where
// it lost pages (MappedFiles). Read into a copy when it cannot be mapped.
QImage keptPixels(int fd, size_t length, const QSize& size, QImage::Format format)
{
    const void* mapped = MappedFiles::mapGuarded(fd, length);
    if (!mapped) {
        QImage copy(size, format);
        const auto bytes = ssize_t(copy.sizeInBytes());
        if (copy.isNull() || ::pread(fd, copy.bits(), size_t(bytes), sizeof(KeptHeader)) != bytes)
            return {};
        return copy;
    }
    struct Mapping {
        const void* address;
        size_t length;
    };
    auto* mapping = new Mapping{mapped, length};
    const auto unmap = [](void* kept) {
        auto* m = static_cast<Mapping*>(kept);
        MappedFiles::unmap(m->address, m->length);
        delete m;
    };
    // Read-only pixels: a use that would change them copies them first.
    QImage image(static_cast<const uchar*>(mapped) + sizeof(KeptHeader), size.width(), size.height(),
                 qsizetype(size.width()) * 4, format, unmap, mapping);
    if (image.isNull())
        unmap(mapping);
    return image;
}

// The kept pixels of a picture `size` pixels large; null when there are
// none, or the file is not a regular file (opened without waiting: a pipe
// would block the start) or does not hold exactly such a picture.
QImage readKept(const QString& path, const QSize& size, qreal ratio)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat st {};
    KeptHeader header{};
    const bool usable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                        ::pread(fd, &header, sizeof header, 0) == ssize_t(sizeof header) &&
                        std::memcmp(header.magic, kMagic, sizeof kMagic) == 0;
    // A file cut short, grown, of another size, or not ours is decoded
    // again.
    const bool fits = usable && header.width <= kMaxSide && header.height <= kMaxSide &&
                      QSize(int(header.width), int(header.height)) == size &&
                      header.bytesPerLine == header.width * 4 &&
                      (header.format == quint32(kFormat) || header.format == quint32(kOpaqueFormat)) &&
                      st.st_size == off_t(sizeof header) + off_t(header.bytesPerLine) * header.height;
    QImage image = fits ? keptPixels(fd, size_t(st.st_size), size, QImage::Format(header.format)) : QImage();
    ::close(fd);
    if (!image.isNull())
        image.setDevicePixelRatio(ratio);
    return image;
}

bool writeKept(QIODevice& out, const QImage& image)
{
    KeptHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = quint32(image.width());
    header.height = quint32(image.height());
    header.bytesPerLine = quint32(image.bytesPerLine());
    header.format = quint32(image.format());
    return out.write(reinterpret_cast<const char*>(&header), sizeof header) == qint64(sizeof header) &&
           out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes();
}

bool isOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

// The decoded picture as it is kept and drawn: without its alpha channel
// when every pixel is opaque (the same pixels, drawn by copying).
QImage keptForm(const QImage& decoded)
{
    QImage pixels = decoded.convertToFormat(kFormat);
    if (!pixels.isNull() && isOpaque(pixels))
        pixels.reinterpretAsFormat(kOpaqueFormat);
    return pixels;
}

bool keepable(const QImage& image)
{
    return !image.isNull() && image.bytesPerLine() == qsizetype(image.width()) * 4 &&
           quint32(image.width()) <= kMaxSide && quint32(image.height()) <= kMaxSide;
}
} // namespace

void setOpaqueWhenCovered(QWidget* panel, const QImage& background)
{
    const QSizeF drawn = background.deviceIndependentSize();
    const bool covers = !background.isNull() && !background.hasAlphaChannel() && drawn.width() >= panel->width() &&
                        drawn.height() >= panel->height();
    panel->setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void releaseKeptPagesAfterFrame()
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return;
    // Restarted by every frame: an animation (the loading overlay redraws
    // the rows under it many times a second) or a sweep of the pointer over
    // the controls keeps its rows instead of reading them back each frame.
    static QPointer<QTimer> still;
    if (!still) {
        still = new QTimer(app);
        still->setSingleShot(true);
        still->setInterval(kStillBeforeRelease);
        QObject::connect(still, &QTimer::timeout, [] { MappedFiles::releasePages(); });
    }
    still->start();
}

QString backgroundsFolder()
{
    return PictureDiskCache::folder(QStringLiteral("backgrounds"));
}

QImage loadBackground(const QString& fileName)
{
    return loadBackground(fileName, screenScale());
}

QImage loadBackground(const QString& fileName, qreal screenScale)
{
    if (fileName.isEmpty() || hasPictureSource())
        return loadPicture(fileName, screenScale);
    // Panels ask for the same background many times as they are built (each
    // disabled control cuts its look from it): once in memory, it is found
    // by its name, without looking at the files again.
    const QString memoryKey = QStringLiteral("background:") + pictureCacheKey(fileName, screenScale);
    if (QImage kept = cachedPicture(memoryKey); !kept.isNull())
        return kept;
    const auto [path, drawnAt] = picturePathForScale(fileName, screenScale);
    const QFileInfo source(path);
    if (!source.exists())
        return {};
    const QString stem = PictureDiskCache::safeStem(fileName) + u'@' + QString::number(drawnAt);
    const QString file = PictureDiskCache::fileNameFor(stem, source, QStringLiteral("argb"));

    const QString folder = backgroundsFolder();
    const QSize size = folder.isEmpty() ? QSize() : pictureFileSize(path);
    QImage picture = size.isEmpty() ? QImage() : readKept(folder + u'/' + file, size, drawnAt);
    if (picture.isNull()) {
        picture = keptForm(loadPictureFile(fileName, screenScale));
        if (!folder.isEmpty() && keepable(picture))
            PictureDiskCache::keepLater(folder, stem, file, [picture](QIODevice& out) { return writeKept(out, picture); });
    }
    cachePicture(memoryKey, picture);
    return picture;
}

} // namespace MorvikAction
