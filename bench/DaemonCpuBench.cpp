// The daemon's CPU time while the mouse moves: morvik-daemon on the virtual
// mouse, which streams ordinary reports (motion only) for 10 seconds at the
// rate the argument gives (0: idle, nothing sent). The daemon's CPU time
// from /proc, as a share of one core; target at most 0.2 % at 1000 reports
// a second. One iteration: the figure is the counter cpu_share_percent.
// MORVIK_BENCH_DAEMON and MORVIK_BENCH_SIM run other builds of the two
// programs (to compare before and after a change).
#include "SimWire.h"

#include "BenchDaemon.h"
#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using MorvikBench::BenchDaemon;
using MorvikBench::sendPaced;
using MorvikBench::spawn;
using MorvikBench::stop;

constexpr int kSeconds = 10;

std::string program(const char* env, const char* built)
{
    const char* other = std::getenv(env);
    return other && *other ? other : built;
}

// Time that all threads of `pid` have run on a CPU, in nanoseconds, from
// the scheduler's own accounting (/proc/<pid>/task/*/schedstat). utime and
// stime in /proc/<pid>/stat are sampled at the clock tick, which a process
// waking a thousand times a second for a few microseconds can dodge or hit
// by chance.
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

void BM_DaemonCpuShare(benchmark::State& state)
{
    char dir[] = "/tmp/morvik-cpu-XXXXXX";
    if (!::mkdtemp(dir)) {
        state.SkipWithError("mkdtemp");
        return;
    }
    const std::string socket = std::string(dir) + "/mouse.sock";
    ::setenv("XDG_DATA_HOME", dir, 1);
    ::setenv("XDG_CONFIG_HOME", dir, 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("MORVIK_DEVICE", ("sim:" + socket).c_str(), 1);
    ::unsetenv("MORVIK_DEBUG");

    const int rate = static_cast<int>(state.range(0));
    const pid_t sim = spawn({program("MORVIK_BENCH_SIM", MORVIK_SIM_PATH), "serve", "--socket", socket, "--memory", std::string(dir) + "/memory.bin",
                             "--quiet"},
                            -1);
    int ctl = -1;
    for (int i = 0; i < 2000 && ctl < 0; ++i) {
        ctl = KRSim::connectUnix(socket);
        if (ctl < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));  // start-up of the simulator only
    }
    if (ctl < 0) {
        stop(sim);
        state.SkipWithError("simulator did not start");
        return;
    }
    BenchDaemon daemonProcess(program("MORVIK_BENCH_DAEMON", MORVIK_DAEMON_PATH), 20000);
    if (!daemonProcess.ready()) {
        daemonProcess.stop();
        stop(sim);
        state.SkipWithError("daemon did not start");
        return;
    }
    const pid_t daemon = daemonProcess.pid();

    KRSim::LineReader answers(ctl);
    const std::string report = "REPORT 01 00 05 00 fd ff 00 00 00 00 00 00 00 00 00 00";
    for (auto _ : state) {
        const long long before = cpuNanoseconds(daemon);
        timespec next{};
        clock_gettime(CLOCK_MONOTONIC, &next);
        const auto start = std::chrono::steady_clock::now();
        if (rate == 0) {
            next.tv_sec += kSeconds;
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        }
        sendPaced(ctl, answers, report, rate, rate * kSeconds, next);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double seconds = static_cast<double>(cpuNanoseconds(daemon) - before) / 1e9;
        state.counters["cpu_share_percent"] = 100.0 * seconds / wall;
        state.counters["reports"] = rate * kSeconds;
        state.counters["wall_s"] = wall;
    }
    ::close(ctl);
    daemonProcess.stop();
    stop(sim);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_DaemonCpuShare)->ArgName("reports_per_s")->Arg(0)->Arg(125)->Arg(500)->Arg(1000)->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
