/*
 * Moves whole profiles between the program and the mouse by way of one shared transfer record,
 * currSetProfile, and its slot number, currSetProfileID. Writing fills the record from the
 * selected profile, encodes parts of it into address and value pairs, sends these byte by byte and
 * ends each part with refreshDeviceData(). Reading goes through the slots in turn, decodes each
 * into the record and stores it only if no read of that slot failed. The record and gReader are
 * plain globals, so one procedure at a time may use them. The Pro functions run the same
 * procedures on a detached thread.
 */
#include "MorvikAction/DeviceSync.h"

#include "MorvikAction/AreaCodecs.h"
#include "MorvikAction/DeviceProtocol.h"
#include "MorvikAction/MacroLibrary.h"
#include "MorvikAction/MacroStream.h"
#include "MorvikAction/MenuCatalogue.h"
#include "MorvikAction/NotifyDaemon.h"
#include "MorvikAction/NotifyNames.h"
#include "MorvikLog.h"
#include "MorvikTiming.h"
#include "ProfieController.h"

#include <mutex>
#include <thread>

namespace MorvikAction {

_Morvik_PROFILE currSetProfile{};
int32_t currSetProfileID = 0;

namespace {

using namespace Morvik::MemoryMap;

std::mutex gHookMutex;
std::function<void()> gLoadViewHook;

void writeAll(const AddrBytes& bytes)
{
    for (const auto& [addr, value] : bytes)
        setAdrrData(value, addr);
}

// Reads bytes of the mouse and remembers whether any read went unanswered.
struct DeviceReader {
    bool failed = false;
    // The returned function keeps a pointer to this reader, so the reader must outlive it. An
    // unanswered read yields 0 and sets failed, which later successes do not clear.
    ByteSource source()
    {
        return [this](uint16_t addr) {
            const auto value = tryGetAdrrData(addr);
            if (!value)
                failed = true;
            return value.value_or(0);
        };
    }
};
// The reader of the procedure running now.
DeviceReader* gReader = nullptr;

// Outside getAllFWData() no reader is set; unanswered bytes then arrive as plain zeros and show
// only in transferFailureCount().
ByteSource reader()
{
    if (gReader)
        return gReader->source();
    return [](uint16_t addr) { return getAdrrDataWithAddr(addr); };
}

// The record has to be reloaded before a write, because getAllFWData() leaves it holding the last
// slot it went through rather than the selected profile.
void loadTransferRecord()
{
    currSetProfile = selProfile();
    currSetProfileID = ProfieController::getShareProCon().currFWProfileIndex();
}

// The hook runs on the calling thread once the worker has been started, without waiting for it, so
// the transfer may still be under way or already over. It is copied out first so that it can call
// setLoadViewHook() itself.
void runOnWorker(void (*procedure)())
{
    std::thread(procedure).detach();
    std::function<void()> hook;
    {
        std::lock_guard lock(gHookMutex);
        hook = gLoadViewHook;
    }
    if (hook)
        hook();
}

} // namespace

void setLoadViewHook(std::function<void()> hook)
{
    std::lock_guard lock(gHookMutex);
    gLoadViewHook = std::move(hook);
}

// ---- writing ----

void setBtnInfoToDevice()
{
    const int32_t s = currSetProfileID;
    for (int b = 0; b < Morvik::kButtonCount; ++b) {
        const _BTN_INFO& btn = currSetProfile.btnInfo[b];
        writeAll(encodeButton(s, getBtnIndexBy(b), btn));
        // The macro goes right after its button, before the next button.
        if (static_cast<uint8_t>(btn.FuncTableId) == Morvik::kTableMacro)
            setMacroInfoToDevice(s, b, currSetProfile);
    }
    refreshDeviceData();
}

// Works on currSetProfile whatever profile is passed in, so the record must be loaded beforehand.
void setMacroInfoToDevice(int32_t slot, int32_t btnIndex, const _Morvik_PROFILE& /*proInfo*/)
{
    const _BTN_INFO& btn = currSetProfile.btnInfo[btnIndex];
    const auto macro = getMacroById(static_cast<int32_t>(btn.MacroID));
    if (!macro)
        return;  // a macro that is not in the library writes neither header nor data
    writeAll(encodeMacro(slot, getBtnIndexBy(btnIndex), btn, *macro, macroCommandLookup()));
}

void setColorToDevice()
{
    writeAll(encodeLights(currSetProfile, currSetProfileID));
    refreshDeviceData();
}

void setSettingToDev()
{
    const AddrBytes bytes = encodeSettings(currSetProfile, currSetProfileID);
    for (const auto& [addr, value] : bytes) {
        // The range from this slot's kDpiX up to, but not including, its kDpiY is only logged; the
        // bytes are written like the rest.
        if (addr >= kDpiX.at(currSetProfileID) && addr < kDpiY.at(currSetProfileID))
            MORVIK_DEBUG("%d", value);
        setAdrrData(value, addr);
    }
    refreshDeviceData();
}

void setDPILevelToDev()
{
    writeAll(encodeDpiLevel(currSetProfile, currSetProfileID));
    refreshDeviceData();
}

void setCurrBtnInfoToDevice()
{
    loadTransferRecord();
    setBtnInfoToDevice();
    sendHideLoadView(Morvik::Notify::kHideLoadWrite);
}

void setCurrColorToDev()
{
    loadTransferRecord();
    setColorToDevice();
}

void setCurrSettingToDev()
{
    loadTransferRecord();
    setSettingToDev();
}

void setCurrDPILevelToDev()
{
    loadTransferRecord();
    setDPILevelToDev();
}

// The record is loaded once, so buttons, lights and settings come from the same state of the
// profile. The notification goes last because it reports the end of the whole write.
void applyFWData()
{
    loadTransferRecord();
    setBtnInfoToDevice();
    setColorToDevice();
    setSettingToDev();
    sendHideLoadView(Morvik::Notify::kHideLoadWrite);
}

// ---- reading ----

void getBtnInfoFromDevice()
{
    const int32_t s = currSetProfileID;
    const ByteSource read = reader();
    for (int b = 0; b < Morvik::kButtonCount; ++b) {
        // Fields the mouse does not hold keep what the record had.
        _BTN_INFO btn = currSetProfile.btnInfo[b];
        const int slotB = getBtnIndexBy(b);
        MORVIK_DEBUG("currBtnIndex %d", b);
        MORVIK_DEBUG("%0x", kTableCode.at(s, slotB));
        const ButtonBytes bytes = readButton(s, slotB, read);
        decodeButtonBytes(bytes, btn);
        MORVIK_DEBUG("FuncTableId %d", btn.FuncTableId);
        // The value as read is kept in t, so the button type and the branches below do not see the
        // later limit on FuncTableId.
        const uint32_t t = btn.FuncTableId;
        btn.btnType = getBtnTypePro(t);

        if (t == Morvik::kTableMacro) {
            getMacroInfoFromDevice(s, b, currSetProfile);
            // For a macro button the third parameter byte is the macro's identifier: 3 gives
            // MacroID 3 and kFuncIdMacro, while 0 means no macro and gives kFuncIdTKey.
            btn.MacroID = btn.KeyBit[2];
            btn.FuncID = btn.MacroID >= 1 ? Morvik::kFuncIdMacro : Morvik::kFuncIdTKey;
        } else if (t == Morvik::kTableLauncher) {
            btn.FuncID = Morvik::kFuncIdLauncher;
        } else {
            if (btn.FuncTableId > Morvik::kTableMaxRead)
                btn.FuncTableId = Morvik::kTableMaxRead;
            const bool mouseTable = btn.FuncTableId == Morvik::kTableMouseButton;
            // Value 16 in the mouse table is settled here without a catalogue lookup. Value 8 only
            // gets a default, which a catalogue entry found below replaces. For other values
            // without an entry, FuncID stays as it was in the record.
            if (mouseTable && btn.KeyBit[0] == 16) {
                btn.FuncID = Morvik::kFuncIdPageDownWin;
            } else {
                if (mouseTable && btn.KeyBit[0] == 8)
                    btn.FuncID = Morvik::kFuncIdPageUpWin;
                if (const auto entry = getSingleByBtnInfo(btn))
                    btn.FuncID = static_cast<uint32_t>(entry->functionID());
            }
        }
        currSetProfile.btnInfo[b] = btn;
    }
}

void getMacroInfoFromDevice(int32_t slot, int32_t btnIndex, const _Morvik_PROFILE& /*proInfo*/)
{
    const MacroHeader header = readMacroHeader(slot, getBtnIndexBy(btnIndex), reader());
    // The reader of the buttons stores its own copy of the button afterwards,
    // so the parameter bytes of the profile block, which carry the same play
    // mode and repeat count, are what remains.
    currSetProfile.btnInfo[btnIndex].KeyBit[0] = header.playMode;
    currSetProfile.btnInfo[btnIndex].KeyBit[1] = header.repeat;
}

void getColorFromDevice()
{
    const int32_t s = currSetProfileID;
    const ByteSource read = reader();
    // The wrapper passes each byte on unchanged and logs those with bit 4 or 5 set: 0x23 is logged
    // as color 3.
    readLights(s, [&](uint16_t addr) {
        const uint8_t b = read(addr);
        if (b & 0x30)
            MORVIK_DEBUG("Profile=%d  Color=%d", s, b & 0x07);
        return b;
    }, currSetProfile);
}

void getSettingFromDev()
{
    readSettings(currSetProfileID, reader(), currSetProfile);
}

SyncResult getAllFWData()
{
    // The failure counter runs for the whole process, so the result is a difference: 7 before and
    // 9 after give 2 failures.
    const uint64_t failedBefore = transferFailureCount();
    Morvik::Timing::pause(kReadAllWait);
    ProfieController& controller = ProfieController::getShareProCon();
    const auto& profiles = controller.profileArr();
    bool anyRead = false;
    for (int32_t s = 0; s < Morvik::kProfileCount; ++s) {
        const auto entry = s < static_cast<int32_t>(profiles.size()) ? profiles[s] : nullptr;
        currSetProfileID = s;
        currSetProfile = entry ? entry->profileData() : _Morvik_PROFILE{};
        DeviceReader slotReader;
        gReader = &slotReader;
        getBtnInfoFromDevice();
        getColorFromDevice();
        getSettingFromDev();
        // slotReader ends with this round of the loop, so the pointer must be cleared before the
        // continue below can leave it dangling.
        gReader = nullptr;
        // Bytes the mouse did not answer would read as zeros: keep the
        // profile as it was rather than store them.
        if (slotReader.failed) {
            MORVIK_WARNING("profile %d was not read from the mouse; it keeps its saved settings", s + 1);
            continue;
        }
        anyRead = true;
        if (entry)
            entry->setProfileData(currSetProfile);
    }
    controller.refreshSelProfileFromData();
    SyncResult result;
    result.failures = static_cast<int>(transferFailureCount() - failedBefore);
    // If no slot was read completely, no profile has changed and nothing is saved.
    if (anyRead)
        controller.saveToSys(&result.saveError);
    sendHideLoadView(Morvik::Notify::kHideLoadReadAll, result);
    return result;
}

// ---- worker variants ----

void setCurrBtnInfoToDevicePro()
{
    runOnWorker(setCurrBtnInfoToDevice);
}

void applyFWDataPro()
{
    runOnWorker(applyFWData);
}

void getAllFWDataPro()
{
    // The lambda drops the returned SyncResult to fit runOnWorker(); the result still goes out
    // with the notification.
    runOnWorker([] { getAllFWData(); });
}

} // namespace MorvikAction
