/*
 * Turns the line-based text protocol of the virtual mouse into typed messages and back, and moves
 * those lines over a Unix stream socket. A parser cuts words off the front of its own view of the
 * line and returns nothing when the keyword or a required field does not fit. On a connection,
 * connectUnix supplies the descriptor, writeLine sends what format built, LineReader gathers
 * received bytes into lines, and parseWatchLine picks the parser by the first word. Only
 * LineReader carries state from call to call: unconsumed bytes and the end-of-stream flag.
 */
#include "SimWire.h"

#include "KRWriteAll.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace KRSim {

namespace {

// A carriage return counts as blank, so the word parsers also accept lines that end in CR LF.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The next word of `rest`, removed from it; empty at the end.
std::string_view nextWord(std::string_view& rest)
{
    // Blanks before the word are dropped, those after it stay in `rest`. A caller that needs to
    // know whether anything is left therefore uses atEnd, not rest.empty().
    size_t i = 0;
    while (i < rest.size() && isSpace(rest[i]))
        ++i;
    size_t j = i;
    while (j < rest.size() && !isSpace(rest[j]))
        ++j;
    const std::string_view word = rest.substr(i, j - i);
    rest.remove_prefix(j);
    return word;
}

// One byte: one or two hex digits, optionally after "0x".
std::optional<uint8_t> hexByte(std::string_view word)
{
    // A bare "0x" keeps its prefix here and fails below, because from_chars stops at the "x".
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X'))
        word.remove_prefix(2);
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    // The length limit keeps the value within 0xff, so the cast loses nothing: "0x5" gives 5,
    // while "1ff" and "007" are refused.
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || word.size() > 2)
        return std::nullopt;
    return static_cast<uint8_t>(value);
}

constexpr long kMaxHandle = 0x7fffffff;

// "<keyword> <handle>" at the start of `line`; the rest of the line after it.
std::optional<long> keywordAndHandle(std::string_view& rest, std::string_view keyword)
{
    // `rest` is consumed even when the keyword or the handle is wrong, so callers must not try
    // another keyword on the same view.
    if (nextWord(rest) != keyword)
        return std::nullopt;
    // Requiring a leading digit refuses a sign before parseNumber sees the word.
    const std::string_view word = nextWord(rest);
    // Handles are decimal.
    if (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0])))
        return std::nullopt;
    return parseNumber(word, 0, kMaxHandle);
}

bool atEnd(std::string_view rest)
{
    return nextWord(rest).empty();
}

// "<first> <last>" and nothing after.
std::optional<ReportChoice> parseRange(std::string_view first, std::string_view rest)
{
    // Both ends are inclusive byte indexes into a report, hence the limit of kMaxReportBytes - 1.
    // "1 3" selects bytes 1, 2 and 3; "3 1" is refused.
    const auto from = parseNumber(first, 0, kMaxReportBytes - 1);
    const auto to = parseNumber(nextWord(rest), 0, kMaxReportBytes - 1);
    if (!from || !to || *from > *to || !atEnd(rest))
        return std::nullopt;
    return ReportChoice{ReportChoice::Kind::NonZeroIn, static_cast<uint8_t>(*from), static_cast<uint8_t>(*to)};
}

// After WATCH: nothing, "reports" or "reports <first> <last>".
std::optional<ReportChoice> parseWatchChoice(std::string_view rest)
{
    const std::string_view word = nextWord(rest);
    if (word.empty())
        return ReportChoice{};
    if (word != "reports")
        return std::nullopt;
    const std::string_view first = nextWord(rest);
    if (first.empty())
        return ReportChoice{ReportChoice::Kind::All};
    return parseRange(first, rest);
}

// After REPORTS: "off", "all" or "<first> <last>".
std::optional<ReportChoice> parseReportsChoice(std::string_view rest)
{
    const std::string_view word = nextWord(rest);
    // "off" or "all" with more words behind it falls through to parseRange, which then has to read
    // the word as a number.
    if ((word == "off" || word == "all") && atEnd(rest))
        return ReportChoice{word == "off" ? ReportChoice::Kind::None : ReportChoice::Kind::All};
    return parseRange(word, rest);
}

// Writes the forms that parseReportsChoice reads. WATCH uses only the range form, since its other
// two choices are spelled differently.
std::string formatChoice(const ReportChoice& c)
{
    switch (c.kind) {
    case ReportChoice::Kind::None:
        return "off";
    case ReportChoice::Kind::All:
        return "all";
    case ReportChoice::Kind::NonZeroIn:
        break;
    }
    return std::to_string(c.first) + " " + std::to_string(c.last);
}

// The blank is added only when bytes follow, so an empty payload gives "OK" and not "OK ".
std::string withHex(std::string head, const uint8_t* data, size_t size)
{
    if (size)
        head += " " + formatHex(data, size);
    return head;
}

} // namespace

std::optional<size_t> parseHexInto(std::string_view text, uint8_t* out, size_t cap)
{
    size_t n = 0;
    for (std::string_view word = nextWord(text); !word.empty(); word = nextWord(text)) {
        const auto byte = hexByte(word);
        // Too many bytes are an error, not a truncation: with `cap` 2, "01 02 03" returns nothing,
        // though both bytes of `out` are already overwritten by then.
        if (!byte || n == cap)
            return std::nullopt;
        out[n++] = *byte;
    }
    return n;
}

// Appends to `out` without clearing it, and leaves the bytes read so far in it on failure. The
// callers here pass a fresh message and drop it when this returns false.
bool parseHexBytes(std::string_view text, std::vector<uint8_t>& out)
{
    for (std::string_view word = nextWord(text); !word.empty(); word = nextWord(text)) {
        const auto byte = hexByte(word);
        if (!byte)
            return false;
        out.push_back(*byte);
    }
    return true;
}

bool ReportChoice::wants(const uint8_t* report, size_t size) const
{
    switch (kind) {
    case Kind::None:
        return false;
    case Kind::All:
        return true;
    case Kind::NonZeroIn:
        break;
    }
    // Bytes beyond the end of a short report count as zero. With the range 1 to 3, the report 02
    // 00 05 is wanted because of byte 2, while 02 00 00 is not: byte 0 lies outside the range.
    for (size_t i = first; i <= last && i < size; ++i)
        if (report[i])
            return true;
    return false;
}

std::optional<SetRequest> parseSetRequest(std::string_view rest)
{
    const auto handle = keywordAndHandle(rest, "SET");
    SetRequest m;
    // A SET without bytes is accepted and yields an empty vector.
    if (!handle || !parseHexBytes(rest, m.bytes))
        return std::nullopt;
    m.handle = *handle;
    return m;
}

std::optional<GetRequest> parseGetRequest(std::string_view rest)
{
    const auto handle = keywordAndHandle(rest, "GET");
    if (!handle || !atEnd(rest))
        return std::nullopt;
    return GetRequest{*handle};
}

std::optional<ResetPortRequest> parseResetPortRequest(std::string_view rest)
{
    const auto handle = keywordAndHandle(rest, "RESETPORT");
    if (!handle || !atEnd(rest))
        return std::nullopt;
    return ResetPortRequest{*handle};
}

std::optional<WatchRequest> parseWatchRequest(std::string_view rest)
{
    if (nextWord(rest) != "WATCH")
        return std::nullopt;
    const auto choice = parseWatchChoice(rest);
    if (!choice)
        return std::nullopt;
    return WatchRequest{*choice};
}

std::optional<ReportsRequest> parseReportsRequest(std::string_view rest)
{
    if (nextWord(rest) != "REPORTS")
        return std::nullopt;
    const auto choice = parseReportsChoice(rest);
    if (!choice)
        return std::nullopt;
    return ReportsRequest{*choice};
}

std::optional<BootRequest> parseBootRequest(std::string_view rest)
{
    if (nextWord(rest) != "BOOT" || !atEnd(rest))
        return std::nullopt;
    return BootRequest{};
}

// A bare "OK" and an "OK" with data both parse; the first leaves `bytes` empty.
std::optional<OkAnswer> parseOkAnswer(std::string_view rest)
{
    OkAnswer m;
    if (nextWord(rest) != "OK" || !parseHexBytes(rest, m.bytes))
        return std::nullopt;
    return m;
}

std::optional<ErrAnswer> parseErrAnswer(std::string_view rest)
{
    if (nextWord(rest) != "ERR")
        return std::nullopt;
    // Zero is outside the range, so a parsed error can't be mistaken for success.
    const auto error = parseNumber(nextWord(rest), 1, 4095);
    if (!error || !atEnd(rest))
        return std::nullopt;
    return ErrAnswer{static_cast<int>(*error)};
}

// The name is the rest of the line, not one word: "ADD 7 1234 00ab Test Mouse" gives handle 7, ids
// 0x1234 and 0x00ab and the name "Test Mouse". The fields are all read first and checked together
// afterwards.
std::optional<AddEvent> parseAddEvent(std::string_view rest)
{
    const auto handle = keywordAndHandle(rest, "ADD");
    const std::string_view vid = nextWord(rest);
    const std::string_view pid = nextWord(rest);
    const auto number = [](std::string_view word) -> std::optional<long> {
        // Four hex digits, as the bus writes them.
        if (word.size() != 4)
            return std::nullopt;
        long value = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
        if (ec != std::errc() || end != word.data() + word.size())
            return std::nullopt;
        return value;
    };
    const auto vendor = number(vid);
    const auto product = number(pid);
    if (!handle || !vendor || !product)
        return std::nullopt;
    AddEvent m{*handle, static_cast<uint16_t>(*vendor), static_cast<uint16_t>(*product), std::nullopt};
    // Blanks before the name are skipped and those inside it kept. With nothing left the name
    // stays unset, so an empty name written by format comes back as no name.
    size_t i = 0;
    while (i < rest.size() && isSpace(rest[i]))
        ++i;
    if (i < rest.size())
        m.productName = std::string(rest.substr(i));
    return m;
}

std::optional<RemoveEvent> parseRemoveEvent(std::string_view rest)
{
    const auto handle = keywordAndHandle(rest, "REMOVE");
    if (!handle || !atEnd(rest))
        return std::nullopt;
    return RemoveEvent{*handle};
}

// Fills a message the caller can reuse for report after report. The capacity is the size of
// `out.bytes`, and a longer report is refused.
bool parseReportEvent(std::string_view rest, ReportEvent& out)
{
    const auto handle = keywordAndHandle(rest, "REPORT");
    if (!handle)
        return false;
    const auto n = parseHexInto(rest, out.bytes.data(), out.bytes.size());
    if (!n)
        return false;
    // Set only after the bytes have parsed. After a failure, handle and size are still those of
    // the previous report while `bytes` may be partly overwritten, so `out` must not be used then.
    out.handle = *handle;
    out.size = *n;
    return true;
}

std::optional<ReportEvent> parseReportEvent(std::string_view line)
{
    ReportEvent m;
    if (!parseReportEvent(line, m))
        return std::nullopt;
    return m;
}

std::optional<SyncEvent> parseSyncEvent(std::string_view rest)
{
    if (nextWord(rest) != "SYNC" || !atEnd(rest))
        return std::nullopt;
    return SyncEvent{};
}

// Matches the exact prefix rather than words, so the text keeps its spacing: "=  a" yields " a",
// and "=" alone is refused.
std::optional<ControlData> parseControlData(std::string_view line)
{
    if (!line.starts_with("= "))
        return std::nullopt;
    return ControlData{std::string(line.substr(2))};
}

// Shares its keyword with parseErrAnswer but takes free text: "ERR 5" is the text "5" here and the
// number 5 there. The caller has to know which kind of answer it expects.
std::optional<ControlError> parseControlError(std::string_view line)
{
    if (!line.starts_with("ERR "))
        return std::nullopt;
    return ControlError{std::string(line.substr(4))};
}

std::string format(const SetRequest& m)
{
    return withHex("SET " + std::to_string(m.handle), m.bytes.data(), m.bytes.size());
}
std::string format(const GetRequest& m)
{
    return "GET " + std::to_string(m.handle);
}
std::string format(const ResetPortRequest& m)
{
    return "RESETPORT " + std::to_string(m.handle);
}
// No reports is written as the bare keyword, because parseWatchChoice knows no "off".
std::string format(const WatchRequest& m)
{
    switch (m.reports.kind) {
    case ReportChoice::Kind::None:
        return "WATCH";
    case ReportChoice::Kind::All:
        return "WATCH reports";
    case ReportChoice::Kind::NonZeroIn:
        break;
    }
    return "WATCH reports " + formatChoice(m.reports);
}
std::string format(const ReportsRequest& m)
{
    return "REPORTS " + formatChoice(m.reports);
}
std::string format(const BootRequest&)
{
    return "BOOT";
}
std::string format(const OkAnswer& m)
{
    return withHex("OK", m.bytes.data(), m.bytes.size());
}
std::string format(const ErrAnswer& m)
{
    return "ERR " + std::to_string(m.error);
}
std::string format(const AddEvent& m)
{
    // Two 16-bit ids take ten characters with their blanks, plus the terminator, so the buffer
    // suffices.
    char ids[16];
    std::snprintf(ids, sizeof ids, " %04x %04x", m.vendorID, m.productID);
    std::string line = "ADD " + std::to_string(m.handle) + ids;
    if (m.productName)
        line += " " + *m.productName;
    return line;
}
std::string format(const RemoveEvent& m)
{
    return "REMOVE " + std::to_string(m.handle);
}
std::string format(const ReportEvent& m)
{
    // Uses `size`, not bytes.size(): the buffer is longer than the report it holds.
    return withHex("REPORT " + std::to_string(m.handle), m.bytes.data(), m.size);
}
std::string format(const SyncEvent&)
{
    return "SYNC";
}
std::string format(const ControlData& m)
{
    return "= " + m.text;
}
std::string format(const ControlError& m)
{
    return "ERR " + m.message;
}

std::optional<WatchLine> parseWatchLine(std::string_view line)
{
    // The keyword is only peeked at through a copy. The parsers get the whole line, since each
    // checks its keyword again.
    std::string_view rest = line;
    const std::string_view keyword = nextWord(rest);
    const auto as = [](auto parsed) -> std::optional<WatchLine> {
        if (!parsed)
            return std::nullopt;
        return WatchLine(std::move(*parsed));
    };
    if (keyword == "REPORT")
        return as(parseReportEvent(line));
    if (keyword == "ADD")
        return as(parseAddEvent(line));
    if (keyword == "REMOVE")
        return as(parseRemoveEvent(line));
    if (keyword == "SYNC")
        return as(parseSyncEvent(line));
    if (keyword == "OK")
        return as(parseOkAnswer(line));
    if (keyword == "ERR")
        return as(parseErrAnswer(line));
    // An unknown keyword gives the same result as a malformed line, so the caller can't tell them
    // apart.
    return std::nullopt;
}

// Returns a descriptor that the caller must close, or a negative errno value.
int connectUnix(const std::string& path, bool nonBlocking)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The terminator has to fit too, so a path exactly as long as sun_path is already refused.
    if (path.size() >= sizeof addr.sun_path)
        return -ENAMETOOLONG;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    if (fd < 0)
        return -errno;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        // Saved first, because close may change errno.
        const int err = errno;
        ::close(fd);
        return -err;
    }
    return fd;
}

// `line` must not contain a newline itself: the receiver splits at each one and would see two
// messages.
bool writeLine(int fd, std::string_view line)
{
    std::string data(line);
    data.push_back('\n');
    return KRAction::writeAll(fd, data);
}

// Takes one line without its newline and leaves an unfinished tail for later: from "OK\nREP" it
// returns "OK" and keeps "REP". An empty line comes back as an empty string, not as nothing.
std::optional<std::string> LineReader::takeBufferedLine()
{
    const size_t nl = m_buffer.find('\n');
    if (nl == std::string::npos)
        return std::nullopt;
    std::string line = m_buffer.substr(0, nl);
    m_buffer.erase(0, nl + 1);
    return line;
}

// True means that bytes were added, not that a line is complete. False covers a timeout as well as
// the end of the stream; m_eof tells them apart.
bool LineReader::fill(int timeoutMs)
{
    pollfd pfd{m_fd, POLLIN, 0};
    int r;
    do {
        r = ::poll(&pfd, 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    if (r <= 0)
        return false;
    char chunk[4096];
    ssize_t n;
    do {
        // The descriptor may be a blocking one, and readiness reported by poll is no promise.
        // MSG_DONTWAIT keeps recv from hanging; finding nothing then is not the end of the stream.
        n = ::recv(m_fd, chunk, sizeof chunk, MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return false;
    // Zero bytes mean the peer closed its side; other receive errors end the stream in the same
    // way.
    if (n <= 0) {
        m_eof = true;
        return false;
    }
    m_buffer.append(chunk, static_cast<size_t>(n));
    // Size alone is no reason to give up: a large backlog that contains a newline can still be
    // worked off.
    if (m_buffer.size() > 64 * kMaxLine && m_buffer.find('\n') == std::string::npos) {
        // A peer that never ends its line is not speaking this protocol.
        m_eof = true;
        return false;
    }
    return true;
}

// `timeoutMs` applies to each fill, so a line that arrives in pieces can take longer in all.
std::optional<std::string> LineReader::readLine(int timeoutMs)
{
    for (;;) {
        // The buffer comes before m_eof, so lines received ahead of a close are still delivered.
        if (auto line = takeBufferedLine())
            return line;
        if (m_eof || !fill(timeoutMs))
            return std::nullopt;
    }
}

// Never waits. One call receives at most 16 chunks of 4096 bytes, 65536 in all, and an empty
// result alone does not mean that the peer has gone.
std::vector<std::string> LineReader::readAvailable()
{
    std::vector<std::string> lines;
    // Bounded, so that a peer that never stops sending cannot keep the
    // caller here; what is left is read on the next call.
    for (int chunk = 0; chunk < 16 && !m_eof && fill(0); ++chunk) {
    }
    // Runs even when the loop above hit the end of the stream, so the last complete lines aren't
    // lost.
    while (auto line = takeBufferedLine())
        lines.push_back(std::move(*line));
    return lines;
}

} // namespace KRSim
