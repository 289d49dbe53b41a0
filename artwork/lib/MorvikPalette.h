// The suite's colours, shared by the picture generator and the widgets so a
// drawn control and a live one never differ. docs/style.md explains them.
#pragma once

#include <QColor>

namespace MorvikPalette {

// Greys, darkest first.
inline QColor windowBg() { return QColor(0x1c, 0x1c, 0x1e); }    // outside panels, overlay card
inline QColor panelBg() { return QColor(0x24, 0x24, 0x27); }     // panel and dialog body
inline QColor headerBg() { return QColor(0x18, 0x18, 0x1a); }    // drag band of dialogs
inline QColor controlBg() { return QColor(0x39, 0x39, 0x39); }   // buttons, fields, menu lists (grey 0.222)
inline QColor controlOver() { return QColor(0x4a, 0x4a, 0x4e); }
inline QColor controlDown() { return QColor(0x2b, 0x2b, 0x2e); }
inline QColor controlDisable() { return QColor(0x2e, 0x2e, 0x31); }
inline QColor border() { return QColor(0x3c, 0x3c, 0x41); }
inline QColor borderStrong() { return QColor(0x5a, 0x5a, 0x5e); }

// Text.
inline QColor text() { return QColor(0xff, 0xff, 0xff); }
inline QColor textSecondary() { return QColor(0xc8, 0xc8, 0xcc); }
inline QColor textDisabled() { return QColor(0x6e, 0x6e, 0x72); }

// The red accent: the menu lists' selection (red 0.492, green 0.022,
// blue 0.031) and a brighter tone of it for marks, icons and hover.
inline QColor accent() { return QColor(0x7d, 0x06, 0x08); }
inline QColor accentOver() { return QColor(0x9c, 0x0c, 0x10); }
inline QColor accentDown() { return QColor(0x5c, 0x04, 0x06); }
inline QColor accentBright() { return QColor(0xe0, 0x1b, 0x24); }

// The menu lists' border (red 0, green 0, blue 0.017).
inline QColor menuBorder() { return QColor(0x00, 0x00, 0x04); }

} // namespace MorvikPalette
