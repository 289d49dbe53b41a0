/*
 * Paints the card in layers, face first, then the edge, then the digit, and collects one picture
 * per panel size into an icon.
 */
#include "TrayPicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
const QColor kFace(0x2b, 0x2b, 0x2b);
const QColor kEdge(0xb0, 0x12, 0x12);
} // namespace

namespace TrayPicture {

QImage picture(int32_t slot, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; the fill also keeps the corners outside the rounded
    // card see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(0.5, 0.5, size - 1.0, size - 1.0);
    const qreal radius = size / 6.0;
    QPainterPath outline;
    outline.addRoundedRect(card, radius, radius);
    painter.fillPath(outline, kFace);
    // The red edge along the left, as on the display's cards.
    painter.save();
    // The clip makes the square-cornered band follow the card's rounding. Its width is an eighth
    // of the size but at least 2 pixels: 2 at 16, 8 at 64.
    painter.setClipPath(outline);
    painter.fillRect(QRectF(0, 0, qMax(2.0, size / 8.0), size), kEdge);
    painter.restore();
    if (slot < 0 || slot > 4)
        return image;
    QFont font;
    font.setBold(true);
    // The digit fills most of the card's height even at 16 pixels.
    font.setPixelSize(qRound(size * 0.8));
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text area begins at an eighth of the width, so the digit is centred beside the edge.
    painter.drawText(QRectF(size / 8.0, 0, size - size / 8.0, size), Qt::AlignCenter, QString::number(slot + 1));
    return image;
}

QIcon icon(int32_t slot)
{
    QIcon icon;
    for (const int size : kSizes)
        icon.addPixmap(QPixmap::fromImage(picture(slot, size)));
    return icon;
}

} // namespace TrayPicture
