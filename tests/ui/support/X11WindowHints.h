// What the X server holds of a window for its window manager, read on the
// application's own connection (so every request Qt made before is seen):
// the size hints (WM_NORMAL_HINTS) and the window it is transient for
// (WM_TRANSIENT_FOR).
#pragma once

#include <QSize>

#include <cstdint>
#include <optional>

class QWidget;

namespace MorvikUiTest {

struct SizeHints {
    std::optional<QSize> minimum;  // PMinSize
    std::optional<QSize> maximum;  // PMaxSize
};

// Whether the application runs on X11 (the hints are X11's).
bool onX11();
// The size hints of `window`'s window; none when it has none (or no window).
std::optional<SizeHints> normalHints(const QWidget* window);
// The X window `window` is transient for; 0 when none.
uint32_t transientFor(const QWidget* window);
// `window`'s X window.
uint32_t xWindow(const QWidget* window);

} // namespace MorvikUiTest
