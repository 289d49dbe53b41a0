// The daemon's CPU time on a real kernel's hidraw, against the least any
// reader of the same node can spend: run inside the real-kernel test's VM
// (tests/kernel, MORVIK_VM_BENCH=1), with the virtual mouse attached over
// USB/IP. The virtual mouse sends motion reports (nothing in the status
// bytes) at 1000 a second for 10 seconds; morvik-daemon and a minimal reader
// (a child process: one blocking read() a report) read the same node in the
// same run, after 10 s in which the daemon's start settles. Counters: each
// one's CPU time during the reports as a share of one core, and `x_reader`,
// the daemon's over the reader's; target at most 1.2.
// Environment: MORVIK_BENCH_SOCKET, the virtual mouse's socket;
// MORVIK_BENCH_NODE, the hidraw node of its interface 0.
#include "SimWire.h"

#include "BenchDaemon.h"
#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

using MorvikBench::BenchDaemon;
using MorvikBench::sendPaced;
using MorvikBench::spawn;
using MorvikBench::stop;

constexpr int kSeconds = 10;
constexpr int kRate = 1000;

// Run time of all threads of `pid` from the scheduler's accounting, in
// nanoseconds (utime/stime are tick samples, too coarse for short wake-ups).
long long cpuNanoseconds(pid_t pid)
{
    long long total = 0;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        long long runNs = 0;
        if (in >> runNs)
            total += runNs;
    }
    return total;
}

extern "C" void ignoreSignal(int) {}

// The floor: a process that does nothing but read the node, one blocking
// read a report. SIGTERM ends its read; it then writes how many reports it
// read to `countFd`.
pid_t startMinimalReader(const std::string& node, int countFd)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    struct sigaction action {};
    action.sa_handler = ignoreSignal;  // no SA_RESTART: the read returns
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    const int fd = ::open(node.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        ::_exit(1);
    unsigned char report[64];
    long count = 0;
    while (::read(fd, report, sizeof report) > 0)
        ++count;
    [[maybe_unused]] const ssize_t n = ::write(countFd, &count, sizeof count);
    ::_exit(0);
}

void BM_HidrawDaemonAgainstMinimalReader(benchmark::State& state)
{
    const char* socket = std::getenv("MORVIK_BENCH_SOCKET");
    const char* node = std::getenv("MORVIK_BENCH_NODE");
    if (!socket || !node) {
        state.SkipWithError("MORVIK_BENCH_SOCKET and MORVIK_BENCH_NODE name the attached virtual mouse");
        return;
    }
    char dir[] = "/tmp/morvik-hidraw-cpu-XXXXXX";
    if (!::mkdtemp(dir)) {
        state.SkipWithError("mkdtemp");
        return;
    }
    ::setenv("XDG_DATA_HOME", dir, 1);
    ::setenv("XDG_CONFIG_HOME", dir, 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("MORVIK_DEVICE", "hidraw", 1);
    ::unsetenv("MORVIK_DEBUG");
    // The daemon's own timers at their real pace, as a user's daemon runs.
    ::setenv("MORVIK_TIME_SCALE", "1", 1);

    const int ctl = KRSim::connectUnix(socket);
    int out[2];
    if (ctl < 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        state.SkipWithError("no virtual mouse on MORVIK_BENCH_SOCKET");
        return;
    }
    BenchDaemon daemonProcess(MORVIK_DAEMON_PATH, 60000);
    if (!daemonProcess.ready()) {
        daemonProcess.stop();
        ::close(out[0]);
        ::close(out[1]);
        ::close(ctl);
        state.SkipWithError("daemon did not start");
        return;
    }
    const pid_t daemon = daemonProcess.pid();
    const pid_t reader = startMinimalReader(node, out[1]);
    ::close(out[1]);

    KRSim::LineReader answers(ctl);
    const std::string report = "REPORT 01 00 05 00 fd ff 00 00 00 00 00 00 00 00 00 00";
    for (auto _ : state) {
        // The daemon's start settles first (it reads the mouse's profiles
        // after its loop runs): 10 s without reports, told apart.
        const long long idleBefore = cpuNanoseconds(daemon);
        timespec idleEnd{};
        clock_gettime(CLOCK_MONOTONIC, &idleEnd);
        idleEnd.tv_sec += kSeconds;
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &idleEnd, nullptr);
        state.counters["daemon_start_percent"] =
            100.0 * static_cast<double>(cpuNanoseconds(daemon) - idleBefore) / 1e9 / kSeconds;

        const long long daemonBefore = cpuNanoseconds(daemon);
        const long long readerBefore = cpuNanoseconds(reader);
        timespec next{};
        clock_gettime(CLOCK_MONOTONIC, &next);
        const auto start = std::chrono::steady_clock::now();
        sendPaced(ctl, answers, report, kRate, kRate * kSeconds, next);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double daemonS = static_cast<double>(cpuNanoseconds(daemon) - daemonBefore) / 1e9;
        const double readerS = static_cast<double>(cpuNanoseconds(reader) - readerBefore) / 1e9;
        state.counters["daemon_percent"] = 100.0 * daemonS / wall;
        state.counters["reader_percent"] = 100.0 * readerS / wall;
        state.counters["x_reader"] = readerS > 0 ? daemonS / readerS : 0;
        state.counters["wall_s"] = wall;
    }
    daemonProcess.stop();
    // The reader ends when the node goes, or here.
    stop(reader);
    long count = 0;
    if (::read(out[0], &count, sizeof count) == sizeof count)
        state.counters["reader_reports"] = static_cast<double>(count);
    ::close(out[0]);
    ::close(ctl);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_HidrawDaemonAgainstMinimalReader)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
