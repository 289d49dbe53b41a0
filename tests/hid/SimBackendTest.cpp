// The requester on the virtual mouse with a running event loop: it follows
// unplugging, plugging and the simulator itself going away and coming back,
// without any further call.
#include "KRDeviceRequester.h"
#include "ScriptedSimulator.h"
#include "SimProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

using namespace SimTest;

namespace {

// Runs the event loop until `done` holds; false after the guard time.
template <typename Pred>
bool runUntil(Pred done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > kGuardMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

KRServiceHandle selectedService(const KRDeviceRequester& req)
{
    const auto cur = req.currDevDic();
    return cur ? cur->service : 0;
}

} // namespace

// A simulator started again on the same socket path, with fresh memory,
// whose socket file got the old one's inode back and whose mouse has the
// old handle, is a new arrival all the same: here the same socket file
// answers each new connection as another start would, with its own boot
// id. A simulator that announces none names no arrival, so nothing is
// kept about its mouse.
TEST(SimBackend, ARestartedSimulatorIsANewArrivalOnTheSameSocketFile)
{
    TempDir dir;
    const std::string path = dir.file("scripted.sock");
    // What each start answers to BOOT, in order: two boot ids, then a
    // simulator from before the request.
    const auto bootOf = [](uint8_t fill) {
        std::string line = "OK";
        for (int i = 0; i < 16; ++i)
            line += " " + KRSim::formatHex(&fill, 1);
        return line;
    };
    const std::vector<std::string> boots = {bootOf(0x11), bootOf(0x22), "ERR 22"};
    std::atomic<int> starts{0};
    ScriptedSimulator sim(path, [&](const std::string& line) -> std::vector<std::string> {
        if (line.starts_with("WATCH")) {
            ++starts;
            return {"OK", "ADD 1 12cf 0200 Morvik Gaming Mouse", "SYNC"};
        }
        if (line == "BOOT")
            return {boots.at(static_cast<size_t>(std::min(starts.load(), 3) - 1))};
        return {"ERR 22"};
    });
    ASSERT_TRUE(sim.ok());
    KRDeviceRequester req(KRDeviceBackend::create("sim:" + path));
    ASSERT_TRUE(req.listenDevWithVid(0x12CF, 0x0200));

    std::vector<std::optional<KRDeviceRequester::DeviceState>> states;
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        if (start > 1) {
            sim.dropClients();
            ASSERT_TRUE(runUntil([&] { return !req.isDevOn(); }));
        }
        ASSERT_TRUE(runUntil([&] { return req.isDevOn() && starts.load() == start; }));
        EXPECT_EQ(selectedService(req), 1u);
        states.push_back(req.currentDeviceState());
    }
    ASSERT_TRUE(states[0].has_value());
    ASSERT_TRUE(states[1].has_value());
    EXPECT_EQ(states[0]->fileBase, states[1]->fileBase) << "one socket, one place for what is kept";
    EXPECT_NE(states[0]->arrival, states[1]->arrival) << "a restart taken for the simulator before it";
    EXPECT_FALSE(states[2].has_value()) << "an arrival named without a boot id: " << states[2]->arrival;
}

TEST(SimBackend, RequesterFollowsTheVirtualMouse)
{
    TempDir dir;
    const std::string socket = dir.file("mouse.sock");
    KRDeviceRequester req(KRDeviceBackend::create("sim:" + socket));

    // Listening before the simulator runs: no mouse, and no error.
    ASSERT_TRUE(req.listenDevWithVid(0x12CF, 0x0200));
    EXPECT_FALSE(req.isDevOn());

    auto sim = std::make_unique<SimServerProcess>(socket, dir.file("memory.bin"));
    ASSERT_TRUE(sim->start()) << sim->stderrText();
    ASSERT_TRUE(runUntil([&] { return req.isDevOn(); })) << "the mouse of a starting simulator arrives";
    EXPECT_EQ(req.currDevDic()->name, "Morvik Gaming Mouse");
    const KRServiceHandle first = selectedService(req);

    ASSERT_EQ(ctl(socket, {"unplug"}).status, 0);
    ASSERT_TRUE(runUntil([&] { return !req.isDevOn(); }));
    ASSERT_EQ(ctl(socket, {"plug"}).status, 0);
    ASSERT_TRUE(runUntil([&] { return req.isDevOn(); }));
    EXPECT_NE(selectedService(req), first) << "a replugged mouse is a new device";

    // A request reaches the firmware through the selected device.
    uint8_t report[8] = {0xDE, 0x41, 0x5A, 0x3B};
    IOUSBDevRequest set;
    set.bmRequestType = 0x21;
    set.bRequest = 9;
    set.wValue = 0x0300;
    set.wLength = 8;
    set.pData = report;
    EXPECT_TRUE(req.sendDeviceRequest(set));
    EXPECT_EQ(ctl(socket, {"peek", "0x3b41"}).out, "5a\n");

    // The simulator ends: its mouse goes with it; a new one brings it back.
    EXPECT_EQ(sim->stop(SIGTERM), 0);
    ASSERT_TRUE(runUntil([&] { return !req.isDevOn(); }));
    EXPECT_FALSE(req.sendDeviceRequest(set));
    sim = std::make_unique<SimServerProcess>(socket, dir.file("memory.bin"));
    ASSERT_TRUE(sim->start()) << sim->stderrText();
    ASSERT_TRUE(runUntil([&] { return req.isDevOn(); }));
    EXPECT_TRUE(req.sendDeviceRequest(set));
}

// Two programs reaching the virtual mouse by different names (a symbolic
// link to its socket in another folder, a path through "..") meet at one
// lock, beside the socket's real path; otherwise their transfers interleave
// and each gets the other's answers.
TEST(SimBackend, TheTransferLockBelongsToTheSocketWhateverPathReachesIt)
{
    TempDir dir;
    const std::string socket = dir.file("mouse.sock");
    SimServerProcess sim(socket, dir.file("memory.bin"));
    ASSERT_TRUE(sim.start()) << sim.stderrText();
    const std::filesystem::path elsewhere = dir.file("elsewhere");
    std::filesystem::create_directory(elsewhere);
    std::filesystem::create_symlink(socket, elsewhere / "link.sock");
    const std::string expected = std::filesystem::canonical(socket).string() + ".lock";

    const std::string paths[] = {socket, (elsewhere / "link.sock").string(),
                                 (elsewhere / ".." / "mouse.sock").string()};
    for (const std::string& path : paths) {
        KRDeviceRequester req(KRDeviceBackend::create("sim:" + path));
        ASSERT_TRUE(req.listenDevWithVid(0x12CF, 0x0200));
        ASSERT_TRUE(runUntil([&] { return req.isDevOn(); })) << path;
        EXPECT_EQ(req.currentLockPath(), expected) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "link.sock.lock"));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The simulator's side of the one connection: a watcher chooses which
// reports it receives, and its device requests are answered in order among
// the events.
TEST(SimBackend, AWatchConnectionChoosesItsReportsAndCarriesRequests)
{
    TempDir dir;
    const std::string socket = dir.file("mouse.sock");
    SimServerProcess sim(socket, dir.file("memory.bin"));
    ASSERT_TRUE(sim.start()) << sim.stderrText();
    WireConnection watch(socket);
    ASSERT_TRUE(watch.connected());
    EXPECT_EQ(watch.request("WATCH reports 9 14"), "OK");
    EXPECT_EQ(watch.next(), "ADD 1 12cf 0200 Morvik Gaming Mouse");
    EXPECT_EQ(watch.next(), "SYNC");

    const auto report = [&](const std::vector<std::string>& bytes) {
        std::vector<std::string> args{"report"};
        args.insert(args.end(), bytes.begin(), bytes.end());
        EXPECT_EQ(ctl(socket, args).status, 0);
    };
    // Motion only: not sent. A DPI switch: sent.
    report({"01", "00", "05", "00", "fd", "ff"});
    report({"00", "00", "00", "00", "00", "00", "00", "00", "00", "02", "10", "10"});
    EXPECT_EQ(watch.next(), "REPORT 1 00 00 00 00 00 00 00 00 00 02 10 10 00 00 00 00");

    // A request on the watch connection: its answer comes after the events
    // sent before it.
    watch.send("GET 1");
    const auto answer = watch.next();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->starts_with("OK ")) << *answer;

    EXPECT_EQ(watch.request("REPORTS all"), "OK");
    report({"01", "00", "05"});
    EXPECT_EQ(watch.next(), "REPORT 1 01 00 05 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(watch.request("REPORTS off"), "OK");
    report({"00", "00", "00", "00", "00", "00", "00", "00", "00", "90"});
    EXPECT_EQ(watch.request("REPORTS everything"), "ERR 22");
    EXPECT_EQ(watch.request("PEEK 0"), "ERR 22") << "control requests stay on request connections";
    EXPECT_FALSE(watch.pending()) << "no report after REPORTS off";
}
