// Start of the configuration application to its first painted frame, and
// its memory once started: morvik-option spawned on the virtual mouse (the
// device's delays scaled to nothing, so the mouse's 5 s settle wait is left
// out) until it reports the main window's first paint. The floor is a bare
// Qt window of the same size, measured in the same run (BM_BareWindow...).
// Targets: first frame within 1.5 x the floor, memory (resident set one
// second after the first frame, when the start's read is done) within
// 1.3 x the floor's. Needs a display (run it under xvfb-run) and its own
// session bus (dbus-run-session).
#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using MorvikBench::spawn;
using MorvikBench::stop;

// Reads from `fd` until `word` came or 20 s passed.
bool waitForWord(int fd, const std::string& word)
{
    std::string seen;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        seen.append(buffer, static_cast<size_t>(n));
        if (seen.find(word) != std::string::npos)
            return true;
    }
    return false;
}

// The resident set of `pid` in MB, 0 when it cannot be read.
double residentMB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// Spawns `program` once per iteration until its first frame; the time to
// the frame is the iteration's time, the resident set a second later the
// counter "rss_MB" (mean over the iterations).
void timeFirstFrames(benchmark::State& state, const char* program)
{
    double rss = 0;
    for (auto _ : state) {
        int out[2];
        if (::pipe(out) != 0) {
            state.SkipWithError("pipe");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const pid_t app = spawn({program}, out[1]);
        ::close(out[1]);
        const bool painted = waitForWord(out[0], "first-frame");
        const auto end = std::chrono::steady_clock::now();
        if (painted) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            rss += residentMB(app);
        }
        ::close(out[0]);
        stop(app);
        if (!painted) {
            state.SkipWithError("no first frame (is there a display and a session bus?)");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["rss_MB"] = benchmark::Counter(rss, benchmark::Counter::kAvgIterations);
}

void BM_BareWindowToFirstFrame(benchmark::State& state)
{
    timeFirstFrames(state, MORVIK_BARE_WINDOW_PATH);
}
BENCHMARK(BM_BareWindowToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_AppStartToFirstFrame(benchmark::State& state)
{
    char dir[] = "/tmp/morvik-start-XXXXXX";
    if (!::mkdtemp(dir)) {
        state.SkipWithError("mkdtemp");
        return;
    }
    const std::string folder = dir;
    const std::string socket = folder + "/mouse.sock";
    ::setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    // The user's cache folder lasts from start to start, as it does for a
    // user: the first start cuts the picture parts, the later ones read them.
    ::setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
    ::setenv("GSETTINGS_BACKEND", "memory", 1);
    ::setenv("MORVIK_TIME_SCALE", "0", 1);
    ::setenv("MORVIK_DEVICE", ("sim:" + socket).c_str(), 1);
    ::setenv("MORVIK_FIRST_FRAME_MARK", "1", 1);
    const pid_t sim = spawn({MORVIK_SIM_PATH, "serve", "--socket", socket, "--memory", folder + "/memory.bin", "--quiet"}, -1);
    for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    timeFirstFrames(state, MORVIK_OPTION_PATH);
    stop(sim);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AppStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
