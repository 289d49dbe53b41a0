// The transfers of one synchronisation procedure. Counts the commands and
// reads the mouse did not take, and gives up once the mouse is gone: after
// kGiveUpAfter failures in a row, or a failure while the requester no
// longer lists the mouse, every further transfer of the run is skipped at
// once (no command, no 30 ms pause) instead of failing one by one. The
// cause of the last failure (-errno, DeviceProtocol.h) goes into the
// result; -EBUSY (another program holds the mouse) ends the run at once.
//
// Writes go through the mouse's mirror: a byte it already holds is not
// sent, and a take-over follows only when something was written since the
// last one (by this run, or by another that never sent its take-over). Without a mirror every byte is sent, as it stands.
#pragma once

#include "MorvikTransport/ProfileMirror.h"
#include "MorvikTransport/SyncResult.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace MorvikAction {

class TransferRun {
public:
    // Where read() takes a byte from.
    enum class Reads {
        Mouse,       // always from the mouse
        // From the mirror when it knows the byte, else the mouse. The
        // mirror is looked at before the first read and again after each
        // transfer that went out (or gave way): what another program
        // changed meanwhile (a reset that made it unknown) is seen.
        KnownFirst,
    };
    // For a run that gives way (below): called before each read with false
    // (it only says whether to go on), and before a read that gave way to
    // another program is tried again with true (it waits until the mouse is
    // free). False: the run stops.
    using WaitTurn = std::function<bool(bool gaveWay)>;

    explicit TransferRun(Reads reads = Reads::Mouse) : m_reads(reads) {}
    // The run's reads give way to every other program's transfer
    // (DeviceLock.h), waiting for their turn with `waitTurn`, and only
    // bytes the mirror can keep are read: the others read as none, and
    // count as no failure. The calling thread must give way itself
    // (DeviceTransferLock::GiveWay).
    void giveWay(WaitTurn waitTurn) { m_waitTurn = std::move(waitTurn); }

    // Failures in a row after which the mouse counts as gone. A single
    // rejected command does not end a transfer; three never happen to a
    // mouse that still answers.
    static constexpr int kGiveUpAfter = 3;

    // Sends the byte unless the mirror holds it already.
    void write(uint8_t value, uint16_t addr);
    // Sends the byte whatever the mirror holds.
    void writeAlways(uint8_t value, uint16_t addr);
    // The byte at `addr`; none when the read failed or was skipped.
    std::optional<uint8_t> read(uint16_t addr);
    // Has the mouse take over what was written since the last take-over;
    // nothing when nothing was, by this run or (the mirror says) another.
    void takeOver();

    // Nothing more is sent: the mouse is gone or busy with another program,
    // or the run was stopped while it waited for its turn.
    bool gone() const { return m_result.deviceGone || m_result.deviceBusy || m_stopped; }
    bool stopped() const { return m_stopped; }
    // Reads that went out to the mouse.
    int readsSent() const { return m_readsSent; }
    SyncResult& result() { return m_result; }

private:
    void note(int error);

    Reads m_reads;
    WaitTurn m_waitTurn;
    std::optional<ProfileMirror> m_known;  // KnownFirst: the mirror as last looked at
    bool m_lookAgain = true;                // KnownFirst: look at the mirror before the next read
    SyncResult m_result;
    bool m_stopped = false;
    int m_readsSent = 0;
    int m_inARow = 0;
    bool m_written = false;  // since the last take-over
};

} // namespace MorvikAction
