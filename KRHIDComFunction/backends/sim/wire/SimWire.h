// Wire protocol between the `sim` device backend and the virtual mouse
// (morvik-sim), over a Unix stream socket.
//
// Every message is one ASCII line ending in '\n'. Bytes are written as
// two-digit lower-case hex numbers separated by single spaces.
//
// Device requests, each answered by exactly one line:
//   SET <handle> b0 .. b7     -> OK | ERR <errno>     (SET_REPORT, 8-byte feature report)
//   GET <handle>              -> OK b0 .. b7 | ERR <errno>  (GET_REPORT)
//   RESETPORT <handle>        -> OK | ERR <errno>     (USB port reset; the mouse
//                                                      leaves the bus and comes back
//                                                      under a new handle)
//   WATCH [reports [<first> <last>]]
//                             -> OK, then the present device as an ADD line (if
//                                plugged), then SYNC. From then on the connection
//                                receives events:
//                                  ADD <handle> <vid> <pid> <product name>
//                                  REMOVE <handle>
//                                  REPORT <handle> b0 .. b15   (only with "reports")
//                                vid and pid are four hex digits. With <first>
//                                and <last> (byte positions) only the reports
//                                that have a non-zero byte between them come.
//                                Device requests (SET, GET, RESETPORT) may still
//                                be sent on a watch connection; their answers
//                                come in order among the events.
//   REPORTS off | all | <first> <last>
//                             -> OK    (on a watch connection: which reports it
//                                       receives from now on)
//   BOOT                      -> OK b0 .. b15  (the simulator's boot id: 16
//                                random bytes drawn when it starts, so that a
//                                restarted simulator, whose memory may be
//                                fresh, is never taken for the one before it,
//                                whatever its socket file and handles repeat.
//                                A simulator from before the request answers
//                                ERR like any unknown line)
// A handle is a decimal number that the simulator gives the mouse each time it
// is plugged in (1 on start), so a request for a mouse that has since been
// unplugged fails with ENODEV even when it is back. A transfer that the
// simulator is told to fail answers ERR with EPIPE (a stalled endpoint).
//
// Control requests (morvik-sim ctl), answered by zero or more data lines that
// start with "= " and a last line OK or ERR <message>:
//   PEEK <addr> [count] | POKE <addr> b.. | LOG | LOG CLEAR | REPORT b.. |
//   PRESS <name> [args] | UNPLUG | PLUG | FAIL <n> | DELAY <ms>
#pragma once

#include "KRTextNumbers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace KRSim {

inline constexpr size_t kMaxLine = 4096;

// Bytes are written as KRText::formatHex writes them; numbers and words read
// as KRText reads them.
using KRText::formatHex;
using KRText::parseNumber;
using KRText::splitWords;
// Parses whitespace-separated hex bytes ("de 41 5a" or "0xde"); false on
// anything that is not a byte.
bool parseHexBytes(std::string_view text, std::vector<uint8_t>& out);

// Parses whitespace-separated hex bytes into out[0..cap); the count, or none
// on anything that is not a byte or when there are more than cap. No
// allocation: the report stream goes through here.
std::optional<size_t> parseHexInto(std::string_view text, uint8_t* out, size_t cap);

// ---- Typed messages: one struct per line kind, parse and format each ----

inline constexpr size_t kMaxReportBytes = 64;

// Which input reports a watcher receives.
struct ReportChoice {
    enum class Kind { None, All, NonZeroIn };
    Kind kind = Kind::None;
    uint8_t first = 0;  // NonZeroIn: byte positions, both included
    uint8_t last = 0;
    // Whether a report of `size` bytes is one the watcher receives.
    bool wants(const uint8_t* report, size_t size) const;
    bool operator==(const ReportChoice&) const = default;
};

struct SetRequest {
    long handle = 0;
    std::vector<uint8_t> bytes;
    bool operator==(const SetRequest&) const = default;
};
struct GetRequest {
    long handle = 0;
    bool operator==(const GetRequest&) const = default;
};
struct ResetPortRequest {
    long handle = 0;
    bool operator==(const ResetPortRequest&) const = default;
};
struct WatchRequest {
    ReportChoice reports;  // None: "WATCH", All: "WATCH reports"
    bool operator==(const WatchRequest&) const = default;
};
struct ReportsRequest {
    ReportChoice reports;
    bool operator==(const ReportsRequest&) const = default;
};
struct BootRequest {
    bool operator==(const BootRequest&) const = default;
};
inline constexpr size_t kBootIdBytes = 16;
// "OK" with the bytes a GET answers, if any.
struct OkAnswer {
    std::vector<uint8_t> bytes;
    bool operator==(const OkAnswer&) const = default;
};
// A device request's failure: an errno value.
struct ErrAnswer {
    int error = 0;
    bool operator==(const ErrAnswer&) const = default;
};
struct AddEvent {
    long handle = 0;
    uint16_t vendorID = 0;
    uint16_t productID = 0;
    std::optional<std::string> productName;  // none: the device has no product string
    bool operator==(const AddEvent&) const = default;
};
struct RemoveEvent {
    long handle = 0;
    bool operator==(const RemoveEvent&) const = default;
};
struct ReportEvent {
    long handle = 0;
    std::array<uint8_t, kMaxReportBytes> bytes{};
    size_t size = 0;
    bool operator==(const ReportEvent& o) const
    {
        return handle == o.handle && size == o.size && std::equal(bytes.begin(), bytes.begin() + size, o.bytes.begin());
    }
};
struct SyncEvent {
    bool operator==(const SyncEvent&) const = default;
};
// A control request's data line ("= text") and its failure ("ERR text").
struct ControlData {
    std::string text;
    bool operator==(const ControlData&) const = default;
};
struct ControlError {
    std::string message;
    bool operator==(const ControlError&) const = default;
};

std::optional<SetRequest> parseSetRequest(std::string_view line);
std::optional<GetRequest> parseGetRequest(std::string_view line);
std::optional<ResetPortRequest> parseResetPortRequest(std::string_view line);
std::optional<WatchRequest> parseWatchRequest(std::string_view line);
std::optional<ReportsRequest> parseReportsRequest(std::string_view line);
std::optional<BootRequest> parseBootRequest(std::string_view line);
std::optional<OkAnswer> parseOkAnswer(std::string_view line);
std::optional<ErrAnswer> parseErrAnswer(std::string_view line);
std::optional<AddEvent> parseAddEvent(std::string_view line);
std::optional<RemoveEvent> parseRemoveEvent(std::string_view line);
// Into `out`, so that the report stream allocates nothing; false when the
// line is not a report.
bool parseReportEvent(std::string_view line, ReportEvent& out);
std::optional<ReportEvent> parseReportEvent(std::string_view line);
std::optional<SyncEvent> parseSyncEvent(std::string_view line);
std::optional<ControlData> parseControlData(std::string_view line);
std::optional<ControlError> parseControlError(std::string_view line);

std::string format(const SetRequest& m);
std::string format(const GetRequest& m);
std::string format(const ResetPortRequest& m);
std::string format(const WatchRequest& m);
std::string format(const ReportsRequest& m);
std::string format(const BootRequest& m);
std::string format(const OkAnswer& m);
std::string format(const ErrAnswer& m);
std::string format(const AddEvent& m);
std::string format(const RemoveEvent& m);
std::string format(const ReportEvent& m);
std::string format(const SyncEvent& m);
std::string format(const ControlData& m);
std::string format(const ControlError& m);

// What arrives on a watch connection once it is set up.
using WatchLine = std::variant<AddEvent, RemoveEvent, ReportEvent, SyncEvent, OkAnswer, ErrAnswer>;
std::optional<WatchLine> parseWatchLine(std::string_view line);

// Connects to the simulator's socket; the file descriptor or -errno. A
// non-blocking socket never waits in connect(): a simulator that does not
// accept connections (its queue is full) gives -EAGAIN at once.
int connectUnix(const std::string& path, bool nonBlocking = false);
// Writes the whole line and its '\n'; false when the peer is gone.
bool writeLine(int fd, std::string_view line);

// Splits what arrives on a socket into lines.
class LineReader {
public:
    explicit LineReader(int fd) : m_fd(fd) {}
    // Blocks up to timeoutMs (negative: forever) for the next whole line.
    // None on timeout, end of stream or error; eof() tells which.
    std::optional<std::string> readLine(int timeoutMs);
    // Reads what is available now (up to 64 KiB) without blocking and
    // returns the whole lines it completed; sets eof() when the peer has
    // closed.
    std::vector<std::string> readAvailable();
    // The next buffered whole line, if any, without reading.
    std::optional<std::string> takeBufferedLine();
    // Reads what is available now and calls `each` with every whole line,
    // without copying it; sets eof() when the peer has closed. False when
    // nothing could be read.
    template <typename Each>
    bool forEachAvailableLine(Each&& each)
    {
        const bool got = fill(0);
        size_t start = 0;
        for (size_t nl; (nl = m_buffer.find('\n', start)) != std::string::npos; start = nl + 1)
            each(std::string_view(m_buffer).substr(start, nl - start));
        m_buffer.erase(0, start);
        return got;
    }
    bool eof() const { return m_eof; }

private:
    bool fill(int timeoutMs);
    int m_fd;
    std::string m_buffer;
    bool m_eof = false;
};

} // namespace KRSim
