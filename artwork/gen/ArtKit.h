// Drawing pieces shared by every picture: dialog bodies, buttons in their
// states, the warning mark. Colours come from MorvikPalette, fonts from
// KRFont, rectangles from the geometry files (bottom-up, see KRCoords).
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace MorvikArt {

// The visual states of a control, one full-size picture each.
enum class State { Normal, Over, Down, Disable, Active };
QString stateWord(State state);

// Every picture is drawn once per scale: 1 for ordinary screens and 2 for
// high-density ones ("<name>@2x.<ext>"), from the same drawing code in the
// same layout units, so both are sharp.
inline constexpr int kScales[] = {1, 2};
QString scaledName(const QString& fileName, int scale);

// A transparent ARGB picture of `size` layout units at `scale`, ready to
// draw on in layout units.
QImage blankPicture(const QSize& size, int scale = 1);

// Dialog body: dark panel, 1-pixel border, header band with `title` and the
// warning mark (the application's mark with `appMark`), `message` wrapped
// below it.
void drawDialogBody(QPainter& painter, const QSizeF& size, const QString& title, const QString& message,
                    qreal messageBottom, bool appMark = false);

// The application's icon, the red chevrons on a dark rounded square, filling `box`.
void drawAppMark(QPainter& painter, const QRectF& box);

// A push button at `qtRect` (top-down) in `state`; primary buttons are
// filled with the accent.
void drawPushButton(QPainter& painter, const QRectF& qtRect, const QString& label, State state, bool primary);

// The red warning triangle with its exclamation mark, fitting `qtRect`.
void drawWarningMark(QPainter& painter, const QRectF& qtRect);

bool savePng(const QImage& image, const QString& path);

} // namespace MorvikArt
