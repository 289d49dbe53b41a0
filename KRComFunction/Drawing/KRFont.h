// Fonts of the suite. Sizes are in pixels, as the layouts measure them
// ("12 points" of a layout is 12 pixels at scale 1), so text keeps its size
// whatever DPI the X server reports. "Arial" reaches Liberation Sans
// through fontconfig on Debian (fonts-liberation).
#pragma once

#include <QFont>
#include <QString>

namespace KRFont {

inline constexpr const char kSystemFamily[] = "Arial";
inline constexpr int kSmallSystemSize = 11;

inline QFont fontWithName(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize > 0 ? pixelSize : kSmallSystemSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
inline QFont systemFont(int pixelSize) { return fontWithName(kSystemFamily, pixelSize); }
inline QFont boldSystemFont(int pixelSize)
{
    QFont font = systemFont(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace KRFont
