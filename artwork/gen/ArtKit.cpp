/*
 * Draws in layout units and leaves the pixel scale to the picture, so the same calls serve every
 * scale. A picture starts in blankPicture, is painted through a QPainter opened on it, and ends in
 * savePng under a name built from stateWord and scaledName. drawDialogBody fills the whole dialog
 * area, so buttons have to be drawn after it. The mark and button functions here restore the
 * painter's state, while drawDialogBody leaves its last pen, brush and font set.
 */
#include "ArtKit.h"

#include "KRFont.h"
#include "MorvikPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTextLayout>

namespace MorvikArt {

namespace P = MorvikPalette;

// These words become part of the picture file names, so changing one renames the output. A value
// outside the enum gives an empty string.
QString stateWord(State state)
{
    switch (state) {
    case State::Normal: return QStringLiteral("Normal");
    case State::Over: return QStringLiteral("Over");
    case State::Down: return QStringLiteral("Down");
    case State::Disable: return QStringLiteral("Disable");
    case State::Active: return QStringLiteral("Active");
    }
    return {};
}

QString scaledName(const QString& fileName, int scale)
{
    if (scale == 1)
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString suffix = QStringLiteral("@%1x").arg(scale);
    return dot < 0 ? fileName + suffix : fileName.left(dot) + suffix + fileName.mid(dot);
}

QImage blankPicture(const QSize& size, int scale)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // The ratio makes a painter count in layout units: a 100 by 50 picture at scale 2 has 200 by
    // 100 pixels but is still drawn on as 100 by 50.
    image.setDevicePixelRatio(scale);
    // A new QImage holds uninitialised pixels, so it must be filled before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    return image;
}

namespace {
constexpr qreal kHeaderHeight = 36;
constexpr qreal kSideMargin = 24;

// Wraps `text` into `width` and draws it from `top`, one line after another.
void drawWrapped(QPainter& painter, const QString& text, const QFont& font, qreal left, qreal top, qreal width,
                 qreal lineHeight)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    qreal y = top;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides where this line breaks, so it must be set before createLine is called
        // for the next one.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y - top));
        // Lines advance by the given height and not by the font's own, which keeps the block as
        // tall as drawDialogBody computed when centring it.
        y += lineHeight;
    }
    layout.endLayout();
    layout.draw(&painter, QPointF(left, top));
}
} // namespace

void drawWarningMark(QPainter& painter, const QRectF& r)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(r.center().x(), r.top() + 0.5);
    triangle.lineTo(r.right() - 0.5, r.bottom() - 0.5);
    triangle.lineTo(r.left() + 0.5, r.bottom() - 0.5);
    triangle.closeSubpath();
    // The outline has the fill's colour and round joins, which softens the triangle's corners.
    painter.setPen(QPen(P::accentBright(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(P::accentBright());
    painter.drawPath(triangle);
    const qreal cx = r.center().x();
    const qreal h = r.height();
    painter.setPen(QPen(P::text(), h * 0.12, Qt::SolidLine, Qt::RoundCap));
    // The bar and dot scale with the height: for 18 units the pen is 2.16 wide, the bar runs from
    // 6.84 to 11.88 and the dot sits at 14.76.
    painter.drawLine(QPointF(cx, r.top() + h * 0.38), QPointF(cx, r.top() + h * 0.66));
    painter.drawPoint(QPointF(cx, r.top() + h * 0.82));
    painter.restore();
}

void drawDialogBody(QPainter& painter, const QSizeF& size, const QString& title, const QString& text,
                    qreal messageBottom, bool appMark)
{
    // Text layout breaks lines at the Unicode line separator, not at '\n'.
    QString message = text;
    message.replace(u'\n', QChar::LineSeparator);
    const QRectF all(QPointF(0, 0), size);
    painter.fillRect(all, P::panelBg());
    painter.fillRect(QRectF(0, 0, size.width(), kHeaderHeight), P::headerBg());
    // A thin accent rule under the header ties every dialog to the product.
    painter.fillRect(QRectF(0, kHeaderHeight, size.width(), 2), P::accent());
    painter.setPen(P::border());
    painter.setBrush(Qt::NoBrush);
    // Drawn after the header and rule so that they don't cover it; the half-unit inset puts the
    // one-unit line wholly inside the picture.
    painter.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));

    if (appMark)
        drawAppMark(painter, QRectF(kSideMargin - 4, 8, 20, 20));
    else
        drawWarningMark(painter, QRectF(kSideMargin - 4, 9, 20, 18));
    painter.setPen(P::text());
    painter.setFont(KRFont::boldSystemFont(14));
    // The title starts at 50, clear of the mark that ends at 40, and stops one side margin short
    // of the right edge.
    painter.drawText(QRectF(kSideMargin + 26, 0, size.width() - 2 * kSideMargin - 26, kHeaderHeight),
                     int(Qt::AlignLeft | Qt::AlignVCenter), title);

    painter.setPen(P::textSecondary());
    const QFont body = KRFont::systemFont(13);
    const qreal top = kHeaderHeight + 2 + 14;
    const qreal available = messageBottom - top;
    const qreal lineHeight = 19;
    // Centre short messages in the space above the buttons.
    QTextLayout probe(message, body);
    // This pass only counts lines. It must use the same text, font and width as drawWrapped below,
    // or the centring would be off.
    probe.beginLayout();
    int lines = 0;
    while (true) {
        QTextLine line = probe.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(size.width() - 2 * kSideMargin);
        ++lines;
    }
    probe.endLayout();
    const qreal used = lines * lineHeight;
    // With messageBottom at 152, top is 52 and 100 units are free; three lines use 57, so the text
    // starts at 52 + 21.5 - 2 = 71.5. A message too tall for the space starts at 50 and runs on
    // downwards.
    const qreal start = top + std::max<qreal>(0, (available - used) / 2) - 2;
    drawWrapped(painter, message, body, kSideMargin, start, size.width() - 2 * kSideMargin, lineHeight);
}

void drawPushButton(QPainter& painter, const QRectF& r, const QString& label, State state, bool primary)
{
    QColor fill, edge, ink = P::text();
    switch (state) {
    case State::Normal:
        fill = primary ? P::accent() : P::controlBg();
        edge = primary ? P::accentOver() : P::borderStrong();
        break;
    case State::Over:
        fill = primary ? P::accentOver() : P::controlOver();
        edge = primary ? P::accentBright() : QColor(0x78, 0x78, 0x7e);
        break;
    case State::Down:
        fill = primary ? P::accentDown() : P::controlDown();
        edge = primary ? P::accent() : P::border();
        ink = P::textSecondary();
        break;
    case State::Disable:
        fill = P::controlDisable();
        edge = P::border();
        ink = P::textDisabled();
        break;
    case State::Active:
        // Active looks the same for primary and other buttons.
        fill = P::accent();
        edge = P::accentBright();
        break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.setPen(ink);
    painter.setFont(KRFont::boldSystemFont(12));
    // Pressed labels sink by one pixel.
    const QRectF textRect = state == State::Down ? r.translated(0, 1) : r;
    painter.drawText(textRect, int(Qt::AlignCenter), label);
    painter.restore();
}

bool savePng(const QImage& image, const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed save
    // leaves an earlier picture intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG"))
        return false;
    return file.commit();
}

} // namespace MorvikArt
