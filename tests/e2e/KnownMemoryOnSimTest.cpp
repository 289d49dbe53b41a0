// The start's read from what is known of the mouse's memory, against the
// virtual mouse: which bytes it reads (from the simulator's log) when the
// mirror knows all, part or none of them, and that what the mirror cannot
// be sure of any more (a reset, a new arrival, the mouse's own buttons) is
// read from the mouse.
#include "KRDeviceRequester.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikCodecs/AreaCodecs.h"
#include "MorvikConstants/DeviceCounts.h"
#include "MorvikConstants/MemoryMap.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikTransport/DeviceLock.h"
#include "MorvikTransport/DeviceMirror.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "SimProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>
#include <sstream>
#include <unistd.h>

using namespace MorvikAction;
using namespace SimTest;
namespace MM = Morvik::MemoryMap;

namespace {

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

// The addresses of the read requests in the log ("SET df <lo> 00 <hi> ..."),
// in order.
std::vector<uint16_t> readAddresses(const std::vector<std::string>& lines)
{
    std::vector<uint16_t> addrs;
    for (const std::string& line : lines)
        if (line.rfind("SET df ", 0) == 0)
            addrs.push_back(static_cast<uint16_t>(std::stoi(line.substr(13, 2), nullptr, 16) << 8
                                                  | std::stoi(line.substr(7, 2), nullptr, 16)));
    return addrs;
}

std::set<uint16_t> settingsBytes()
{
    std::set<uint16_t> addrs;
    for (int s = 0; s < Morvik::kProfileCount; ++s)
        addrs.insert(MM::kSettingsByte.at(s));
    return addrs;
}

std::set<uint16_t> lightBytes(int slot)
{
    std::set<uint16_t> addrs;
    for (int z = 0; z < 4; ++z)
        addrs.insert(MM::kLight.at(slot, z));
    return addrs;
}

std::set<uint16_t> operator+(std::set<uint16_t> a, const std::set<uint16_t>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

std::string hex(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02x", value);
    return text;
}

class KnownMemoryOnSim : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new TempDir();
        socket = dir->file("mouse.sock");
        sim = new SimServerProcess(socket, dir->file("memory.bin"));
        ASSERT_TRUE(sim->start()) << sim->stderrText();
        ::setenv("MORVIK_DEVICE", ("sim:" + socket).c_str(), 1);
        startListenDev();
        ASSERT_TRUE(checkListenDev());
        // Something in every area: slot 2's button 4 plays macro 7 (its
        // header is read too), lit zones, DPI codes.
        ctlOk({"poke", std::to_string(MM::kTableCode.at(1, 4)), "06"});
        ctlOk({"poke", std::to_string(MM::kParams.at(1, 4, 2)), "07"});
        ctlOk({"poke", std::to_string(MM::kMacroHeader.at(1, 4)), "04", "02", "01", "01"});
        for (int s = 0; s < Morvik::kProfileCount; ++s) {
            ctlOk({"poke", std::to_string(MM::kLight.at(s, 0)), hex(0x30 + s)});
            ctlOk({"poke", std::to_string(MM::kDpiX.at(s, 0)), hex(8 + s)});
        }
    }
    static void TearDownTestSuite()
    {
        sysDeviceReq = nullptr;
        delete sim;
        delete dir;
    }

    static void ctlOk(const std::vector<std::string>& args)
    {
        const Finished f = ctl(socket, args);
        ASSERT_EQ(f.status, 0) << f.err;
    }
    static void clearLog() { ctlOk({"log", "--clear"}); }
    static Mirror::Place place()
    {
        const auto p = Mirror::placeFor(sysDeviceReq.load());
        EXPECT_TRUE(p.has_value());
        return p.value_or(Mirror::Place{});
    }

    // The start's read: the profiles and the addresses it sent.
    struct StartRead {
        SyncResult result;
        ReadProfiles profiles;
        std::vector<uint16_t> addrs;
        int sent = 0;
    };
    static StartRead startRead()
    {
        clearLog();
        StartRead r;
        r.result = readStartProfiles({}, r.profiles, &r.sent);
        r.addrs = readAddresses(logLines(socket));
        return r;
    }
    // Nothing is known, then the start reads the whole mouse: from then on
    // its memory is known. What that read sent and got.
    static StartRead learnAll()
    {
        Mirror::invalidate(place());
        return startRead();
    }

    // Unplugs and plugs the mouse and waits until this process has taken in
    // the new arrival.
    static void replug()
    {
        const auto before = sysDeviceReq.load()->currDevDic();
        ASSERT_TRUE(before.has_value());
        ctlOk({"unplug"});
        ctlOk({"plug"});
        QElapsedTimer guard;
        guard.start();
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            const auto now = sysDeviceReq.load()->currDevDic();
            if (now && now->service != before->service)
                return;
            ASSERT_LT(guard.elapsed(), kGuardMs) << "the new arrival never came";
        }
    }

    static inline TempDir* dir = nullptr;
    static inline SimServerProcess* sim = nullptr;
    static inline std::string socket;
};

std::set<uint16_t> asSet(const std::vector<uint16_t>& addrs)
{
    return {addrs.begin(), addrs.end()};
}

} // namespace

TEST_F(KnownMemoryOnSim, TheStartReadsOnlyWhatTheMirrorDoesNotKnow)
{
    const StartRead whole = learnAll();
    ASSERT_TRUE(whole.result.ok()) << whole.result.failureText();
    // Five profiles of 53 bytes and the one macro header's three.
    ASSERT_EQ(whole.addrs.size(), 5u * 53 + 3);
    const std::set<uint16_t> macroHeader = {MM::kMacroHeader.at(1, 4), uint16_t(MM::kMacroHeader.at(1, 4) + 2),
                                            uint16_t(MM::kMacroHeader.at(1, 4) + 3)};
    struct Case {
        const char* what;
        std::set<uint16_t> unknown;  // made unknown before the start
        bool nothingKnown;
        std::set<uint16_t> expected;  // what the start reads
    };
    const std::vector<Case> cases = {
        {"the whole memory known", {}, false, settingsBytes()},
        {"slot 3's lights unknown", lightBytes(2), false, settingsBytes() + lightBytes(2)},
        {"the macro header unknown", macroHeader, false, settingsBytes() + macroHeader},
        {"nothing known", {}, true, asSet(whole.addrs)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        learnAll();
        for (const uint16_t addr : c.unknown)
            Mirror::beginWrite(place(), addr);  // a write under way: not claimed
        if (c.nothingKnown)
            Mirror::invalidate(place());
        const StartRead start = startRead();
        ASSERT_TRUE(start.result.ok()) << start.result.failureText();
        EXPECT_EQ(asSet(start.addrs), c.expected);
        EXPECT_EQ(start.addrs.size(), c.expected.size()) << "a byte was read twice";
        EXPECT_EQ(start.sent, static_cast<int>(c.expected.size()));
        // What the mirror gave is what the mouse holds.
        for (int s = 0; s < Morvik::kProfileCount; ++s) {
            ASSERT_TRUE(start.profiles[s] && whole.profiles[s]) << "slot " << s;
            EXPECT_EQ(std::memcmp(&*start.profiles[s], &*whole.profiles[s], sizeof(_Morvik_PROFILE)), 0)
                << "slot " << s;
        }
    }
}

TEST_F(KnownMemoryOnSim, TheSettleWaitIsLeftOutOnlyForAMouseThatHasAnswered)
{
    Mirror::invalidate(place());
    EXPECT_EQ(startReadWait(), std::chrono::microseconds(kReadAllWait));
    learnAll();
    EXPECT_EQ(startReadWait(), std::chrono::microseconds(0));
    resetDev();
    EXPECT_EQ(startReadWait(), std::chrono::microseconds(kReadAllWait)) << "after a reset";
}

TEST_F(KnownMemoryOnSim, WhatChangedBehindTheMirrorsBackIsReadFromTheMouse)
{
    // A change the mirror sees (the reset command, a new arrival) makes it
    // unknown: the whole mouse is read again.
    struct Unknowing {
        const char* what;
        std::function<void()> happen;
    };
    const std::vector<Unknowing> unknowing = {
        {"a reset", [] { resetDev(); }},
        {"a new arrival", [] { replug(); }},
    };
    for (const Unknowing& c : unknowing) {
        SCOPED_TRACE(c.what);
        const StartRead whole = learnAll();
        c.happen();
        const StartRead start = startRead();
        EXPECT_EQ(start.addrs, whole.addrs);
    }

    // The mouse's own buttons change what the mirror never holds: the start
    // reads those bytes and shows what the mouse holds now.
    learnAll();
    ctlOk({"press", "profile"});
    const int slot = getFWProfile();
    EXPECT_EQ(slot, std::stoi(ctl(socket, {"peek", "140"}).out, nullptr, 16) & 7);
    ctlOk({"press", "dpi-up"});
    ctlOk({"press", "rate"});
    const StartRead start = startRead();
    EXPECT_EQ(asSet(start.addrs), settingsBytes());
    const int settings = std::stoi(ctl(socket, {"peek", std::to_string(MM::kSettingsByte.at(slot))}).out, nullptr, 16);
    ASSERT_TRUE(start.profiles[slot]);
    _Morvik_PROFILE expected{};
    MM::readSettings(slot, [&](uint16_t addr) {
        return static_cast<uint8_t>(std::stoi(ctl(socket, {"peek", std::to_string(addr)}).out, nullptr, 16));
    }, expected);
    EXPECT_EQ(start.profiles[slot]->currSelectDPI, expected.currSelectDPI) << "settings byte " << settings;
    EXPECT_EQ(start.profiles[slot]->poRate, expected.poRate) << "settings byte " << settings;
    EXPECT_EQ(expected.currSelectDPI, 1u) << "the press moved the stage";
}

TEST_F(KnownMemoryOnSim, TheBackgroundReadGivesWayAndIsWaitedForEvenByTransfersThatNeverWait)
{
    using Morvik::DeviceTransferLock;
    const std::string path = sysDeviceReq.load()->currentLockPath().value_or("");
    ASSERT_FALSE(path.empty());
    DeviceTransferLock::setWaitLimit(std::chrono::milliseconds(0));  // as the daemon's transfers

    // Another transaction holds the mouse: a giving-way read is refused at
    // once, nothing is sent.
    {
        const DeviceTransferLock other(path);
        ASSERT_TRUE(other.locked());
        std::atomic<int> error{1};
        std::thread([&] {
            const DeviceTransferLock::GiveWay giveWay;
            uint8_t value = 0;
            error = tryGetAdrrData(MM::kLight.at(0, 0), value);
        }).join();
        EXPECT_EQ(error, -EBUSY);
    }

    // A giving-way read holds the mouse: even a transfer that never waits
    // for another program waits for that one read.
    std::atomic<int> held{-1};
    std::thread background([&] {
        const DeviceTransferLock::GiveWay giveWay;
        const DeviceTransferLock read(path);
        held = read.locked() ? 1 : 0;
        // Let go once the other transfer says it wants the mouse.
        QElapsedTimer guard;
        guard.start();
        while (!DeviceTransferLock::wanted(path) && guard.elapsed() < kGuardMs)
            std::this_thread::yield();
    });
    while (held < 0)
        std::this_thread::yield();
    EXPECT_EQ(held, 1);
    uint8_t value = 0;
    EXPECT_EQ(tryGetAdrrData(MM::kActiveProfile, value), 0);
    background.join();
    DeviceTransferLock::setWaitLimit(DeviceTransferLock::kDefaultWait);
}

int main(int argc, char** argv)
{
    const std::string home = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp")
                             + "/morvik-knownmem-" + std::to_string(::getpid());
    ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    ::setenv("MORVIK_TIME_SCALE", "0", 1);
    ::setenv("MORVIK_RESOURCES", MORVIK_TEST_RESOURCES, 1);
    std::filesystem::create_directories(home);
    QCoreApplication app(argc, argv);  // the requester hears arrivals on this loop
    MorvikAction::initMenuList();
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(home);
    return rc;
}
