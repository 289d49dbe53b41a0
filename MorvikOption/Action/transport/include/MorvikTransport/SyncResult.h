// What a synchronisation procedure (DeviceSync.h) tells its caller: how
// many transfers the mouse did not take, whether the mouse went away,
// what the user should know although the data went through, and why the
// profiles read from the mouse could not be saved.
//
// The same result travels with the end-of-transfer notice
// "Notify_HideLoad_Event" (sendHideLoadView), so that the application's
// main thread can show it after a transfer on a worker thread:
// SyncResult::fromNotification reads it back there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct KRNotification;

namespace MorvikAction {

struct SyncResult {
    // Commands and reads of this procedure that the mouse did not take or
    // answer. 0 for a procedure that reached the mouse completely.
    int failures = 0;
    // The mouse stopped answering (unplugged, or failing every transfer):
    // the procedure gave up instead of sending its remaining commands, so
    // the mouse may hold part of the data. failures > 0 whenever this is set.
    bool deviceGone = false;
    // Another program held the mouse longer than the lock's wait: the
    // procedure stopped at once, the rest was not sent.
    bool deviceBusy = false;
    // Why the last failed transfer failed: -errno as the transport gives it
    // (DeviceProtocol.h: -EBUSY with deviceBusy, -ENODEV once the mouse is
    // no longer listed, the platform's error otherwise); 0 when none failed.
    int error = 0;
    // Lines the user should see even though the data reached the mouse,
    // e.g. "macro 3 "Combo" does not fit the mouse: steps 41 to 60 left
    // out". Empty normally.
    std::vector<std::string> warnings;
    // Reading all profiles only: why the profiles that were read could not
    // be saved to the profile folder (one line, the folder is unchanged);
    // empty when they were saved or nothing was read.
    std::string saveError;
    // Why the procedure did not start (one line): the data it would have
    // written is not what the user stored, so nothing was sent.
    std::string refused;

    // True when every transfer went through and the profiles (if any) were
    // saved; warnings do not make a result fail.
    bool ok() const
    {
        return failures == 0 && !deviceGone && !deviceBusy && saveError.empty() && refused.empty();
    }
    // One line saying what went wrong ("" when ok()): the refusal, the save error, else
    // the count of failed transfers and whether the mouse is gone.
    std::string failureText() const;
    // Adds the counts, flags and lines of a later step of the same transfer.
    SyncResult& operator+=(const SyncResult& later);

    // The user-info keys under which the result travels with
    // "Notify_HideLoad_Event": "failures" (int32), "deviceGone" (bool),
    // "deviceBusy" (bool), "error" (int32),
    // "warnings" (the lines joined with '\n'), "saveError" (text),
    // "refused" (text).
    static SyncResult fromNotification(const KRNotification& notification);
};

// The result of a save that failed for `why`, told like a transfer's.
inline SyncResult saveFailure(std::string why)
{
    SyncResult result;
    result.saveError = std::move(why);
    return result;
}

} // namespace MorvikAction
