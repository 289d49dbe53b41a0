// Controls of the sub-window panels placed from their geometry files: the
// rectangle and tag of a control come from artwork/geometry/<Panel>.json,
// the same file the panel's pictures were drawn from.
#pragma once

#include "KRButton.h"
#include "PanelGeometry.h"

class KRTextField;
class LumoImageView;

namespace MorvikAction {

struct SyncResult;

// A button (or check box) cut out of `panel`'s pictures at the rectangle of
// control `name`, tagged as the file says.
KRButton* addPanelButton(LumoImageView* panel, const MorvikArt::PanelGeometry& g, const QString& name,
                         KRButton::Action action, bool checkBox = false);

// The look of the drop-down buttons of the key dialogs: title centred in
// white, system font 12, 2 pixels free on the left and 18 on the right
// (the arrow of the picture), cut off at the end when it does not fit.
void setMenuButtonLook(KRButton* button);

// A one-line message of the panel at control `name`'s rectangle, in
// `colour`, not taking the pointer (it may lie in a drag band); hidden.
KRTextField* addPanelMessage(LumoImageView* panel, const MorvikArt::PanelGeometry& g, const QString& name,
                             const QString& text, const QColor& colour);

// Tells the user when a write to the mouse (`what`, e.g. "writing the
// lights") did not go through, and logs it; true when it did.
bool checkTransfer(QWidget* panel, const SyncResult& result, const QString& what);

} // namespace MorvikAction
