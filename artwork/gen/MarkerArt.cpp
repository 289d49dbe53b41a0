// Selection markers and the function-kind badges of the button panel.
#include "Art.h"
#include "ArtKit.h"
#include "KRFont.h"
#include "MorvikPalette.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <cstdio>
#include <map>

namespace MorvikArt {

namespace P = MorvikPalette;

namespace {
// Anything but an array of two gives QSize(), which counts as empty; the callers test for that
// before drawing.
QSize readSize(const QJsonObject& o)
{
    const QJsonArray a = o.value(QStringLiteral("size")).toArray();
    return a.size() == 2 ? QSize(a[0].toInt(), a[1].toInt()) : QSize();
}

// Draws a marker in unscaled units, centred in `size`. "hover" gives the halo; any other style, an
// empty one included, gives the disc.
QImage marker(const QSize& size, const QString& style, int scale)
{
    QImage image = blankPicture(size, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const qreal r = std::min(size.width(), size.height()) / 2.0;
    if (style == QLatin1String("hover")) {
        // A soft red halo with a bright ring: "this one, under the pointer".
        QRadialGradient glow(c, r);
        // Up to the first stop the colour stays flat, so the fade begins at 55 percent of the
        // radius: for a marker of 40 that is 11 of 20, with the bright ring at 16.
        glow.setColorAt(0.55, QColor(0xe0, 0x1b, 0x24, 90));
        glow.setColorAt(1.0, QColor(0xe0, 0x1b, 0x24, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(c, r, r);
        painter.setPen(QPen(P::accentBright(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, r - 4, r - 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(P::text());
        painter.drawEllipse(c, 2.5, 2.5);
    } else {
        // Solid accent disc ringed in white: "this one is chosen".
        painter.setPen(QPen(P::text(), 1.5));
        painter.setBrush(P::accentBright());
        // The radius leaves room for the outline: with a pen of 1.5 its outer edge is 2.25 inside
        // the picture.
        painter.drawEllipse(c, r - 3, r - 3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(P::text());
        painter.drawEllipse(c, 2.5, 2.5);
    }
    return image;
}

QImage badge(const QSize& size, const QString& letter, const QString& kind, int scale)
{
    // Each kind has its own fill so the badge reads at a glance; the letter
    // says the same for those who do not tell the colours apart.
    static const std::map<QString, std::pair<QColor, QColor>> fills = {
        {QStringLiteral("default"), {P::controlOver(), P::borderStrong()}},
        {QStringLiteral("single"), {P::accent(), P::accentOver()}},
        {QStringLiteral("macro"), {QColor(0xb0, 0x12, 0x1a), P::accentBright()}},
        {QStringLiteral("launcher"), {P::controlBg(), P::accentBright()}},
    };
    const auto it = fills.find(kind);
    // An unknown kind falls back to the first entry. A map sorts by key, so that is "default" just
    // as long as no kind that sorts before it is added.
    const auto [fill, edge] = it != fills.end() ? it->second : fills.begin()->second;
    QImage image = blankPicture(size, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setPen(P::text());
    // The letter keeps the proportion of 14 to 24, in whole numbers: a badge 36 high gets 21, one
    // 30 high gets 17.
    painter.setFont(KRFont::boldSystemFont(size.height() * 14 / 24));
    painter.drawText(QRectF(QPointF(0, 0), QSizeF(size)), int(Qt::AlignCenter), letter);
    return image;
}
} // namespace

// Writes the markers and badges listed in Pictures.json at each scale. A picture that fails is
// reported and the rest are still tried, so one run shows all the failures; the result is false if
// there was at least one.
bool writeMarkerPictures(const QString& geometryDir, const QString& outDir)
{
    const QString path = QDir(geometryDir).filePath(QStringLiteral("Pictures.json"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "artgen: cannot read %s\n", qPrintable(path));
        return false;
    }
    // A missing list reads as an empty array, so "markers" or "badges" may be left out.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    bool ok = true;
    const auto save = [&](const QImage& image, const QString& name) {
        // The scale for the file name is read back from the image, so the image must carry its
        // scale as its device pixel ratio.
        const QString file = scaledName(name, int(image.devicePixelRatio()));
        // An entry with an unusable size arrives as a null image, so it is reported here by name,
        // once per scale.
        if (name.isEmpty() || image.isNull() || !savePng(image, QDir(outDir).filePath(file))) {
            std::fprintf(stderr, "artgen: cannot write picture \"%s\"\n", qPrintable(name));
            ok = false;
        }
    };
    for (const QJsonValue& v : root.value(QStringLiteral("markers")).toArray()) {
        const QJsonObject o = v.toObject();
        const QSize size = readSize(o);
        for (int scale : kScales)
            save(size.isEmpty() ? QImage() : marker(size, o.value(QStringLiteral("style")).toString(), scale),
                 o.value(QStringLiteral("name")).toString());
    }
    for (const QJsonValue& v : root.value(QStringLiteral("badges")).toArray()) {
        const QJsonObject o = v.toObject();
        const QSize size = readSize(o);
        for (int scale : kScales)
            save(size.isEmpty() ? QImage()
                                : badge(size, o.value(QStringLiteral("letter")).toString(),
                                        o.value(QStringLiteral("kind")).toString(), scale),
                 o.value(QStringLiteral("name")).toString());
    }
    return ok;
}

} // namespace MorvikArt
