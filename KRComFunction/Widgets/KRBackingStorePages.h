// The pages of a new window's backing store, asked for in one go.
//
// The first frame of a new window writes every pixel of its backing store,
// which is fresh memory: each of its pages costs a page fault of its own at
// its first write, about 400 for the 680 x 580 lighting panel. Where a fault
// is costly (a virtual machine that shadows the guest's page tables takes
// several microseconds per fault), asking the kernel for all of the pages in
// one call just before the frame is painted takes half as long or less: the
// lighting and performance panels opened about 1.5 ms sooner on such a
// machine. Elsewhere it costs next to nothing.
#pragma once

class QWidget;

namespace KRBackingStorePages {

// Fills the backing store of `window` just before its first frame is
// painted: at the first paint of the window or of `content`, whichever
// comes first (an opaque content view that covers the window is painted
// first). Once; later frames write to pages that are there already.
void fillBeforeFirstFrame(QWidget* window, QWidget* content);

// Asks the kernel for every page of the backing store of `window` now.
// False when the window has none yet, its pixels are not in this process's
// memory, or the kernel cannot (before Linux 5.14).
bool fill(QWidget* window);

} // namespace KRBackingStorePages
