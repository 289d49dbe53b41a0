// What must be undone before the configuration application ends, whatever
// ends it (OK, Cancel, Close, the mouse unplugged, the window manager): a
// panel that has changed something outside the mouse and has not committed
// it (the system pointer settings of the performance panel) registers a
// cleanup while it is open. The application's one ending path runs them.
// Main thread only.
#pragma once

#include <QObject>

#include <functional>

namespace MorvikAction {

// Registers `cleanup` for as long as `owner` lives (it is dropped when the
// owner is destroyed, or by removeEndCleanup).
void addEndCleanup(QObject* owner, std::function<void()> cleanup);
void removeEndCleanup(QObject* owner);
// Runs and drops every registered cleanup, newest first.
void runEndCleanups();

} // namespace MorvikAction
