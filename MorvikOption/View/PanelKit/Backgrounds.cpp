#include "PanelKit/Backgrounds.h"

#include "LumoImageView.h"
#include "PanelKit/Pictures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

#include <array>
#include <cstring>

namespace MorvikAction {

namespace {

// A kept background: this header, then the rows of 32-bit pixels as QImage
// holds them (the cache folder is the machine's own, so the byte order is
// this machine's): premultiplied ARGB32, or RGB32 for a picture without
// transparent pixels, which Qt copies onto a window instead of blending.
constexpr std::array<char, 8> kMagic = {'M', 'V', 'K', 'B', 'G', '0', '2', '\n'};
struct Header {
    std::array<char, 8> magic;
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 format;
};
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr QImage::Format kOpaqueFormat = QImage::Format_RGB32;
// Larger than any window: a header asking for more is not read.
constexpr qint32 kMaxSide = 8192;

// "<picture>@<scale>": which drawing; its size and time follow.
QString keptStem(const QString& fileName, qreal scale)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString stem = fileName;
    stem.replace(unsafe, QStringLiteral("_"));
    return stem + u'@' + QString::number(scale);
}

QString keptFileName(const QString& stem, const QFileInfo& source)
{
    return QStringLiteral("%1-%2-%3.argb")
        .arg(stem, QString::number(source.size()), QString::number(source.lastModified().toMSecsSinceEpoch()));
}

QImage readKept(const QString& path, qreal ratio)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    Header h{};
    if (in.read(reinterpret_cast<char*>(&h), sizeof h) != qint64(sizeof h) || h.magic != kMagic
        || (h.format != int(kFormat) && h.format != int(kOpaqueFormat)) || h.width <= 0 || h.height <= 0 || h.width > kMaxSide || h.height > kMaxSide
        || h.bytesPerLine != h.width * 4)
        return {};
    const qint64 bytes = qint64(h.bytesPerLine) * h.height;
    if (in.size() != qint64(sizeof h) + bytes)
        return {};
    QImage image(h.width, h.height, QImage::Format(h.format));
    if (image.isNull() || image.bytesPerLine() != h.bytesPerLine
        || in.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes)
        return {};
    image.setDevicePixelRatio(ratio);
    return image;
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

void writeKept(const QString& folder, const QString& stem, const QString& file, const QImage& pixels)
{
    if (pixels.isNull() || pixels.bytesPerLine() != pixels.width() * 4 || !QDir().mkpath(folder))
        return;
    Header h{kMagic, pixels.width(), pixels.height(), int(pixels.bytesPerLine()), int(pixels.format())};
    QSaveFile out(folder + u'/' + file);
    if (!out.open(QIODevice::WriteOnly))
        return;
    const qint64 bytes = qint64(pixels.bytesPerLine()) * pixels.height();
    if (out.write(reinterpret_cast<const char*>(&h), sizeof h) != qint64(sizeof h)
        || out.write(reinterpret_cast<const char*>(pixels.constBits()), bytes) != bytes || !out.commit())
        return;
    // Copies of an earlier drawing of the picture are of no more use.
    const QStringList stale = QDir(folder).entryList({stem + QStringLiteral("-*.argb")}, QDir::Files);
    for (const QString& old : stale)
        if (old != file)
            QFile::remove(folder + u'/' + old);
}

// Writing waits until the event loop is idle: the first frame does not pay
// for it.
void keepOnDisk(const QString& folder, const QString& stem, const QString& file, const QImage& picture)
{
    auto write = [folder, stem, file, picture] { writeKept(folder, stem, file, picture); };
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, write, Qt::QueuedConnection);
    else
        write();
}

} // namespace

void setOpaqueWhenCovered(QWidget* panel, const QImage& background)
{
    const QSizeF drawn = background.deviceIndependentSize();
    const bool covers = !background.isNull() && !background.hasAlphaChannel() && drawn.width() >= panel->width()
                        && drawn.height() >= panel->height();
    panel->setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void setKeptBackground(LumoImageView* panel, const QString& fileName)
{
    panel->setImageByName(fileName, loadBackground(fileName));
    setOpaqueWhenCovered(panel, panel->bgImage());
}

QString backgroundsFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/morvik/backgrounds");
}

QImage loadBackground(const QString& fileName) { return loadBackground(fileName, screenScale()); }

QImage loadBackground(const QString& fileName, qreal screenScale)
{
    if (fileName.isEmpty())
        return {};
    if (hasPictureSource())
        return loadPicture(fileName, screenScale);

    const auto [path, drawnAt] = picturePathForScale(fileName, screenScale);
    const QFileInfo source(path);
    if (!source.exists())
        return {};
    const QString stem = keptStem(fileName, drawnAt);
    const QString file = keptFileName(stem, source);
    const QString memoryKey = QStringLiteral("background:") + file;
    if (QImage kept = cachedPicture(memoryKey); !kept.isNull())
        return kept;

    const QString folder = backgroundsFolder();
    QImage picture = folder.isEmpty() ? QImage() : readKept(folder + u'/' + file, drawnAt);
    if (picture.isNull()) {
        picture = keptForm(loadPictureFile(fileName, screenScale));
        if (!folder.isEmpty() && !picture.isNull())
            keepOnDisk(folder, stem, file, picture);
    }
    cachePicture(memoryKey, picture);
    return picture;
}

} // namespace MorvikAction
