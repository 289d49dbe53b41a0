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

#include "MorvikTransport/SyncResult.h"

#include <cstdint>
#include <optional>

namespace MorvikAction {

class TransferRun {
public:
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

    // Nothing more is sent: the mouse is gone or busy with another program.
    bool gone() const { return m_result.deviceGone || m_result.deviceBusy; }
    SyncResult& result() { return m_result; }

private:
    void note(int error);

    SyncResult m_result;
    int m_inARow = 0;
    bool m_written = false;  // since the last take-over
};

} // namespace MorvikAction
