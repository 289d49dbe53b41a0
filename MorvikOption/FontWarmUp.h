// The font configuration, loaded on a thread of its own while the program
// starts.
//
// The first text a window lays out makes Qt load the system's font
// configuration (fontconfig parses its XML files and the font caches): a
// fifth of the work before the main window's first frame, none of which
// needs the event loop or the display. Started once the QApplication is
// made, it runs beside the connection to the bus, the reading of the
// panels' files and the main window's pictures, profiles and buttons; the
// main window waits for it just before its first text field
// (MorvikAction::setBeforeFirstTextField). Qt then finds the configuration
// loaded.
#pragma once

namespace FontWarmUp {

// Starts loading (once per process).
void begin();
// Waits until the loading is done; at once when it never began or is
// already waited for. Safe to call more than once.
void finish();

} // namespace FontWarmUp
