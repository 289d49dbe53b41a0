// The configuration application's flag of unapplied button changes: true
// while the working copy holds button assignments the mouse has not got.
// Set by the assignment actions and the key dialogs, cleared by Apply and by
// a profile change; the main window enables Apply and OK exactly while it is
// set. Main thread only.
#pragma once

extern bool isNeedSave;
