// What the configuration application tells the daemon ("MorvikSettingChange"
// on the session bus) and the end-of-transfer notice inside the application.
// Nothing is queued: a message sent while the daemon is not running is lost.
#pragma once

#include "MorvikTransport/SyncResult.h"

#include <cstdint>
#include <vector>

namespace MorvikAction {

void sendMessageToDaemon(int32_t code);
// The values go under "value1", "value2", ... in order; an empty list sends
// an empty dictionary. Message 110 carries its values as booleans, every
// other message as int32.
void sendMessageToDaemon(int32_t code, const std::vector<int32_t>& values);

void sendProfileChangeToDaemon(int32_t slot);
void sendModeChangeToDaemon(int32_t mode);
void sendDPiChangeToDaemon(int32_t level, int32_t x, int32_t y);
void sendRateChangeToDaemon(int32_t rateIndex);
void sendRelaunchDaemon();
// Message 130 when the main window's state of unapplied changes differs
// from what was said last (the first call always sends, and the first
// after forgetUnappliedChangesSaid).
void sendUnappliedChangesToDaemon(bool unapplied);
// The daemon started again: the next sendUnappliedChangesToDaemon sends.
void forgetUnappliedChangesSaid();

// Posts "Notify_HideLoad_Event" in this process, on the calling thread;
// with a result, the notice carries it (SyncResult::fromNotification).
void sendHideLoadView(int32_t value);
void sendHideLoadView(int32_t value, const SyncResult& result);

} // namespace MorvikAction
