// The main window's start from what is known of the mouse's memory, on the
// virtual mouse: a known mouse is read only for what the mirror never
// holds, an unknown one whole, and one the daemon is still reading only for
// what is still unknown; the daemon's background read gives way to another
// program's transfer and completes the mirror afterwards. One process and
// one bus per test.
#include "MainWindowHarness.h"
#include "MorvikCodecs/AreaCodecs.h"
#include "MorvikConstants/DeviceCounts.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikConstants/MemoryMap.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikTransport/DeviceLock.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikTransport/ProfileMirror.h"
#include "KRDeviceRequester.h"
#include "KRSetpPanelObj.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include <atomic>
#include <map>
#include <set>
#include <thread>

using namespace MorvikUiTest;
namespace MM = Morvik::MemoryMap;

namespace {

constexpr const char* kMemoryKnown = "the mouse's memory is known";

// The address of a read request line ("SET df <lo> 00 <hi> ..."); none for
// any other line.
std::optional<uint16_t> readAddress(const std::string& line)
{
    if (line.rfind("SET df ", 0) != 0)
        return std::nullopt;
    return static_cast<uint16_t>(std::stoi(line.substr(13, 2), nullptr, 16) << 8 | std::stoi(line.substr(7, 2), nullptr, 16));
}

std::vector<uint16_t> readAddresses(const std::vector<std::string>& lines)
{
    std::vector<uint16_t> addrs;
    for (const std::string& line : lines)
        if (const auto addr = readAddress(line))
            addrs.push_back(*addr);
    return addrs;
}

// The bytes the start reads whatever the mirror knows.
std::multiset<uint16_t> neverKnown()
{
    std::multiset<uint16_t> addrs = {MM::kActiveProfile};
    for (int s = 0; s < Morvik::kProfileCount; ++s)
        addrs.insert(MM::kSettingsByte.at(s));
    return addrs;
}

// Mirrored bytes read more than once, with how often.
std::map<uint16_t, int> readTwice(const std::vector<uint16_t>& addrs)
{
    std::map<uint16_t, int> counts;
    for (const uint16_t addr : addrs)
        if (Morvik::MemoryMap::kActiveProfile != addr && MorvikAction::ProfileMirror::isMirrored(addr))
            ++counts[addr];
    std::erase_if(counts, [](const auto& entry) { return entry.second < 2; });
    return counts;
}

QString galleryFile(const QString& name)
{
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    return QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(name);
}

// morvikctl read-all: the whole mouse read, as another program does; from
// then on its memory is known.
void readAllWithMorvikctl()
{
    QProcess ctl;
    ctl.start(QStringLiteral(MORVIKCTL_PATH), {QStringLiteral("read-all")});
    ASSERT_TRUE(ctl.waitForFinished(20000));
    ASSERT_EQ(ctl.exitCode(), 0) << ctl.readAllStandardError().toStdString();
}

} // namespace

TEST(KnownMemoryMainWindow, AKnownMouseIsReadOnlyForItsActiveProfileAndSettings)
{
    MainWindowHarness h(2);
    readAllWithMorvikctl();
    h.clearSimLog();
    ASSERT_TRUE(h.startApp());
    const std::vector<uint16_t> addrs = readAddresses(h.simLog());
    EXPECT_EQ(std::multiset<uint16_t>(addrs.begin(), addrs.end()), neverKnown());
    // The window shows the mouse's active profile, read from the mouse.
    EXPECT_EQ(control<KRSetpPanelObj>(h.view(), "profileStep")->currentSetp(), 3);
    EXPECT_TRUE(h.view()->window()->grab().save(galleryFile(QStringLiteral("MainWindowStartFromKnownMemory.png"))));
}

TEST(KnownMemoryMainWindow, WhatTheMousesOwnButtonsChangedIsShownAsTheMouseHoldsIt)
{
    MainWindowHarness h(1);
    readAllWithMorvikctl();
    const auto settingsOfSlot2 = [&] {
        _Morvik_PROFILE mouse{};
        MM::readSettings(2, [&](uint16_t addr) { return static_cast<uint8_t>(h.peek(addr)); }, mouse);
        return mouse;
    };
    const _Morvik_PROFILE before = settingsOfSlot2();
    // After the memory became known: the next profile, and its DPI stage
    // one up.
    ASSERT_EQ(h.sim({"press", "profile"}).status, 0);
    ASSERT_EQ(h.sim({"press", "dpi-up"}).status, 0);
    const _Morvik_PROFILE mouse = settingsOfSlot2();
    ASSERT_NE(mouse.currSelectDPI, before.currSelectDPI);
    h.clearSimLog();
    ASSERT_TRUE(h.startApp());
    EXPECT_EQ(control<KRSetpPanelObj>(h.view(), "profileStep")->currentSetp(), 3);
    EXPECT_EQ(selProfile().currSelectDPI, mouse.currSelectDPI);
    EXPECT_EQ(selProfile().poRate, mouse.poRate);
}

TEST(KnownMemoryMainWindow, AMouseRepluggedSinceItsMemoryWasReadIsReadWhole)
{
    MainWindowHarness h;
    readAllWithMorvikctl();
    ASSERT_EQ(h.sim({"unplug"}).status, 0);
    ASSERT_EQ(h.sim({"plug"}).status, 0);
    h.clearSimLog();
    ASSERT_TRUE(h.startApp());
    const std::vector<uint16_t> start = readAddresses(h.simLog());
    EXPECT_GT(start.size(), 5u * 53);
    EXPECT_TRUE(readTwice(start).empty());
}

TEST(KnownMemoryMainWindow, AnUnknownMouseIsReadWhole)
{
    MainWindowHarness h;
    h.clearSimLog();
    ASSERT_TRUE(h.startApp());
    const std::vector<uint16_t> start = readAddresses(h.simLog());
    // What a read of the whole mouse asks for, and the active profile.
    h.clearSimLog();
    readAllWithMorvikctl();
    std::vector<uint16_t> whole = readAddresses(h.simLog());
    whole.push_back(MM::kActiveProfile);
    EXPECT_EQ(std::multiset<uint16_t>(start.begin(), start.end()), std::multiset<uint16_t>(whole.begin(), whole.end()));
    EXPECT_GT(start.size(), 5u * 53);
}

TEST(KnownMemoryMainWindow, AWindowOpenedDuringTheDaemonsReadReadsOnlyWhatIsStillUnknown)
{
    MainWindowHarness h;
    // Slow enough that the window comes while the daemon reads.
    ASSERT_EQ(h.sim({"delay", "2"}).status, 0);
    h.clearSimLog();
    ASSERT_TRUE(h.startDaemon());
    ASSERT_TRUE(waitUntil([&] { return readAddresses(h.simLog()).size() >= 20; }, 20000));
    ASSERT_FALSE(h.daemonSaid(QString::fromLatin1(kMemoryKnown)));
    ASSERT_TRUE(h.startApp());
    ASSERT_TRUE(h.waitDaemonSaid(QString::fromLatin1(kMemoryKnown)));
    const std::vector<uint16_t> addrs = readAddresses(h.simLog());
    // Each byte was read once: by the daemon, or by the window when the
    // daemon had not got to it yet.
    EXPECT_TRUE(readTwice(addrs).empty()) << ::testing::PrintToString(readTwice(addrs));
    // And every byte of the mouse is known now: another start reads only
    // what it never takes from the mirror.
    ASSERT_TRUE(MorvikAction::checkListenDev());
    h.clearSimLog();
    MorvikAction::ReadProfiles read;
    int sent = 0;
    ASSERT_TRUE(MorvikAction::readStartProfiles({}, read, &sent).ok());
    EXPECT_EQ(sent, Morvik::kProfileCount);
}

TEST(KnownMemoryMainWindow, TheDaemonsReadGivesWayToAnotherProgramAndCompletesTheMirrorAfterwards)
{
    MainWindowHarness h;
    ASSERT_EQ(h.sim({"delay", "2"}).status, 0);
    h.clearSimLog();
    ASSERT_TRUE(h.startDaemon());
    ASSERT_TRUE(waitUntil([&] { return readAddresses(h.simLog()).size() >= 20; }, 20000));
    ASSERT_FALSE(h.daemonSaid(QString::fromLatin1(kMemoryKnown)));

    // This process is the other program: it holds the mouse for a while and
    // reads the active profile, which the daemon's read never asks for.
    MorvikAction::startListenDev();
    ASSERT_TRUE(MorvikAction::checkListenDev());
    const std::optional<std::string> lockPath = MorvikAction::sysDeviceReq.load()->currentLockPath();
    ASSERT_TRUE(lockPath);
    std::atomic<bool> asking{false}, holding{false}, release{false};
    std::thread other([&] {
        asking = true;
        const Morvik::DeviceProcedureLock hold(lockPath);
        holding = hold.locked() && !hold.busy();
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        for (int i = 0; i < 10; ++i)
            MorvikAction::getFWProfile();
    });
    ASSERT_TRUE(waitUntil([&] { return asking.load(); }));
    const size_t asked = h.simLog().size();
    ASSERT_TRUE(waitUntil([&] { return holding.load(); }));
    const size_t held = h.simLog().size();
    release = true;
    other.join();
    ASSERT_TRUE(h.waitDaemonSaid(QString::fromLatin1(kMemoryKnown)));
    const std::vector<std::string> log = h.simLog();

    // Between asking and having the mouse, at most the one read the daemon
    // had under way.
    EXPECT_LE(readAddresses({log.begin() + asked, log.begin() + held}).size(), 1u);
    // While the other program held the mouse and read, the daemon read
    // nothing: the other's ten reads of the active profile come first.
    const std::vector<uint16_t> after = readAddresses({log.begin() + held, log.end()});
    ASSERT_GE(after.size(), 10u);
    EXPECT_EQ(std::vector<uint16_t>(after.begin(), after.begin() + 10), std::vector<uint16_t>(10, MM::kActiveProfile));
    EXPECT_EQ(std::count(after.begin(), after.end(), MM::kActiveProfile), 10) << "the daemon read the active profile";
    // The daemon went on where it stopped: nothing read twice.
    EXPECT_TRUE(readTwice(readAddresses(log)).empty()) << ::testing::PrintToString(readTwice(readAddresses(log)));
    // It completed the mirror: a start now reads only the settings bytes.
    h.clearSimLog();
    MorvikAction::ReadProfiles read;
    int sent = 0;
    ASSERT_TRUE(MorvikAction::readStartProfiles({}, read, &sent).ok());
    EXPECT_EQ(sent, Morvik::kProfileCount);
    // And it never wrote.
    for (const std::string& line : log)
        EXPECT_NE(line.rfind("SET de ", 0), 0u) << line;
}
