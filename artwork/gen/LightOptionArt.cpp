// The lighting panel: a top view of the mouse with its five light areas
// unlit in the body, the colour swatches and the on/off choice in each
// state, and from the colour table of the geometry file one picture per
// colour and light area ("Light_Color<c>_Btn<b>.png", the area lit) and per
// colour and zone ("Line_Color<c>_Btn<z+1>.png", the line joining the zone
// to the colour row).
#include "PanelFamilies.h"
#include "SubPanelArt.h"

#include "KRFont.h"
#include "MorvikPalette.h"

#include <QJsonArray>
#include <QPainterPath>

namespace MorvikArt {

namespace P = MorvikPalette;

namespace {

// Looks up an entry of the geometry file's "colors" array by its zero-based index. An index
// outside the array gives an empty string and so an invalid QColor instead of a crash, which means
// a wrong "colorIndex" shows up only as a wrong picture.
QColor colourAt(const PanelGeometry& g, int index)
{
    return QColor(g.root.value(QStringLiteral("colors")).toArray().at(index).toString());
}

// The shell seen from above, filling `r`: round front, widest a third of
// the way back, a narrower heel.
QPainterPath shell(const QRectF& r)
{
    // The outline runs clockwise from the top centre: two curves down the right side, the straight
    // heel, then the same two curves mirrored up the left. Any change to a right-hand factor needs
    // its twin on the left, or the body turns lopsided. With a width of 100 the heel is 44 wide,
    // from 22 left of the centre to 22 right of it.
    const qreal cx = r.center().x(), w = r.width(), h = r.height(), t = r.top();
    QPainterPath path;
    path.moveTo(cx, t);
    path.cubicTo(cx + w * 0.32, t, r.right(), t + h * 0.14, r.right(), t + h * 0.36);
    path.cubicTo(r.right(), t + h * 0.62, r.right() - w * 0.06, t + h * 0.86, cx + w * 0.22, r.bottom());
    path.lineTo(cx - w * 0.22, r.bottom());
    path.cubicTo(r.left() + w * 0.06, t + h * 0.86, r.left(), t + h * 0.62, r.left(), t + h * 0.36);
    path.cubicTo(r.left(), t + h * 0.14, cx - w * 0.32, t, cx, t);
    path.closeSubpath();
    return path;
}

// The shape of a light area in a box of its own size.
QPainterPath lightShape(const QString& shape, const QSizeF& size)
{
    const QRectF box(QPointF(0, 0), size);
    QPainterPath path;
    if (shape == QLatin1String("logo")) {
        // The maker's two chevrons.
        const qreal w = size.width(), h = size.height();
        // Each chevron is 0.42 of the width across and its band is 0.12 thick. At width 100 they
        // span 18 to 60 and 48 to 90; at equal height the second lies 30 further right, so a gap
        // of 18 stays between the bands.
        for (qreal dx : {w * 0.18, w * 0.48}) {
            path.moveTo(dx, h * 0.15);
            path.lineTo(dx + w * 0.30, h * 0.5);
            path.lineTo(dx, h * 0.85);
            path.lineTo(dx + w * 0.12, h * 0.85);
            path.lineTo(dx + w * 0.42, h * 0.5);
            path.lineTo(dx + w * 0.12, h * 0.15);
            path.closeSubpath();
        }
    } else {
        // The radius is a little more than half the short side of the inset box, so the ends
        // become full half circles. A 20 by 60 area has radius 9 on a box 17 wide. The 1.5 inset
        // leaves room for the outer half of the 3 wide glow pen in drawLightArea.
        const qreal radius = std::min(size.width(), size.height()) / 2 - 1;
        path.addRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), radius, radius);
    }
    return path;
}

// A null `lit` draws the area unlit, as the panel picture needs it; otherwise the pointed-to
// colour fills the shape and a half-transparent pen of the same colour forms the glow. Moving the
// origin to the corner of `r` lets the panel and the separate lit pictures share one shape, so
// that they match when laid over each other.
void drawLightArea(QPainter& p, const QString& shape, const QRectF& r, const QColor* lit)
{
    p.save();
    p.translate(r.topLeft());
    const QPainterPath path = lightShape(shape, r.size());
    if (lit) {
        QColor glow = *lit;
        glow.setAlpha(110);
        p.setPen(QPen(glow, 3));
        p.setBrush(*lit);
    } else {
        p.setPen(QPen(P::borderStrong(), 1));
        p.setBrush(QColor(0x30, 0x30, 0x34));
    }
    p.drawPath(path);
    p.restore();
}

// Draws one colour choice. The Active state has a thick light outline, pulled in by 2 to make room
// for the accent ring that is drawn last around it.
void drawSwatch(QPainter& p, const QRectF& r, const QColor& colour, State state)
{
    const bool chosen = state == State::Active;
    QColor fill = colour;
    // Disabled swatches keep their hue but get a quarter of the saturation and one common
    // brightness: pure red with saturation 255 becomes 63 at value 70. Greys have hue -1, which
    // fromHsv accepts.
    if (state == State::Disable)
        fill = QColor::fromHsv(colour.hsvHue(), colour.hsvSaturation() / 4, 70);
    if (state == State::Down)
        fill = fill.darker(130);
    p.setPen(QPen(chosen ? P::text() : (state == State::Over ? P::text() : P::borderStrong()), chosen ? 2.5 : 1));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(chosen ? 2 : 0.5, chosen ? 2 : 0.5, chosen ? -2 : -0.5, chosen ? -2 : -0.5), 4, 4);
    if (chosen) {
        p.setPen(QPen(P::accentBright(), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    }
}

// Paints the whole panel for one state. The stage and the mouse go first because the light areas
// are controls lying on top of the body.
void paintLightOption(QPainter& p, const PanelGeometry& g, State state)
{
    drawSubPanelBody(p, g);
    const QRectF stage = subQtRect(g, subJsonRect(g.root.value(QStringLiteral("stage"))));
    const QRectF body = subQtRect(g, subJsonRect(g.root.value(QStringLiteral("mouseBody"))));
    p.save();
    p.setPen(QPen(P::border(), 1));
    p.setBrush(P::windowBg());
    p.drawRoundedRect(stage.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(QPen(P::borderStrong(), 1.2));
    p.setBrush(QColor(0x2a, 0x2a, 0x2e));
    p.drawPath(shell(body));
    // The seam between the two main buttons, up to the wheel.
    p.setPen(QPen(P::border(), 1.2));
    p.drawLine(QPointF(body.center().x(), body.top() + 2), QPointF(body.center().x(), body.top() + body.height() * 0.3));
    p.restore();
    for (const PanelControl& c : g.controls) {
        const QString style = c.extra.value(QStringLiteral("style")).toString();
        const QRectF r = subQtRect(g, c.rect);
        if (style == QLatin1String("light")) {
            // The areas are unlit in every state picture; the lit versions are separate files from
            // writeLitAreas.
            drawLightArea(p, c.extra.value(QStringLiteral("shape")).toString(), r, nullptr);
        } else if (style == QLatin1String("swatch")) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            drawSwatch(p, r, colourAt(g, c.extra.value(QStringLiteral("colorIndex")).toInt()), state);
            p.restore();
        } else {
            drawSubPanelControl(p, g, c, state);
        }
    }
}

// Writes one picture for each pair of colour and light control, each the size of its control. The
// first failed write ends the run with false, while an empty colour table writes nothing and still
// succeeds.
bool writeLitAreas(const PanelGeometry& g, const QString& outDir)
{
    const int colours = int(g.root.value(QStringLiteral("colors")).toArray().size());
    for (int c = 0; c < colours; ++c) {
        const QColor colour = colourAt(g, c);
        for (const PanelControl& control : g.controls) {
            if (control.extra.value(QStringLiteral("style")).toString() != QLatin1String("light"))
                continue;
            // The button number comes from the control's tag, not from its place in the list: tag
            // 150 gives Btn1 and tag 152 gives Btn3. Changing tags in the geometry file therefore
            // renames the pictures.
            const int b = control.tag - 150 + 1;
            const QString shape = control.extra.value(QStringLiteral("shape")).toString();
            const QString name = QStringLiteral("Light_Color%1_Btn%2.png").arg(c + 1).arg(b);
            if (!writePicture(outDir, name, control.rect.size().toSize(), [&](QPainter& p) {
                    drawLightArea(p, shape, QRectF(QPointF(0, 0), control.rect.size()), &colour);
                }))
                return false;
        }
    }
    return true;
}

// Writes one connecting line for each pair of colour and entry of "lines". Here the number in the
// name is the entry's position plus one, so reordering the array renames the files.
bool writeLines(const PanelGeometry& g, const QString& outDir)
{
    const QJsonArray lines = g.root.value(QStringLiteral("lines")).toArray();
    const int colours = int(g.root.value(QStringLiteral("colors")).toArray().size());
    for (int c = 0; c < colours; ++c) {
        for (qsizetype z = 0; z < lines.size(); ++z) {
            const QJsonObject line = lines[z].toObject();
            const QRectF rect = subJsonRect(line.value(QStringLiteral("rect")));
            const QJsonArray from = line.value(QStringLiteral("from")).toArray();
            const QJsonArray to = line.value(QStringLiteral("to")).toArray();
            const qreal midX = line.value(QStringLiteral("midX")).toDouble();
            // Bottom-up panel points into the picture's own top-down frame.
            auto local = [&](qreal x, qreal y) { return QPointF(x - rect.x(), rect.y() + rect.height() - y); };
            // With a rect at x 20, y 100 and height 40, the panel point (50, 130) becomes (30, 10)
            // in the picture.
            const QPointF a = local(from[0].toDouble(), from[1].toDouble());
            const QPointF b = local(to[0].toDouble(), to[1].toDouble());
            // The two bends share midX, so the line leaves `a` level, turns straight up or down at
            // midX, and reaches `b` level.
            const QPointF m1 = local(midX, from[1].toDouble());
            const QPointF m2 = local(midX, to[1].toDouble());
            const QString name = QStringLiteral("Line_Color%1_Btn%2.png").arg(c + 1).arg(z + 1);
            const QColor colour = colourAt(g, c);
            if (!writePicture(outDir, name, rect.size().toSize(), [&](QPainter& p) {
                    QPainterPath path;
                    path.moveTo(a);
                    path.lineTo(m1);
                    path.lineTo(m2);
                    path.lineTo(b);
                    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    p.setBrush(Qt::NoBrush);
                    p.drawPath(path);
                    p.setPen(Qt::NoPen);
                    p.setBrush(colour);
                    // The dot marks the "from" end only. It has radius 3, so the rect must leave
                    // that much room around the point or the dot is cut off.
                    p.drawEllipse(a, 3, 3);
                }))
                return false;
        }
    }
    return true;
}

} // namespace

// The three steps run in order and stop at the first failure, so a false result can leave some of
// the pictures already written.
bool writeLightOptionPictures(const PanelGeometry& geometry, const QString& outDir)
{
    return writePanelStates(geometry, outDir, QStringLiteral("LightOption"),
                            {State::Normal, State::Over, State::Down, State::Disable, State::Active},
                            paintLightOption)
        && writeLitAreas(geometry, outDir) && writeLines(geometry, outDir);
}

} // namespace MorvikArt
