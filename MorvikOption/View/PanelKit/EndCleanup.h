// The configuration application's one way to end, whatever ends it (OK,
// Cancel, Close, the menu's Quit, the mouse unplugged, the window manager):
//   1. stop taking input (isAppEnding() answers true from here on);
//   2. wait for a running device transfer (to an unplugged mouse they fail
//      fast);
//   3. run the end cleanups: a panel that changed something outside the
//      mouse and has not committed it (the system pointer settings of the
//      performance panel) registers one while it is open;
//   4. release what makes this the running instance (the session-bus name);
//   5. queue the exit of the event loop (a call before the loop runs takes
//      effect when it starts);
//   6. only then, when asked, have the daemon start the application again,
//      so the new instance finds the name free.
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

// Step 4, installed by the program (tests install none).
void setInstanceRelease(std::function<void()> release);

// Ends the application as above; later calls do nothing.
void endApplication(bool relaunch);
bool isAppEnding();

} // namespace MorvikAction
