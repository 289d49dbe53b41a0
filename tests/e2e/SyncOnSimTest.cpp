// The synchronisation procedures through the real transport to the virtual
// mouse, checked from the simulator's own command log.
#include "KRDeviceRequester.h"
#include "KRNotificationCenter.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikTransport/DeviceLock.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikTransport/TransferRun.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikProfiles/ProfieController.h"
#include "OnSimSuite.h"
#include "SimProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>
#include <thread>

using namespace MorvikAction;
using namespace SimTest;

namespace {

// Every SET line of the log, as (address, value) for writes and the raw line
// otherwise.
std::vector<std::string> logLines(const std::string& socket)
{
    const Finished f = ctl(socket, {"log"});
    EXPECT_EQ(f.status, 0) << f.err;
    std::vector<std::string> lines;
    std::istringstream in(f.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class SyncOnSim : public OnSimSuite {
protected:
    void SetUp() override { ASSERT_EQ(ctl(socket, {"log", "--clear"}).status, 0); }
};

} // namespace

TEST_F(SyncOnSim, MacroButtonIsWrittenWithItsMacroBeforeTheNextButton)
{
    auto macro = std::make_shared<MacroInfo>();
    macro->macroId = 7;
    macro->nameStr = "seven";
    macro->keyInfoArr = {{0, 0, 150}, {0, 1, 0}};  // A with 150 ms, release
    macroListArrs() = {macro};

    currSetProfile = {};
    currSetProfileID = 1;
    _BTN_INFO& b3 = currSetProfile.btnInfo[3];
    b3.FuncTableId = 6;
    b3.MacroID = 7;
    b3.KeyBit[0] = 1;
    b3.KeyBit[1] = 5;
    setBtnInfoToDevice();

    const auto lines = logLines(socket);
    const auto at = std::find(lines.begin(), lines.end(), writeLine(337, 6));
    ASSERT_NE(at, lines.end());
    const std::vector<std::string> expected = {
        writeLine(337, 6),   writeLine(355, 1),    writeLine(356, 5),    writeLine(357, 7),
        writeLine(358, 0),   writeLine(624, 4),    writeLine(625, 2),    writeLine(626, 5),
        writeLine(627, 12),  writeLine(3840, 0x04), writeLine(3841, 0x01), writeLine(3842, 0x01),
        writeLine(3843, 0x84), writeLine(338, 0),
    };
    ASSERT_GE(lines.end() - at, static_cast<long>(expected.size()));
    EXPECT_EQ(std::vector<std::string>(at, at + expected.size()), expected);
    EXPECT_EQ(lines.back(), "SET c4 00 00 00 00 00 00 00");
    macroListArrs().clear();
}

TEST_F(SyncOnSim, SwitchingProfileWritesTheTagAndSendsTheCommand)
{
    setProfileToDevice(3);
    const auto lines = logLines(socket);
    EXPECT_EQ(lines, (std::vector<std::string>{writeLine(140, 0x53), "SET c4 07 03 00 00 00 00 00"}));
    EXPECT_EQ(getFWProfile(), 3);
}

// The virtual mouse steps its settings byte with its own code, not with the
// application's encoders: the firmware's rate and DPI buttons start from
// what the application wrote, and the application reads back the stepped
// values. An encoder and decoder that are wrong the same way fail here.
TEST_F(SyncOnSim, FirmwareButtonsStepFromTheSettingsTheApplicationWrote)
{
    struct Case {
        uint32_t poRate, stage;
        const char* button;
        uint32_t poRateAfter, stageAfter;
    };
    const Case cases[] = {
        {2, 1, "rate", 3, 1},      // 500 -> 1000 reports/s
        {3, 2, "rate", 0, 2},      // 1000 -> 125
        {0, 1, "dpi-up", 0, 2},
        {1, 3, "dpi-down", 1, 2},
    };
    setProfileToDevice(1);  // the firmware's buttons work on the active slot
    for (const Case& c : cases) {
        currSetProfile = {};
        currSetProfileID = 1;
        for (int stage = 0; stage < 4; ++stage)
            currSetProfile.xSensArr[stage] = currSetProfile.ySensArr[stage] = 4;
        currSetProfile.poRate = c.poRate;
        currSetProfile.currSelectDPI = c.stage;
        ASSERT_TRUE(setSettingToDev().ok()) << c.button;
        ASSERT_EQ(ctl(socket, {"press", c.button}).status, 0) << c.button;

        currSetProfile = {};
        ASSERT_TRUE(getSettingFromDev().ok()) << c.button;
        EXPECT_EQ(currSetProfile.poRate, c.poRateAfter) << c.button << " from rate " << c.poRate;
        EXPECT_EQ(currSetProfile.currSelectDPI, c.stageAfter) << c.button << " from stage " << c.stage;
    }
}

TEST_F(SyncOnSim, ReadingTurnsOddCodesIntoFunctions)
{
    // Slot 0: button 0 table 70, button 1 mouse table with mask 16.
    ASSERT_EQ(ctl(socket, {"poke", "270", "46", "01"}).status, 0);
    ASSERT_EQ(ctl(socket, {"poke", "283", "10"}).status, 0);
    currSetProfile = {};
    currSetProfileID = 0;
    getBtnInfoFromDevice();
    EXPECT_EQ(currSetProfile.btnInfo[0].FuncTableId, 61u);
    EXPECT_EQ(currSetProfile.btnInfo[1].FuncID, 241u);
    // Reads go out as a request and a fetch each.
    const auto lines = logLines(socket);
    EXPECT_EQ(lines.front(), "SET df 0e 00 01 00 00 00 00");
    EXPECT_EQ(lines[1].substr(0, 9), "GET df 46");
}

// The lock belongs to the device (a file beside the socket, whatever the
// environment says), and a program that holds it for ever makes the others
// fail with a reason instead of hanging; the daemon's wait of 0 never waits.
TEST_F(SyncOnSim, AHeldLockMakesTransfersFailAsBusy)
{
    const std::string lockFile = socket + ".lock";
    ASSERT_TRUE(std::filesystem::is_regular_file(lockFile));
    const int holder = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    Morvik::DeviceTransferLock::setWaitLimit(std::chrono::milliseconds(0));
    uint8_t value = 0;
    EXPECT_EQ(tryGetAdrrData(0x3b00, value), -EBUSY);
    currSetProfileID = 0;
    const SyncResult result = getSettingFromDev();
    EXPECT_TRUE(result.deviceBusy);
    EXPECT_EQ(result.error, -EBUSY);
    EXPECT_EQ(result.failures, 1);  // stopped at the first busy transaction
    EXPECT_TRUE(logLines(socket).empty());

    ::close(holder);
    EXPECT_EQ(tryGetAdrrData(0x3b00, value), 0);
    Morvik::DeviceTransferLock::setWaitLimit(Morvik::DeviceTransferLock::kDefaultWait);
}

// A write procedure holds the mouse from its first command to its last:
// the holding thread's own transactions and procedures pass (a restore's
// procedures inside the restore), every other thread's wait like another
// program's, and get the mouse once the procedure ends.
TEST_F(SyncOnSim, AWriteProcedureHoldsTheMouseForOthersButNotForItself)
{
    Morvik::DeviceTransferLock::setWaitLimit(std::chrono::milliseconds(0));
    const auto otherThreadReads = [] {
        int error = 1;
        std::thread([&error] {
            uint8_t value = 0;
            error = tryGetAdrrData(0x3b00, value);
        }).join();
        return error;
    };
    {
        const WriteHold outer;
        ASSERT_FALSE(outer.busy());
        EXPECT_EQ(otherThreadReads(), -EBUSY);
        uint8_t value = 0;
        EXPECT_EQ(tryGetAdrrData(0x3b00, value), 0);
        const WriteHold inner;
        EXPECT_FALSE(inner.busy());
        currSetProfileID = 2;
        currSetProfile = {};
        EXPECT_TRUE(setColorToDevice().ok());
        EXPECT_EQ(otherThreadReads(), -EBUSY) << "let go before the outermost hold ended";
    }
    EXPECT_EQ(otherThreadReads(), 0);
    // A procedure that cannot have the mouse sends nothing and says so.
    {
        std::thread holder;
        std::mutex m;
        std::condition_variable cv;
        bool held = false, done = false;
        holder = std::thread([&] {
            const WriteHold hold;
            std::unique_lock lock(m);
            held = true;
            cv.notify_all();
            cv.wait(lock, [&] { return done; });
        });
        {
            std::unique_lock lock(m);
            cv.wait(lock, [&] { return held; });
        }
        ASSERT_EQ(ctl(socket, {"log", "--clear"}).status, 0);
        currSetProfileID = 2;
        const SyncResult result = setSettingToDev();
        EXPECT_TRUE(result.deviceBusy);
        EXPECT_EQ(result.error, -EBUSY);
        EXPECT_EQ(result.failureText(), "1 transfer failed; the mouse is busy with another program");
        EXPECT_TRUE(logLines(socket).empty());
        {
            std::lock_guard lock(m);
            done = true;
        }
        cv.notify_all();
        holder.join();
    }
    Morvik::DeviceTransferLock::setWaitLimit(Morvik::DeviceTransferLock::kDefaultWait);
}

TEST_F(SyncOnSim, ReadingAllWithoutTheMouseStillEnds)
{
    ProfieController& controller = ProfieController::getShareProCon();
    const _Morvik_PROFILE before = controller.profileArr()[0]->profileData();
    std::vector<int32_t> ends;
    const auto token = KRNotificationCenter::defaultCenter().addObserver(
        Morvik::Notify::kNotify_HideLoad_Event, [&](const KRNotification& n) { ends.push_back(n.objectInt()); });
    ASSERT_EQ(ctl(socket, {"unplug"}).status, 0);
    std::vector<int> transfers;  // the result of each transaction sent
    setTransferObserver([&transfers](int error) { transfers.push_back(error); });
    const SyncResult result = getAllFWData();
    setTransferObserver(nullptr);
    KRNotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(ends, std::vector<int32_t>{Morvik::Notify::kHideLoadReadAll});
    // The reading gave up after a few failed reads instead of trying all
    // 265, said so, and the profiles are as they were.
    EXPECT_TRUE(result.deviceGone);
    EXPECT_EQ(result.failures, TransferRun::kGiveUpAfter);
    EXPECT_EQ(transfers, std::vector<int>(TransferRun::kGiveUpAfter, -ENODEV));
    EXPECT_EQ(result.error, -ENODEV);
    EXPECT_EQ(std::memcmp(&controller.profileArr()[0]->profileData(), &before, sizeof before), 0);
    EXPECT_TRUE(logLines(socket).empty());
    ASSERT_EQ(ctl(socket, {"plug"}).status, 0);
}

int main(int argc, char** argv)
{
    const std::string home = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/morvik-syncsim-"
                             + std::to_string(::getpid());
    ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    ::setenv("MORVIK_TIME_SCALE", "0", 1);
    ::setenv("MORVIK_RESOURCES", MORVIK_TEST_RESOURCES, 1);
    std::filesystem::create_directories(home);
    MorvikAction::initMenuList();
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(home);
    return rc;
}
