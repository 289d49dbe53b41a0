// The picture confirmation dialog: an application-modal borderless window
// showing the pictures "<name>_Normal.png" (and _Over, _Down) with an OK
// button and, when both coordinates of the Cancel origin are non-zero, a
// Cancel button. Blocks until a button is pressed.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <functional>

class KRNoTitleWindow;

namespace MorvikAction {

// Origins are measured from the dialog's left and top edges. True when the
// user pressed OK.
bool showPopView(const QString& imageName, const QSizeF& frameSize, const QPointF& okBtnOrg,
                 const QPointF& cancelBtnOrg);

// The dialog `imageName` as the geometry file lists it (size and button
// origins come from there, as they do for its pictures). A name the file
// does not list is logged and answers false without showing anything.
// `details`, when the dialog has a details rectangle, is shown there: text
// the application knows only when it runs (the About window's version).
bool showPopView(const QString& imageName, const QString& details = {});

// Called with each dialog window once it is up and running modally, before
// the user can answer (tests use it to look at the dialog and press its
// buttons). Returns the previous observer.
using PopViewObserver = std::function<void(KRNoTitleWindow* window)>;
PopViewObserver setPopViewObserver(PopViewObserver observer);

} // namespace MorvikAction
