// The transfers of one synchronisation procedure. Counts the commands and
// reads the mouse did not take, and gives up once the mouse is gone: after
// kGiveUpAfter failures in a row, or a failure while the requester no
// longer lists the mouse, every further transfer of the run is skipped at
// once (no command, no 30 ms pause) instead of failing one by one. The
// cause of the last failure (-errno, DeviceProtocol.h) goes into the
// result; -EBUSY (another program holds the mouse) ends the run at once.
#pragma once

#include "MorvikAction/SyncResult.h"

#include <cstdint>
#include <optional>

namespace MorvikAction {

class TransferRun {
public:
    // Failures in a row after which the mouse counts as gone. A single
    // rejected command does not end a transfer; three never happen to a
    // mouse that still answers.
    static constexpr int kGiveUpAfter = 3;

    void write(uint8_t value, uint16_t addr);
    // The byte at `addr`; none when the read failed or was skipped.
    std::optional<uint8_t> read(uint16_t addr);
    void takeOver();

    // Nothing more is sent: the mouse is gone or busy with another program.
    bool gone() const { return m_result.deviceGone || m_result.deviceBusy; }
    SyncResult& result() { return m_result; }

private:
    void note(int error);

    SyncResult m_result;
    int m_inARow = 0;
};

} // namespace MorvikAction
