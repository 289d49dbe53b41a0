// The loading overlay shown while the mouse's memory is read or written: a
// 173 x 173 borderless window above ordinary windows, centred horizontally
// and 200 pixels below the screen's centre, running "Loading.gif". Created on
// first use and kept; shows do not count: one hide ends any number of shows.
#pragma once

#include <QPointF>
#include <QRectF>

class KRNoTitleWindow;

namespace MorvikAction {

inline constexpr int kLoadViewSide = 173;
inline constexpr int kLoadViewDrop = 200;

// Main-thread operations; a call from another thread is queued to the main
// thread (and so takes effect once its event loop runs).
void showLoadViewPro();
void hideLoadViewPro();

// The overlay window, or null before the first showLoadViewPro.
KRNoTitleWindow* showLoadFrm();

// Lower-left corner of the overlay, bottom-up, on a screen of `screenSize`.
QPointF loadViewOrigin(const QSizeF& screenSize);

} // namespace MorvikAction
