#include "MorvikTransport/TransferRun.h"

#include "MorvikConstants/CommandReports.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikTransport/ProfileMirror.h"

#include <cerrno>

namespace MorvikAction {

void TransferRun::note(int error)
{
    if (error == 0) {
        m_inARow = 0;
        return;
    }
    ++m_result.failures;
    m_result.error = error;
    if (error == -EBUSY)
        m_result.deviceBusy = true;  // waiting again would only wait again
    else if (++m_inARow >= kGiveUpAfter || !checkListenDev())
        m_result.deviceGone = true;
}

void TransferRun::write(uint8_t value, uint16_t addr)
{
    if (gone())
        return;
    bool sent = false;
    note(tryUpdateAdrrData(value, addr, sent));
    m_written = m_written || sent;
}

void TransferRun::writeAlways(uint8_t value, uint16_t addr)
{
    if (gone())
        return;
    note(trySetAdrrData(value, addr));
    m_written = true;
}

std::optional<uint8_t> TransferRun::read(uint16_t addr)
{
    if (gone())
        return std::nullopt;
    if (m_waitTurn && !ProfileMirror::isMirrored(addr))
        return std::nullopt;  // a run that gives way reads only what it can keep
    uint8_t value = 0;
    for (bool gaveWay = false;; gaveWay = true) {
        if (m_waitTurn && !m_waitTurn(gaveWay)) {
            m_stopped = true;
            return std::nullopt;
        }
        if (m_reads == Reads::KnownFirst) {
            if (m_lookAgain || gaveWay)
                m_known = trustedMirror();
            m_lookAgain = false;
            if (const auto known = m_known ? m_known->known(addr) : std::nullopt)
                return *known;
        }
        const int error = tryGetAdrrData(addr, value);
        m_lookAgain = true;
        if (error == -EBUSY && m_waitTurn)
            continue;  // another program wants the mouse: this read waits for it
        ++m_readsSent;
        note(error);
        if (error != 0)
            return std::nullopt;
        return value;
    }
}

void TransferRun::takeOver()
{
    // Also when this run wrote nothing but another's writes were never
    // taken over (it ended, failed or was stopped before its take-over).
    if (gone() || (!m_written && !takeOverOwed()))
        return;
    note(trySendControl(Morvik::Command::kTakeOver));
    m_written = false;
}

} // namespace MorvikAction
