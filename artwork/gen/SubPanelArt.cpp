/*
 * Paints the state pictures of the sub-windows from their geometry files. paintSubPanel lays down
 * the body and then sends each control through drawSubPanelControl, which picks a drawing routine
 * by the control's "style" key. Rectangles come in bottom-up and pass through subQtRect before a
 * routine sees them, so the routines themselves work in top-down coordinates. Box-like controls
 * take their colours from lookOf, while the radio, slider and bar routines choose theirs directly
 * from the palette.
 */
#include "SubPanelArt.h"

#include "KRCoords.h"
#include "KRFont.h"
#include "MorvikPalette.h"

#include <QJsonArray>
#include <QPainterPath>

namespace MorvikArt {

namespace P = MorvikPalette;

QRectF subQtRect(const PanelGeometry& g, const QRectF& bottomUp)
{
    return KRCoords::toQt(bottomUp, g.size.height());
}

// An array of any length but four, or a value that is no array, gives an empty rectangle. Entries
// that are not numbers count as 0 here, whereas jsonRect rejects them. The result is still
// bottom-up.
QRectF subJsonRect(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return a.size() == 4 ? QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()) : QRectF();
}

namespace {

struct Look {
    QColor fill, edge, ink;
};

// The colours of a control in a state (docs/style.md, "State pictures").
Look lookOf(State state, bool primary)
{
    // Only the first three states tell primary from secondary. Disable and Active look the same
    // for both, so a disabled primary button loses its red.
    switch (state) {
    case State::Normal:
        return {primary ? P::accent() : P::controlBg(), primary ? P::accentOver() : P::borderStrong(), P::text()};
    case State::Over:
        return {primary ? P::accentOver() : P::controlOver(), primary ? P::accentBright() : QColor(0x78, 0x78, 0x7e),
                P::text()};
    case State::Down:
        return {primary ? P::accentDown() : P::controlDown(), primary ? P::accent() : P::border(), P::textSecondary()};
    case State::Disable:
        return {P::controlDisable(), P::border(), P::textDisabled()};
    case State::Active:
        return {P::accent(), P::accentBright(), P::text()};
    }
    // Reached only by a value without a case above; the colours are then default, invalid QColors.
    return {};
}

// Shared by the dropdown, the check box and the field.
void drawBox(QPainter& p, const QRectF& r, const Look& look, qreal radius = 3)
{
    p.setPen(QPen(look.edge, 1));
    p.setBrush(look.fill);
    // The pen is centred on the path, so the half-unit inset keeps a 1-wide outline inside the
    // rectangle and on whole pixels: for a box from 0 to 20 the line runs at 0.5 and 19.5,
    // covering 0 to 1 and 19 to 20.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void drawDropdown(QPainter& p, const QRectF& r, State state)
{
    // The title is the live button's; the picture gives the box and the arrow.
    const Look look = lookOf(state == State::Active ? State::Down : state, false);
    drawBox(p, r, look);
    // The arrow's middle sits 10 in from the right edge, so its base spans 14 to 6 in from that
    // edge. It moves down by 1 only for Down; Active borrows the pressed colours above but leaves
    // the arrow in place.
    const QPointF c(r.right() - 10, r.center().y() + (state == State::Down ? 1 : 0));
    QPainterPath arrow;
    arrow.moveTo(c + QPointF(-4, -2));
    arrow.lineTo(c + QPointF(4, -2));
    arrow.lineTo(c + QPointF(0, 3));
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(state == State::Disable ? P::textDisabled() : P::accentBright());
    p.drawPath(arrow);
}

// A radio choice: a ring with a dot when chosen (Active), and its label.
void drawRadio(QPainter& p, const QRectF& r, const QString& label, State state)
{
    // The ring reaches 7.25 from this centre (radius 6.5 plus half the 1.5 pen), that is from 3.75
    // to 18.25 in from the left, which clears the label starting at 26.
    const QPointF c(r.left() + 11, r.center().y());
    // The backing plate goes first so that the ring and label lie on top of it. Normal and Disable
    // have none and show the panel body.
    if (state == State::Over || state == State::Down || state == State::Active) {
        p.setPen(Qt::NoPen);
        p.setBrush(state == State::Over ? P::controlOver() : P::controlDown());
        p.drawRoundedRect(r, 3, 3);
    }
    const bool on = state == State::Active;
    p.setPen(QPen(on ? P::accentBright() : (state == State::Disable ? P::border() : P::borderStrong()), 1.5));
    p.setBrush(P::windowBg());
    p.drawEllipse(c, 6.5, 6.5);
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(P::accentBright());
        p.drawEllipse(c, 3.5, 3.5);
    }
    p.setPen(state == State::Disable ? P::textDisabled() : (on ? P::text() : P::textSecondary()));
    p.setFont(on ? KRFont::boldSystemFont(12) : KRFont::systemFont(12));
    p.drawText(r.adjusted(26, 0, -4, 0), int(Qt::AlignLeft | Qt::AlignVCenter), label);
}

// A check box with its label; Active is the ticked box.
void drawCheck(QPainter& p, const QRectF& r, const QString& label, State state)
{
    // The box is a fixed 16 x 16, centred vertically whatever the control's height. It ends 18 in
    // from the left, and the label starts at 28.
    const QRectF box(r.left() + 2, r.center().y() - 8, 16, 16);
    const bool on = state == State::Active;
    Look look = lookOf(state == State::Active ? State::Normal : state, false);
    if (on)
        look = {P::accent(), P::accentBright(), P::text()};
    drawBox(p, box, look);
    if (on) {
        p.setPen(QPen(P::text(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        // Measured from the box's top-left corner, the strokes run from (4, 8) down to (7, 12) and
        // up to (12, 4).
        tick.moveTo(box.left() + 4, box.center().y());
        tick.lineTo(box.left() + 7, box.bottom() - 4);
        tick.lineTo(box.right() - 4, box.top() + 4);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    p.setPen(state == State::Disable ? P::textDisabled() : P::text());
    p.setFont(KRFont::systemFont(12));
    p.drawText(r.adjusted(28, 0, 0, 0), int(Qt::AlignLeft | Qt::AlignVCenter), label);
}

// A slider's track (the thumb is a picture of its own). Over fills the
// track in the accent: the live slider shows that part up to its position.
void drawSliderTrack(QPainter& p, const PanelGeometry& g, const PanelControl& c, const QRectF& r, State state)
{
    // The control names its thumb, and the thumb's width comes from the file's "thumbs" table, the
    // same one that sizes the thumb pictures. An unknown thumb counts as width 0, and the track
    // then runs the full width of the control.
    const QString thumb = c.extra.value(QStringLiteral("thumb")).toString();
    const QJsonArray thumbSize = g.root.value(QStringLiteral("thumbs")).toObject().value(thumb).toArray();
    const qreal tw = thumbSize.size() == 2 ? thumbSize[0].toDouble() : 0;
    const qreal y = r.center().y();
    // The thumb's centre can only travel from half a thumb inside one end to half a thumb inside
    // the other, and the track goes 2 beyond each stop. With a control 200 wide and a thumb 20
    // wide, the stops are 10 and 190 and the track runs from 8 to 192.
    const QRectF track(r.left() + tw / 2 - 2, y - 2, r.width() - tw + 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(state == State::Over ? P::accent() : P::controlBg());
    p.drawRoundedRect(track, 2, 2);
    // Steps are spread evenly over that travel. With the same numbers, five ticks stand at 10, 55,
    // 100, 145 and 190. A single tick sits at the first stop, which also avoids dividing by zero.
    const QJsonArray ticks = c.extra.value(QStringLiteral("ticks")).toArray();
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        // Where the thumb's centre stops for step i (KRProgressBar's travel).
        const qreal x = r.left() + tw / 2 + (ticks.size() > 1 ? (r.width() - tw) * i / (ticks.size() - 1) : 0);
        p.setBrush(P::borderStrong());
        p.drawEllipse(QPointF(x, y), 3, 3);
        p.save();
        p.setPen(P::textSecondary());
        p.setFont(KRFont::systemFont(12));
        // Labels are drawn below the control's own rectangle, from 2 to 16 under its bottom edge,
        // so the geometry file must leave that strip free.
        p.drawText(QRectF(x - 10, r.bottom() + 2, 20, 14), int(Qt::AlignCenter), ticks[i].toString());
        p.restore();
        p.setPen(Qt::NoPen);
    }
}

// The DPI bar: a flat bar; Over is the filled bar the live control shows up
// to its value.
void drawBar(QPainter& p, const QRectF& r, State state)
{
    p.setPen(QPen(state == State::Over ? P::accentBright() : P::borderStrong(), 1));
    p.setBrush(state == State::Over ? P::accent() : P::windowBg());
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

// A role other than the three tested here, or none, keeps the defaults set first. "section"
// changes only the font, and both hint roles differ only in alignment.
void drawText(QPainter& p, const PanelGeometry& g, const QJsonObject& item)
{
    const QString role = item.value(QStringLiteral("role")).toString();
    const QRectF r = subQtRect(g, subJsonRect(item.value(QStringLiteral("rect"))));
    QFont font = KRFont::systemFont(13);
    QColor ink = P::textSecondary();
    int align = Qt::AlignLeft | Qt::AlignVCenter;
    if (role == QLatin1String("section")) {
        font = KRFont::boldSystemFont(11);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    } else if (role == QLatin1String("hint") || role == QLatin1String("hintRight")) {
        font = KRFont::systemFont(12);
        ink = P::textDisabled();
        if (role == QLatin1String("hintRight"))
            align = Qt::AlignRight | Qt::AlignVCenter;
    }
    p.setFont(font);
    p.setPen(ink);
    p.drawText(r, align, item.value(QStringLiteral("text")).toString());
}

} // namespace

void drawSubPanelBody(QPainter& p, const PanelGeometry& g)
{
    const QRectF all(QPointF(0, 0), g.size);
    // A file without a numeric "headerHeight" gets 36.
    const qreal header = g.root.value(QStringLiteral("headerHeight")).toDouble(36);
    p.fillRect(all, P::panelBg());
    p.fillRect(QRectF(0, 0, all.width(), header), P::headerBg());
    // The accent rule takes the last 2 of the band, 34 to 36 at the default height, so it must be
    // painted after the band. The title is centred in what remains above it.
    p.fillRect(QRectF(0, header - 2, all.width(), 2), P::accent());
    p.setPen(P::text());
    p.setFont(KRFont::boldSystemFont(14));
    p.drawText(QRectF(20, 0, all.width() - 40, header - 2), int(Qt::AlignLeft | Qt::AlignVCenter),
               g.root.value(QStringLiteral("title")).toString());
    for (const QJsonValue& text : g.root.value(QStringLiteral("texts")).toArray())
        drawText(p, g, text.toObject());
    // The outline comes last so that the fills and the accent rule do not cover it at the edges.
    p.setPen(QPen(P::border(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
}

void drawSubPanelControl(QPainter& p, const PanelGeometry& g, const PanelControl& c, State state)
{
    const QString style = c.extra.value(QStringLiteral("style")).toString();
    const QString label = c.extra.value(QStringLiteral("label")).toString();
    const QRectF r = subQtRect(g, c.rect);
    // Saving here keeps one control's pen, brush, font and antialiasing from leaking into the
    // next.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (style == QLatin1String("primary") || style == QLatin1String("secondary")) {
        // Push buttons are never chosen: highlighted (Active) is pressed.
        drawPushButton(p, r, label, state == State::Active ? State::Down : state, style == QLatin1String("primary"));
    } else if (style == QLatin1String("toggle")) {
        // Unlike the push buttons above, a toggle can stay chosen, so Active is passed on as it
        // is.
        drawPushButton(p, r, label, state, false);
    } else if (style == QLatin1String("dropdown")) {
        drawDropdown(p, r, state);
    } else if (style == QLatin1String("radio")) {
        drawRadio(p, r, label, state);
    } else if (style == QLatin1String("check")) {
        drawCheck(p, r, label, state);
    } else if (style == QLatin1String("field")) {
        // A field ignores the state and looks the same in all pictures.
        drawBox(p, r, {P::windowBg(), P::borderStrong(), P::text()});
    } else if (style == QLatin1String("slider")) {
        drawSliderTrack(p, g, c, r, state);
    } else if (style == QLatin1String("bar")) {
        drawBar(p, r, state);
    }
    p.restore();
}

void paintSubPanel(QPainter& p, const PanelGeometry& g, State state)
{
    // The body fills the whole panel, so it has to precede the controls. These follow in file
    // order, and a later one paints over an earlier one where they overlap.
    drawSubPanelBody(p, g);
    for (const PanelControl& c : g.controls)
        drawSubPanelControl(p, g, c, state);
}

} // namespace MorvikArt
