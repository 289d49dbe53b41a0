// The main window: header with the profile and light-mode selectors, the
// stage with a top view of the mouse, the assignment card and the function
// buttons; and a picture of its own for each of the mouse's eight buttons,
// shaped as the button, in each state.
#include "PanelFamilies.h"

#include "KRCoords.h"
#include "KRFont.h"
#include "MorvikPalette.h"

#include <QJsonArray>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace MorvikArt {

namespace P = MorvikPalette;

namespace {

// The outline of the mouse seen from above, filling `r` (top-down): a
// rounded front, the widest point a third of the way back, a narrower heel.
QPainterPath mouseOutline(const QRectF& r)
{
    const qreal cx = r.center().x(), w = r.width(), h = r.height(), top = r.top();
    QPainterPath path;
    // The outline starts at the middle of the front edge and runs clockwise: right flank, heel,
    // left flank. The left curves repeat the right ones mirrored, with their control points in
    // reverse order, so a change to one side needs the same change on the other.
    path.moveTo(cx, top);
    path.cubicTo(cx + w * 0.30, top, r.right(), top + h * 0.12, r.right(), top + h * 0.34);
    path.cubicTo(r.right(), top + h * 0.55, r.right() - w * 0.02, top + h * 0.72, r.right() - w * 0.06, top + h * 0.84);
    path.cubicTo(r.right() - w * 0.12, r.bottom(), cx + w * 0.18, r.bottom(), cx, r.bottom());
    path.cubicTo(cx - w * 0.18, r.bottom(), r.left() + w * 0.12, r.bottom(), r.left() + w * 0.06, top + h * 0.84);
    path.cubicTo(r.left() + w * 0.02, top + h * 0.72, r.left(), top + h * 0.55, r.left(), top + h * 0.34);
    path.cubicTo(r.left(), top + h * 0.12, cx - w * 0.30, top, cx, top);
    path.closeSubpath();
    return path;
}

// A mouse button's shape in panel coordinates (top-down).
QPainterPath mouseButtonShape(const PanelGeometry& g, const PanelControl& c)
{
    const QRectF r = g.toQt(c.rect);
    const QString shape = c.extra.value(QStringLiteral("shape")).toString();
    if (shape == QLatin1String("left") || shape == QLatin1String("right")) {
        // The main buttons are the front of the shell, cut at their rectangle.
        QPainterPath cut;
        // The bottom is cut one unit shorter than the other sides, which leaves a little more
        // space between a main button and what lies behind it.
        cut.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -1.5), 6, 6);
        // Outline and cut are both in panel coordinates here, so they have to be intersected
        // before the shape is moved to its picture's origin; writeMouseButtons does that move
        // afterwards.
        return mouseOutline(g.toQt(jsonRect(g.root.value(QStringLiteral("mouseBody"))))).intersected(cut);
    }
    QPainterPath pill;
    // Taking off the half unit of the inset makes the radius exactly half the shorter side of the
    // drawn rectangle, so the ends are full half circles: a 20 by 50 button is drawn 19 by 49 with
    // radius 9.5.
    const qreal radius = std::min(r.width(), r.height()) / 2 - 0.5;
    pill.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    return pill;
}

// Strokes the named icon around the centre of `r`. Except for "light", which scales with the
// rectangle, the icons have fixed sizes, so a larger rectangle moves them without enlarging them.
// An unknown name draws nothing, and the painter's state is restored in either case.
void drawIcon(QPainter& p, const QString& icon, const QRectF& r, const QColor& ink)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    const qreal s = std::min(r.width(), r.height()) / 2;
    if (icon == QLatin1String("menu")) {
        for (qreal dy : {-5.0, 0.0, 5.0})
            p.drawLine(QPointF(c.x() - 7, c.y() + dy), QPointF(c.x() + 7, c.y() + dy));
    } else if (icon == QLatin1String("home")) {
        // A globe: the maker's web site.
        p.drawEllipse(c, 7.5, 7.5);
        p.drawEllipse(c, 3.5, 7.5);
        p.drawLine(QPointF(c.x() - 7.5, c.y()), QPointF(c.x() + 7.5, c.y()));
    } else if (icon == QLatin1String("help")) {
        p.drawEllipse(c, 8, 8);
        p.setFont(KRFont::boldSystemFont(12));
        p.setPen(ink);
        p.drawText(QRectF(c.x() - 8, c.y() - 8, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    } else if (icon == QLatin1String("close")) {
        p.drawLine(QPointF(c.x() - 6, c.y() - 6), QPointF(c.x() + 6, c.y() + 6));
        p.drawLine(QPointF(c.x() + 6, c.y() - 6), QPointF(c.x() - 6, c.y() + 6));
    } else if (icon == QLatin1String("light")) {
        p.drawEllipse(c, s * 0.28, s * 0.28);
        for (int i = 0; i < 8; ++i) {
            // Eight rays, 45 degrees apart. In a 32 by 32 rectangle `s` is 16, so the disc has a
            // radius of about 4.5 and the rays run from 7.2 to about 9.9.
            const qreal a = i * M_PI / 4;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * s * 0.45, c + QPointF(std::cos(a), std::sin(a)) * s * 0.62);
        }
    } else if (icon == QLatin1String("macro")) {
        // Three steps of a macro, the last one playing.
        p.drawRoundedRect(QRectF(c.x() - 9, c.y() - 6, 7, 12), 1.5, 1.5);
        p.drawRoundedRect(QRectF(c.x() - 1, c.y() - 6, 7, 12), 1.5, 1.5);
        QPainterPath play;
        play.moveTo(c.x() + 8, c.y() - 5);
        play.lineTo(c.x() + 13, c.y());
        play.lineTo(c.x() + 8, c.y() + 5);
        play.closeSubpath();
        // The brush is set this late so that the two steps stay hollow and the triangle alone is
        // filled.
        p.setBrush(ink);
        p.drawPath(play);
    } else if (icon == QLatin1String("performance")) {
        // A gauge with its needle.
        const QRectF arc(c.x() - 9, c.y() - 7, 18, 18);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
        // this is the upper half of the circle. The circle's centre is (c.x, c.y + 2), which is
        // where the needle starts.
        p.drawArc(arc, 0, 180 * 16);
        p.drawLine(QPointF(c.x(), c.y() + 2), QPointF(c.x() + 5, c.y() - 4));
    }
    p.restore();
}

// The colours of one control in one state. An edge with zero alpha tells drawControl to draw no
// outline.
struct Look {
    QColor fill, edge, ink;
};

// Picks the colours for a state; `primary` selects the accent family, `quiet` is for icon buttons.
// Quiet matters in Normal and Disable, where the box vanishes and the icon alone remains; under
// the pointer or pressed, an icon button gets a box like the others. Active ignores both flags.
Look lookOf(State state, bool primary, bool quiet)
{
    switch (state) {
    case State::Normal:
        if (quiet)
            return {Qt::transparent, Qt::transparent, P::textSecondary()};
        return {primary ? P::accent() : P::controlBg(), primary ? P::accentOver() : P::borderStrong(), P::text()};
    case State::Over:
        return {primary ? P::accentOver() : P::controlOver(),
                primary ? P::accentBright() : QColor(0x78, 0x78, 0x7e), P::text()};
    case State::Down:
        return {primary ? P::accentDown() : P::controlDown(), primary ? P::accent() : P::border(), P::textSecondary()};
    case State::Disable:
        return {quiet ? Qt::transparent : P::controlDisable(), quiet ? Qt::transparent : P::border(), P::textDisabled()};
    case State::Active:
        return {P::accent(), P::accentBright(), P::text()};
    }
    // Reached just for a value outside the cases above. The switch has no default label, so a
    // compiler can warn when a new State is not handled.
    return {};
}

// Draws one control in panel coordinates: the box first, then its content according to "style".
// "icon" shows the icon alone, "wide" an icon, a left-aligned label and a chevron, and other
// styles a centred label.
void drawControl(QPainter& p, const PanelGeometry& g, const PanelControl& c, State state)
{
    const QString style = c.extra.value(QStringLiteral("style")).toString();
    const QString label = c.extra.value(QStringLiteral("label")).toString();
    const QString icon = c.extra.value(QStringLiteral("icon")).toString();
    const QRectF r = g.toQt(c.rect);
    if (style == QLatin1String("mouse") || style.isEmpty())
        return;  // pictures of their own, or display fields
    const bool primary = style == QLatin1String("primary");
    const bool quiet = style == QLatin1String("icon");
    const Look look = lookOf(state, primary, quiet);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(look.edge.alpha() ? QPen(look.edge, 1) : Qt::NoPen);
    p.setBrush(look.fill);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // When pressed, the content moves down by one unit while the box stays in place. Whatever is
    // drawn below has to be placed from `text`, not `r`, to take part in the movement.
    const QRectF text = state == State::Down ? r.translated(0, 1) : r;
    if (quiet) {
        drawIcon(p, icon, text, look.ink);
    } else if (style == QLatin1String("wide")) {
        // The icon takes 8 to 40 from the left edge, and the label starts at 48, again 8 further
        // on.
        drawIcon(p, icon, QRectF(text.left() + 8, text.top(), 32, text.height()), look.ink);
        p.setPen(look.ink);
        p.setFont(KRFont::boldSystemFont(13));
        p.drawText(text.adjusted(48, 0, -16, 0), int(Qt::AlignLeft | Qt::AlignVCenter), label);
        // A chevron: it opens a window.
        p.setPen(QPen(look.ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tip(text.right() - 16, text.center().y());
        p.drawLine(tip + QPointF(-4, -5), tip);
        p.drawLine(tip + QPointF(-4, 5), tip);
    } else {
        p.setPen(look.ink);
        // A tab labelled with a single character gets the larger size; longer labels, and other
        // styles, use 12.
        p.setFont(KRFont::boldSystemFont(style == QLatin1String("tab") && label.size() == 1 ? 14 : 12));
        p.drawText(text, int(Qt::AlignCenter), label);
    }
    p.restore();
}

// Draws one entry of the geometry's "texts". Its role chooses font and ink, and an unknown role
// keeps the plain secondary text set first. Font and pen are not restored afterwards, so whatever
// is drawn next must set its own.
void drawText(QPainter& p, const PanelGeometry& g, const QJsonObject& item)
{
    const QString role = item.value(QStringLiteral("role")).toString();
    const QRectF r = g.toQt(jsonRect(item.value(QStringLiteral("rect"))));
    QFont font = KRFont::systemFont(12);
    QColor ink = P::textSecondary();
    if (role == QLatin1String("logo")) {
        font = KRFont::boldSystemFont(26);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
        ink = P::text();
    } else if (role == QLatin1String("label") || role == QLatin1String("section")) {
        font = KRFont::boldSystemFont(11);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    } else if (role == QLatin1String("hint")) {
        ink = P::textDisabled();
    }
    p.setFont(font);
    p.setPen(ink);
    p.drawText(r, int(Qt::AlignLeft | Qt::AlignVCenter), item.value(QStringLiteral("text")).toString());
}

// Takes the left edge and the height from `r` and ignores its width: each chevron is 9 wide and
// the second starts where the first ends. For the header's rectangle at (28, 22), 30 high, the
// first goes from (28, 26) to its tip at (37, 37) and back to (28, 48).
void drawLogoMark(QPainter& p, const QRectF& r)
{
    // Two red chevrons, pointing forward like the mouse.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(P::accentBright(), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (qreal dx : {0.0, 9.0}) {
        QPainterPath v;
        v.moveTo(r.left() + dx, r.top() + 4);
        v.lineTo(r.left() + dx + 9, r.center().y());
        v.lineTo(r.left() + dx, r.bottom() - 4);
        p.drawPath(v);
    }
    p.restore();
}

// Paints from back to front: stage, glow, shell, then light strip and chevrons. The shell is
// opaque and hides the middle of the glow, so the order must stay.
void drawMouseBody(QPainter& p, const PanelGeometry& g)
{
    const QRectF stage = g.toQt(jsonRect(g.root.value(QStringLiteral("mouseStage"))));
    const QRectF body = g.toQt(jsonRect(g.root.value(QStringLiteral("mouseBody"))));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(P::border(), 1));
    p.setBrush(P::windowBg());
    p.drawRoundedRect(stage.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // A faint red glow under the mouse, as if lit from below.
    QRadialGradient glow(body.center(), body.height() * 0.62);
    // The glow fades from alpha 46 at the centre to nothing at its rim. Its radius is 0.62 of the
    // body's height, so with a body 300 high it reaches 186, which is 36 beyond the front and the
    // heel.
    glow.setColorAt(0.0, QColor(0xe0, 0x1b, 0x24, 46));
    glow.setColorAt(1.0, QColor(0xe0, 0x1b, 0x24, 0));
    // Without this the border pen set for the stage would draw a line around the glow.
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(body.center(), body.height() * 0.62, body.height() * 0.62);

    const QPainterPath shell = mouseOutline(body);
    // The gradient runs straight across the body and is lightest in the middle, which makes the
    // flat shape look rounded.
    QLinearGradient shade(body.topLeft(), body.topRight());
    shade.setColorAt(0.0, QColor(0x26, 0x26, 0x2a));
    shade.setColorAt(0.5, QColor(0x33, 0x33, 0x38));
    shade.setColorAt(1.0, QColor(0x24, 0x24, 0x28));
    p.setBrush(shade);
    p.setPen(QPen(P::borderStrong(), 1.2));
    p.drawPath(shell);
    // The light strip along the heel and the maker's chevrons on the palm.
    p.setPen(QPen(P::accentBright(), 2.2, Qt::SolidLine, Qt::RoundCap));
    const qreal heel = body.top() + body.height() * 0.90;
    p.drawLine(QPointF(body.center().x() - body.width() * 0.22, heel), QPointF(body.center().x() + body.width() * 0.22, heel));
    // The two chevrons are 18 wide together, so starting 9 left of the centre puts them on the
    // body's axis.
    drawLogoMark(p, QRectF(body.center().x() - 9, body.top() + body.height() * 0.66, 20, 24));
    p.restore();
}

// Paints the whole window with every control in the same `state`; writePanelStates calls it for
// each state and scale. The background does not depend on the state, so the pictures differ in
// their controls alone.
void paintMainView(QPainter& p, const PanelGeometry& g, State state)
{
    const QRectF all(QPointF(0, 0), g.size);
    const qreal header = g.root.value(QStringLiteral("headerHeight")).toDouble();
    p.fillRect(all, P::panelBg());
    p.fillRect(QRectF(0, 0, all.width(), header), P::headerBg());
    // The accent line takes the last two units of the header, not the first two below it: a header
    // of 72 has it from 70 to 72.
    p.fillRect(QRectF(0, header - 2, all.width(), 2), P::accent());
    drawLogoMark(p, QRectF(28, 22, 24, 30));
    for (const QJsonValue& card : g.root.value(QStringLiteral("cards")).toArray()) {
        // Restoring after each card keeps its brush from reaching the frame drawn further down.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(P::border(), 1));
        p.setBrush(P::windowBg());
        p.drawRoundedRect(g.toQt(jsonRect(card)).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        p.restore();
    }
    drawMouseBody(p, g);
    for (const QJsonValue& text : g.root.value(QStringLiteral("texts")).toArray())
        drawText(p, g, text.toObject());
    p.setPen(QPen(P::border(), 1));
    // The brush must still be unset here, as it is because the helpers above restore or never
    // touch it; a filled rectangle would cover everything painted so far.
    p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    for (const PanelControl& c : g.controls)
        drawControl(p, g, c, state);
}

// The mark of the selected mouse button: a ring that follows the button's
// shape `selectionRing` pixels outside it, so the button's number stays in
// sight. "<picture>_Selected.png" covers the button's rectangle grown by the
// ring's distance on every side.
bool writeSelectionRing(const PanelGeometry& g, const PanelControl& c, const QPainterPath& shape,
                        const QString& outDir)
{
    const qreal gap = g.root.value(QStringLiteral("selectionRing")).toDouble(4);
    // The picture grows by the gap on both sides: a button of 40 by 20 with a gap of 4 gives 48 by
    // 28.
    const QSizeF size = g.toQt(c.rect).size() + QSizeF(2 * gap, 2 * gap);
    const QString name = c.extra.value(QStringLiteral("picture")).toString() + QStringLiteral("_Selected.png");
    return writePicture(outDir, name, size.toSize(), [&](QPainter& p) {
        QPainterPathStroker grow;
        // A stroke lies half on each side of the outline, so this width pushes the edge out by gap
        // - 1. With a gap of 4 that is 3, and the ring's pen of 1.6 ends at 3.8, still inside the
        // picture. The gap must be larger than 1 for the ring to stand off at all.
        grow.setWidth(2 * (gap - 1));
        grow.setJoinStyle(Qt::RoundJoin);
        // The stroke alone is a band with an inner and an outer edge. Uniting it with the shape
        // fills the inside, and simplifying leaves the outer contour to draw. The shift then makes
        // room for the ring at the left and top.
        const QPainterPath around = shape.united(grow.createStroke(shape)).simplified().translated(gap, gap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(P::accentBright(), 1.6));
        p.drawPath(around);
    });
}

// Writes four state pictures and one selection ring for each control of style "mouse", and stops
// at the first that cannot be written.
bool writeMouseButtons(const PanelGeometry& g, const QString& outDir)
{
    for (const PanelControl& c : g.controls) {
        if (c.extra.value(QStringLiteral("style")).toString() != QLatin1String("mouse"))
            continue;
        const QRectF r = g.toQt(c.rect);
        // Moves the shape from panel coordinates to the picture's own, where the button's top left
        // corner is (0, 0). The selection ring relies on the same origin.
        const QPainterPath shape = mouseButtonShape(g, c).translated(-r.topLeft());
        const QString number = QString::number(c.extra.value(QStringLiteral("number")).toInt());
        const QString base = c.extra.value(QStringLiteral("picture")).toString();
        // Active is left out because a chosen button is marked by its separate ring picture.
        for (State state : {State::Normal, State::Over, State::Down, State::Disable}) {
            QColor fill(0x3a, 0x3a, 0x40), edge(0x55, 0x55, 0x5c), ink = P::textSecondary();
            if (state == State::Over) {
                fill = P::controlOver();
                edge = P::accentBright();
                ink = P::text();
            } else if (state == State::Down) {
                fill = P::accent();
                edge = P::accentBright();
                ink = P::text();
            } else if (state == State::Disable) {
                fill = P::controlDisable();
                edge = P::border();
                ink = P::textDisabled();
            }
            const QString name = base + u'_' + stateWord(state) + QStringLiteral(".png");
            const bool ok = writePicture(outDir, name, r.size().toSize(), [&](QPainter& p) {
                p.setPen(QPen(edge, 1.2));
                p.setBrush(fill);
                p.drawPath(shape);
                p.setPen(ink);
                p.setFont(KRFont::boldSystemFont(11));
                const QRectF box(QPointF(0, 0), r.size());
                // On the big buttons the number sits near the front, where a finger rests.
                const QRectF where = box.height() > 80 ? QRectF(0, 44, box.width(), 20) : box;
                // A button 150 high has its number centred at 54 from the top, one 30 high at 15,
                // its middle.
                p.drawText(where, int(Qt::AlignCenter), number);
            });
            if (!ok)
                return false;
        }
        if (!writeSelectionRing(g, c, shape, outDir))
            return false;
    }
    return true;
}

} // namespace

bool writeMainViewPictures(const PanelGeometry& geometry, const QString& outDir)
{
    // The mouse buttons' pictures are written only if all the panel's own pictures were.
    return writePanelStates(geometry, outDir, QStringLiteral("MainView"),
                            {State::Normal, State::Over, State::Down, State::Disable, State::Active}, paintMainView)
        && writeMouseButtons(geometry, outDir);
}

} // namespace MorvikArt
