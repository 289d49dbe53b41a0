// Synchronisation procedures against an in-process firmware: the order of
// the bytes written, what reading makes of the bytes found, and that a
// silent mouse never costs the saved profiles.
#include "FakeFirmware.h"
#include "KRAction.h"
#include "KRDeviceRequester.h"
#include "KRNotificationCenter.h"
#include "MorvikCodecs/AreaCodecs.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikSync/DeviceWorker.h"
#include "MorvikCodecs/FieldCodecs.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikTransport/TransferRun.h"
#include "MorvikProfiles/ProfieController.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace MorvikAction;
namespace fs = std::filesystem;

class DeviceSync : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto backend = std::make_unique<FakeBackend>();
        backend->initial = {FakeBackend::mouse(1, fw)};
        req = std::make_unique<KRDeviceRequester>(std::move(backend));
        ASSERT_TRUE(req->listenDevWithVid(0x12CF, 0x0200));
        sysDeviceReq = req.get();
        hideToken = KRNotificationCenter::defaultCenter().addObserver(
            Morvik::Notify::kNotify_HideLoad_Event, [this](const KRNotification& n) { hidden.push_back(n.objectInt()); });
        macroListArrs().clear();
    }
    void TearDown() override
    {
        KRNotificationCenter::defaultCenter().removeObserver(hideToken);
        sysDeviceReq = nullptr;
        macroListArrs().clear();
    }

    static std::shared_ptr<MacroInfo> addMacro(int32_t id, std::vector<MacroKeyInfo> steps)
    {
        auto m = std::make_shared<MacroInfo>();
        m->macroId = id;
        m->nameStr = "m" + std::to_string(id);
        m->keyInfoArr = std::move(steps);
        macroListArrs().push_back(m);
        return m;
    }

    std::shared_ptr<FakeFirmware> fw = std::make_shared<FakeFirmware>();
    std::unique_ptr<KRDeviceRequester> req;
    KRNotificationCenter::Token hideToken = 0;
    std::vector<int32_t> hidden;
};

} // namespace

TEST_F(DeviceSync, ButtonsAreWrittenWithEachMacroRightAfterItsButton)
{
    addMacro(7, {{0, 0, 150}, {0, 1, 0}});  // A with 150 ms, release: 04 01 01 84
    currSetProfile = {};
    currSetProfileID = 1;
    _BTN_INFO& macro = currSetProfile.btnInfo[3];
    macro.FuncTableId = 6;
    macro.MacroID = 7;
    macro.KeyBit[0] = 1;
    macro.KeyBit[1] = 5;
    currSetProfile.btnInfo[5].FuncTableId = 6;
    currSetProfile.btnInfo[5].MacroID = 9;  // not in the library: no header, no data

    setBtnInfoToDevice();

    const auto addrs = fw->writtenAddresses();
    // Button 3: table code, parameters, then header and data, then button 4.
    const auto at = std::find(addrs.begin(), addrs.end(), 337);
    ASSERT_NE(at, addrs.end());
    const std::vector<uint16_t> expected = {337, 355, 356, 357, 358, 624, 625, 626, 627, 3840, 3841, 3842, 3843, 338};
    EXPECT_EQ(std::vector<uint16_t>(at, at + expected.size()), expected);
    EXPECT_EQ(fw->memory[357], 7);
    EXPECT_EQ(fw->memory[624], 4);
    EXPECT_EQ(fw->memory[627], 12);
    EXPECT_EQ(fw->memory[3840], 0x04);
    EXPECT_EQ(fw->memory[3843], 0x84);
    // Button 5's unknown macro: its bytes, nothing in its macro areas.
    EXPECT_EQ(fw->memory[339], 6);
    EXPECT_EQ(std::count(addrs.begin(), addrs.end(), Morvik::MemoryMap::kMacroHeader.at(1, 5)), 0);
    // 8 buttons x 5 bytes + 8 macro bytes, then the take-over command.
    EXPECT_EQ(addrs.size(), 48u);
    EXPECT_EQ(fw->sets.back(), (std::array<uint8_t, 8>{0xC4, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(DeviceSync, ReadingButtonsWorksOutFunctionAndKind)
{
    currSetProfileID = 2;
    const uint16_t table = Morvik::MemoryMap::kTableCode.at(2, 0);
    auto params = [](int b) { return Morvik::MemoryMap::kParams.at(2, b); };
    fw->memory[table + 0] = 70;  // beyond the table: reads as 61
    fw->memory[table + 1] = 1;   // mouse buttons, mask 16: "Page Down(Win)"
    fw->memory[params(1)] = 16;
    fw->memory[table + 2] = 6;   // macro without id: T Key
    fw->memory[params(2) + 1] = 9;
    fw->memory[table + 3] = 6;   // macro 12
    fw->memory[params(3) + 2] = 12;
    fw->memory[table + 4] = 15;  // launcher

    currSetProfile = {};
    std::strcpy(currSetProfile.btnInfo[4].app_path, "/usr/share/applications/org.gnome.Calculator.desktop");
    currSetProfile.btnInfo[0].FuncID = 77;
    getBtnInfoFromDevice();

    const auto& b = currSetProfile.btnInfo;
    EXPECT_EQ(b[0].FuncTableId, 61u);
    EXPECT_EQ(b[0].btnType, 1u);
    EXPECT_EQ(b[1].FuncID, 241u);
    EXPECT_EQ(b[2].FuncID, 239u);
    EXPECT_EQ(b[2].btnType, 2u);
    EXPECT_EQ(b[2].KeyBit[1], 9u);  // from the profile block, not the header
    EXPECT_EQ(b[3].FuncID, 6u);
    EXPECT_EQ(b[3].MacroID, 12u);
    EXPECT_EQ(b[4].FuncID, 15u);
    EXPECT_EQ(b[4].btnType, 3u);
    EXPECT_STREQ(b[4].app_path, "/usr/share/applications/org.gnome.Calculator.desktop");
}

TEST_F(DeviceSync, ApplyThenReadAllGivesTheProfileBack)
{
    ProfieController& controller = ProfieController::getShareProCon();
    ASSERT_EQ(controller.profileArr().size(), 5u);
    addMacro(3, {{120, 3, 0}, {120, 4, 0}});
    controller.setCurrFWProfileIndex(4);
    controller.setSelectByIndex(4);

    _Morvik_PROFILE p = controller.profileArr()[1]->profileData();  // some factory profile's buttons
    p.btnInfo[6].FuncTableId = 6;
    p.btnInfo[6].FuncID = 6;
    p.btnInfo[6].btnType = 2;
    p.btnInfo[6].MacroID = 3;
    p.btnInfo[6].KeyBit[0] = 2;
    p.btnInfo[6].KeyBit[1] = 4;
    p.btnInfo[6].KeyBit[2] = 3;
    p.modeType = 1;
    for (int z = 0; z < 4; ++z) {
        p.islightOnArr[z] = z != 2;
        p.lightColorIndexArr[z] = z == 2 ? 0 : static_cast<uint32_t>(z + 3);
    }
    p.xSensArr[0] = 8;
    p.ySensArr[3] = 57;
    p.currSelectDPI = 3;
    p.poRate = 1;
    selProfile() = p;

    applyFWData();
    ASSERT_EQ(hidden, std::vector<int32_t>{Morvik::Notify::kHideLoadWrite});

    getAllFWData();
    ASSERT_EQ(hidden.back(), Morvik::Notify::kHideLoadReadAll);
    const _Morvik_PROFILE back = controller.profileArr()[4]->profileData();
    for (int b = 0; b < 8; ++b) {
        EXPECT_EQ(back.btnInfo[b].FuncTableId, p.btnInfo[b].FuncTableId) << b;
        EXPECT_EQ(back.btnInfo[b].btnType, getBtnTypePro(p.btnInfo[b].FuncTableId)) << b;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(back.btnInfo[b].KeyBit[k], p.btnInfo[b].KeyBit[k] & 0xFF) << b << "/" << k;
        EXPECT_EQ(back.btnInfo[b].FuncID, p.btnInfo[b].FuncID) << b;
    }
    EXPECT_EQ(back.modeType, 1u);
    for (int z = 0; z < 4; ++z) {
        EXPECT_EQ(back.islightOnArr[z], p.islightOnArr[z]);
        if (p.islightOnArr[z]) {
            EXPECT_EQ(back.lightColorIndexArr[z], p.lightColorIndexArr[z]);
        }
    }
    EXPECT_EQ(back.xSensArr[0], 8u);
    EXPECT_EQ(back.ySensArr[3], 57u);
    EXPECT_EQ(back.currSelectDPI, 3u);
    EXPECT_EQ(back.poRate, 1u);
    // The working copy follows, and the files on disk hold what was read.
    EXPECT_EQ(std::memcmp(&selProfile(), &back, sizeof back), 0);
    const auto onDisk = ProfileValue::initWithPath(controller.sysProPath() / ProfieController::slotFileName(5));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(std::memcmp(&onDisk->profileData(), &back, sizeof back), 0);
}

TEST_F(DeviceSync, SilentMouseLeavesTheSavedProfilesAlone)
{
    ProfieController& controller = ProfieController::getShareProCon();
    const fs::path file = controller.sysProPath() / ProfieController::slotFileName(2);
    controller.saveToSys();
    const auto before = ProfileValue::initWithPath(file);
    ASSERT_TRUE(before);
    const _Morvik_PROFILE kept = controller.profileArr()[1]->profileData();

    fw->silent = true;
    getAllFWData();
    EXPECT_EQ(hidden, std::vector<int32_t>{Morvik::Notify::kHideLoadReadAll});  // the overlay still goes
    EXPECT_EQ(std::memcmp(&controller.profileArr()[1]->profileData(), &kept, sizeof kept), 0);
    const auto after = ProfileValue::initWithPath(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(std::memcmp(&after->configPro(), &before->configPro(), sizeof(_Morvik_CONFIG)), 0);
}

// A Profiles that is not a folder gives the controller no slot profiles at
// start: what is read from the mouse cannot be kept, and the result says so
// (the application shows it) instead of telling a save that never happened.
TEST_F(DeviceSync, ProfilesReadWithNowhereToKeepThemAreToldNotSaved)
{
    ProfieController& controller = ProfieController::getShareProCon();
    const fs::path folder = controller.sysProPath();
    fs::remove_all(folder);
    std::ofstream(folder) << "the user's own file";
    controller.refreshProfile();
    ASSERT_EQ(controller.getProfileCount(), 0);

    const SyncResult result = getAllFWData();
    EXPECT_EQ(result.failures, 0);
    EXPECT_EQ(result.saveError, "profiles not saved: " + folder.string() + " is not a folder");
    EXPECT_FALSE(result.ok());

    fs::remove(folder);
    fs::create_directories(folder);
    controller.refreshProfile();
}

// A rejected command is counted and the transfer goes on; a mouse that
// stops answering ends the transfer after a few failures instead of every
// remaining command failing with its pause. The end notice carries the same
// result, with the cause the requester gave.
TEST_F(DeviceSync, FailedTransfersAreToldAndAGoneMouseEndsTheTransfer)
{
    std::vector<SyncResult> told;
    const auto token = KRNotificationCenter::defaultCenter().addObserver(
        Morvik::Notify::kNotify_HideLoad_Event,
        [&](const KRNotification& n) { told.push_back(SyncResult::fromNotification(n)); });
    ProfieController::getShareProCon().setCurrFWProfileIndex(0);
    selProfile() = {};

    fw->failNext = 1;
    SyncResult r = applyFWData();
    EXPECT_EQ(r.failures, 1);
    EXPECT_EQ(r.error, -EPIPE);
    EXPECT_FALSE(r.deviceGone);
    EXPECT_FALSE(r.ok());
    const int whole = fw->attempts;  // every command was tried
    EXPECT_EQ(static_cast<int>(fw->sets.size()), whole - 1);

    fw->attempts = 0;
    fw->silent = true;
    r = applyFWData();
    EXPECT_EQ(r.failures, TransferRun::kGiveUpAfter);
    EXPECT_TRUE(r.deviceGone);
    EXPECT_EQ(fw->attempts, TransferRun::kGiveUpAfter);
    EXPECT_NE(r.failureText().find("the mouse stopped answering"), std::string::npos) << r.failureText();

    fw->attempts = 0;
    r = getAllFWData();
    EXPECT_TRUE(r.deviceGone);
    EXPECT_EQ(fw->attempts, TransferRun::kGiveUpAfter);

    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].failures, 1);
    EXPECT_EQ(told[0].error, -EPIPE);
    EXPECT_TRUE(told[1].deviceGone);
    EXPECT_EQ(told[2].failures, TransferRun::kGiveUpAfter);
    KRNotificationCenter::defaultCenter().removeObserver(token);
}

// A macro too long for the mouse's 256 bytes is cut, and the user is told.
TEST_F(DeviceSync, MacroCutToFitIsAWarningOfTheResult)
{
    addMacro(3, std::vector<MacroKeyInfo>(300, {0, 0, 0}));
    addMacro(4, std::vector<MacroKeyInfo>(10, {0, 0, 0}));
    currSetProfileID = 0;
    currSetProfile = {};
    for (int b : {1, 2}) {
        currSetProfile.btnInfo[b].FuncTableId = Morvik::kTableMacro;
        currSetProfile.btnInfo[b].MacroID = static_cast<uint32_t>(b + 2);
    }
    const SyncResult r = setBtnInfoToDevice();
    EXPECT_TRUE(r.ok());
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_EQ(r.warnings[0], "macro 3 \"m3\" does not fit the mouse's 256 bytes: steps 257 to 300 were left out");
}

// A profile whose buttons play macros is not written while the macro
// library cannot be read: the buttons would name macros whose steps never
// reach the mouse. Every procedure that writes buttons refuses before its
// first transfer, and says why; a profile without macro buttons still goes.
TEST_F(DeviceSync, MacroButtonsAreNotWrittenWithoutTheLibrary)
{
    const fs::path menu = sysPath() / kMenuFileName;
    const std::string shipped = KRAction::readWholeFile(menu).value_or("");
    ASSERT_FALSE(shipped.empty());
    ASSERT_TRUE(KRAction::writeFileAtomically(menu, "<Menu><MacroList>"));
    ASSERT_FALSE(initMenuList());

    ProfieController::getShareProCon().setCurrFWProfileIndex(1);
    selProfile() = {};
    selProfile().btnInfo[3].FuncTableId = Morvik::kTableMacro;
    selProfile().btnInfo[3].MacroID = 7;
    const std::pair<const char*, std::function<SyncResult()>> procedures[] = {
        {"apply", applyFWData},
        {"buttons", setCurrBtnInfoToDevice},
        {"one macro", [] { return setMacroInfoToDevice(1, 3, currSetProfile); }},
        {"apply on the worker", [] {
             EXPECT_TRUE(applyFWDataPro());
             joinTransfer();
             return takeTransferOutcome().value_or(TransferOutcome{}).result;
         }},
    };
    for (const auto& [what, procedure] : procedures) {
        const SyncResult r = procedure();
        EXPECT_FALSE(r.ok()) << what;
        EXPECT_NE(r.failureText().find("macro library cannot be used"), std::string::npos) << what << ": "
                                                                                             << r.failureText();
        EXPECT_EQ(fw->attempts, 0) << what;
    }

    selProfile().btnInfo[3] = {};
    EXPECT_TRUE(applyFWData().ok());
    EXPECT_GT(fw->attempts, 0);

    ASSERT_TRUE(KRAction::writeFileAtomically(menu, shipped));
    ASSERT_TRUE(initMenuList());
}

// Apply runs on the worker while the calling thread writes the lights of
// another profile to another slot: each profile reaches its own slot whole.
// The transfer record is the one both use; whoever loads it second must not
// change it under the other's transfer.
TEST_F(DeviceSync, AWriteOnTheWorkerAndOneOnTheCallingThreadEachKeepTheirProfile)
{
    ProfieController& controller = ProfieController::getShareProCon();
    _Morvik_PROFILE applied = controller.profileArr()[1]->profileData();
    applied.modeType = 1;
    _Morvik_PROFILE other = applied;
    other.modeType = 0;
    for (uint32_t z = 0; z < 4; ++z) {
        applied.islightOnArr[z] = true;
        applied.lightColorIndexArr[z] = z + 3;
        other.islightOnArr[z] = z % 2 == 0;
        other.lightColorIndexArr[z] = 6 - z;
    }
    applied.xSensArr[0] = 8;
    applied.poRate = 1;

    controller.setCurrFWProfileIndex(4);
    selProfile() = applied;
    ASSERT_TRUE(applyFWDataPro());
    controller.setCurrFWProfileIndex(2);
    selProfile() = other;
    EXPECT_TRUE(setCurrColorToDev().ok());
    joinTransfer();
    ASSERT_TRUE(takeTransferOutcome().value_or(TransferOutcome{}).result.ok());

    ReadProfiles back;
    ASSERT_TRUE(readAllFWData(slotRecords(), back).ok());
    ASSERT_TRUE(back[4] && back[2]);
    struct Expect {
        int slot;
        const _Morvik_PROFILE* profile;
    };
    for (const Expect& e : {Expect{4, &applied}, Expect{2, &other}}) {
        const _Morvik_PROFILE& got = *back[static_cast<size_t>(e.slot)];
        EXPECT_EQ(got.modeType, e.profile->modeType) << "slot " << e.slot;
        for (int z = 0; z < 4; ++z) {
            EXPECT_EQ(got.islightOnArr[z], e.profile->islightOnArr[z]) << "slot " << e.slot << " zone " << z;
            if (e.profile->islightOnArr[z]) {
                EXPECT_EQ(got.lightColorIndexArr[z], e.profile->lightColorIndexArr[z]) << "slot " << e.slot;
            }
        }
    }
    EXPECT_EQ(back[4]->xSensArr[0], 8u);
    EXPECT_EQ(back[4]->poRate, 1u);
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(back[4]->btnInfo[b].FuncTableId, applied.btnInfo[b].FuncTableId) << "button " << b;
}

// Jobs carry their own record and slot: two of them on two threads each
// reach their own slot with their own bytes, and neither reads nor changes
// the transfer record of the globals.
TEST_F(DeviceSync, JobsOnTwoThreadsEachWriteTheirOwnSlotAndLeaveTheGlobalsAlone)
{
    const auto profileFor = [](uint32_t seed) {
        _Morvik_PROFILE p{};
        p.modeType = seed % 2;
        for (uint32_t z = 0; z < 4; ++z) {
            p.islightOnArr[z] = true;
            p.lightColorIndexArr[z] = (seed + z) % 7;
        }
        p.xSensArr[0] = seed + 2;
        p.poRate = seed % 3;
        return p;
    };
    const SyncJob jobs[] = {{profileFor(1), 1}, {profileFor(4), 3}};
    currSetProfileID = 0;
    currSetProfile = profileFor(5);
    const _Morvik_PROFILE globals = currSetProfile;

    SyncResult results[2];
    std::thread second([&] { results[1] = Job::setColorToDevice(jobs[1]) += Job::setSettingToDev(jobs[1]); });
    results[0] = Job::setColorToDevice(jobs[0]) += Job::setSettingToDev(jobs[0]);
    second.join();
    EXPECT_TRUE(results[0].ok() && results[1].ok());
    EXPECT_EQ(currSetProfileID, 0) << "a job never sets the globals' slot";
    EXPECT_EQ(std::memcmp(&currSetProfile, &globals, sizeof globals), 0) << "nor their record";

    for (const SyncJob& job : jobs) {
        SyncJob back{_Morvik_PROFILE{}, job.slot};
        ASSERT_TRUE(Job::getColorFromDevice(back).ok());
        ASSERT_TRUE(Job::getSettingFromDev(back).ok());
        EXPECT_EQ(back.record.modeType, job.record.modeType) << "slot " << job.slot;
        for (int z = 0; z < 4; ++z) {
            EXPECT_EQ(back.record.islightOnArr[z], job.record.islightOnArr[z]) << "slot " << job.slot;
            EXPECT_EQ(back.record.lightColorIndexArr[z], job.record.lightColorIndexArr[z]) << "slot " << job.slot;
        }
        EXPECT_EQ(back.record.xSensArr[0], job.record.xSensArr[0]) << "slot " << job.slot;
        EXPECT_EQ(back.record.poRate, job.record.poRate) << "slot " << job.slot;
    }
    EXPECT_EQ(currSetProfileID, 0) << "a read into a job leaves the globals alone";
    EXPECT_EQ(std::memcmp(&currSetProfile, &globals, sizeof globals), 0);
}

// A zero-filled or damaged record reaches the mouse only within what the
// mouse accepts.
TEST_F(DeviceSync, WritesClampEveryFieldToWhatTheMouseAccepts)
{
    addMacro(9, {{0, 0, 0}});
    ProfieController::getShareProCon().setCurrFWProfileIndex(1);
    _Morvik_PROFILE p{};  // zeros, as a truncated profile file reads
    p.xSensArr[1] = 99;
    p.currSelectDPI = 7;
    p.poRate = 9;
    p.modeType = 4;
    p.islightOnArr[0] = 5;
    p.lightColorIndexArr[0] = 12;
    p.btnInfo[0].FuncTableId = 70;
    p.btnInfo[1].FuncTableId = Morvik::kTableMacro;
    p.btnInfo[1].MacroID = 9;
    p.btnInfo[1].KeyBit[0] = 9;  // play mode
    p.btnInfo[1].KeyBit[1] = 0;  // repeat count
    selProfile() = p;
    ASSERT_TRUE(applyFWData().ok());

    const auto at = [&](int addr) { return fw->memory[static_cast<size_t>(addr)]; };
    const int block = 256 + 64;  // slot 1
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(at(block + 1 + k), k == 1 ? 63 : 1) << "DPI code " << k;  // 57 and 1
    EXPECT_EQ(at(block), 0x40 | (0 << 2) | 3);  // 1000 reports/s, stage 3
    EXPECT_EQ(at(block + 9), 0x10 | 7);          // lit, normal mode, colour code 7
    EXPECT_EQ(at(block + 14), 61);               // table code
    const int header = 576 + 4 * (9 * 1 + 1);
    EXPECT_EQ(at(header + 2), 1);                // repeat count
    EXPECT_EQ(at(header + 3) & 0x0F, getMacroType(0));  // an unknown mode plays once
}

TEST_F(DeviceSync, SettingsAndLightsEndWithTakeOver)
{
    currSetProfileID = 0;
    currSetProfile = {};
    currSetProfile.currSelectDPI = 2;
    currSetProfile.poRate = 2;
    setDPILevelToDev();
    ASSERT_EQ(fw->sets.size(), 2u);
    EXPECT_EQ(fw->memory[256], 0x46);
    EXPECT_EQ(fw->sets[1][0], 0xC4);
    setSettingToDev();
    setColorToDevice();
    EXPECT_EQ(fw->sets.size(), 2u + 10u + 5u);
    EXPECT_EQ(fw->writtenAddresses().back(), 268);
}

int main(int argc, char** argv)
{
    // A private data folder with the shipped catalogue and factory profiles,
    // the system's pointer settings in memory, and no device delays.
    const fs::path home = fs::temp_directory_path() / ("morvik-sync-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("MORVIK_RESOURCES", MORVIK_TEST_RESOURCES, 1);
    ::setenv("GSETTINGS_BACKEND", "memory", 1);
    ::setenv("MORVIK_TIME_SCALE", "0", 1);
    MorvikAction::initMenuList();
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    fs::remove_all(home);
    return rc;
}

TEST_F(DeviceSync, ReadingWhatIsSavedLeavesTheFilesAsTheyAre)
{
    ProfieController& controller = ProfieController::getShareProCon();
    const auto inodes = [&] {
        std::vector<ino_t> numbers;
        for (int n = 1; n <= Morvik::kProfileCount; ++n) {
            struct stat st {};
            EXPECT_EQ(::stat((controller.sysProPath() / ProfieController::slotFileName(n)).c_str(), &st), 0) << n;
            numbers.push_back(st.st_ino);
        }
        return numbers;
    };
    getAllFWData();  // what the mouse holds is saved
    const std::vector<ino_t> saved = inodes();
    getAllFWData();
    EXPECT_EQ(inodes(), saved) << "the same profiles were written again";

    // A byte the mouse changed: the profiles are saved with it.
    fw->memory[Morvik::MemoryMap::kDpiX.at(3, 0)] = 9;
    getAllFWData();
    EXPECT_NE(inodes(), saved);
    const auto onDisk = ProfileValue::initWithPath(controller.sysProPath() / ProfieController::slotFileName(4));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->profileData().xSensArr[0], controller.profileArr()[3]->profileData().xSensArr[0]);
    EXPECT_EQ(std::memcmp(&onDisk->profileData(), &controller.profileArr()[3]->profileData(), sizeof(_Morvik_PROFILE)), 0);
}
