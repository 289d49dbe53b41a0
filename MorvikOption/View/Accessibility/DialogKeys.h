// The keyboard of the panels' dialogs: Return is OK and Escape is Cancel
// (Escape is OK in a dialog without Cancel, which only tells), whichever
// control of the window has the focus; the buttons' names are said to
// screen readers where their pictures carry them.
#pragma once

class KRButton;
class QWidget;

namespace MorvikAccess {

// `cancel` may be null. A disabled button does nothing, as its click would.
void bindDialogKeys(QWidget* panel, KRButton* ok, KRButton* cancel);

// `first` takes the focus each time its panel shows (a panel is made
// before its window, so the focus cannot be given at making).
void focusWhenShown(QWidget* panel, QWidget* first);

} // namespace MorvikAccess
