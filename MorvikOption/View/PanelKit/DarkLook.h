// The application's look for the widgets Qt draws itself (message boxes and
// menus), so that they read as the same product as the panels: the palette
// and type of docs/style.md, as style sheets.
#pragma once

#include <QString>

namespace MorvikAction {

// Message boxes: panel body, body text, push buttons 92 x 26, the default
// button in the accent.
QString messageBoxStyleSheet();
// Menus: menu lists of the panels (control grey, 20-px rows, the accent on
// the entry under the pointer, a 7-px gap as separator).
QString menuStyleSheet();

// Gives every message box of KRAction this look, the window title of the
// application and its mark.
void installMessageLook();

} // namespace MorvikAction
