// The daemon's background read of the mouse's memory into the mirror that
// every program shares (DeviceMirror.h): after the mouse arrives, and after
// the daemon's own reset of it, the five profiles are read as the
// application's start reads them, so that a window opened later finds the
// memory known and reads only what the mirror never holds.
//
// It is the one transfer nobody waits for: it first lets the mouse settle
// (the start's settle time), reads one paced byte at a time, and gives way
// to every other program's transfer at once (DeviceTransferLock::GiveWay):
// a refused read waits until the mouse has been free for kQuiet and goes on
// where it stopped; bytes the other program read meanwhile are known by
// then and are not read again. It never writes.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class MirrorWarmUp {
public:
    // How long the mouse must have been free before a read that gave way is
    // tried again: longer than the gaps between one program's transactions.
    static constexpr std::chrono::milliseconds kQuiet{100};

    // `finished` runs on the read's thread when a read ends (not when it was
    // stopped), with the reads it sent and whether every byte was read.
    using Finished = std::function<void(int readsSent, bool complete)>;
    explicit MirrorWarmUp(Finished finished = {});
    // Stops a read under way and waits for it.
    ~MirrorWarmUp();
    MirrorWarmUp(const MirrorWarmUp&) = delete;
    MirrorWarmUp& operator=(const MirrorWarmUp&) = delete;

    // The mouse arrived or was reset: a read under way is stopped, a new one
    // starts after the settle time.
    void start();
    // The mouse went away: a read under way is stopped.
    void stop();
    bool running() const;

private:
    void run(uint64_t round);
    // Waits `wait` unless stopped meanwhile; false when stopped.
    bool sleepFor(std::chrono::microseconds wait, uint64_t round);
    // Until the mouse has been free for kQuiet; false when stopped.
    bool waitTurn(uint64_t round);
    bool stopped(uint64_t round) const { return m_round != round; }

    Finished m_finished;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    uint64_t m_round = 0;  // each start or stop begins a new round
    bool m_running = false;
    std::thread m_thread;
};
