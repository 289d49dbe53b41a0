// The listener's input reports without the event loop's timing: what one
// hidraw read becomes, when a node counts as gone, which reports a reader
// that names its bytes is handed, and which watch lines of the virtual
// mouse are reports of the mouse.
#include "HidrawReportReader.h"
#include "KRDeviceBus.h"
#include "KRUSBListen.h"
#include "ScriptedSimulator.h"
#include "SimProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Runs the event loop in slices of up to 50 ms until the condition holds or 20 s have passed. The
// readers' callbacks arrive on this loop, so a plain sleep would never see them.
bool waitUntil(const std::function<bool()>& done)
{
    QDeadlineTimer guard(20000);
    while (!done() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Asked once more after the loop, so a condition met in the last slice still counts although
    // the time is up.
    return done();
}

KRReportBlock blockOf(std::initializer_list<uint8_t> bytes)
{
    // The braces zero the block, which gives short lists their padding. The copy has no bound of
    // its own, so a list must not be longer than the block.
    KRReportBlock block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

// A SOCK_SEQPACKET pair keeps message boundaries, as hidraw keeps reports.
struct NodePair {
    NodePair() { ok = ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) == 0; }
    // Closes the writing end only. The reading end goes to a FileDescriptor in node(), so node()
    // is to be called once per pair; a second call would wrap the same number twice.
    ~NodePair()
    {
        if (fds[1] >= 0)
            ::close(fds[1]);
    }
    std::vector<HidrawReportReader::Node> node()
    {
        std::vector<HidrawReportReader::Node> nodes;
        nodes.push_back({"test", FileDescriptor(fds[0])});
        return nodes;
    }
    void send(const std::vector<uint8_t>& report) const { ::send(fds[1], report.data(), report.size(), 0); }
    void close()
    {
        ::close(fds[1]);
        // Keeps the destructor from closing the number again, which by then may belong to another
        // descriptor.
        fds[1] = -1;
    }
    int fds[2] = {-1, -1};
    bool ok = false;
};

TEST(HidrawNodeReader, HandsOnTheFirstSixteenBytesOfEachReportThenNoticesTheEnd)
{
    NodePair pair;
    ASSERT_TRUE(pair.ok);
    std::vector<KRReportBlock> got;
    // Counted rather than flagged, so that a second notice of the same end would show.
    int goneCount = 0;
    int goneError = 0;
    HidrawReportReader reader(pair.node(), KRReportInterest{},
                              {[&](const KRReportBlock& block) { got.push_back(block); },
                               [&](int error) {
                                   ++goneCount;
                                   goneError = error;
                               },
                               nullptr});

    struct Case {
        std::vector<uint8_t> report;
        KRReportBlock block;
    };
    // Holds 1 to 64. Bytes 17 to 64 must vanish: were they handed on as further blocks, the block
    // after this one would not be the 0x7F report.
    std::vector<uint8_t> longReport(64);
    for (size_t i = 0; i < longReport.size(); ++i)
        longReport[i] = static_cast<uint8_t>(i + 1);
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8}, blockOf({1, 2, 3, 4, 5, 6, 7, 8})},               // short: zero-padded
        {std::vector<uint8_t>(16, 0xAB), blockOf({0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB,
                                                  0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB})},
        {longReport, blockOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})},  // long: cut
        {{0x7F}, blockOf({0x7F})},
    };
    for (const Case& c : cases)
        pair.send(c.report);
    ASSERT_TRUE(waitUntil([&] { return got.size() == std::size(cases); }));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(got[i], cases[i].block) << "report " << i;

    // Closed only after the four blocks have been compared, so the end of the node cannot be mixed
    // up with a lost report.
    pair.close();
    ASSERT_TRUE(waitUntil([&] { return goneCount > 0; }));
    EXPECT_EQ(goneCount, 1);
    EXPECT_EQ(goneError, ENODEV);
}

// Every report is read; only those with something in the named bytes reach
// the loop, in the order they came.
TEST(HidrawNodeReader, AReaderThatNamesItsBytesIsHandedOnlyReportsThatCarryThem)
{
    NodePair pair;
    ASSERT_TRUE(pair.ok);
    std::vector<KRReportBlock> got;
    // Both ends of the range count: a 3 in byte 14 is handed on, while 7s in bytes 8 and 15 on
    // either side are not.
    HidrawReportReader reader(pair.node(), KRReportInterest{false, 9, 14},
                              {[&](const KRReportBlock& block) { got.push_back(block); }, nullptr, nullptr});
    struct Case {
        std::vector<uint8_t> report;
        bool handed;
    };
    const Case cases[] = {
        {{1, 0, 5, 0, 0xfd, 0xff, 0, 0}, false},                             // motion only, short
        {{1, 0, 5, 0, 0xfd, 0xff, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},     // motion only
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0x90, 0, 0, 0, 0, 0, 0}, true},         // profile switch, byte 9
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0}, true},            // byte 14
        {{0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 7}, false},           // bytes 8 and 15 only
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0b, 0, 0}, true},         // rate, byte 13
    };
    std::vector<KRReportBlock> expected;
    for (const Case& c : cases) {
        pair.send(c.report);
        if (c.handed) {
            KRReportBlock block;
            KRFillReportBlock(block, c.report.data(), c.report.size());
            expected.push_back(block);
        }
    }
    // A last report that is handed on: everything before it has been read.
    pair.send({0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0});
    expected.push_back(blockOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}));
    // Four blocks are expected, three from the table and the last one. With "at least", a burst
    // that overshoots the number ends the wait at once, and the comparison then shows the block
    // that should have been held back.
    ASSERT_TRUE(waitUntil([&] { return got.size() >= expected.size(); }));
    EXPECT_EQ(got, expected);
}

// Records what the listener hands the handler.
class Recorder : public KRUSBDealwithObj {
public:
    std::vector<std::string> events;
    // Runs inside the listener's callback, after each event, and lets a test push lines or stop
    // the listener at a known point.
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
        // Bytes are written in decimal, so 80 on the wire reads 128 here. All sixteen are read,
        // padding included.
        std::string text = "report";
        for (int i = 0; i < 16; ++i)
            text += " " + std::to_string(report[i]);
        note(text);
    }

private:
    void note(const std::string& event)
    {
        // Stored before the step runs, because the step counts the stored events and must find the
        // current one among them.
        events.push_back(event);
        if (step)
            step(event);
    }
};

// Lines as the simulator's watch connection carries them, from a stand-in
// that sends exactly these.
TEST(SimReportSource, TakesReportsOfThePresentMouseOnly)
{
    SimTest::TempDir dir;
    const std::string path = dir.file("scripted.sock");
    // Only the watch request is answered. The device lines are pushed later by the test, so
    // nothing arrives before the listener has reported its start.
    ScriptedSimulator sim(path, [](const std::string& line) -> std::vector<std::string> {
        if (line.starts_with("WATCH"))
            return {"OK", "SYNC"};
        return {};
    });
    ASSERT_TRUE(sim.ok());

    KRUSBListen listener;
    listener.setDeviceAddress("sim:" + path);
    // Both numbers must match: device 3 has the same product number and differs in the vendor
    // alone.
    listener.setVendorID(0x12cf);
    listener.setProductID(0x0200);
    auto recorder = std::make_shared<Recorder>();
    listener.setSelDealMessage(recorder);
    const std::vector<std::string> lines = {
        "ADD 3 1234 0200 Other Mouse",  // another vendor's device is not the mouse
        "REPORT 3 01 02",
        "ADD 4 12cf 0200 Morvik Gaming Mouse",
        "REPORT 4 00 01 02 03 04 05 06 07 08 80 00 00 00 00 00 00",
        "REPORT 4 01 02",
        "REPORT 4 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11",
        "REPORT 4",
        "REPORT 5 01 02",  // an earlier or other plug-in
        "REPORT 4 01 zz",  // not a byte
        "REPORT 4 01 100", // out of range
        "REPORT x 01",
        "REPORT -4 01",
        "",
        "NONSENSE 4 01",
        "REMOVE 5",
        "REMOVE 4",
        "REPORT 4 01",  // reports of a removed mouse
        "ADD 6 12cf 0200 Morvik Gaming Mouse",
    };
    // "init" releases all the lines at once. The second "add" can only come from the last line, so
    // by then every line before it has been dealt with and the listener may stop.
    recorder->step = [&](const std::string& e) {
        if (e == "init")
            for (const std::string& line : lines)
                sim.push(line);
        if (std::count(recorder->events.begin(), recorder->events.end(), "add") == 2)
            listener.stopListen();
    };
    // startListen() holds the test until stopListen() is called. If the second "add" never comes,
    // this timer ends it, and the comparison below shows how far the events got.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { listener.stopListen(); });
    guard.start(SimTest::kGuardMs);
    EXPECT_TRUE(listener.startListen());
    // A report without bytes still counts and gives sixteen zeros, whereas one bad byte drops the
    // whole line: "01 zz" leaves no event, not even for its 01.
    const std::vector<std::string> expected{
        "init",
        "add",
        "report 0 1 2 3 4 5 6 7 8 128 0 0 0 0 0 0",
        "report 1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        "report 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
        "report 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        "remove",
        "add",
    };
    EXPECT_EQ(recorder->events, expected);
}

TEST(KRReportSource, KnowsTheTwoBackends)
{
    // Creating a backend needs no mouse or simulator: this test starts none at the path it names.
    // A "sim:" address without a path is refused like an unknown name, with null.
    EXPECT_NE(KRDeviceBackend::create("hidraw"), nullptr);
    EXPECT_NE(KRDeviceBackend::create("sim:/tmp/x.sock"), nullptr);
    EXPECT_EQ(KRDeviceBackend::create("sim:"), nullptr);
    EXPECT_EQ(KRDeviceBackend::create("usb"), nullptr);
    EXPECT_EQ(KRDeviceBus::shared("usb"), nullptr);
}

} // namespace
