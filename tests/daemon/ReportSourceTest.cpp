// The report sources without the event loop's timing: what one hidraw read
// becomes, when a node counts as gone, and which watch lines of the virtual
// mouse are reports of the mouse.
#include "HidrawNodeReader.h"
#include "SimReportSource.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

bool waitUntil(const std::function<bool()>& done)
{
    QDeadlineTimer guard(20000);
    while (!done() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

KRReportBlock blockOf(std::initializer_list<uint8_t> bytes)
{
    KRReportBlock block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

// A SOCK_SEQPACKET pair keeps message boundaries, as hidraw keeps reports.
TEST(HidrawNodeReader, HandsOnTheFirstSixteenBytesOfEachReportThenNoticesTheEnd)
{
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
    std::vector<KRReportBlock> got;
    int goneCount = 0;
    int goneError = 0;
    HidrawNodeReader reader(
        fds[0], "test", [&](const KRReportBlock& block) { got.push_back(block); },
        [&](int error) {
            ++goneCount;
            goneError = error;
        });

    struct Case {
        std::vector<uint8_t> report;
        KRReportBlock block;
    };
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
        ASSERT_EQ(::send(fds[1], c.report.data(), c.report.size(), 0), static_cast<ssize_t>(c.report.size()));
    ASSERT_TRUE(waitUntil([&] { return got.size() == std::size(cases); }));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(got[i], cases[i].block) << "report " << i;

    ::close(fds[1]);
    ASSERT_TRUE(waitUntil([&] { return goneCount > 0; }));
    EXPECT_EQ(goneCount, 1);
    EXPECT_EQ(goneError, ENODEV);
}

// Lines as the simulator's watch connection carries them.
TEST(SimReportSource, TakesReportsOfThePresentMouseOnly)
{
    SimReportSource source("/nonexistent/socket");
    std::vector<std::pair<KRServiceHandle, KRReportBlock>> reports;
    std::vector<KRServiceHandle> removed;
    std::vector<KRReportSource::Device> present;
    // start() against a socket that is not there: no mouse, nothing fails.
    ASSERT_FALSE(source
                     .start(0x12cf, 0x0200,
                            {nullptr, [&](const KRReportSource::Device& d) { removed.push_back(d.handle); },
                             [&](KRServiceHandle h, const KRReportBlock& b) { reports.emplace_back(h, b); },
                             nullptr},
                            present)
                     .has_value());
    EXPECT_TRUE(present.empty());
    EXPECT_FALSE(source.listingPending()) << "without a simulator there is no mouse, known at once";

    source.handleLine("ADD 3 1234 0200 Other Mouse", &present);
    source.handleLine("REPORT 3 01 02", nullptr);
    EXPECT_TRUE(present.empty()) << "another vendor's device is not the mouse";
    source.handleLine("ADD 4 12cf 0200 Morvik Gaming Mouse", &present);
    ASSERT_EQ(present.size(), 1u);
    EXPECT_EQ(present[0].handle, 4u);

    struct Case {
        const char* line;
        bool delivered;
        KRReportBlock block;
    };
    const Case cases[] = {
        {"REPORT 4 00 01 02 03 04 05 06 07 08 80 00 00 00 00 00 00", true,
         blockOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 0x80})},
        {"REPORT 4 01 02", true, blockOf({1, 2})},
        {"REPORT 4 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11", true,
         blockOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})},
        {"REPORT 4", true, blockOf({})},
        {"REPORT 5 01 02", false, {}},         // an earlier or other plug-in
        {"REPORT 4 01 zz", false, {}},         // not a byte
        {"REPORT 4 01 100", false, {}},        // out of range
        {"REPORT x 01", false, {}},
        {"REPORT -4 01", false, {}},
        {"", false, {}},
        {"NONSENSE 4 01", false, {}},
    };
    for (const Case& c : cases) {
        reports.clear();
        source.handleLine(c.line, nullptr);
        if (!c.delivered) {
            EXPECT_TRUE(reports.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(reports.size(), 1u) << c.line;
        EXPECT_EQ(reports[0].first, 4u);
        EXPECT_EQ(reports[0].second, c.block) << c.line;
    }

    source.handleLine("REMOVE 5", nullptr);
    EXPECT_TRUE(removed.empty());
    source.handleLine("REMOVE 4", nullptr);
    EXPECT_EQ(removed, std::vector<KRServiceHandle>{4});
    reports.clear();
    source.handleLine("REPORT 4 01", nullptr);
    EXPECT_TRUE(reports.empty()) << "reports of a removed mouse";
}

TEST(KRReportSource, KnowsTheTwoBackends)
{
    EXPECT_NE(KRReportSource::create("hidraw"), nullptr);
    EXPECT_NE(KRReportSource::create("sim:/tmp/x.sock"), nullptr);
    EXPECT_EQ(KRReportSource::create("sim:"), nullptr);
    EXPECT_EQ(KRReportSource::create("usb"), nullptr);
}

} // namespace
