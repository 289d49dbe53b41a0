// The virtual mouse's wire format: every kind of line parses to its message
// and formats back to the same line, and lines that are not of a kind are
// refused by its parser.
#include "SimWire.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds the expected ReportEvent for the REPORT rows. The size comes from the list, so an empty
// list stands for a report line with no bytes at all. The list must fit in the message's byte
// array, because std::copy does not check the destination; the longest list used here has 16
// bytes.
KRSim::ReportEvent report(long handle, std::initializer_list<uint8_t> bytes)
{
    KRSim::ReportEvent m;
    m.handle = handle;
    std::copy(bytes.begin(), bytes.end(), m.bytes.begin());
    m.size = bytes.size();
    return m;
}

using KRSim::ReportChoice;

// One line kind: parse the line, compare with the message, format it back.
struct RoundTrip {
    // Serves as both the parser's input and the text the formatter must reproduce, so each row has
    // to be in the formatter's own spelling. A line with "0xde" for a byte could be parsed, yet
    // would not come back the same.
    const char* line;
    std::function<bool(std::string_view)> parsesToMessage;
    std::function<std::string()> formatted;
};

// Hides the message type of a row, so that kinds with unrelated types fit in one array. Message
// needs an operator== and a KRSim::format overload. Both closures hold their own copy of the
// message, since the argument is gone by the time the test loop calls them.
template <typename Message, typename Parse>
RoundTrip kind(const char* line, Message message, Parse parse)
{
    // The expected message is wrapped in an optional before the comparison. A refused line then
    // gives an empty optional, which is unequal and fails the row, where dereferencing the result
    // would be undefined.
    return {line, [message, parse](std::string_view l) { return parse(l) == std::optional<Message>(message); },
            [message] { return KRSim::format(message); }};
}

// Some rows differ only in what follows the first word: "WATCH" carries no report choice while
// "WATCH reports" chooses all of them, and "ERR 32" is a numbered answer while "ERR no such
// address" is read by the control parser. An ADD line without a name must give nullopt, and its
// ids keep their leading zeros, as in 0200.
TEST(SimWire, EveryMessageKindRoundTrips)
{
    const RoundTrip cases[] = {
        kind("SET 3 de 41 5a 00 01 02 03 ff", KRSim::SetRequest{3, {0xde, 0x41, 0x5a, 0, 1, 2, 3, 0xff}},
             [](std::string_view l) { return KRSim::parseSetRequest(l); }),
        kind("GET 12", KRSim::GetRequest{12}, [](std::string_view l) { return KRSim::parseGetRequest(l); }),
        kind("RESETPORT 1", KRSim::ResetPortRequest{1}, [](std::string_view l) { return KRSim::parseResetPortRequest(l); }),
        kind("WATCH", KRSim::WatchRequest{}, [](std::string_view l) { return KRSim::parseWatchRequest(l); }),
        kind("WATCH reports", KRSim::WatchRequest{{ReportChoice::Kind::All}},
             [](std::string_view l) { return KRSim::parseWatchRequest(l); }),
        kind("WATCH reports 9 14", KRSim::WatchRequest{{ReportChoice::Kind::NonZeroIn, 9, 14}},
             [](std::string_view l) { return KRSim::parseWatchRequest(l); }),
        kind("REPORTS off", KRSim::ReportsRequest{}, [](std::string_view l) { return KRSim::parseReportsRequest(l); }),
        kind("BOOT", KRSim::BootRequest{}, [](std::string_view l) { return KRSim::parseBootRequest(l); }),
        kind("REPORTS all", KRSim::ReportsRequest{{ReportChoice::Kind::All}},
             [](std::string_view l) { return KRSim::parseReportsRequest(l); }),
        kind("REPORTS 0 63", KRSim::ReportsRequest{{ReportChoice::Kind::NonZeroIn, 0, 63}},
             [](std::string_view l) { return KRSim::parseReportsRequest(l); }),
        kind("OK", KRSim::OkAnswer{}, [](std::string_view l) { return KRSim::parseOkAnswer(l); }),
        kind("OK 01 02 03 04 05 06 07 a8", KRSim::OkAnswer{{1, 2, 3, 4, 5, 6, 7, 0xa8}},
             [](std::string_view l) { return KRSim::parseOkAnswer(l); }),
        kind("ERR 32", KRSim::ErrAnswer{32}, [](std::string_view l) { return KRSim::parseErrAnswer(l); }),
        kind("ADD 7 12cf 0200 Morvik Gaming Mouse", KRSim::AddEvent{7, 0x12cf, 0x0200, "Morvik Gaming Mouse"},
             [](std::string_view l) { return KRSim::parseAddEvent(l); }),
        kind("ADD 8 abcd 0001", KRSim::AddEvent{8, 0xabcd, 0x0001, std::nullopt},
             [](std::string_view l) { return KRSim::parseAddEvent(l); }),
        kind("REMOVE 7", KRSim::RemoveEvent{7}, [](std::string_view l) { return KRSim::parseRemoveEvent(l); }),
        kind("REPORT 4 00 01 02 03 04 05 06 07 08 80 00 00 00 00 00 00",
             report(4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 0x80, 0, 0, 0, 0, 0, 0}),
             [](std::string_view l) { return KRSim::parseReportEvent(l); }),
        kind("REPORT 4", report(4, {}), [](std::string_view l) { return KRSim::parseReportEvent(l); }),
        kind("SYNC", KRSim::SyncEvent{}, [](std::string_view l) { return KRSim::parseSyncEvent(l); }),
        kind("= 00 01 02", KRSim::ControlData{"00 01 02"}, [](std::string_view l) { return KRSim::parseControlData(l); }),
        kind("ERR no such address", KRSim::ControlError{"no such address"},
             [](std::string_view l) { return KRSim::parseControlError(l); }),
    };
    for (const RoundTrip& c : cases) {
        // EXPECT rather than ASSERT lets the remaining kinds run after one fails, and the streamed
        // line tells which row it was.
        EXPECT_TRUE(c.parsesToMessage(c.line)) << c.line;
        EXPECT_EQ(c.formatted(), c.line);
    }
}

// Both readers of hex bytes take the same spellings: the requests' parser
// and the report stream's once disagreed on "0x".
TEST(SimWire, HexBytesReadTheSameEverywhere)
{
    // In the expected bytes, nullopt means the text is refused. An empty vector means it is
    // accepted and holds no bytes, and the readers must keep the two apart.
    struct Case {
        const char* text;
        std::optional<std::vector<uint8_t>> bytes;
    };
    // A byte is one or two hex digits with an optional 0x or 0X, so "5" reads as 0x05. Spaces,
    // tabs and a carriage return only separate. "100" would be 256, too large for a byte, and "0x"
    // has a prefix with no digit after it.
    const Case cases[] = {
        {"de 41 5a", std::vector<uint8_t>{0xde, 0x41, 0x5a}},
        {"0xde 0X41 5", std::vector<uint8_t>{0xde, 0x41, 0x05}},
        {"  01\t02\r", std::vector<uint8_t>{1, 2}},
        {"", std::vector<uint8_t>{}},
        {"100", std::nullopt},
        {"zz", std::nullopt},
        {"0x", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const Case& c : cases) {
        // Compared only when the parse succeeds, so whatever a refused text leaves in the vector
        // does not matter.
        std::vector<uint8_t> parsed;
        const bool ok = KRSim::parseHexBytes(c.text, parsed);
        EXPECT_EQ(ok ? std::optional(parsed) : std::nullopt, c.bytes) << c.text;
        uint8_t into[8] = {};
        // The result holds the number of bytes written. For empty text it holds 0 and still counts
        // as a success, which is why the optional itself is tested and not the count.
        const auto n = KRSim::parseHexInto(c.text, into, sizeof into);
        EXPECT_EQ(n ? std::optional(std::vector<uint8_t>(into, into + *n)) : std::nullopt, c.bytes) << c.text;
        KRSim::ReportEvent event;
        // The third reader sees the text behind a handle, so the row starting with blanks puts
        // extra spaces after the 1, and the empty row ends in a space. Only acceptance is compared
        // here, not the bytes in the event.
        const bool isReport = KRSim::parseReportEvent(std::string("REPORT 1 ") + c.text, event);
        EXPECT_EQ(isReport, c.bytes.has_value()) << c.text;
    }
}

TEST(SimWire, MalformedLinesAreRefusedByEachParser)
{
    // A plain function pointer is enough because the lambdas capture nothing. Each one reduces its
    // parser's result to accepted or refused, which gives all rows the same type.
    struct Case {
        const char* line;
        bool (*parses)(std::string_view);
    };
    // Each row breaks one rule of its kind. Ranges must run upwards and end at 63 at most, so "14
    // 9" and "9 64" fail. ADD ids are exactly four hex digits without a prefix, although hex bytes
    // may have one. Handles cannot be negative, an ERR number cannot be 0, and a longer word such
    // as OKAY is not taken for OK.
    const Case cases[] = {
        {"SET x 01", [](std::string_view l) { return KRSim::parseSetRequest(l).has_value(); }},
        {"SET 1 01 zz", [](std::string_view l) { return KRSim::parseSetRequest(l).has_value(); }},
        {"GET", [](std::string_view l) { return KRSim::parseGetRequest(l).has_value(); }},
        {"GET 1 2", [](std::string_view l) { return KRSim::parseGetRequest(l).has_value(); }},
        {"GET -1", [](std::string_view l) { return KRSim::parseGetRequest(l).has_value(); }},
        {"RESETPORT", [](std::string_view l) { return KRSim::parseResetPortRequest(l).has_value(); }},
        {"WATCH everything", [](std::string_view l) { return KRSim::parseWatchRequest(l).has_value(); }},
        {"WATCH reports 14 9", [](std::string_view l) { return KRSim::parseWatchRequest(l).has_value(); }},
        {"WATCH reports 9", [](std::string_view l) { return KRSim::parseWatchRequest(l).has_value(); }},
        {"WATCH reports 9 64", [](std::string_view l) { return KRSim::parseWatchRequest(l).has_value(); }},
        {"REPORTS", [](std::string_view l) { return KRSim::parseReportsRequest(l).has_value(); }},
        {"REPORTS off now", [](std::string_view l) { return KRSim::parseReportsRequest(l).has_value(); }},
        {"OK zz", [](std::string_view l) { return KRSim::parseOkAnswer(l).has_value(); }},
        {"OKAY", [](std::string_view l) { return KRSim::parseOkAnswer(l).has_value(); }},
        {"ERR", [](std::string_view l) { return KRSim::parseErrAnswer(l).has_value(); }},
        {"ERR 0", [](std::string_view l) { return KRSim::parseErrAnswer(l).has_value(); }},
        {"ERR pipe", [](std::string_view l) { return KRSim::parseErrAnswer(l).has_value(); }},
        {"ADD 1 12cf", [](std::string_view l) { return KRSim::parseAddEvent(l).has_value(); }},
        {"ADD 1 12cf 20", [](std::string_view l) { return KRSim::parseAddEvent(l).has_value(); }},
        {"ADD 1 0x12cf 0200", [](std::string_view l) { return KRSim::parseAddEvent(l).has_value(); }},
        {"REMOVE", [](std::string_view l) { return KRSim::parseRemoveEvent(l).has_value(); }},
        {"REPORT x 01", [](std::string_view l) { return KRSim::parseReportEvent(l).has_value(); }},
        {"REPORT -4 01", [](std::string_view l) { return KRSim::parseReportEvent(l).has_value(); }},
        {"REPORT 4 01 100", [](std::string_view l) { return KRSim::parseReportEvent(l).has_value(); }},
        {"SYNC now", [](std::string_view l) { return KRSim::parseSyncEvent(l).has_value(); }},
        {"BOOT 1", [](std::string_view l) { return KRSim::parseBootRequest(l).has_value(); }},
        {"OK", [](std::string_view l) { return KRSim::parseControlData(l).has_value(); }},
        {"", [](std::string_view l) { return KRSim::parseWatchLine(l).has_value(); }},
        {"NONSENSE 4 01", [](std::string_view l) { return KRSim::parseWatchLine(l).has_value(); }},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.parses(c.line)) << c.line;

    std::string tooLong = "REPORT 1";
    // The loop runs up to and including the limit, which gives one byte more than a report can
    // hold. Every " 01" is valid by itself, so only the count can cause the refusal.
    for (size_t i = 0; i <= KRSim::kMaxReportBytes; ++i)
        tooLong += " 01";
    EXPECT_FALSE(KRSim::parseReportEvent(tooLong)) << "more bytes than a report holds";
}

TEST(SimWire, AReportChoiceWantsOnlyReportsWithSomethingInItsBytes)
{
    // Initialisers left out are zero. The non-zero bytes sit at 0, 2, 4 and 5, all below the range
    // 9 to 14 used by the status choice.
    const uint8_t motion[16] = {1, 0, 5, 0, 0xfd, 0xff};
    const uint8_t dpi[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x10, 0x10};
    // Only byte 14 is set, the last one of the status range, which shows that the upper end is
    // included.
    const uint8_t extra[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01};
    struct Case {
        ReportChoice choice;
        const uint8_t* report;
        // The length handed to wants(), which may be shorter than the array behind the pointer.
        size_t size;
        bool wanted;
    };
    const ReportChoice status{ReportChoice::Kind::NonZeroIn, 9, 14};
    // A default choice wants nothing, even a report with data in it. The last row uses the
    // one-byte range 0 to 0 and matches because motion starts with 1.
    const Case cases[] = {
        {{}, dpi, 16, false},
        {{ReportChoice::Kind::All}, motion, 16, true},
        {status, motion, 16, false},
        {status, dpi, 16, true},
        {status, extra, 16, true},
        {status, extra, 14, false},  // byte 14 is not in a 14-byte report
        {{ReportChoice::Kind::NonZeroIn, 0, 0}, motion, 16, true},
    };
    // ReportChoice is wrapped in a REPORTS request so that a failure prints the choice in its wire
    // spelling.
    for (const Case& c : cases)
        EXPECT_EQ(c.choice.wants(c.report, c.size), c.wanted) << KRSim::format(KRSim::ReportsRequest{c.choice});
}

} // namespace
