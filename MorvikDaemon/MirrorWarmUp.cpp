#include "MirrorWarmUp.h"

#include "KRDeviceRequester.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikTransport/DeviceMirror.h"
#include "MorvikTransport/DeviceLock.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikTransport/MorvikTiming.h"

namespace {

// How often a read that gave way looks whether the mouse is free again.
constexpr std::chrono::milliseconds kLookEvery{2};
// The requester may take in an arrival a moment after the listener that
// told the daemon of it.
constexpr std::chrono::seconds kSelectionWait{2};

std::optional<std::string> selectedLockPath()
{
    const KRDeviceRequester* req = MorvikAction::sysDeviceReq.load();
    return req ? req->currentLockPath() : std::nullopt;
}

} // namespace

MirrorWarmUp::MirrorWarmUp(Finished finished) : m_finished(std::move(finished)) {}

MirrorWarmUp::~MirrorWarmUp()
{
    std::thread running;
    {
        std::lock_guard lock(m_mutex);
        ++m_round;
        running = std::move(m_thread);
    }
    m_wake.notify_all();
    if (running.joinable())
        running.join();
}

void MirrorWarmUp::start()
{
    std::thread previous;
    uint64_t round = 0;
    {
        std::lock_guard lock(m_mutex);
        round = ++m_round;
        previous = std::move(m_thread);
        m_running = true;
    }
    m_wake.notify_all();
    // A read under way ends at its next byte (at most one paced read).
    if (previous.joinable())
        previous.join();
    std::lock_guard lock(m_mutex);
    if (!stopped(round))
        m_thread = std::thread([this, round] { run(round); });
}

void MirrorWarmUp::stop()
{
    std::thread previous;
    {
        std::lock_guard lock(m_mutex);
        ++m_round;
        m_running = false;
        previous = std::move(m_thread);
    }
    m_wake.notify_all();
    if (previous.joinable())
        previous.join();
}

bool MirrorWarmUp::running() const
{
    std::lock_guard lock(m_mutex);
    return m_running;
}

bool MirrorWarmUp::sleepFor(std::chrono::microseconds wait, uint64_t round)
{
    std::unique_lock lock(m_mutex);
    return !m_wake.wait_for(lock, wait, [&] { return stopped(round); });
}

bool MirrorWarmUp::waitTurn(uint64_t round)
{
    const std::optional<std::string> path = selectedLockPath();
    auto freeSince = std::chrono::steady_clock::now();
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (path && Morvik::DeviceTransferLock::othersWant(*path))
            freeSince = now;
        else if (now - freeSince >= kQuiet)
            return true;
        if (!sleepFor(kLookEvery, round))
            return false;
    }
}

void MirrorWarmUp::run(uint64_t round)
{
    const auto finish = [this, round] {
        std::lock_guard lock(m_mutex);
        if (!stopped(round))
            m_running = false;
    };
    // Without the mirror nothing read could be kept.
    if (!MorvikAction::Mirror::enabled()) {
        finish();
        return;
    }
    // The mouse settles first, as it does before the application's start
    // reads it.
    if (!sleepFor(Morvik::Timing::scaled(MorvikAction::kReadAllWait), round))
        return;
    const auto deadline = std::chrono::steady_clock::now() + kSelectionWait;
    while (!selectedLockPath()) {
        if (std::chrono::steady_clock::now() >= deadline || !sleepFor(kLookEvery, round)) {
            finish();
            return;
        }
    }
    MORVIK_DEBUG("reading the mouse's memory in the background");
    bool wasStopped = false;
    int reads = 0;
    const MorvikAction::SyncResult result = MorvikAction::warmMirror(
        [this, round](bool gaveWay) {
            if (!gaveWay) {
                std::lock_guard lock(m_mutex);
                return !stopped(round);
            }
            MORVIK_DEBUG("background read of the mouse: giving way to another program");
            return waitTurn(round);
        },
        &wasStopped, &reads);
    if (wasStopped)
        return;
    const bool complete = result.ok();
    // One line for the arrival; a read cut short (the mouse went away) is
    // told by the removal itself.
    if (complete)
        MORVIK_INFO("the mouse's memory is known (%d bytes read in the background)", reads);
    else
        MORVIK_DEBUG("the background read of the mouse ended early (%s)", result.failureText().c_str());
    finish();
    if (m_finished)
        m_finished(reads, complete);
}
