// Writing every byte to a descriptor: again after a signal interrupts a
// blocked write, and without SIGPIPE when a socket's peer has gone.
#include "KRAtomicFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<int> gInterrupts{0};

void countInterrupt(int)
{
    gInterrupts.fetch_add(1);
}

// SIGUSR1 interrupts a blocked call (no SA_RESTART) while it lives.
class InterruptingSignal {
public:
    InterruptingSignal()
    {
        struct sigaction action {};
        action.sa_handler = countInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(SIGUSR1, &action, &m_previous);
    }
    ~InterruptingSignal() { ::sigaction(SIGUSR1, &m_previous, nullptr); }

private:
    struct sigaction m_previous {};
};

// The system call thread `tid` of this process is in, or -1 when it runs.
long blockedIn(pid_t tid)
{
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/syscall");
    long number = -1;
    in >> number;
    return number;
}

// Polls `done` (a condition another thread brings about); false when it
// has not come within a generous bound for a stuck run.
bool waitFor(const std::function<bool()>& done)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// Fills the kernel's buffer of `fd` until the next write would block.
void fill(int fd, std::string& written)
{
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const std::string chunk(4096, 'f');
    for (ssize_t n; (n = ::write(fd, chunk.data(), chunk.size())) > 0;)
        written.append(chunk, 0, static_cast<size_t>(n));
    ::fcntl(fd, F_SETFL, flags);
}

// Up to `size` bytes, fewer when the writer closes its end first.
std::string readAll(int fd, size_t size)
{
    std::string out(size, '\0');
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, out.data() + got, size - got);
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    out.resize(got);
    return out;
}

struct Channel {
    const char* what;
    long sendingCall;  // the system call a blocked writer is in
    bool (*open)(int fds[2]);
};
const Channel kChannels[] = {
    {"a pipe", SYS_write, [](int fds[2]) { return ::pipe2(fds, O_CLOEXEC) == 0; }},
    {"a socket", SYS_sendto,
     [](int fds[2]) { return ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0; }},
};

} // namespace

// A signal arriving while the write waits for room ends the write call
// early (EINTR, or a short count): the rest is written after it, in order.
TEST(KRWriteAll, GoesOnAfterASignalInterruptsABlockedWrite)
{
    InterruptingSignal signal;
    for (const Channel& c : kChannels) {
        SCOPED_TRACE(c.what);
        int fds[2];
        ASSERT_TRUE(c.open(fds));
        std::string expected;
        fill(fds[1], expected);
        std::string payload(256 * 1024, '\0');
        for (size_t i = 0; i < payload.size(); ++i)
            payload[i] = static_cast<char>('a' + i % 26);
        expected += payload;

        std::atomic<pid_t> writerTid{0};
        bool wroteAll = false;
        int writeErrno = 0;
        std::thread writer([&] {
            writerTid = static_cast<pid_t>(::syscall(SYS_gettid));
            wroteAll = KRAction::writeAll(fds[1], payload);
            writeErrno = errno;
            // The reader sees the end of what was written, all of it or not.
            ::close(fds[1]);
        });
        gInterrupts = 0;
        const auto blocked = [&] { return writerTid != 0 && blockedIn(writerTid) == c.sendingCall; };
        // Twice, each time while the writer waits in its write: the pipe or
        // socket is full, so nothing of the payload is in yet.
        for (int round = 1; round <= 2; ++round) {
            EXPECT_TRUE(waitFor(blocked)) << "round " << round << ": the writer does not wait in a write";
            ::pthread_kill(writer.native_handle(), SIGUSR1);
            EXPECT_TRUE(waitFor([&] { return gInterrupts == round; }));
        }
        EXPECT_TRUE(waitFor(blocked)) << "the writer gave up after the signal";
        const std::string got = readAll(fds[0], expected.size());
        writer.join();
        EXPECT_TRUE(wroteAll) << std::strerror(writeErrno);
        EXPECT_EQ(got.size(), expected.size());
        EXPECT_TRUE(got == expected) << "the bytes arrived out of order";
        ::close(fds[0]);
    }
}

// A test client, or a program writing to a socket, learns that its peer
// has gone from the answer instead of being ended by SIGPIPE.
TEST(KRWriteAll, ASocketWhosePeerHasGoneAnswersEpipe)
{
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    ::close(fds[0]);
    errno = 0;
    EXPECT_FALSE(KRAction::writeAll(fds[1], "hello"));
    EXPECT_EQ(errno, EPIPE);
    ::close(fds[1]);
}
