// The listener against the virtual mouse: the order in which the handler
// hears of the mouse, its reports and its removal, and a clean end on
// SIGTERM.
#include "KRDeviceRequester.h"
#include "KRLog.h"
#include "KRUSBListen.h"
#include "ScriptedSimulator.h"
#include "SimProcess.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Records every hook; `step` is told of each one so that a test can drive
// the mouse as the events come in.
class Recorder : public KRUSBDealwithObj {
public:
    std::vector<std::string> events;
    std::function<void(const std::string&)> step;

    void andDevPro() override
    {
        KRUSBDealwithObj::andDevPro();
        note("add");
    }
    void removeDevPro() override
    {
        KRUSBDealwithObj::removeDevPro();
        note("remove");
    }
    void didEndInit() override { note("init"); }
    void dealWithMsg(const uint8_t* report) override
    {
        std::string text = "report";
        for (int i = 0; i < 16; ++i)
            text += " " + std::to_string(report[i]);
        note(text);
    }

private:
    void note(const std::string& event)
    {
        events.push_back(event);
        if (step)
            step(event);
    }
};

class ListenOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.start()) << sim.stderrText();
        listener.setDeviceAddress("sim:" + socket);
        listener.setVendorID(0x12cf);
        listener.setProductID(0x0200);
        listener.setSelDealMessage(recorder);
    }

    void ctl(const std::vector<std::string>& args)
    {
        const auto done = SimTest::ctl(socket, args);
        EXPECT_EQ(done.status, 0) << done.err;
    }

    // Runs the listener until a step stops it; a stuck run fails instead of
    // hanging the suite.
    void run()
    {
        bool guardFired = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            guardFired = true;
            listener.stopListen();
        });
        guard.start(SimTest::kGuardMs);
        EXPECT_TRUE(listener.startListen());
        EXPECT_FALSE(guardFired) << "the listener never got there";
    }

    SimTest::TempDir dir;
    std::string socket = dir.file("mouse.sock");
    SimTest::SimServerProcess sim{socket, dir.file("memory.bin")};
    KRUSBListen listener;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(ListenOrder, MousePresentAtStartIsAnnouncedTwiceThenReportsFlowUntilItIsPulled)
{
    recorder->step = [&](const std::string& e) {
        if (e == "init")
            ctl({"report", "00", "01", "02", "03", "04", "05", "06", "07", "08", "90"});
        else if (e.starts_with("report"))
            ctl({"unplug"});
        else if (e == "remove")
            ctl({"plug"});
        else if (e == "add" && recorder->events.size() > 4)
            listener.stopListen();
    };
    run();
    const std::vector<std::string> expected{
        "add", "add", "init", "report 0 1 2 3 4 5 6 7 8 144 0 0 0 0 0 0", "remove", "add",
    };
    EXPECT_EQ(recorder->events, expected);
}

// Once a mouse present at start is pulled, nothing in the listener holds on
// to it: on hidraw its handle keeps the pulled node open (and one of the
// kernel's hidraw minors taken) for as long as anyone holds it.
TEST_F(ListenOrder, AMousePresentAtStartIsLetGoOnceItIsPulled)
{
    KRDeviceRequester requester(KRDeviceBus::shared("sim:" + socket));
    ASSERT_TRUE(requester.listenDevWithVid(0x12cf, 0x0200));
    std::weak_ptr<KRDeviceHandle> first;
    bool letGo = false;
    recorder->step = [&](const std::string& e) {
        if (e == "init") {
            const auto entry = requester.currDevDic();
            ASSERT_TRUE(entry && entry->dev);
            first = entry->dev;
            ctl({"unplug"});
        } else if (e == "remove") {
            ctl({"plug"});
        } else if (e == "add" && recorder->events.size() > 4) {
            letGo = first.expired();
            listener.stopListen();
        }
    };
    run();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"add", "add", "init", "remove", "add"}));
    EXPECT_TRUE(letGo) << "the pulled mouse's handle is still held";
}

TEST_F(ListenOrder, WithoutTheMouseOnlyInitThenOneArrival)
{
    ctl({"unplug"});
    recorder->step = [&](const std::string& e) {
        if (e == "init")
            ctl({"plug"});
        else if (e == "add")
            listener.stopListen();
    };
    run();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"init", "add"}));
}

// A handler that does not take the mouse as present never gets its reports
// nor its removal.
TEST_F(ListenOrder, ReportsAreDroppedWhileTheHandlerCountsTheMouseAbsent)
{
    class Refuser : public Recorder {
    public:
        void andDevPro() override { noteArrival(); }
        // Hears of the mouse but does not take it as present.
        void noteArrival()
        {
            events.push_back("add");
            if (step)
                step("add");
        }
    };
    auto refuser = std::make_shared<Refuser>();
    listener.setSelDealMessage(refuser);
    refuser->step = [&](const std::string& e) {
        if (e != "add")
            return;
        if (std::count(refuser->events.begin(), refuser->events.end(), "add") == 2) {
            // The simulator sends these in order: once the replug arrives,
            // the report and the removal have been through the listener.
            ctl({"report", "01", "02"});
            ctl({"unplug"});
            ctl({"plug"});
        } else if (std::count(refuser->events.begin(), refuser->events.end(), "add") == 3) {
            listener.stopListen();
        }
    };
    run();
    EXPECT_EQ(refuser->events, (std::vector<std::string>{"add", "add", "init", "add"}));
}

// A listener that names the status bytes is handed only the reports that
// carry something there, in order; a motion report never reaches it.
TEST_F(ListenOrder, OnlyReportsWithStatusBytesReachAHandlerThatNamesThem)
{
    listener.setReportInterest(KRReportInterest{false, 9, 14});
    recorder->step = [&](const std::string& e) {
        if (e == "init") {
            ctl({"report", "01", "00", "05", "00", "fd", "ff"});
            ctl({"report", "00", "00", "00", "00", "00", "00", "00", "00", "00", "90"});
            ctl({"report", "01", "00", "05", "00", "fd", "ff", "00", "00", "07", "00", "00", "00", "00", "00", "00",
                 "07"});
            ctl({"report", "00", "00", "00", "00", "00", "00", "00", "00", "00", "00", "00", "00", "00", "0b"});
        } else if (e.starts_with("report") && e.ends_with("11 0 0")) {
            listener.stopListen();
        }
    };
    run();
    const std::vector<std::string> expected{
        "add", "add", "init", "report 0 0 0 0 0 0 0 0 0 144 0 0 0 0 0 0", "report 0 0 0 0 0 0 0 0 0 0 0 0 0 11 0 0",
    };
    EXPECT_EQ(recorder->events, expected);
}

TEST_F(ListenOrder, SigtermEndsTheLoopAndStartListenReturns)
{
    recorder->step = [&](const std::string& e) {
        if (e == "init")
            ::raise(SIGTERM);
    };
    run();
    EXPECT_EQ(recorder->events.back(), "init");
    EXPECT_EQ(listener.selDealMessage(), nullptr) << "the handler is released when the loop ends";
}

// A program on the simulator's socket that takes the connection but never
// answers: the loop runs on (its timers, SIGTERM) while the hand-shake
// waits, and the handler hears nothing of a mouse meanwhile.
TEST(ListenSetup, ASilentSimulatorNeverHoldsUpTheLoop)
{
    SimTest::TempDir dir;
    const std::string path = dir.file("silent.sock");
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(server, 4), 0);

    KRUSBListen listener;
    listener.setDeviceAddress("sim:" + path);
    listener.setVendorID(0x12cf);
    listener.setProductID(0x0200);
    auto recorder = std::make_shared<Recorder>();
    listener.setSelDealMessage(recorder);
    std::string asked;
    bool waiting = false;
    // The loop's first turn: the watch request has gone out and the
    // listener is still waiting for its answer.
    QTimer::singleShot(0, [&] {
        const int conn = ::accept4(server, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        char buffer[64];
        const ssize_t n = conn < 0 ? -1 : ::recv(conn, buffer, sizeof buffer, 0);
        asked = n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
        char more;
        waiting = conn >= 0 && ::recv(conn, &more, 1, 0) < 0 && errno == EAGAIN;
        ::raise(SIGTERM);
    });
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guardFired = true;
        listener.stopListen();
    });
    guard.start(SimTest::kGuardMs);
    EXPECT_TRUE(listener.startListen());
    EXPECT_FALSE(guardFired) << "SIGTERM was not honoured";
    EXPECT_EQ(asked, "WATCH reports\nBOOT\n");
    EXPECT_TRUE(waiting) << "the hand-shake was given up before the loop ran";
    EXPECT_TRUE(recorder->events.empty()) << "nothing is known of a mouse yet";
    ::close(server);
}

// The daemon runs both faces: they share one connection to the simulator,
// the requester's transfers go over it, and the mouse is announced once.
TEST(ListenSetup, TheListenerAndTheRequesterShareOneConnectionAndOneAnnouncement)
{
    SimTest::TempDir dir;
    const std::string path = dir.file("scripted.sock");
    ScriptedSimulator sim(path, [](const std::string& line) -> std::vector<std::string> {
        if (line.starts_with("WATCH"))
            return {"OK", "ADD 1 12cf 0200 Morvik Gaming Mouse", "SYNC"};
        if (line == "GET 1")
            return {"OK 01 02 03 04 05 06 07 08"};
        return {"ERR 22"};
    });
    ASSERT_TRUE(sim.ok());
    const std::string address = "sim:" + path;
    KRUSBListen listener;
    listener.setDeviceAddress(address);
    listener.setVendorID(0x12cf);
    listener.setProductID(0x0200);
    auto recorder = std::make_shared<Recorder>();
    listener.setSelDealMessage(recorder);
    // Both faces write to the one log: every line of the run, debug included.
    std::vector<std::string> lines;
    const KRLog::Level before = KRLog::threshold();
    KRLog::setThreshold(KRLog::Level::Debug);
    KRLog::setSink([&](KRLog::Level, std::string_view text) { lines.emplace_back(text); });
    bool devOn = false;
    bool got = false;
    std::array<uint8_t, 8> answer{};
    recorder->step = [&](const std::string& e) {
        if (e != "init")
            return;
        // As the daemon's handler does once the listener has looked.
        KRDeviceRequester requester(KRDeviceBus::shared(address));
        requester.setIsPrintMsg(true);
        devOn = requester.listenDevWithVid(0x12cf, 0x0200) && requester.isDevOn();
        IOUSBDevRequest req{KRHidRequest::kGetReportType, KRHidRequest::kGetReport, KRHidRequest::kFeatureReportId0,
                            0, 8, answer.data(), 0};
        got = requester.sendDeviceRequest(req);
        listener.stopListen();
    };
    EXPECT_TRUE(listener.startListen());
    KRLog::setSink(nullptr);
    KRLog::setThreshold(before);
    EXPECT_TRUE(devOn);
    EXPECT_TRUE(got);
    EXPECT_EQ(answer, (std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(sim.connections(), 1);
    const auto announces = [](const std::string& line) {
        return line.find("device added 1.") != std::string::npos || line.find("Device 0x00000001 added.") != std::string::npos;
    };
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), announces), 1) << ::testing::PrintToString(lines);
}

TEST(ListenSetup, AnUnknownDeviceAddressFailsAtOnce)
{
    KRUSBListen listener;
    listener.setDeviceAddress("floppy");
    EXPECT_FALSE(listener.startListen());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
