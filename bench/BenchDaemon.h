// The daemon of this build as a benchmark's child: started with its log
// (standard error) on a socket pair, which the line reader reads, and ready
// once the log says it has the mouse (its one line of an arrival, just
// before its loop runs).
#pragma once

#include "SimWire.h"

#include "BenchProcess.h"

#include <string>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace MorvikBench {

class BenchDaemon {
public:
    // Starts `program` and waits up to `limitMs` for it to have the mouse.
    BenchDaemon(const std::string& program, int limitMs) : m_log(openLog(m_ends))
    {
        if (m_ends[1] < 0)
            return;
        m_pid = spawn({program}, m_ends[1], STDERR_FILENO);
        ::close(m_ends[1]);
        if (m_pid < 0)
            return;
        while (auto line = m_log.readLine(limitMs))
            if ((m_ready = line->find("mouse connected") != std::string::npos))
                break;
    }
    ~BenchDaemon() { stop(); }
    BenchDaemon(const BenchDaemon&) = delete;
    BenchDaemon& operator=(const BenchDaemon&) = delete;

    bool ready() const { return m_ready; }
    pid_t pid() const { return m_pid; }
    // The rest of its log.
    KRSim::LineReader& log() { return m_log; }

    // SIGTERM, the end waited for, the log closed; once.
    void stop()
    {
        MorvikBench::stop(m_pid);
        m_pid = -1;
        if (m_ends[0] >= 0)
            ::close(m_ends[0]);
        m_ends[0] = -1;
    }

private:
    // The socket pair's read end; both ends -1 when none could be made.
    static int openLog(int (&ends)[2])
    {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            ends[0] = ends[1] = -1;
        return ends[0];
    }

    int m_ends[2] = {-1, -1};
    KRSim::LineReader m_log;
    pid_t m_pid = -1;
    bool m_ready = false;
};

// Sends `line` to the virtual mouse's control socket `count` times, `rate`
// a second on an absolute clock from `next` (so a late send does not push
// the ones after it), each answer read before the next send.
inline void sendPaced(int ctl, KRSim::LineReader& answers, const std::string& line, int rate, int count, timespec& next)
{
    for (int i = 0; i < count; ++i) {
        next.tv_nsec += 1000000000 / rate;
        if (next.tv_nsec >= 1000000000) {
            next.tv_nsec -= 1000000000;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        KRSim::writeLine(ctl, line);
        answers.readLine(1000);
    }
}

} // namespace MorvikBench
