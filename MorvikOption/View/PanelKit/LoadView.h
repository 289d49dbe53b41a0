// The loading overlay shown while the mouse's memory is read or written,
// running "Loading.gif" in a 173 x 173 square. With a host (the main
// window's content) it is a child of the host covering all of it, the
// animation centred across and 200 pixels below the centre; it takes the
// clicks meant for the controls under it. Without one it is a borderless
// window above ordinary windows, centred horizontally and 200 pixels below
// the screen's centre. Created on first use and kept; shows do not count:
// one hide ends any number of shows.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class KRNoTitleWindow;
class QWidget;

namespace MorvikAction {

inline constexpr int kLoadViewSide = 173;
inline constexpr int kLoadViewDrop = 200;

// Main-thread operations; a call from another thread is queued to the main
// thread (and so takes effect once its event loop runs).
void showLoadViewPro();
void hideLoadViewPro();

// What the overlay says it is doing ("Reading the mouse… 3 of 5
// profiles"), under the animation of the cover inside the host; cleared by
// hideLoadViewPro. From any thread, as the two above.
void setLoadViewText(const QString& text);
// The text it says now.
QString loadViewText();

// The overlay window, or null before the first showLoadViewPro without a host.
KRNoTitleWindow* showLoadFrm();
// What shows the overlay: the cover inside the host when there is one, else
// the window; null before the first showLoadViewPro.
QWidget* loadOverlay();
// The widget the overlay covers from now on; null: a window of its own.
void setLoadViewHost(QWidget* host);

// Lower-left corner of the overlay, bottom-up, on a screen of `screenSize`.
QPointF loadViewOrigin(const QSizeF& screenSize);

} // namespace MorvikAction
