/*
 * Runs transfers to and from the mouse on one background thread, at most one at a time. The public
 * functions prepare their input on the calling thread and pass a job to start(), which refuses it
 * while another is running. When the job ends, its outcome is kept in the shared Worker and a
 * notification is posted; the receiver then fetches it with takeTransferOutcome() and, after a
 * read, passes it to storeReadProfiles(). The worker itself does not change the stored profiles.
 */
#include "MorvikAction/DeviceWorker.h"

#include "MorvikAction/DeviceProtocol.h"
#include "MorvikAction/DeviceSync.h"
#include "MorvikAction/NotifyDaemon.h"
#include "MorvikAction/NotifyNames.h"
#include "MorvikLog.h"
#include "MorvikTiming.h"
#include "ProfieController.h"

#include <mutex>
#include <thread>

namespace MorvikAction {

namespace {

struct Worker {
    // Guards the other members. The outcome stays until it is taken or the next finished job
    // replaces it.
    std::mutex mutex;
    std::thread thread;
    bool running = false;
    std::optional<TransferOutcome> outcome;
    std::function<void()> loadViewHook;

    ~Worker()
    {
        // The process ends: never leave a transfer running under the
        // statics it uses.
        if (thread.joinable())
            thread.join();
    }
};

Worker& worker()
{
    static Worker w;
    return w;
}

// Runs `job` on the worker thread; its outcome is kept, then the end is
// posted with `code`.
bool start(int32_t code, std::function<void(TransferOutcome&)> job)
{
    Worker& w = worker();
    std::function<void()> hook;
    {
        std::lock_guard lock(w.mutex);
        if (w.running)
            return false;
        // The previous worker has posted its end; collect its thread.
        if (w.thread.joinable())
            w.thread.join();
        // Set under the mutex before the thread exists, so a second caller is turned away at once.
        // The new thread needs the same mutex to report its end, so even a very short job cannot
        // do so before w.thread is assigned.
        w.running = true;
        hook = w.loadViewHook;
        w.thread = std::thread([code, job = std::move(job)] {
            TransferOutcome outcome;
            outcome.code = code;
            job(outcome);
            {
                Worker& self = worker();
                std::lock_guard lock(self.mutex);
                // The outcome is stored and running cleared before the end is posted, so whoever
                // receives the notification finds the outcome and can start the next transfer.
                self.outcome = outcome;
                self.running = false;
            }
            sendHideLoadView(code, outcome.result);
        });
    }
    // Called with the mutex released, so the hook may use isTransferRunning() and the other
    // functions here that lock it.
    if (hook)
        hook();
    return true;
}

// The write procedures work on the transfer record: the working copy of
// the current slot, copied here on the calling thread.
void takeWriteSnapshot()
{
    currSetProfile = selProfile();
    currSetProfileID = ProfieController::getShareProCon().currFWProfileIndex();
}

} // namespace

bool setCurrBtnInfoToDevicePro()
{
    // Checked before the snapshot, which would otherwise overwrite the record a running job is
    // working on. start() checks again under the lock.
    if (isTransferRunning())
        return false;
    takeWriteSnapshot();
    return start(Morvik::Notify::kHideLoadWrite, [](TransferOutcome& o) { o.result += setBtnInfoToDevice(); });
}

bool applyFWDataPro()
{
    if (isTransferRunning())
        return false;
    takeWriteSnapshot();
    return start(Morvik::Notify::kHideLoadWrite, [](TransferOutcome& o) {
        o.result += setBtnInfoToDevice();
        // A mouse that has gone takes nothing more.
        if (!o.result.deviceGone)
            o.result += setColorToDevice();
        if (!o.result.deviceGone)
            o.result += setSettingToDev();
    });
}

bool getAllFWDataPro()
{
    if (isTransferRunning())
        return false;
    // Bytes the mouse does not answer keep what the profile held.
    std::array<_Morvik_PROFILE, 5> startRecords{};
    const auto& profiles = ProfieController::getShareProCon().profileArr();
    for (size_t s = 0; s < startRecords.size(); ++s)
        if (s < profiles.size() && profiles[s])
            startRecords[s] = profiles[s]->profileData();
    // The job works on its own copy of the start records. If index 1 fails while the mouse is
    // still there, its profile stays empty in the outcome and indexes 2 to 4 are still read; if
    // the mouse has gone, these stay empty too.
    return start(Morvik::Notify::kHideLoadReadAll, [startRecords](TransferOutcome& outcome) {
        Morvik::Timing::pause(kReadAllWait);
        for (int32_t s = 0; s < static_cast<int32_t>(startRecords.size()); ++s) {
            currSetProfileID = s;
            currSetProfile = startRecords[static_cast<size_t>(s)];
            SyncResult slot = getBtnInfoFromDevice();
            if (!slot.deviceGone)
                slot += getColorFromDevice();
            if (!slot.deviceGone)
                slot += getSettingFromDev();
            outcome.result += slot;
            if (!slot.ok()) {
                MORVIK_WARNING("profile %d was not read from the mouse; it keeps its saved settings", s + 1);
                // A mouse that has gone answers nothing more: stop here.
                if (slot.deviceGone)
                    break;
                continue;
            }
            outcome.profiles[static_cast<size_t>(s)] = currSetProfile;
        }
    });
}

bool isTransferRunning()
{
    std::lock_guard lock(worker().mutex);
    return worker().running;
}

void joinTransfer()
{
    Worker& w = worker();
    std::thread finished;
    {
        std::lock_guard lock(w.mutex);
        // The thread is moved out and joined without the mutex, because the worker needs that
        // mutex to finish; joining while holding it would deadlock.
        finished = std::move(w.thread);
    }
    if (finished.joinable())
        finished.join();
}

std::optional<TransferOutcome> takeTransferOutcome()
{
    std::lock_guard lock(worker().mutex);
    std::optional<TransferOutcome> outcome;
    // The swap empties the stored outcome, so each one is handed out once and a second call gets
    // none.
    outcome.swap(worker().outcome);
    return outcome;
}

bool storeReadProfiles(const TransferOutcome& outcome, std::string* why)
{
    ProfieController& controller = ProfieController::getShareProCon();
    const auto& profiles = controller.profileArr();
    bool anyRead = false;
    for (size_t s = 0; s < outcome.profiles.size(); ++s) {
        if (!outcome.profiles[s] || s >= profiles.size() || !profiles[s])
            continue;
        profiles[s]->setProfileData(*outcome.profiles[s]);
        anyRead = true;
    }
    controller.refreshSelProfileFromData();
    // Having nothing to store counts as success, and no file is written.
    if (!anyRead)
        return true;
    return controller.saveToSys(why);
}

void setLoadViewHook(std::function<void()> hook)
{
    std::lock_guard lock(worker().mutex);
    worker().loadViewHook = std::move(hook);
}

} // namespace MorvikAction
