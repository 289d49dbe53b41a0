/*
 * Turns protocol messages into text and back, and moves them as newline-ended lines over a Unix
 * stream socket. Outgoing lines are sent whole; incoming bytes collect in the reader's buffer
 * until a newline completes a line, since one receive may bring half a line or several. The reader
 * uses a descriptor it neither opens nor closes, so its user must keep that open while reading.
 */
#include "SimWire.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace KRSim {

std::string formatHex(const uint8_t* data, size_t size)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 3);
    for (size_t i = 0; i < size; ++i) {
        if (i)
            out.push_back(' ');
        out.push_back(kDigits[data[i] >> 4]);
        out.push_back(kDigits[data[i] & 0x0F]);
    }
    return out;
}

// The views point into the caller's text, which must outlive them; SimBackend relies on this to
// find where a product name starts. Runs of separators give no empty words.
std::vector<std::string_view> splitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
            ++j;
        if (j > i)
            words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

bool parseHexBytes(std::string_view text, std::vector<uint8_t>& out)
{
    for (std::string_view word : splitWords(text)) {
        if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X'))
            word.remove_prefix(2);
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
        // The length is checked after the prefix is gone: "0xde" passes as 222, while "100" would
        // be 256 and is refused. On failure, bytes parsed earlier stay in the output.
        if (ec != std::errc() || end != word.data() + word.size() || word.size() > 2)
            return false;
        out.push_back(static_cast<uint8_t>(value));
    }
    return true;
}

std::optional<long> parseNumber(std::string_view text, long min, long max)
{
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Parsing must reach the end of the text, so "12a" is refused although 12 was read.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

int connectUnix(const std::string& path, bool nonBlocking)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // A path that exactly fills the field is refused too, because the copy below includes the
    // terminating zero.
    if (path.size() >= sizeof addr.sun_path)
        return -ENAMETOOLONG;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    if (fd < 0)
        return -errno;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        // Saved first because close() may overwrite errno.
        const int err = errno;
        ::close(fd);
        return -err;
    }
    return fd;
}

bool writeLine(int fd, std::string_view line)
{
    std::string data(line);
    data.push_back('\n');
    size_t done = 0;
    while (done < data.size()) {
        // Without MSG_NOSIGNAL, a peer that has closed would raise SIGPIPE and by default end the
        // process. A short send continues from the first unsent byte.
        const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::string> LineReader::takeBufferedLine()
{
    const size_t nl = m_buffer.find('\n');
    if (nl == std::string::npos)
        return std::nullopt;
    std::string line = m_buffer.substr(0, nl);
    m_buffer.erase(0, nl + 1);
    return line;
}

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
        n = ::recv(m_fd, chunk, sizeof chunk, MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    // Readiness without data is no end of stream: m_eof stays false, so callers treat it like a
    // timeout.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return false;
    if (n <= 0) {
        m_eof = true;
        return false;
    }
    m_buffer.append(chunk, static_cast<size_t>(n));
    // The limit is 64 * 4096 = 262144 bytes, and applies only while no newline is buffered.
    if (m_buffer.size() > 64 * kMaxLine && m_buffer.find('\n') == std::string::npos) {
        // A peer that never ends its line is not speaking this protocol.
        m_eof = true;
        return false;
    }
    return true;
}

std::optional<std::string> LineReader::readLine(int timeoutMs)
{
    for (;;) {
        // The buffer comes first: an earlier receive may have brought several lines, and those
        // stay readable after the peer closes.
        if (auto line = takeBufferedLine())
            return line;
        if (m_eof || !fill(timeoutMs))
            return std::nullopt;
    }
}

std::vector<std::string> LineReader::readAvailable()
{
    std::vector<std::string> lines;
    // Bounded, so that a peer that never stops sending cannot keep the
    // caller here; what is left is read on the next call.
    for (int chunk = 0; chunk < 16 && !m_eof && fill(0); ++chunk) {
    }
    // Also runs after end of stream, so lines sent just before closing still reach the caller.
    while (auto line = takeBufferedLine())
        lines.push_back(std::move(*line));
    return lines;
}

} // namespace KRSim
