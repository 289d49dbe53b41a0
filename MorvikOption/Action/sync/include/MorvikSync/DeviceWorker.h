// Long device transfers of the configuration application on a thread of
// their own: write the buttons, write a whole profile, read all profiles.
//
// What a transfer works on is taken on the calling (main) thread when it
// starts: the working copy and the current slot for the writes, the five
// profile records for the read. The worker touches nothing else the main
// thread reads, and hands its outcome back: the outcome is kept here, then
// "Notify_HideLoad_Event" is posted (from the worker) with 0 for a write and
// 1 for the read, and the main thread takes the outcome with
// takeTransferOutcome() and stores what was read (storeReadProfiles of
// DeviceSync.h).
//
// One transfer runs at a time; the thread is owned, so the application can
// wait for it before it ends (joinTransfer) and nothing it uses is destroyed
// under it.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikTransport/SyncResult.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace MorvikAction {

struct TransferOutcome {
    int32_t code = 0;           // 0 a write, 1 all profiles read
    SyncResult result;          // failed transfers, the mouse gone, warnings
    // The read: each slot's record, none where the mouse did not answer
    // every byte of it.
    ReadProfiles profiles{};

    bool ok() const { return result.ok(); }
};

// Start a transfer; false (and nothing started) while one is running.
bool setCurrBtnInfoToDevicePro();
bool applyFWDataPro();
bool getAllFWDataPro();

// True while a transfer runs.
bool isTransferRunning();
// Waits until the running transfer (if any) has ended.
void joinTransfer();
// The outcome of the transfer that ended last; none when it has been
// taken already or no transfer ended yet.
std::optional<TransferOutcome> takeTransferOutcome();

// What a transfer does on the calling thread once its worker runs (the
// application shows its loading overlay); nothing when unset.
void setLoadViewHook(std::function<void()> hook);

} // namespace MorvikAction
