// Device synchronisation: whole areas of a profile between the profile
// records and the mouse's memory, walked in the order the firmware expects,
// one byte command (and its 30 ms pause) at a time.
//
// Every procedure works on a job: a profile record and its slot, taken as a
// value, so a transfer on another thread owns what it sends and reads and
// shares nothing with the caller. The forms without a job work on the
// transfer record currSetProfile and its slot currSetProfileID (the calling
// thread's, the main thread in the application): they load them into a job
// and run the same code, and a read leaves what it read in them. The
// ...Curr... procedures and applyFWData() first load the globals from the
// working copy and the current slot.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "MorvikTransport/DeviceLock.h"
#include "MorvikTransport/SyncResult.h"
#include "MorvikTransport/TransferRun.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace MorvikAction {

// The profile being written or read by the forms without a job, and its
// slot; used from one thread only.
extern _Morvik_PROFILE currSetProfile;
extern int32_t currSetProfileID;

// What one synchronisation procedure works on.
struct SyncJob {
    _Morvik_PROFILE record{};
    int32_t slot = 0;
};
// The transfer record as a job (a copy).
SyncJob transferRecordJob();

// The selected mouse for one write procedure, from its first command to its
// last take-over (DeviceLock.h): another program's writes and reads wait
// until it ends, the calling thread's own transactions pass. The outermost
// hold readies the mouse's mirror for writing (DeviceMirror.h). Every write
// procedure below holds it itself; a caller running several of them as one
// (a whole profile in steps, a restore) holds it around them all.
class WriteHold {
public:
    WriteHold();
    // Another program kept the mouse longer than the wait: nothing may be sent.
    bool busy() const { return m_lock.busy(); }

private:
    Morvik::DeviceProcedureLock m_lock;
};
// What a write procedure that could not have the mouse tells: like a first
// transaction refused as busy, with nothing sent.
SyncResult busyResult();

// The mouse's settle time before all profiles are read.
inline constexpr std::chrono::seconds kReadAllWait{5};

// Every procedure below returns what became of its transfers (SyncResult):
// failed commands and reads are counted, and once the mouse is gone the
// procedure stops instead of sending the rest. The procedures that end with
// the end notice ("Notify_HideLoad_Event") carry the same result in it.

// Writing. Every field goes to the mouse within what it accepts
// (DeviceLimits.h): a damaged record is clamped, never sent as it stands.
// A record whose buttons play macros is refused whole, before anything is
// sent, while the macro library could not be loaded (macroLibraryRefusal).
SyncResult setBtnInfoToDevice();
// A macro cut to fit the mouse is reported among the result's warnings.
SyncResult setMacroInfoToDevice(int32_t slot, int32_t btnIndex, const _Morvik_PROFILE& proInfo);
SyncResult setColorToDevice();
SyncResult setSettingToDev();
SyncResult setDPILevelToDev();
SyncResult setCurrBtnInfoToDevice();
SyncResult setCurrColorToDev();
SyncResult setCurrSettingToDev();
SyncResult setCurrDPILevelToDev();
// Buttons, lights and settings in one run: once the mouse is gone the
// remaining areas are not tried.
SyncResult applyFWData();

// Reading.
SyncResult getBtnInfoFromDevice();
SyncResult getMacroInfoFromDevice(int32_t slot, int32_t btnIndex, const _Morvik_PROFILE& proInfo);
SyncResult getColorFromDevice();
SyncResult getSettingFromDev();
// The five profiles as read from the mouse: each slot's record, none where
// the mouse did not answer every byte of it.
using ReadProfiles = std::array<std::optional<_Morvik_PROFILE>, Morvik::kProfileCount>;
// The records of the five slots in the profile controller (what a slot
// starts from when it is read).
std::array<_Morvik_PROFILE, Morvik::kProfileCount> slotRecords();
// Reads all five profiles (no waiting, nothing stored), starting each slot
// from `start`; once the mouse is gone the remaining slots are not tried.
SyncResult readAllFWData(const std::array<_Morvik_PROFILE, Morvik::kProfileCount>& start, ReadProfiles& out);

// The start of the application from what is known of the mouse's memory.
// The mirror (DeviceMirror.h) knows, byte for byte, what this arrival of
// the mouse holds; what it never knows (the active profile and the five
// settings bytes, which the mouse's own buttons change) is always read.
//
// The wait before the start's read: the mouse's settle time, or none when
// its mirror knows any byte already (this arrival of it has answered, so it
// has settled).
std::chrono::microseconds startReadWait();
// The start's read of all five profiles: readAllFWData, but a byte the
// mirror knows is taken from it, so with the whole memory known only the
// five settings bytes go out. `readsSent`: how many reads went out.
SyncResult readStartProfiles(const std::array<_Morvik_PROFILE, Morvik::kProfileCount>& start, ReadProfiles& out,
                             int* readsSent = nullptr);
// Reads into the mirror what the start would read and the mirror does not
// know yet, one paced read at a time, giving way to every other program's
// transfer: before a read that gave way is tried again, `waitTurn` waits
// until the mouse is free (false: stop, `stopped` then says so). Never
// writes; nothing but the mirror keeps what was read. The calling thread
// gives way for the whole read.
SyncResult warmMirror(TransferRun::WaitTurn waitTurn, bool* stopped = nullptr, int* readsSent = nullptr);
// Puts the profiles that were read into the profile controller (pointer,
// scrolling and double-click speeds, which the mouse does not keep, filled
// where a profile has none: fillSysPreSettings), reloads the working copy
// and, when any was read, saves the profiles. False (with `why`) when the
// save failed, or when the controller holds no slot profiles because its
// folder cannot be used; the profile folder is then as it was.
bool storeReadProfiles(const ReadProfiles& profiles, std::string* why = nullptr);
// Waits 5 seconds, reads all five profiles into the profile controller,
// reloads the working copy, saves the profiles and posts the end notice 1
// with the result. A profile whose bytes the mouse did not all answer keeps
// what it held, and nothing is saved when the mouse answered none of them;
// once the mouse is gone the remaining slots are not tried; a save that
// fails leaves the profile folder as it was (saveError).
SyncResult getAllFWData();

// The procedures above on a job of the caller's instead of the globals: the
// same code, the same results. A read leaves what it read in the job's
// record, whose fields the mouse does not hold stay as they were.
namespace Job {
SyncResult setBtnInfoToDevice(const SyncJob& job);
SyncResult setColorToDevice(const SyncJob& job);
SyncResult setSettingToDev(const SyncJob& job);
SyncResult setDPILevelToDev(const SyncJob& job);
// Buttons, lights and settings in one run, without the end notice.
SyncResult applyFWData(const SyncJob& job);
SyncResult getBtnInfoFromDevice(SyncJob& job);
SyncResult getColorFromDevice(SyncJob& job);
SyncResult getSettingFromDev(SyncJob& job);
} // namespace Job

} // namespace MorvikAction
