#include "MorvikTransport/DeviceProtocol.h"

#include "KRDeviceRequester.h"
#include "MorvikCodecs/AreaCodecs.h"
#include "MorvikConstants/CommandReports.h"
#include "MorvikTransport/DeviceLock.h"
#include "MorvikTransport/DeviceMirror.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikTransport/MorvikTiming.h"

#include <cerrno>
#include <cstring>
#include <mutex>

namespace MorvikAction {

std::atomic<KRDeviceRequester*> sysDeviceReq{nullptr};

namespace {

int transfer(uint8_t requestType, uint8_t request, uint8_t* buffer, int32_t length)
{
    KRDeviceRequester* req = sysDeviceReq.load();
    if (!req)
        return -ENODEV;
    if (length <= 0 || length > KRHidRequest::kMaxReportLength)
        return -EINVAL;
    IOUSBDevRequest record;
    record.bmRequestType = requestType;
    record.bRequest = request;
    record.wValue = KRHidRequest::kFeatureReportId0;
    record.wIndex = 0;
    record.wLength = static_cast<uint16_t>(length);
    record.pData = buffer;
    record.wLenDone = 0;
    return req->sendDeviceRequestErrno(record);
}

int sendReport(uint8_t* buffer, int32_t length)
{
    return transfer(KRHidRequest::kSetReportType, KRHidRequest::kSetReport, buffer, length);
}

int fetchReport(uint8_t* buffer, int32_t length)
{
    return transfer(KRHidRequest::kGetReportType, KRHidRequest::kGetReport, buffer, length);
}

std::mutex gObserverMutex;
std::function<void(int)> gObserver;

// Tells the observer about a finished transaction and passes its result on.
int finished(int error)
{
    std::function<void(int)> observer;
    {
        std::lock_guard lock(gObserverMutex);
        observer = gObserver;
    }
    if (observer)
        observer(error);
    return error;
}

// Holds the selected mouse's transfer lock for one transaction, and tells
// where the mouse's mirror is kept.
struct Transaction {
    Morvik::DeviceTransferLock lock;
    std::optional<Mirror::Place> mirror;
    // The mirror is used only while other programs' transfers are kept
    // out. Otherwise (no lock, or the mirror turned off) each write makes it
    // unknown, so that no other program trusts what it no longer holds.
    bool mirrorTrusted() const { return mirror && lock.locked() && Mirror::enabled(); }
};

Transaction lockTransaction()
{
    KRDeviceRequester* req = sysDeviceReq.load();
    return {Morvik::DeviceTransferLock(req ? req->currentLockPath() : std::nullopt), Mirror::placeFor(req)};
}

// One write on a held transaction: the command, its pause, and the mirror
// kept in step. Before the command goes out the mirror stops claiming the
// byte and owes a take-over, so that a program ending in between leaves
// no false claim; a failed write leaves the byte unknown, and with it the
// whole mirror.
int writeOn(const Transaction& t, uint8_t value, uint16_t addr)
{
    if (t.mirror) {
        if (t.mirrorTrusted())
            Mirror::beginWrite(*t.mirror, addr);
        else
            Mirror::invalidate(*t.mirror);
    }
    Morvik::Command::Report report = Morvik::Command::writeByte(addr, value);
    const int error = sendReport(report.data(), Morvik::Command::kReportLength);
    Morvik::Timing::pause(kSetReportPause);
    if (t.mirror) {
        if (error == 0 && t.mirrorTrusted())
            Mirror::record(*t.mirror, addr, value);
        else
            Mirror::invalidate(*t.mirror);
    }
    return error;
}

// One read on a held transaction; what was read is kept in the mirror.
int readOn(const Transaction& t, uint16_t addr, uint8_t& value)
{
    Morvik::Command::Report buffer = Morvik::Command::readByte(addr);
    int error = sendReport(buffer.data(), Morvik::Command::kReportLength);
    Morvik::Timing::pause(kSetReportPause);
    if (error == 0)
        error = fetchReport(buffer.data(), Morvik::Command::kReportLength);
    if (error == 0) {
        value = buffer[1];
        if (t.mirrorTrusted())
            Mirror::record(*t.mirror, addr, value);
    }
    return error;
}

// Whether the byte must be sent to hold `value`: always without a mirror;
// with one, when it does not hold that value. A byte the firmware changes
// on its own is read back instead, and written when that read fails.
bool needsWrite(const Transaction& t, uint8_t value, uint16_t addr)
{
    if (!t.mirrorTrusted() || !Mirror::present(*t.mirror))
        return true;
    if (!ProfileMirror::isFirmwareOwned(addr))
        return Mirror::known(*t.mirror, addr) != value;
    uint8_t now = 0;
    return finished(readOn(t, addr, now)) != 0 || now != value;
}

} // namespace

int startListenDev()
{
    KRDeviceRequester* req = KRDeviceRequester::shareDeviceReq();
    sysDeviceReq = req;
    req->setIsPrintMsg(true);
    return req->listenDevWithVidErrno(Morvik::Command::kVendorID, Morvik::Command::kProductID);
}

bool checkListenDev()
{
    KRDeviceRequester* req = sysDeviceReq.load();
    return req && req->isDevOn();
}

bool SetCommand(uint8_t* buffer, int32_t length)
{
    return sendReport(buffer, length) == 0;
}

bool GetCommand(uint8_t* buffer, int32_t length)
{
    return fetchReport(buffer, length) == 0;
}

int trySetAdrrData(uint8_t value, uint16_t addr)
{
    const auto t = lockTransaction();
    if (t.lock.busy())
        return finished(-EBUSY);
    return finished(writeOn(t, value, addr));
}

int tryUpdateAdrrData(uint8_t value, uint16_t addr, bool& sent)
{
    sent = false;
    const auto t = lockTransaction();
    if (t.lock.busy())
        return finished(-EBUSY);
    if (!needsWrite(t, value, addr))
        return 0;
    sent = true;
    return finished(writeOn(t, value, addr));
}

bool mirrorHolds(const Morvik::MemoryMap::AddrBytes& bytes)
{
    const auto t = lockTransaction();
    if (t.lock.busy() || !t.mirrorTrusted())
        return false;
    for (const auto& [addr, value] : bytes)
        if (Mirror::known(*t.mirror, addr) != value)
            return false;
    return true;
}

int tryGetAdrrData(uint16_t addr, uint8_t& value)
{
    const auto t = lockTransaction();
    if (t.lock.busy())
        return finished(-EBUSY);
    return finished(readOn(t, addr, value));
}

std::optional<ProfileMirror> trustedMirror()
{
    const auto t = lockTransaction();
    if (t.lock.busy() || !t.mirrorTrusted())
        return std::nullopt;
    return Mirror::snapshot(*t.mirror);
}

bool mirrorKnowsAny()
{
    const auto t = lockTransaction();
    return !t.lock.busy() && t.mirrorTrusted() && Mirror::knowsAny(*t.mirror);
}

int trySendControl(uint8_t subCommand, uint8_t argument, bool pause)
{
    Morvik::Command::Report report = Morvik::Command::control(subCommand, argument);
    const auto t = lockTransaction();
    if (t.lock.busy())
        return finished(-EBUSY);
    // After a reset (or one that may have reached the mouse) its memory is
    // no longer what the mirror says: dropped before the command goes out,
    // and again after it, whatever came meanwhile.
    const bool reset = subCommand == Morvik::Command::kReset;
    if (reset && t.mirror)
        Mirror::invalidate(*t.mirror);
    const int error = sendReport(report.data(), Morvik::Command::kReportLength);
    if (pause)
        Morvik::Timing::pause(kSetReportPause);
    if (reset && t.mirror)
        Mirror::invalidate(*t.mirror);
    if (subCommand == Morvik::Command::kTakeOver && error == 0 && t.mirrorTrusted())
        Mirror::tookOver(*t.mirror);
    return finished(error);
}

bool takeOverOwed()
{
    const auto t = lockTransaction();
    return !t.lock.busy() && t.mirrorTrusted() && Mirror::takeOverOwed(*t.mirror);
}

int trySetProfileToDevice(int32_t slot)
{
    int first = 0;
    const auto keep = [&first](int error) {
        if (first == 0)
            first = error;
    };
    for (const auto& [addr, value] : Morvik::MemoryMap::encodeActiveProfile(slot))
        keep(trySetAdrrData(value, addr));
    // No pause after the switch command.
    keep(trySendControl(Morvik::Command::kSwitchProfile, static_cast<uint8_t>(slot), false));
    return first;
}

int tryGetFWProfile(int32_t& slot)
{
    int first = 0;
    slot = Morvik::MemoryMap::readActiveProfile([&first](uint16_t addr) {
        uint8_t value = 0;
        if (const int error = tryGetAdrrData(addr, value); error != 0 && first == 0)
            first = error;
        return value;
    });
    return first;
}

std::string transferErrorText(int error)
{
    if (error == -EBUSY)
        return kMouseBusyText;
    return KRDeviceRequester::requestFailureText(error);
}

void setTransferObserver(std::function<void(int)> observer)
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
    uint8_t value = 0;
    if (const int error = tryGetAdrrData(addr, value))
        MORVIK_DEBUG("read of 0x%04x got no answer (%s)", addr, std::strerror(-error));
    return value;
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
    trySetProfileToDevice(slot);
}

int32_t getFWProfile()
{
    int32_t slot = 0;
    tryGetFWProfile(slot);
    return slot;
}

uint16_t getOffsetAdrBy(uint16_t addr, int32_t slot)
{
    return static_cast<uint16_t>(addr + 64 * slot);
}

int32_t getBtnIndexBy(int32_t index)
{
    return index;
}

} // namespace MorvikAction
