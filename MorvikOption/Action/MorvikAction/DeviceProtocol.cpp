/*
 * Turns single-byte reads, writes and control commands into feature reports and sends them to the
 * mouse through the requester in sysDeviceReq. A transaction builds its report, takes the transfer
 * lock, sends with SetCommand() or GetCommand() and ends in finished(), which keeps the failure
 * count and calls the observer. The try functions hand the result back; setAdrrData(),
 * getAdrrDataWithAddr() and the profile functions build on them and drop it. Until
 * startListenDev() has set the requester, transfers fail without sending anything.
 */
#include "MorvikAction/DeviceProtocol.h"

#include "KRDeviceRequester.h"
#include "MorvikAction/AreaCodecs.h"
#include "MorvikAction/CommandReports.h"
#include "MorvikAction/DeviceLock.h"
#include "MorvikLog.h"
#include "MorvikTiming.h"

#include <mutex>

namespace MorvikAction {

std::atomic<KRDeviceRequester*> sysDeviceReq{nullptr};

namespace {

bool transfer(uint8_t requestType, uint8_t request, uint8_t* buffer, int32_t length)
{
    KRDeviceRequester* req = sysDeviceReq.load();
    if (!req || length <= 0 || length > KRHidRequest::kMaxReportLength)
        return false;
    IOUSBDevRequest record;
    record.bmRequestType = requestType;
    record.bRequest = request;
    record.wValue = KRHidRequest::kFeatureReportId0;
    record.wIndex = 0;
    record.wLength = static_cast<uint16_t>(length);
    record.pData = buffer;
    record.wLenDone = 0;
    return req->sendDeviceRequest(record);
}

std::atomic<uint64_t> gFailures{0};
std::atomic<bool> gLastFailureBusy{false};
std::mutex gObserverMutex;
std::function<void()> gObserver;

// Counts a finished transaction and tells the observer about it.
bool finished(bool ok, bool busy = false)
{
    // A success leaves gLastFailureBusy alone, so the flag describes the last failure, not the
    // last transaction.
    if (!ok) {
        ++gFailures;
        gLastFailureBusy = busy;
    }
    // The observer is called through a copy with gObserverMutex released, so it may replace or
    // remove itself with setTransferObserver() without a deadlock. The caller's transfer lock is
    // still held at this point.
    std::function<void()> observer;
    {
        std::lock_guard lock(gObserverMutex);
        observer = gObserver;
    }
    if (observer)
        observer();
    return ok;
}

// Holds the selected mouse's transfer lock for one transaction.
Morvik::DeviceTransferLock lockTransaction()
{
    KRDeviceRequester* req = sysDeviceReq.load();
    return Morvik::DeviceTransferLock(req ? req->currentLockPath() : std::nullopt);
}

} // namespace

void startListenDev()
{
    KRDeviceRequester* req = KRDeviceRequester::shareDeviceReq();
    sysDeviceReq = req;
    req->setIsPrintMsg(true);
    req->listenDevWithVid(Morvik::Command::kVendorID, Morvik::Command::kProductID);
}

bool checkListenDev()
{
    KRDeviceRequester* req = sysDeviceReq.load();
    return req && req->isDevOn();
}

bool SetCommand(uint8_t* buffer, int32_t length)
{
    return transfer(KRHidRequest::kSetReportType, KRHidRequest::kSetReport, buffer, length);
}

bool GetCommand(uint8_t* buffer, int32_t length)
{
    return transfer(KRHidRequest::kGetReportType, KRHidRequest::kGetReport, buffer, length);
}

bool trySetAdrrData(uint8_t value, uint16_t addr)
{
    Morvik::Command::Report report = Morvik::Command::writeByte(addr, value);
    const auto lock = lockTransaction();
    if (lock.busy())
        return finished(false, true);
    const bool ok = SetCommand(report.data(), Morvik::Command::kReportLength);
    // The pause lies inside the lock's lifetime, so the next holder of the lock cannot send before
    // the firmware has had its 30 ms. It is made even when the send failed.
    Morvik::Timing::pause(kSetReportPause);
    return finished(ok);
}

// A read takes two transfers: a SET_REPORT that names the address, then a GET_REPORT that puts the
// answer into the same buffer. One lock spans both, since another program's command could
// otherwise come between question and answer. The pair counts as one transaction, and a failed
// question skips the GET_REPORT.
std::optional<uint8_t> tryGetAdrrData(uint16_t addr)
{
    Morvik::Command::Report buffer = Morvik::Command::readByte(addr);
    const auto lock = lockTransaction();
    if (lock.busy()) {
        finished(false, true);
        return std::nullopt;
    }
    const bool asked = SetCommand(buffer.data(), Morvik::Command::kReportLength);
    Morvik::Timing::pause(kSetReportPause);
    if (!finished(asked && GetCommand(buffer.data(), Morvik::Command::kReportLength)))
        return std::nullopt;
    return buffer[1];
}

bool trySendControl(uint8_t subCommand, uint8_t argument, bool pause)
{
    Morvik::Command::Report report = Morvik::Command::control(subCommand, argument);
    const auto lock = lockTransaction();
    if (lock.busy())
        return finished(false, true);
    const bool ok = SetCommand(report.data(), Morvik::Command::kReportLength);
    if (pause)
        Morvik::Timing::pause(kSetReportPause);
    return finished(ok);
}

uint64_t transferFailureCount()
{
    return gFailures.load();
}

bool lastFailureWasBusy()
{
    return gLastFailureBusy.load();
}

void setTransferObserver(std::function<void()> observer)
{
    std::lock_guard lock(gObserverMutex);
    gObserver = std::move(observer);
}

void setAdrrData(uint8_t value, uint16_t addr)
{
    trySetAdrrData(value, addr);
}

uint8_t getAdrrDataWithAddr(uint16_t addr)
{
    // After a failed transfer the buffer still holds the request, whose
    // byte 1 is the low address byte rather than a value: give 0 instead.
    const auto value = tryGetAdrrData(addr);
    if (!value)
        MORVIK_DEBUG("read of 0x%04x got no answer", addr);
    return value.value_or(0);
}

void refreshDeviceData()
{
    trySendControl(Morvik::Command::kTakeOver);
}

void resetDev()
{
    trySendControl(Morvik::Command::kReset);
}

void setProfileToDevice(int32_t slot)
{
    for (const auto& [addr, value] : Morvik::MemoryMap::encodeActiveProfile(slot))
        setAdrrData(value, addr);
    // No pause after the switch command.
    trySendControl(Morvik::Command::kSwitchProfile, static_cast<uint8_t>(slot), false);
}

int32_t getFWProfile()
{
    return Morvik::MemoryMap::readActiveProfile(getAdrrDataWithAddr);
}

// Slots lie 64 bytes apart: address 100 in slot 2 becomes 100 + 64 * 2 = 228. The sum is cut to 16
// bits.
uint16_t getOffsetAdrBy(uint16_t addr, int32_t slot)
{
    return static_cast<uint16_t>(addr + 64 * slot);
}

int32_t getBtnIndexBy(int32_t index)
{
    return index;
}

} // namespace MorvikAction
