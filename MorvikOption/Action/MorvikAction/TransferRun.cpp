/*
 * Sends the transfers of one run through the try functions and passes each result to note(), which
 * decides whether the run goes on.
 */
#include "MorvikAction/TransferRun.h"

#include "MorvikAction/CommandReports.h"
#include "MorvikAction/DeviceProtocol.h"

namespace MorvikAction {

void TransferRun::note(bool ok)
{
    if (ok) {
        m_inARow = 0;
        return;
    }
    ++m_result.failures;
    // The count is raised before the test, so the third failure in a row ends the run.
    if (++m_inARow >= kGiveUpAfter || !checkListenDev())
        m_result.deviceGone = true;
}

void TransferRun::write(uint8_t value, uint16_t addr)
{
    if (!gone())
        note(trySetAdrrData(value, addr));
}

std::optional<uint8_t> TransferRun::read(uint16_t addr)
{
    if (gone())
        return std::nullopt;
    const auto value = tryGetAdrrData(addr);
    note(value.has_value());
    return value;
}

void TransferRun::takeOver()
{
    if (!gone())
        note(trySendControl(Morvik::Command::kTakeOver));
}

} // namespace MorvikAction
