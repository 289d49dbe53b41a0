// The loading animation: a ring of twelve bars whose bright head runs round,
// with "Loading" under it, on an opaque dark card (GIF has no soft alpha).
#include "Art.h"
#include "ArtKit.h"
#include "GifWriter.h"
#include "KRFont.h"
#include "MorvikPalette.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace MorvikArt {

namespace P = MorvikPalette;

namespace {
// Blends each channel in a straight line: t 0 gives `a`, t 1 gives `b`. The alpha of both is
// dropped and the result is opaque.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Draws one step of the animation. There are as many bars as frames, and the head moves on one bar
// per frame, so the last frame leads back into the first without a jump.
QImage loadingFrame(const QSize& size, int frame, int frames, const QString& text, int scale)
{
    QImage image(size * scale, QImage::Format_RGB32);
    // Set before the painter is created, so that all drawing below uses unscaled units while the
    // image holds `scale` times the pixels.
    image.setDevicePixelRatio(scale);
    image.fill(P::windowBg());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(P::border());
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));

    const QPointF centre(size.width() / 2.0, size.height() * 0.43);
    const qreal outer = size.width() * 0.22;
    const qreal inner = outer * 0.55;
    for (int i = 0; i < frames; ++i) {
        // Age 0 is the head; older bars fade back into the track colour.
        const int age = (frame - i + frames) % frames;
        // Adding `frames` above keeps the remainder from going negative: in frame 2 of 12, bar 11
        // has age 3. The fade spans 0.6 of the ring, here 7.2 steps, so age 3 gives about 0.58 and
        // ages from 8 on stay at the track colour.
        const qreal t = std::max(0.0, 1.0 - age / (frames * 0.6));
        const QColor colour = mix(P::controlOver(), P::accentBright(), t);
        // The quarter turn taken off puts bar 0 at the top; since y grows downward, the bars
        // follow clockwise.
        const qreal angle = 2 * M_PI * i / frames - M_PI / 2;
        const QPointF dir(std::cos(angle), std::sin(angle));
        painter.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + dir * inner, centre + dir * outer);
    }
    painter.setPen(P::textSecondary());
    painter.setFont(KRFont::systemFont(13));
    painter.drawText(QRectF(0, size.height() * 0.72, size.width(), 20), int(Qt::AlignHCenter | Qt::AlignVCenter), text);
    return image;
}
} // namespace

// Reads the "loading" entry of Pictures.json and writes one GIF per scale.
bool writeLoadingAnimation(const QString& geometryDir, const QString& outDir)
{
    const QString path = QDir(geometryDir).filePath(QStringLiteral("Pictures.json"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "artgen: cannot read %s\n", qPrintable(path));
        return false;
    }
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("loading")).toObject();
    const QJsonArray s = o.value(QStringLiteral("size")).toArray();
    const QSize size(s.at(0).toInt(), s.at(1).toInt());
    const int frames = o.value(QStringLiteral("frames")).toInt();
    const QString name = o.value(QStringLiteral("name")).toString();
    // Also catches broken JSON and a missing entry, because both read as empty objects whose
    // values are 0 or an empty string.
    if (size.isEmpty() || frames < 2 || name.isEmpty()) {
        std::fprintf(stderr, "artgen: %s: \"loading\" needs a name, a size and 2 or more frames\n", qPrintable(path));
        return false;
    }
    // The frames are drawn anew for each scale instead of being enlarged, and each GIF gets frames
    // of a single size, as writeAnimatedGif requires.
    for (int scale : kScales) {
        std::vector<QImage> images;
        for (int i = 0; i < frames; ++i)
            images.push_back(loadingFrame(size, i, frames, o.value(QStringLiteral("text")).toString(), scale));
        const QString file = scaledName(name, scale);
        // Without a "frameDelayCs" number the delay is 8 hundredths of a second, so 12 frames take
        // 0.96 seconds a turn.
        if (!writeAnimatedGif(QDir(outDir).filePath(file), images, o.value(QStringLiteral("frameDelayCs")).toInt(8))) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

} // namespace MorvikArt
