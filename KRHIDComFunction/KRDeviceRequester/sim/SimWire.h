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
//   WATCH [reports]           -> OK, then the present device as an ADD line (if
//                                plugged), then SYNC. From then on the connection
//                                only receives events:
//                                  ADD <handle> <vid> <pid> <product name>
//                                  REMOVE <handle>
//                                  REPORT <handle> b0 .. b15   (only with "reports")
//                                vid and pid are four hex digits.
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

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KRSim {

inline constexpr size_t kMaxLine = 4096;

std::string formatHex(const uint8_t* data, size_t size);
// Parses whitespace-separated hex bytes ("de 41 5a" or "0xde"); false on
// anything that is not a byte.
bool parseHexBytes(std::string_view text, std::vector<uint8_t>& out);
std::vector<std::string_view> splitWords(std::string_view line);
// Decimal or 0x-hex number; none when the text is not a whole number in range.
std::optional<long> parseNumber(std::string_view text, long min, long max);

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
    bool eof() const { return m_eof; }

private:
    bool fill(int timeoutMs);
    int m_fd;
    std::string m_buffer;
    bool m_eof = false;
};

} // namespace KRSim
