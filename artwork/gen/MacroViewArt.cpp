// The macro editor and its name dialog: panel pictures drawn from their
// geometry files, the padlock of the delete lock, and the step list's icons
// (key, mouse and delay icons as JPEG on the list's black, the command
// icon as PNG).
#include "PanelFamilies.h"

#include "KRCoords.h"
#include "KRFont.h"
#include "MorvikPalette.h"

#include <QDir>
#include <QJsonArray>
#include <QPainterPath>
#include <QSaveFile>

#include <cstdio>

namespace MorvikArt {

namespace P = MorvikPalette;

namespace {

// A missing key reads as an empty string, which the callers take as "not given": no icon, no
// label, or a style that draws nothing.
QString extra(const PanelControl& c, const char* key)
{
    return c.extra.value(QLatin1String(key)).toString();
}

// Small line icons on buttons.
void drawGlyph(QPainter& p, const QString& icon, const QPointF& c, const QColor& ink)
{
    // The glyph is centred on `c` and drawn in `ink`. An unknown icon name draws nothing.
    p.save();
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (icon == QLatin1String("record")) {
        // The red dot, dimmed with the rest of a disabled button.
        p.setPen(Qt::NoPen);
        // The disabled state is recognised by the ink colour alone, so callers must pass exactly
        // P::textDisabled() to dim the dot. On a pressed button the ink differs and the dot stays
        // bright.
        p.setBrush(ink == P::textDisabled() ? P::textDisabled() : P::accentBright());
        p.drawEllipse(c, 4.5, 4.5);
    } else if (icon == QLatin1String("stop")) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(c.x() - 4, c.y() - 4, 8, 8));
    } else if (icon == QLatin1String("up") || icon == QLatin1String("down")) {
        // Flips one shape for both directions. For "up", d is -1, so the outer ends lie 2.5 below
        // the centre and the tip 2.5 above it, as y grows downward.
        const qreal d = icon == QLatin1String("up") ? -1 : 1;
        p.drawLine(QPointF(c.x() - 5, c.y() - 2.5 * d), QPointF(c.x(), c.y() + 2.5 * d));
        p.drawLine(QPointF(c.x() + 5, c.y() - 2.5 * d), QPointF(c.x(), c.y() + 2.5 * d));
    }
    p.restore();
}

// Without an icon drawPushButton draws the label itself. With one it gets an empty label and only
// draws the button, and the icon and text are added here; otherwise the label would appear twice.
void drawButton(QPainter& p, const QRectF& r, const PanelControl& c, State state)
{
    const QString style = extra(c, "style");
    const QString label = extra(c, "label");
    const QString icon = extra(c, "icon");
    drawPushButton(p, r, icon.isEmpty() ? label : QString(), state, style == QLatin1String("primary"));
    if (icon.isEmpty())
        return;
    const QColor ink = state == State::Disable ? P::textDisabled()
                       : state == State::Down  ? P::textSecondary()
                                               : P::text();
    // Content moves down by one while pressed, and both the icon and the label must use this
    // rectangle to stay aligned.
    const QRectF at = state == State::Down ? r.translated(0, 1) : r;
    if (label.isEmpty()) {
        drawGlyph(p, icon, at.center(), ink);
        return;
    }
    // Icon and label side by side, centred together.
    p.save();
    // The font has to be set before the label is measured, because the width decides where both
    // parts go.
    p.setFont(KRFont::boldSystemFont(12));
    const qreal textWidth = p.fontMetrics().horizontalAdvance(label);
    // The icon takes 16 units before the text. A label 40 wide makes a group of 56, which starts
    // 28 left of the centre, with the icon's centre at 5 and the text at 16 from there.
    const qreal left = at.center().x() - (textWidth + 16) / 2;
    drawGlyph(p, icon, QPointF(left + 5, at.center().y()), state == State::Disable ? P::textDisabled() : ink);
    p.setPen(ink);
    p.drawText(QRectF(left + 16, at.top(), textWidth + 1, at.height()), int(Qt::AlignLeft | Qt::AlignVCenter), label);
    p.restore();
}

// Active shares the pressed look. The colours start at their normal values and each state replaces
// only what differs.
void drawDropDown(QPainter& p, const QRectF& r, State state)
{
    QColor fill = P::controlBg(), edge = P::borderStrong(), ink = P::textSecondary();
    if (state == State::Over) {
        fill = P::controlOver();
        ink = P::text();
    } else if (state == State::Down || state == State::Active) {
        fill = P::controlDown();
    } else if (state == State::Disable) {
        fill = P::controlDisable();
        edge = P::border();
        ink = P::textDisabled();
    }
    p.save();
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // The arrow sits in the 40 pixels the title keeps free on the right.
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c(r.right() - 18, r.center().y() + 1);
    p.drawLine(c + QPointF(-4, -2.5), c);
    p.drawLine(c + QPointF(4, -2.5), c);
    p.setPen(QPen(P::border(), 1));
    // The divider is 36.5 from the right edge and the arrow's tip 18, which puts the arrow about
    // midway in its part. The half unit lets a line one wide fill a single pixel column when the
    // edge is on a whole pixel.
    p.drawLine(QPointF(r.right() - 36.5, r.top() + 5), QPointF(r.right() - 36.5, r.bottom() - 5));
    p.restore();
}

// Only Active shows the tick. Over, Down and Disable are drawn as an empty box, since a control
// has one state per picture.
void drawCheck(QPainter& p, const QRectF& r, State state)
{
    const bool on = state == State::Active;
    QColor fill = on ? P::accent() : P::controlBg();
    QColor edge = on ? P::accentBright() : P::borderStrong();
    if (state == State::Over)
        fill = P::controlOver();
    else if (state == State::Down)
        fill = P::controlDown();
    else if (state == State::Disable) {
        fill = P::controlDisable();
        edge = P::border();
    }
    p.save();
    // The box is smaller than its control: one 20 wide gets a box of 13, with a margin of 3.5 on
    // each side.
    const QRectF box = r.adjusted(3.5, 3.5, -3.5, -3.5);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(box, 3, 3);
    if (on) {
        p.setPen(QPen(P::text(), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The tick's two strokes share the point just left of the centre and 3.5 above the bottom;
        // move it in both lines or the tick breaks apart.
        p.drawLine(QPointF(box.left() + 3, box.center().y()), QPointF(box.center().x() - 0.5, box.bottom() - 3.5));
        p.drawLine(QPointF(box.center().x() - 0.5, box.bottom() - 3.5), QPointF(box.right() - 3, box.top() + 3));
    }
    p.restore();
}

// Takes no state, so a field looks the same in each picture of its panel.
void drawField(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(QPen(P::borderStrong(), 1));
    p.setBrush(P::windowBg());
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.restore();
}

// Chooses the drawing by the control's "style" from the geometry file. "primary" is a button too,
// and drawButton reads the style again to tell them apart. Other styles draw nothing, so a
// mistyped one simply leaves a gap in the picture.
void drawControl(QPainter& p, const PanelGeometry& g, const PanelControl& c, State state)
{
    const QString style = extra(c, "style");
    const QRectF r = g.toQt(c.rect);
    if (style == QLatin1String("button") || style == QLatin1String("primary"))
        drawButton(p, r, c, state);
    else if (style == QLatin1String("dropdown"))
        drawDropDown(p, r, state);
    else if (style == QLatin1String("check"))
        drawCheck(p, r, state);
    else if (style == QLatin1String("field"))
        drawField(p, r);
    else if (style == QLatin1String("list")) {
        // The list draws its own rows; the frame around it is the panel's.
        p.save();
        p.setPen(QPen(P::border(), 1));
        p.setBrush(Qt::black);
        // The outline lies outside the list's own rectangle. Its line covers the band from 1 to 2
        // beyond the edge, and the black fill shows in the one unit between, so the rows never
        // touch the frame.
        p.drawRect(r.adjusted(-1.5, -1.5, 1.5, 1.5));
        p.restore();
    }
}

// Draws one entry of the panel's "texts". A missing or unknown role keeps the plain font and
// secondary ink set first; "title", "label" and "hint" replace them.
void drawText(QPainter& p, const PanelGeometry& g, const QJsonObject& item)
{
    const QString role = item.value(QStringLiteral("role")).toString();
    QFont font = KRFont::systemFont(13);
    QColor ink = P::textSecondary();
    if (role == QLatin1String("title")) {
        font = KRFont::boldSystemFont(14);
        ink = P::text();
    } else if (role == QLatin1String("label")) {
        font = KRFont::boldSystemFont(11);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    } else if (role == QLatin1String("hint")) {
        font = KRFont::systemFont(11);
        ink = P::textDisabled();
    }
    p.setFont(font);
    p.setPen(ink);
    p.drawText(g.toQt(jsonRect(item.value(QStringLiteral("rect")))), int(Qt::AlignLeft | Qt::AlignVCenter),
               item.value(QStringLiteral("text")).toString());
}

// Dialog body of the style guide: header band, accent rule, warning-free
// title 50 px in, outline; then texts and controls.
void paintPanel(QPainter& p, const PanelGeometry& g, State state)
{
    // The painter for both the macro panel and the name dialog. `state` reaches only the controls,
    // so header, texts and outline are identical across a panel's state pictures.
    const QRectF all(QPointF(0, 0), g.size);
    const qreal header = g.root.value(QStringLiteral("headerHeight")).toDouble();
    p.fillRect(all, P::panelBg());
    p.fillRect(QRectF(0, 0, all.width(), header), P::headerBg());
    // Painted right below the header band, so the rule covers the two rows after headerHeight; a
    // header of 36 puts it at 36 to 38.
    p.fillRect(QRectF(0, header, all.width(), 2), P::accent());
    // The macro mark in the header: two keys and a play arrow.
    p.save();
    p.setPen(QPen(P::accentBright(), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(QRectF(20, 12, 7, 12), 1.5, 1.5);
    p.drawRoundedRect(QRectF(29, 12, 7, 12), 1.5, 1.5);
    p.restore();
    for (const QJsonValue& text : g.root.value(QStringLiteral("texts")).toArray())
        drawText(p, g, text.toObject());
    p.setPen(QPen(P::border(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    // The controls come last and cover anything of the body beneath them, such as the black of the
    // list.
    for (const PanelControl& c : g.controls)
        drawControl(p, g, c, state);
}

// Icons of the step list are drawn on the list's black; the names the
// list asks for end in ".jpg" for most kinds, so those are JPEG files.
bool writeJpeg(const QString& outDir, const QString& fileName, const QSize& size,
               const std::function<void(QPainter&)>& paint)
{
    for (int scale : kScales) {
        // The format has no alpha channel, as JPEG stores none; the black fill stands behind the
        // icon instead.
        QImage image(size * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::black);
        {
            // The inner block ends the painter before the image is saved, so that all drawing is
            // finished by then.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            paint(p);
        }
        const QString path = QDir(outDir).filePath(scaledName(fileName, scale));
        QSaveFile file(path);
        // QSaveFile puts the data in place only on commit(). If opening or encoding fails,
        // commit() is not reached and an earlier file of that name stays as it was.
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "JPG", 95) || !file.commit()) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

// A key cap (keyboard steps) or a mouse (button steps) with an arrow:
// down for a press, up for a release.
void drawStepIcon(QPainter& p, bool mouse, bool press)
{
    // The coordinates are fixed for the 19 by 20 picture of writeStepIcons: the device on the
    // left, up to about x 11, and the arrow at x 15.5. Another size means new numbers here.
    const QColor ink = P::textSecondary();
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    if (mouse) {
        p.drawRoundedRect(QRectF(2.5, 4.5, 8, 12), 4, 4);
        p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 9));
    } else {
        p.drawRoundedRect(QRectF(1.5, 5.5, 10, 10), 2, 2);
    }
    const QColor arrow = press ? P::accentBright() : QColor(0x5f, 0xc2, 0x6a);
    p.setPen(QPen(arrow, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal x = 15.5;
    p.drawLine(QPointF(x, 5), QPointF(x, 15));
    // The shaft is the same for both; only the head changes ends. A press has its tip at y 15 with
    // the barbs starting at 11.5, a release has its tip at 5 and barbs from 8.5.
    const qreal tip = press ? 15 : 5, back = press ? 11.5 : 8.5;
    p.drawLine(QPointF(x - 3, back), QPointF(x, tip));
    p.drawLine(QPointF(x + 3, back), QPointF(x, tip));
}

// Writes the icons one after another until one fails. They share one size, but only the command
// icon goes through writePicture as a PNG; the other five go through writeJpeg onto black.
bool writeStepIcons(const QString& outDir)
{
    const QSize size(19, 20);
    bool ok = writeJpeg(outDir, QStringLiteral("MacroList_KeyDown.jpg"), size, [](QPainter& p) { drawStepIcon(p, false, true); })
        && writeJpeg(outDir, QStringLiteral("MacroList_KeyUp.jpg"), size, [](QPainter& p) { drawStepIcon(p, false, false); })
        && writeJpeg(outDir, QStringLiteral("MacroList_MouseDown.jpg"), size, [](QPainter& p) { drawStepIcon(p, true, true); })
        && writeJpeg(outDir, QStringLiteral("MacroList_MouseUp.jpg"), size, [](QPainter& p) { drawStepIcon(p, true, false); })
        && writeJpeg(outDir, QStringLiteral("MacroList_Delay.jpg"), size, [](QPainter& p) {
               // A stopwatch.
               p.setPen(QPen(P::textSecondary(), 1.2));
               p.drawEllipse(QPointF(9.5, 11), 6, 6);
               p.drawLine(QPointF(8, 3.5), QPointF(11, 3.5));
               p.setPen(QPen(P::accentBright(), 1.4, Qt::SolidLine, Qt::RoundCap));
               // Two hands from the middle of the dial, one straight up and one to the lower
               // right.
               p.drawLine(QPointF(9.5, 11), QPointF(9.5, 7.5));
               p.drawLine(QPointF(9.5, 11), QPointF(12, 12.5));
           });
    return ok && writePicture(outDir, QStringLiteral("MacroList_Command.png"), size, [](QPainter& p) {
        // A command: a combination of keys, "+" between two caps.
        p.setPen(QPen(P::accentBright(), 1.2));
        p.drawRoundedRect(QRectF(1.5, 6.5, 7, 7), 1.5, 1.5);
        p.drawRoundedRect(QRectF(10.5, 6.5, 7, 7), 1.5, 1.5);
        p.setPen(QPen(P::text(), 1.2));
        p.drawLine(QPointF(9.5, 8.5), QPointF(9.5, 11.5));
    });
}

// The delete lock: an open padlock (off) and a closed one (on).
bool writeLock(const QString& outDir)
{
    // Returns a paint function for the wanted state. `locked` is captured by value, because the
    // inner function is used after the outer call has returned.
    const auto padlock = [](bool locked) {
        return [locked](QPainter& p) {
            p.setPen(QPen(locked ? P::accentBright() : P::textSecondary(), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            QPainterPath shackle;
            // Unlocked, the left leg and the arch move up by 3 and the right leg ends at y 5, well
            // above the body, whose top is at 9. Locked, both legs end at 9.
            const qreal lift = locked ? 0 : 3;
            shackle.moveTo(6.5, 9 - lift);
            shackle.lineTo(6.5, 6.5 - lift);
            // Starts at the left end and sweeps clockwise over the top, as Qt counts positive
            // angles counter-clockwise. With a positive sweep the arch would hang downward.
            shackle.arcTo(QRectF(6.5, 2.5 - lift, 7, 8), 180, -180);
            shackle.lineTo(13.5, locked ? 9 : 5);
            p.drawPath(shackle);
            p.setPen(Qt::NoPen);
            p.setBrush(locked ? P::accentBright() : P::textSecondary());
            // Filled after the shackle, so the body covers the round caps where the legs meet it.
            // The keyhole then goes on top in a darker tone.
            p.drawRoundedRect(QRectF(4, 9, 12, 9), 2, 2);
            p.setBrush(locked ? P::accentDown() : P::controlDown());
            p.drawEllipse(QPointF(10, 13.5), 1.5, 1.5);
        };
    };
    return writePicture(outDir, QStringLiteral("UnLock.png"), QSize(20, 20), padlock(false))
        && writePicture(outDir, QStringLiteral("Lock.png"), QSize(20, 20), padlock(true));
}

} // namespace

// Writes the panel's five state pictures, then the step icons and the padlocks, which do not
// depend on the geometry. It stops at the first failure and leaves what was already written.
bool writeMacroViewPictures(const PanelGeometry& geometry, const QString& outDir)
{
    return writePanelStates(geometry, outDir, QStringLiteral("MacroView"),
                            {State::Normal, State::Over, State::Down, State::Disable, State::Active}, paintPanel)
        && writeStepIcons(outDir) && writeLock(outDir);
}

// Uses the same painter as the macro panel but has no Active picture, so a check box in this
// dialog would have no ticked version.
bool writeCreateMacroPictures(const PanelGeometry& geometry, const QString& outDir)
{
    return writePanelStates(geometry, outDir, QStringLiteral("CreateMacro"),
                            {State::Normal, State::Over, State::Down, State::Disable}, paintPanel);
}

} // namespace MorvikArt
