#include "MorvikSync/DeviceWorker.h"

#include "MorvikSync/DeviceSync.h"
#include "MorvikDaemonLink/NotifyDaemon.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikTransport/MorvikTiming.h"
#include "MorvikProfiles/ProfieController.h"

#include <mutex>
#include <thread>

namespace MorvikAction {

namespace {

struct Worker {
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
        w.running = true;
        hook = w.loadViewHook;
        w.thread = std::thread([code, job = std::move(job)] {
            TransferOutcome outcome;
            outcome.code = code;
            job(outcome);
            {
                Worker& self = worker();
                std::lock_guard lock(self.mutex);
                self.outcome = outcome;
                self.running = false;
            }
            sendHideLoadView(code, outcome.result);
        });
    }
    if (hook)
        hook();
    return true;
}

// What a write takes to the mouse: the working copy of the current slot,
// copied on the calling thread when the write is asked for. The worker owns
// this copy and nothing else, so nothing the calling thread does meanwhile
// reaches the mouse.
SyncJob writeSnapshot()
{
    return {selProfile(), ProfieController::getShareProCon().currFWProfileIndex()};
}

} // namespace

bool setCurrBtnInfoToDevicePro()
{
    if (isTransferRunning())
        return false;
    return start(Morvik::Notify::kHideLoadWrite, [job = writeSnapshot()](TransferOutcome& o) {
        o.result += Job::setBtnInfoToDevice(job);
    });
}

bool applyFWDataPro()
{
    if (isTransferRunning())
        return false;
    return start(Morvik::Notify::kHideLoadWrite, [job = writeSnapshot()](TransferOutcome& o) {
        // The three areas as one write: no other program's write between them.
        const WriteHold mouse;
        if (mouse.busy()) {
            o.result += busyResult();
            return;
        }
        o.result += Job::setBtnInfoToDevice(job);
        // A mouse that has gone, or buttons that were refused, take nothing
        // more: the profile goes to the mouse whole or not at all.
        const auto goOn = [&o] { return !o.result.deviceGone && o.result.refused.empty(); };
        if (goOn())
            o.result += Job::setColorToDevice(job);
        if (goOn())
            o.result += Job::setSettingToDev(job);
    });
}

bool getAllFWDataPro()
{
    if (isTransferRunning())
        return false;
    // Taken here: bytes the mouse does not answer keep what the profile held.
    return start(Morvik::Notify::kHideLoadReadAll, [startRecords = slotRecords()](TransferOutcome& outcome) {
        // A mouse whose memory is known has settled, and is read only for
        // what is not known.
        Morvik::Timing::pause(startReadWait());
        outcome.result = readStartProfiles(startRecords, outcome.profiles);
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
        finished = std::move(w.thread);
    }
    if (finished.joinable())
        finished.join();
}

std::optional<TransferOutcome> takeTransferOutcome()
{
    std::lock_guard lock(worker().mutex);
    std::optional<TransferOutcome> outcome;
    outcome.swap(worker().outcome);
    return outcome;
}

void setLoadViewHook(std::function<void()> hook)
{
    std::lock_guard lock(worker().mutex);
    worker().loadViewHook = std::move(hook);
}

} // namespace MorvikAction
