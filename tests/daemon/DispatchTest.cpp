// The daemon end to end inside this process: the real handler and listener
// on the virtual mouse, a private session bus (run inside dbus-run-session)
// and the display on the X server (xvfb-run in CI).
#include "DaemonHarness.h"

#include "KRDistributedCenter.h"
#include "KRNoTitleWindow.h"
#include "MorvikTransport/DeviceLock.h"
#include "MorvikCodecs/FieldCodecs.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikPrefs/SysPath.h"
#include "OptionAppStarter.h"
#include "MorvikProfiles/ProfieController.h"
#include "SettingsRefresh.h"
#include "ShowMsgView.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace DaemonTest;
namespace fs = std::filesystem;

namespace {

std::string gWorkDir;
std::string gSocket;

// A firmware DPI code whose resolution is `hundreds`.
uint8_t dpiCode(uint32_t hundreds)
{
    for (int code = 1; code < 256; ++code)
        if (MorvikAction::getDpiValueByFW(static_cast<uint8_t>(code)) == hundreds)
            return static_cast<uint8_t>(code);
    ADD_FAILURE() << "no DPI code for " << hundreds;
    return 0;
}

std::string hex(uint8_t value)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02x", value);
    return text;
}

std::vector<const KRNotification*> ofType(const Harness& h, int32_t type)
{
    std::vector<const KRNotification*> out;
    for (const auto& n : h.statuses())
        if (n.intValue("type") == type)
            out.push_back(&n);
    return out;
}

bool osdShowing(Harness& h)
{
    return h.handler().showMsgFrm() && h.handler().showMsgFrm()->isVisible();
}

ShowMsgView* osdView(Harness& h)
{
    return h.handler().showMsgFrm() ? static_cast<ShowMsgView*>(h.handler().showMsgFrm()->contentView()) : nullptr;
}

bool exists(const std::string& name)
{
    return fs::exists(fs::path(gWorkDir) / name);
}

// An executable that leaves `marker` in the work folder when started.
std::string markerScript(const std::string& name, const std::string& marker)
{
    const fs::path path = fs::path(gWorkDir) / "bin" / name;
    fs::create_directories(path.parent_path());
    // Written aside and renamed, so that the marker appears with its content.
    // A marker left by an earlier run of the test is not this run's.
    const std::string target = gWorkDir + "/" + marker;
    fs::remove(target);
    std::ofstream(path) << "#!/bin/sh\necho \"$@\" > '" << target << ".part' && mv '" << target << ".part' '"
                        << target << "'\n";
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
}

void setAppPath(int slot, int button, const std::string& path)
{
    auto& controller = ProfieController::getShareProCon();
    const auto& profile = controller.profileArr().at(static_cast<size_t>(slot));
    _Morvik_PROFILE record = profile->profileData();
    std::memset(record.btnInfo[button].app_path, 0, sizeof record.btnInfo[button].app_path);
    std::memcpy(record.btnInfo[button].app_path, path.data(), std::min(path.size(), size_t{255}));
    profile->setProfileData(record);
}

} // namespace

const std::string& Harness::socket()
{
    return gSocket;
}
const std::string& Harness::workDir()
{
    return gWorkDir;
}

// ---- reports straight into the handler ----

// Every value of each status byte, alone and with a profile switch to the
// slots the display has no picture for: nothing may crash, and the decoded
// state stays in range.
TEST(DaemonReports, EveryValueOfTheStatusBytes)
{
    Harness h;
    auto& handler = h.handler();
    handler.setIsOnDev(true);
    for (int byte = 9; byte <= 14; ++byte) {
        for (int value = 0; value < 256; ++value) {
            // Launcher presses included: no profile has an application yet.
            uint8_t report[16] = {};
            report[byte] = static_cast<uint8_t>(value);
            report[11] = byte == 10 ? 1 : report[11];  // a DPI switch needs both codes
            handler.dealWithMsg(report);
        }
    }
    for (int slot = 5; slot <= 7; ++slot) {
        uint8_t report[16] = {};
        report[9] = static_cast<uint8_t>(0x80 | slot << 4);
        handler.dealWithMsg(report);
        EXPECT_EQ(handler.selProfileId(), slot);
        ASSERT_NE(osdView(h), nullptr);
        EXPECT_TRUE(osdView(h)->showImage().isNull()) << "slot " << slot << " has no picture";
        EXPECT_EQ(osdView(h)->timeSetp(), ShowMsgView::kTicks) << "the empty display still counts down";
    }
}

// A profile switch with DPI bytes is a profile switch only; a rate switch in
// the same report is acted on as well.
TEST(DaemonReports, ProfileSwitchWinsOverDpiAndRateStillCounts)
{
    Harness h;
    auto& handler = h.handler();
    handler.setIsOnDev(true);
    uint8_t report[16] = {};
    report[9] = 0x80 | 2 << 4 | 3;
    report[10] = dpiCode(16);
    report[11] = dpiCode(16);
    report[13] = 8;
    handler.dealWithMsg(report);
    EXPECT_EQ(handler.selProfileId(), 2);
    ASSERT_NE(osdView(h), nullptr);
    EXPECT_EQ(osdView(h)->showImage(), *osdView(h)->picture("rate3")) << "rate comes after the profile";
}

// Message 111 straight into the handler: which picture each kind shows.
TEST(DaemonMessages, ShowChangeKindsPickTheirPictures)
{
    Harness h;
    auto& handler = h.handler();
    struct Case {
        std::vector<int32_t> values;
        const char* key;  // nullptr: the empty display
    };
    const Case cases[] = {
        {{1, 0}, "P1"},       {{1, 4}, "P5"},         {{1, 5}, nullptr},  {{1, INT32_MAX}, nullptr},
        {{1, -1}, nullptr},   {{2, 0}, "normal"},     {{2, 1}, "battle"}, {{2, -7}, "battle"},
        {{4, 0}, "rate0"},    {{4, 3}, "rate3"},      {{4, 4}, nullptr},  {{0}, nullptr},
        {{}, nullptr},        {{5, 1}, nullptr},
    };
    for (const Case& c : cases) {
        KRNotification n{Morvik::Notify::kMorvikSettingChange, std::string("111"), KRUserInfo{}};
        for (size_t i = 0; i < c.values.size(); ++i)
            n.userInfo->emplace("value" + std::to_string(i + 1), c.values[i]);
        handler.apReportPro(n);
        ASSERT_NE(osdView(h), nullptr);
        if (c.key)
            EXPECT_EQ(osdView(h)->showImage(), *osdView(h)->picture(c.key)) << c.key;
        else
            EXPECT_TRUE(osdView(h)->showImage().isNull()) << "kind " << (c.values.empty() ? 0 : c.values[0]);
        EXPECT_EQ(osdView(h)->timeSetp(), ShowMsgView::kTicks);
    }
    // Kind 3 writes X onto the level picture; an extreme X does not overflow.
    for (int32_t x : {16, INT32_MAX, INT32_MIN}) {
        KRNotification n{Morvik::Notify::kMorvikSettingChange, std::string("111"),
                         KRUserInfo{{"value1", 3}, {"value2", 0}, {"value3", x}, {"value4", 1}}};
        handler.apReportPro(n);
        EXPECT_EQ(osdView(h)->showImage().size(), osdView(h)->picture("dpi0")->size());
        EXPECT_NE(osdView(h)->showImage(), *osdView(h)->picture("dpi0"));
    }
}

// ---- the whole path: virtual mouse, listener, handler, bus ----

TEST(DaemonEndToEnd, DpiRateAndPresenceReachTheBusAndTheDisplay)
{
    // Every stage of slot 0 gets X = 16, Y = 18 hundreds of DPI.
    const std::string x = hex(dpiCode(16));
    const std::string y = hex(dpiCode(18));
    Harness::ctl({"poke", "257", x, x, x, x, y, y, y, y});
    Harness h;
    std::vector<Step> steps{
        {"the mouse present at start is announced twice", nullptr,
         [&] { return ofType(h, Morvik::Notify::kStatusPresent).size() == 2; }},
        {"dpi-up gives status 2 and the level picture", [] { Harness::ctl({"press", "dpi-up"}); },
         [&] { return !ofType(h, Morvik::Notify::kStatusDpi).empty() && osdShowing(h); }},
        {"rate gives status 3", [] { Harness::ctl({"press", "rate"}); },
         [&] { return !ofType(h, Morvik::Notify::kStatusRate).empty(); }},
        {"unplug gives status 100", [] { Harness::ctl({"unplug"}); },
         [&] { return !ofType(h, Morvik::Notify::kStatusRemoved).empty(); }},
        {"plug gives status 101", [] { Harness::ctl({"plug"}); },
         [&] { return ofType(h, Morvik::Notify::kStatusPresent).size() == 3; }},
    };
    // What the display showed at each switch, taken when the status came.
    QImage dpiShown, rateShown;
    steps[1].done = [&, inner = steps[1].done] {
        if (!inner())
            return false;
        dpiShown = osdView(h)->showImage();
        return true;
    };
    steps[2].done = [&, inner = steps[2].done] {
        if (!inner())
            return false;
        rateShown = osdView(h)->showImage();
        return true;
    };
    ASSERT_TRUE(h.run(steps)) << h.failure;

    const auto dpi = ofType(h, Morvik::Notify::kStatusDpi);
    ASSERT_EQ(dpi.size(), 1u);
    const int32_t level = dpi[0]->intValue("value1");
    EXPECT_EQ(level, 1) << "one stage up from stage 0";
    EXPECT_EQ(dpi[0]->intValue("value2"), 16);
    EXPECT_EQ(dpi[0]->intValue("value3"), 18);
    const QImage* levelPicture = osdView(h)->picture("dpi" + std::to_string(level));
    ASSERT_NE(levelPicture, nullptr);
    EXPECT_EQ(dpiShown.size(), levelPicture->size());
    EXPECT_NE(dpiShown, *levelPicture) << "the resolution is written onto the level picture";

    const auto rate = ofType(h, Morvik::Notify::kStatusRate);
    ASSERT_EQ(rate.size(), 1u);
    const int32_t rateIndex = rate[0]->intValue("value1");
    ASSERT_GE(rateIndex, 0);
    ASSERT_LE(rateIndex, 3);
    EXPECT_EQ(rateShown, *osdView(h)->picture("rate" + std::to_string(rateIndex)));
    EXPECT_EQ(ofType(h, Morvik::Notify::kStatusRemoved)[0]->intValue("value"), 100);
    EXPECT_EQ(ofType(h, Morvik::Notify::kStatusPresent)[2]->intValue("value"), 101);
}

TEST(DaemonEndToEnd, ProfileSwitchGoesToTheRunningApplicationElseToTheDisplay)
{
    // The configuration application, as far as the bus can tell.
    DaemonTest::OptionAppOnBus app("option-app");
    ASSERT_TRUE(app.registered());
    Harness h;
    int32_t slot = -1;
    const bool ok = h.run({
        {"status 1 while the application runs", [] { Harness::ctl({"press", "profile"}); },
         [&] { return !ofType(h, Morvik::Notify::kStatusProfile).empty(); }},
        {"without the application: the P picture",
         [&] {
             slot = ofType(h, Morvik::Notify::kStatusProfile)[0]->intValue("value");
             EXPECT_EQ(h.handler().showMsgFrm(), nullptr) << "no display while the application runs";
             app.quit();
             Harness::ctl({"press", "profile"});
         },
         [&] { return osdShowing(h); }},
    });
    ASSERT_TRUE(ok) << h.failure;
    EXPECT_EQ(h.handler().selProfileId(), (slot + 1) % 5);
    const std::string key = "P" + std::to_string(h.handler().selProfileId() + 1);
    EXPECT_EQ(osdView(h)->showImage(), *osdView(h)->picture(key));
    EXPECT_EQ(ofType(h, Morvik::Notify::kStatusProfile).size(), 1u);
}

// While the daemon reloads its settings (message 101) the mouse's answer
// can be slow: here it waits for a transfer of another program. A profile
// switch made meanwhile must reach the display at once, and the slot the
// refresh reads must not undo it.
TEST(DaemonEndToEnd, ASwitchDuringASettingsRefreshIsShown)
{
    Harness::ctl({"poke", "140", "51"});  // slot 1 active
    // The lock every program takes around its transfers with this mouse.
    const int lockFd =
        ::open((fs::canonical(gSocket).string() + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lockFd, 0);
    // The refresh's read waits for our transfer as long as the test may run
    // (a loop that waited in it would come back only then).
    const auto waitLimit = Morvik::DeviceTransferLock::waitLimit();
    Morvik::DeviceTransferLock::setWaitLimit(std::chrono::milliseconds(SimTest::kGuardMs));
    constexpr int32_t kWake = -2;  // a status of ours, after message 101
    Harness h;
    h.wakeOn(&h.handler().settingsRefresh(), &SettingsRefresh::idle);
    QImage shown;
    const bool ok = h.run({
        {"the mouse is present", nullptr, [&] { return !ofType(h, Morvik::Notify::kStatusPresent).empty(); }},
        {"message 101 starts a refresh that waits for the mouse",
         [&] {
             ASSERT_EQ(::flock(lockFd, LOCK_EX), 0);
             Harness::message(101);
             KRDistributedCenter::defaultCenter().post(Morvik::Notify::kMorvikDevStatus, "", {{"type", kWake}});
         },
         [&] { return !ofType(h, kWake).empty(); }},
        {"the profile button, pressed meanwhile, shows profile 3",
         [&] {
             EXPECT_TRUE(h.handler().isRefreshing());
             Harness::ctl({"press", "profile"});
         },
         [&] {
             if (!osdShowing(h) || osdView(h)->showImage() != *osdView(h)->picture("P3"))
                 return false;
             shown = osdView(h)->showImage();
             return true;
         }},
        {"the mouse answers and the refresh ends",
         [&] {
             EXPECT_TRUE(h.handler().isRefreshing()) << "the switch came after the refresh";
             EXPECT_EQ(h.handler().selProfileId(), 2);
             ::flock(lockFd, LOCK_UN);
         },
         [&] { return !h.handler().isRefreshing(); }},
    });
    ::close(lockFd);
    Morvik::DeviceTransferLock::setWaitLimit(waitLimit);
    ASSERT_TRUE(ok) << h.failure;
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(h.handler().selProfileId(), 2) << "the refresh kept the slot the mouse switched to";
}

TEST(DaemonEndToEnd, LauncherButtonsOpenTheSavedApplications)
{
    // Slot 2 button 3 is the one pressed; every other button of slots 0 and
    // 1 has a program too, so that a wrong decoding would start one of them.
    for (int button = 0; button < 8; ++button)
        for (int slot = 0; slot < 2; ++slot)
            setAppPath(slot, button, markerScript("app-" + std::to_string(slot) + std::to_string(button),
                                                  "wrong-" + std::to_string(slot) + std::to_string(button)));
    setAppPath(2, 3, markerScript("app-23", "launched-23"));
    // A relative path (which would depend on the daemon's working folder,
    // and here looks like an option too), and a desktop entry.
    markerScript("-n", "launched-dash");
    setAppPath(2, 4, "-n");
    const fs::path entry = fs::path(gWorkDir) / "bin" / "app.desktop";
    std::ofstream(entry) << "[Desktop Entry]\nType=Application\nName=App\nExec=\"" << markerScript("app-entry", "launched-entry")
                         << "\" %U\n";
    setAppPath(2, 5, entry.string());
    setAppPath(2, 6, (fs::path(gWorkDir) / "gone").string());
    // A folder goes to the desktop's default handler (ours, in PATH).
    markerScript("xdg-open", "launched-folder");
    fs::create_directories(fs::path(gWorkDir) / "a folder");
    setAppPath(2, 7, (fs::path(gWorkDir) / "a folder").string());
    ProfieController::getShareProCon().saveToSys();

    Harness h;
    ASSERT_EQ(::chdir((fs::path(gWorkDir) / "bin").c_str()), 0);
    const bool ok = h.run({
        {"0x80 + 8 starts nothing, 0x80 + 9 x 2 + 3 starts slot 2 button 3",
         [] {
             Harness::ctl({"report", "00", "00", "00", "00", "00", "00", "00", "00", "00", "00", "00", "00",
                           hex(0x80 + 8)});
             Harness::ctl({"press", "launch", "2", "6"});  // a path that is gone: nothing
             Harness::ctl({"press", "launch", "2", "4"});  // a relative path: nothing
             Harness::ctl({"press", "launch", "2", "3"});
         },
         [] { return exists("launched-23"); }},
        {"a desktop entry starts its Exec line", [] { Harness::ctl({"press", "launch", "2", "5"}); },
         [] { return exists("launched-entry"); }},
        {"a folder opens with the default handler", [] { Harness::ctl({"press", "launch", "2", "7"}); },
         [] { return exists("launched-folder"); }},
    });
    ASSERT_TRUE(ok) << h.failure;
    std::string handed;
    std::getline(std::ifstream(fs::path(gWorkDir) / "launched-folder"), handed);
    EXPECT_EQ(handed, QUrl::fromLocalFile(QString::fromStdString(gWorkDir + "/a folder")).toEncoded().toStdString())
        << "one argument, the folder as a URL";
    for (const auto& file : fs::directory_iterator(gWorkDir))
        EXPECT_FALSE(file.path().filename().string().starts_with("wrong-")) << file.path();
    EXPECT_FALSE(exists("launched-dash")) << "a relative path was opened against the working folder";
}

TEST(DaemonEndToEnd, ApplicationMessages)
{
    Harness h;
    markerScript("morvik-option", "launched-option");
    const bool ok = h.run({
        {"110 false switches the display off",
         [] {
             // Message 101 reads the current slot from the mouse; slot 3
             // gets DPI codes so that dpi-up reports a switch.
             Harness::ctl({"poke", "140", "53"});
             const std::string code = hex(dpiCode(8));
             Harness::ctl({"poke", "449", code, code, code, code, code, code, code, code});
             Harness::message(101);
             Harness::message(110, {{"value1", false}});
             Harness::message(111, {{"value1", 1}, {"value2", 2}});
         },
         // The press comes from the mouse, not the bus: it could overtake
         // the messages if it were made before they are handled.
         [&] { return !h.handler().isOsd(); }},
        {"... no display, DPI still reported", [] { Harness::ctl({"press", "dpi-up"}); },
         [&] { return !ofType(h, Morvik::Notify::kStatusDpi).empty(); }},
        {"111 with kind 7 shows the empty window",
         [&] {
             // Messages arrive in order: 101 has been handled by the time
             // the window shows.
             EXPECT_EQ(h.handler().showMsgFrm(), nullptr) << "a display while switched off";
             Harness::message(110, {{"value1", true}});
             Harness::message(111, {{"value1", 7}});
         },
         [&] { return osdShowing(h); }},
        {"... for the usual countdown",
         [&] { EXPECT_TRUE(osdView(h)->showImage().isNull()); },
         [&] { return !osdShowing(h) && osdView(h)->isStopped() && !h.handler().isRefreshing(); }},
        {"malformed messages are ignored; 111 kind 3 shows the level with the text",
         [] {
             Harness::message(111, {{"value1", std::string("3")}});
             for (const char* code : {"", "abc", "111x", "99999999999", "-111"})
                 KRDistributedCenter::defaultCenter().post(Morvik::Notify::kMorvikSettingChange, code, {});
             QDBusMessage wrong = QDBusMessage::createSignal(KRDistributedCenter::kPath, KRDistributedCenter::kInterface,
                                                             Morvik::Notify::kMorvikSettingChange);
             wrong << 111 << QString("x");
             QDBusConnection::sessionBus().send(wrong);
             QDBusMessage empty = QDBusMessage::createSignal(KRDistributedCenter::kPath, KRDistributedCenter::kInterface,
                                                             Morvik::Notify::kMorvikSettingChange);
             QDBusConnection::sessionBus().send(empty);
             Harness::message(111, {{"value1", 3}, {"value2", 1}, {"value3", 16}, {"value4", 18}});
         },
         [&] { return osdShowing(h) && !osdView(h)->showImage().isNull(); }},
        {"121, thirty times, starts the application once half a second later",
         [&] {
             EXPECT_EQ(h.handler().selProfileId(), 3) << "slot read on message 101";
             for (int i = 0; i < 30; ++i)
                 Harness::message(121);
         },
         [&] { return exists("launched-option") && !h.handler().appStarter().pending(); }},
    });
    ASSERT_TRUE(ok) << h.failure;
    EXPECT_EQ(h.handler().appStarter().starts(), 1);
    EXPECT_EQ(osdView(h)->showImage().size(), osdView(h)->picture("dpi1")->size());
}

int main(int argc, char** argv)
{
    char pattern[] = "/tmp/morvik-daemon-test-XXXXXX";
    if (!::mkdtemp(pattern))
        return 2;
    gWorkDir = pattern;
    gSocket = gWorkDir + "/mouse.sock";
    ::setenv("XDG_DATA_HOME", (gWorkDir + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (gWorkDir + "/config").c_str(), 1);
    ::setenv("MORVIK_TIME_SCALE", "0.01", 1);
    ::setenv("MORVIK_DEVICE", ("sim:" + gSocket).c_str(), 1);
    // The focus is the tests' X server's, whatever desktop the tests run in
    // (under GNOME or Plasma the daemon would wait for their shell's reports).
    ::unsetenv("XDG_CURRENT_DESKTOP");
    // Programs the daemon looks up by name are ours.
    const char* path = std::getenv("PATH");
    ::setenv("PATH", (gWorkDir + "/bin:" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
    fs::create_directories(gWorkDir + "/bin");

    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    SimTest::SimServerProcess sim(gSocket, gWorkDir + "/memory.bin");
    if (!sim.start()) {
        std::fprintf(stderr, "cannot start the simulator: %s\n", sim.stderrText().c_str());
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    sim.stop(SIGTERM);
    std::error_code ec;
    fs::remove_all(gWorkDir, ec);
    return result;
}
