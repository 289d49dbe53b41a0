#include "MorvikSync/DeviceSync.h"

#include "KRDeviceRequester.h"
#include "MorvikCodecs/AreaCodecs.h"
#include "MorvikProfiles/DeviceLimits.h"
#include "MorvikTransport/DeviceMirror.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCodecs/MacroStream.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikDaemonLink/NotifyDaemon.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikProfiles/SysPreferences.h"
#include "MorvikTransport/TransferRun.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikTransport/MorvikTiming.h"
#include "MorvikProfiles/ProfieController.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace MorvikAction {

_Morvik_PROFILE currSetProfile{};
int32_t currSetProfileID = 0;

SyncJob transferRecordJob()
{
    return {currSetProfile, currSetProfileID};
}

namespace {

std::optional<std::string> selectedLockPath()
{
    const KRDeviceRequester* req = sysDeviceReq.load();
    return req ? req->currentLockPath() : std::nullopt;
}

} // namespace

WriteHold::WriteHold() : m_lock(selectedLockPath())
{
    // Once per procedure, under the lock: a mirror this program cannot keep
    // up to date is not believed by it (nor, through the file, by others).
    if (m_lock.outermost() && Mirror::enabled())
        if (const auto place = Mirror::placeFor(sysDeviceReq.load()))
            Mirror::beginProcedure(*place);
}

SyncResult busyResult()
{
    SyncResult result;
    result.failures = 1;
    result.deviceBusy = true;
    result.error = -EBUSY;
    return result;
}

namespace {

using namespace Morvik::MemoryMap;

void writeAll(TransferRun& run, const AddrBytes& bytes)
{
    for (const auto& [addr, value] : bytes)
        run.write(value, addr);
}

// A macro the mouse holds already sends nothing; a changed one sends its
// header whole (the firmware takes the macro in from it) and the data bytes
// that differ.
void writeMacroBytes(TransferRun& run, const AddrBytes& bytes)
{
    if (mirrorHolds(bytes))
        return;
    for (const auto& [addr, value] : bytes) {
        if (kMacroHeader.contains(addr))
            run.writeAlways(value, addr);
        else
            run.write(value, addr);
    }
}

// Bytes the run did not get read as 0; the caller looks at the run's count.
ByteSource reader(TransferRun& run)
{
    return [&run](uint16_t addr) { return run.read(addr).value_or(0); };
}

void loadTransferRecord()
{
    currSetProfile = selProfile();
    currSetProfileID = ProfieController::getShareProCon().currFWProfileIndex();
}

// The globals' procedures run on a copy and, for a read, leave what was
// read in them.
void keepInTransferRecord(const SyncJob& job)
{
    currSetProfile = job.record;
    currSetProfileID = job.slot;
}

// ---- the procedures, on one run of transfers ----

// The write procedures send every field within what the mouse accepts.
_Morvik_PROFILE deviceRecord(const SyncJob& job)
{
    return Morvik::Limits::clampToDevice(job.record);
}

void writeMacro(TransferRun& run, const _Morvik_PROFILE& record, int32_t slot, int32_t btnIndex)
{
    const _BTN_INFO btn = Morvik::Limits::clampButton(record.btnInfo[btnIndex]);
    const auto macro = getMacroById(static_cast<int32_t>(btn.MacroID));
    if (!macro)
        return;  // a macro that is not in the library writes neither header nor data
    MacroStream stream;
    writeMacroBytes(run, encodeMacro(slot, getBtnIndexBy(btnIndex), btn, *macro, macroCommandLookup(), &stream));
    if (stream.truncated) {
        const std::string text = "macro " + std::to_string(macro->macroId) + " \"" + macro->nameStr
                                 + "\" does not fit the mouse's " + std::to_string(kMacroAreaSize)
                                 + " bytes: steps " + std::to_string(stream.stepsKept + 1) + " to "
                                 + std::to_string(macro->keyInfoArr.size()) + " were left out";
        MORVIK_WARNING("%s", text.c_str());
        run.result().warnings.push_back(text);
    }
}

void writeButtons(TransferRun& run, const SyncJob& job)
{
    const int32_t s = job.slot;
    const _Morvik_PROFILE record = deviceRecord(job);
    for (int b = 0; b < Morvik::kButtonCount; ++b) {
        const _BTN_INFO& btn = record.btnInfo[b];
        writeAll(run, encodeButton(s, getBtnIndexBy(b), btn));
        // The macro goes right after its button, before the next button.
        if (static_cast<uint8_t>(btn.FuncTableId) == Morvik::kTableMacro)
            writeMacro(run, job.record, s, b);
    }
    run.takeOver();
}

void writeColors(TransferRun& run, const SyncJob& job)
{
    writeAll(run, encodeLights(deviceRecord(job), job.slot));
    run.takeOver();
}

void writeSettings(TransferRun& run, const SyncJob& job)
{
    const AddrBytes bytes = encodeSettings(deviceRecord(job), job.slot);
    for (const auto& [addr, value] : bytes) {
        if (addr >= kDpiX.at(job.slot) && addr < kDpiY.at(job.slot))
            MORVIK_DEBUG("%d", value);
        run.write(value, addr);
    }
    run.takeOver();
}

void readMacroHeaderInto(TransferRun& run, _Morvik_PROFILE& record, int32_t slot, int32_t btnIndex)
{
    const MacroHeader header = readMacroHeader(slot, getBtnIndexBy(btnIndex), reader(run));
    // The reader of the buttons stores its own copy of the button afterwards,
    // so the parameter bytes of the profile block, which carry the same play
    // mode and repeat count, are what remains.
    record.btnInfo[btnIndex].KeyBit[0] = header.playMode;
    record.btnInfo[btnIndex].KeyBit[1] = header.repeat;
}

void readButtons(TransferRun& run, SyncJob& job)
{
    const int32_t s = job.slot;
    const ByteSource read = reader(run);
    for (int b = 0; b < Morvik::kButtonCount; ++b) {
        // Fields the mouse does not hold keep what the record had.
        _BTN_INFO btn = job.record.btnInfo[b];
        const int slotB = getBtnIndexBy(b);
        MORVIK_DEBUG("currBtnIndex %d", b);
        MORVIK_DEBUG("%0x", kTableCode.at(s, slotB));
        const ButtonBytes bytes = readButton(s, slotB, read);
        decodeButtonBytes(bytes, btn);
        MORVIK_DEBUG("FuncTableId %d", btn.FuncTableId);
        const uint32_t t = btn.FuncTableId;
        btn.btnType = getBtnTypePro(t);

        if (t == Morvik::kTableMacro) {
            readMacroHeaderInto(run, job.record, s, b);
            btn.MacroID = btn.KeyBit[2];
            btn.FuncID = btn.MacroID >= 1 ? Morvik::kFuncIdMacro : Morvik::kFuncIdTKey;
        } else if (t == Morvik::kTableLauncher) {
            btn.FuncID = Morvik::kFuncIdLauncher;
        } else {
            if (btn.FuncTableId > Morvik::kTableMaxRead)
                btn.FuncTableId = Morvik::kTableMaxRead;
            const bool mouseTable = btn.FuncTableId == Morvik::kTableMouseButton;
            if (mouseTable && btn.KeyBit[0] == 16) {
                btn.FuncID = Morvik::kFuncIdPageDownWin;
            } else {
                if (mouseTable && btn.KeyBit[0] == 8)
                    btn.FuncID = Morvik::kFuncIdPageUpWin;
                if (const auto entry = getSingleByBtnInfo(btn))
                    btn.FuncID = static_cast<uint32_t>(entry->functionID());
            }
        }
        job.record.btnInfo[b] = btn;
    }
}

void readColors(TransferRun& run, SyncJob& job)
{
    const int32_t s = job.slot;
    const ByteSource read = reader(run);
    readLights(s, [&](uint16_t addr) {
        const uint8_t b = read(addr);
        if (b & 0x30)
            MORVIK_DEBUG("Profile=%d  Color=%d", s, b & 0x07);
        return b;
    }, job.record);
}

// A profile whose buttons play macros is not written while the library
// cannot be used: the buttons would name macros whose steps never reach
// the mouse. Checked before the first transfer.
std::optional<SyncResult> refusedWithoutLibrary(const _Morvik_PROFILE& record)
{
    auto why = macroLibraryRefusal(record);
    if (!why)
        return std::nullopt;
    MORVIK_WARNING("%s", why->c_str());
    SyncResult result;
    result.refused = std::move(*why);
    return result;
}

// What the mirror could not keep, told with the procedure's result.
SyncResult& withMirrorWarnings(SyncResult& result)
{
    for (std::string& line : Mirror::takeWarnings())
        result.warnings.push_back(std::move(line));
    return result;
}

// One procedure on a run of its own.
template <class Procedure>
SyncResult runAlone(Procedure procedure)
{
    TransferRun run;
    procedure(run);
    return withMirrorWarnings(run.result());
}

// One write procedure on a run of its own, holding the mouse throughout.
template <class Procedure>
SyncResult writeAlone(Procedure procedure)
{
    const WriteHold mouse;
    if (mouse.busy())
        return busyResult();
    return runAlone(procedure);
}

// A read of the globals' record: the job's record is left in them.
template <class Read>
SyncResult readTransferRecord(Read read)
{
    SyncJob job = transferRecordJob();
    const SyncResult result = read(job);
    keepInTransferRecord(job);
    return result;
}

} // namespace

// ---- writing ----

SyncResult Job::setBtnInfoToDevice(const SyncJob& job)
{
    if (auto refused = refusedWithoutLibrary(job.record))
        return *refused;
    return writeAlone([&job](TransferRun& run) { writeButtons(run, job); });
}

SyncResult setBtnInfoToDevice()
{
    return Job::setBtnInfoToDevice(transferRecordJob());
}

SyncResult setMacroInfoToDevice(int32_t slot, int32_t btnIndex, const _Morvik_PROFILE& /*proInfo*/)
{
    const SyncJob job{currSetProfile, slot};
    if (auto refused = refusedWithoutLibrary(job.record))
        return *refused;
    return writeAlone([&job, btnIndex](TransferRun& run) { writeMacro(run, job.record, job.slot, btnIndex); });
}

SyncResult Job::setColorToDevice(const SyncJob& job)
{
    return writeAlone([&job](TransferRun& run) { writeColors(run, job); });
}

SyncResult setColorToDevice()
{
    return Job::setColorToDevice(transferRecordJob());
}

SyncResult Job::setSettingToDev(const SyncJob& job)
{
    return writeAlone([&job](TransferRun& run) { writeSettings(run, job); });
}

SyncResult setSettingToDev()
{
    return Job::setSettingToDev(transferRecordJob());
}

SyncResult Job::setDPILevelToDev(const SyncJob& job)
{
    return writeAlone([&job](TransferRun& run) {
        writeAll(run, encodeDpiLevel(deviceRecord(job), job.slot));
        run.takeOver();
    });
}

SyncResult setDPILevelToDev()
{
    return Job::setDPILevelToDev(transferRecordJob());
}

SyncResult setCurrBtnInfoToDevice()
{
    loadTransferRecord();
    const SyncResult result = setBtnInfoToDevice();
    sendHideLoadView(Morvik::Notify::kHideLoadWrite, result);
    return result;
}

SyncResult setCurrColorToDev()
{
    loadTransferRecord();
    return setColorToDevice();
}

SyncResult setCurrSettingToDev()
{
    loadTransferRecord();
    return setSettingToDev();
}

SyncResult setCurrDPILevelToDev()
{
    loadTransferRecord();
    return setDPILevelToDev();
}

SyncResult Job::applyFWData(const SyncJob& job)
{
    if (auto refused = refusedWithoutLibrary(job.record))
        return *refused;
    // One run: once the mouse is gone the remaining areas are not tried.
    return writeAlone([&job](TransferRun& run) {
        writeButtons(run, job);
        writeColors(run, job);
        writeSettings(run, job);
    });
}

SyncResult applyFWData()
{
    loadTransferRecord();
    const SyncResult result = Job::applyFWData(transferRecordJob());
    sendHideLoadView(Morvik::Notify::kHideLoadWrite, result);
    return result;
}

// ---- reading ----

SyncResult Job::getBtnInfoFromDevice(SyncJob& job)
{
    return runAlone([&job](TransferRun& run) { readButtons(run, job); });
}

SyncResult getBtnInfoFromDevice()
{
    return readTransferRecord([](SyncJob& job) { return Job::getBtnInfoFromDevice(job); });
}

SyncResult getMacroInfoFromDevice(int32_t slot, int32_t btnIndex, const _Morvik_PROFILE& /*proInfo*/)
{
    return readTransferRecord([slot, btnIndex](SyncJob& job) {
        return runAlone([&](TransferRun& run) { readMacroHeaderInto(run, job.record, slot, btnIndex); });
    });
}

SyncResult Job::getColorFromDevice(SyncJob& job)
{
    return runAlone([&job](TransferRun& run) { readColors(run, job); });
}

SyncResult getColorFromDevice()
{
    return readTransferRecord([](SyncJob& job) { return Job::getColorFromDevice(job); });
}

SyncResult Job::getSettingFromDev(SyncJob& job)
{
    return runAlone([&job](TransferRun& run) { readSettings(job.slot, reader(run), job.record); });
}

SyncResult getSettingFromDev()
{
    return readTransferRecord([](SyncJob& job) { return Job::getSettingFromDev(job); });
}

std::array<_Morvik_PROFILE, Morvik::kProfileCount> slotRecords()
{
    std::array<_Morvik_PROFILE, Morvik::kProfileCount> records{};
    const auto& profiles = ProfieController::getShareProCon().profileArr();
    for (size_t s = 0; s < records.size() && s < profiles.size(); ++s)
        if (profiles[s])
            records[s] = profiles[s]->profileData();
    return records;
}

namespace {

// All five profiles on one run: once the mouse is gone the other slots are
// not tried.
void readAllOn(TransferRun& run, const std::array<_Morvik_PROFILE, Morvik::kProfileCount>& start, ReadProfiles& out)
{
    out = {};
    for (int32_t s = 0; s < Morvik::kProfileCount && !run.gone(); ++s) {
        SyncJob job{start[static_cast<size_t>(s)], s};
        const int failedBefore = run.result().failures;
        readButtons(run, job);
        readColors(run, job);
        readSettings(s, reader(run), job.record);
        // Bytes the mouse did not answer would read as zeros: keep the
        // profile as it was rather than store them.
        if (run.result().failures != failedBefore || run.gone()) {
            if (!run.stopped())
                MORVIK_WARNING("profile %d was not read from the mouse; it keeps its saved settings", s + 1);
            continue;
        }
        out[static_cast<size_t>(s)] = job.record;
    }
}

} // namespace

SyncResult readAllFWData(const std::array<_Morvik_PROFILE, Morvik::kProfileCount>& start, ReadProfiles& out)
{
    TransferRun run;
    readAllOn(run, start, out);
    return withMirrorWarnings(run.result());
}

SyncResult readStartProfiles(const std::array<_Morvik_PROFILE, Morvik::kProfileCount>& start, ReadProfiles& out,
                             int* readsSent)
{
    TransferRun run(TransferRun::Reads::KnownFirst);
    readAllOn(run, start, out);
    if (readsSent)
        *readsSent = run.readsSent();
    return withMirrorWarnings(run.result());
}

std::chrono::microseconds startReadWait()
{
    if (mirrorKnowsAny())
        return std::chrono::microseconds(0);
    return kReadAllWait;
}

SyncResult warmMirror(TransferRun::WaitTurn waitTurn, bool* stopped, int* readsSent)
{
    const Morvik::DeviceTransferLock::GiveWay giveWay;
    TransferRun run(TransferRun::Reads::KnownFirst);
    run.giveWay(std::move(waitTurn));
    // What is read is only kept in the mirror: any start will do.
    ReadProfiles ignored;
    readAllOn(run, {}, ignored);
    if (stopped)
        *stopped = run.stopped();
    if (readsSent)
        *readsSent = run.readsSent();
    return withMirrorWarnings(run.result());
}

namespace {

// Whether the file holds exactly `bytes`: a regular file of that size
// (opened without waiting: a FIFO in its place is just not the file).
bool fileHolds(const std::filesystem::path& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) == bytes.size();
    std::string held(bytes.size(), '\0');
    for (size_t got = 0; same && got < held.size();) {
        const ssize_t n = ::pread(fd, held.data() + got, held.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            same = false;
        else
            got += static_cast<size_t>(n);
    }
    ::close(fd);
    return same && held == bytes;
}

// Whether the profile files hold what a save would write now: a start that
// read what was saved already leaves the files alone.
bool filesHoldProfiles(ProfieController& controller)
{
    for (const auto& profile : controller.profileArr()) {
        if (!profile)
            return false;
        profile->setFwProfileID(controller.fwProfileID());  // as the save writes it
        if (!fileHolds(controller.sysProPath() / controller.fileNameOf(profile), profile->fileBytes()))
            return false;
    }
    return true;
}

} // namespace

bool storeReadProfiles(const ReadProfiles& read, std::string* why)
{
    ProfieController& controller = ProfieController::getShareProCon();
    const auto& profiles = controller.profileArr();
    if (profiles.size() < read.size()) {
        // The folder could not be read: there is nowhere to keep a profile.
        if (why) {
            const std::string problem = controller.folderProblem();
            *why = "profiles not saved: "
                   + (problem.empty() ? "no profiles were loaded from " + controller.sysProPath().string() : problem);
        }
        return false;
    }
    bool anyRead = false;
    for (size_t s = 0; s < read.size(); ++s) {
        if (!read[s] || !profiles[s])
            continue;
        _Morvik_PROFILE record = *read[s];
        fillSysPreSettings(record);
        profiles[s]->setProfileData(record);
        anyRead = true;
    }
    controller.refreshSelProfileFromData();
    return !anyRead || filesHoldProfiles(controller) || controller.saveToSys(why);
}

SyncResult getAllFWData()
{
    Morvik::Timing::pause(kReadAllWait);
    ReadProfiles read;
    SyncResult result = readAllFWData(slotRecords(), read);
    storeReadProfiles(read, &result.saveError);
    sendHideLoadView(Morvik::Notify::kHideLoadReadAll, result);
    return result;
}

} // namespace MorvikAction
