// The daemon's on-screen display: one card per state (profile, DPI level,
// report rate, light mode). A dark translucent card with the red accent
// bar, a caption with one mark per choice (the current one lit) and the
// big text in the text rectangle. The Level cards leave that rectangle
// empty: the daemon writes the resolution there.
#include "Art.h"
#include "ArtKit.h"
#include "KRCoords.h"
#include "KRFont.h"
#include "MorvikPalette.h"

#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <cstdio>

namespace MorvikArt {

namespace P = MorvikPalette;

namespace {
constexpr qreal kRadius = 8;
constexpr qreal kAccentBar = 5;
constexpr qreal kCaptionTop = 16;  // from the top edge
constexpr int kCaptionSize = 14;
constexpr int kTextSize = 90;      // as the daemon's digits
constexpr int kUnitSize = 28;
constexpr qreal kPip = 10;
constexpr qreal kPipGap = 6;

struct Card {
    QString name, caption, text, unit;
    int pips = 0;
    int current = 0;
};

QRectF readRect(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return a.size() == 4 ? QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()) : QRectF();
}

// The largest size up to kTextSize at which `text` fits the width.
QFont fittingFont(const QString& text, qreal width)
{
    for (int size = kTextSize; size > 12; size -= 2) {
        const QFont font = KRFont::systemFont(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return font;
    }
    return KRFont::systemFont(12);
}

QImage drawCard(const Card& card, const QSize& size, const QRectF& textRectBottomUp, int scale)
{
    QImage image = blankPicture(size, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF body = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);

    // Card: nearly opaque, so the digits read over any desktop.
    QColor fill = P::windowBg();
    fill.setAlpha(236);
    painter.setPen(QPen(P::border(), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(body, kRadius, kRadius);
    // The accent bar along the left edge, inside the rounded corners.
    painter.setPen(Qt::NoPen);
    painter.setBrush(P::accent());
    painter.drawRect(QRectF(1, kRadius, kAccentBar, size.height() - 2 * kRadius));

    const QRectF textRect = KRCoords::toQt(textRectBottomUp, size.height());
    // Caption above the text rectangle, aligned with its left edge.
    const QFont captionFont = KRFont::boldSystemFont(kCaptionSize);
    painter.setFont(captionFont);
    painter.setPen(P::textSecondary());
    const QFontMetricsF captionMetrics(captionFont);
    const qreal captionBaseline = kCaptionTop + captionMetrics.ascent();
    painter.drawText(QPointF(textRect.left(), captionBaseline), card.caption);

    // One mark per choice at the right, the current one lit.
    const qreal pipsWidth = card.pips * kPip + (card.pips - 1) * kPipGap;
    qreal x = size.width() - 24 - pipsWidth;
    const qreal y = captionBaseline - captionMetrics.ascent() / 2 - kPip / 2 + 1;
    for (int i = 1; i <= card.pips; ++i, x += kPip + kPipGap) {
        const bool lit = i == card.current;
        painter.setPen(QPen(lit ? P::accentBright() : P::borderStrong(), 1));
        painter.setBrush(lit ? P::accentBright() : P::controlBg());
        painter.drawRoundedRect(QRectF(x, y, kPip, kPip), 2, 2);
    }
    // A thin rule between caption and text.
    painter.setPen(QPen(P::border(), 1));
    painter.drawLine(QPointF(textRect.left(), kCaptionTop + captionMetrics.height() + 6.5),
                     QPointF(size.width() - 24, kCaptionTop + captionMetrics.height() + 6.5));

    if (!card.text.isEmpty()) {
        // The big text centred in the text rectangle as the daemon centres
        // its digits; a unit sits on the same baseline after it.
        const QFont unitFont = KRFont::boldSystemFont(kUnitSize);
        const qreal unitWidth = card.unit.isEmpty() ? 0 : QFontMetricsF(unitFont).horizontalAdvance(card.unit) + 8;
        const QFont font = fittingFont(card.text, textRect.width() - unitWidth);
        const QFontMetricsF metrics(font);
        const qreal width = metrics.horizontalAdvance(card.text) + unitWidth;
        const qreal left = textRect.left() + (textRect.width() - width) / 2;
        const qreal baseline = textRect.top() + (textRect.height() - metrics.height()) / 2 + metrics.ascent();
        painter.setFont(font);
        painter.setPen(P::text());
        painter.drawText(QPointF(left, baseline), card.text);
        if (!card.unit.isEmpty()) {
            painter.setFont(unitFont);
            painter.setPen(P::accentBright());
            painter.drawText(QPointF(left + metrics.horizontalAdvance(card.text) + 8, baseline), card.unit);
        }
    }
    return image;
}
} // namespace

bool writeOsdPictures(const QString& geometryDir, const QString& outDir)
{
    QFile file(geometryDir + QStringLiteral("/Osd.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "artgen: cannot read %s\n", qPrintable(file.fileName()));
        return false;
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray sizeArray = root.value(QStringLiteral("size")).toArray();
    const QSize size = sizeArray.size() == 2 ? QSize(sizeArray[0].toInt(), sizeArray[1].toInt()) : QSize();
    const QRectF textRect = readRect(root.value(QStringLiteral("textRect")));
    if (size.isEmpty() || textRect.isEmpty()) {
        std::fprintf(stderr, "artgen: Osd.json needs size and textRect\n");
        return false;
    }
    for (const QJsonValue& v : root.value(QStringLiteral("pictures")).toArray()) {
        const QJsonObject o = v.toObject();
        Card card;
        card.name = o.value(QStringLiteral("name")).toString();
        card.caption = o.value(QStringLiteral("caption")).toString();
        card.text = o.value(QStringLiteral("text")).toString();
        card.unit = o.value(QStringLiteral("unit")).toString();
        card.pips = o.value(QStringLiteral("pips")).toInt();
        card.current = o.value(QStringLiteral("current")).toInt();
        if (card.name.isEmpty()) {
            std::fprintf(stderr, "artgen: an Osd.json picture has no name\n");
            return false;
        }
        for (int scale : kScales)
            if (!savePng(drawCard(card, size, textRect, scale), outDir + u'/' + scaledName(card.name, scale)))
                return false;
    }
    return true;
}

} // namespace MorvikArt
