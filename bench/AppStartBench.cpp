// Start of the configuration application to its first painted frame, and
// its memory once started: morvik-option spawned on the virtual mouse (the
// device's delays scaled to nothing, so the mouse's 5 s settle wait is left
// out) until it reports the main window's first paint. The floor is a bare
// Qt window of the same size, measured in the same run (BM_BareWindow...).
// Targets: first frame within 1.5 x the floor, memory (resident set one
// second after the first frame, when the start's read is done) within
// 1.3 x the floor's.
//
// A user starts the application with the folders of earlier starts (the
// preferences, the profiles, the cache of decoded pictures): that is
// BM_AppStartToFirstFrame, after one start that is not counted. The first
// start after installing, with empty folders, is BM_AppFirstStartToFirstFrame.
// Needs a display (run it under xvfb-run) and its own session bus
// (dbus-run-session).
#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
using MorvikBench::waitForWord;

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

// Spawns `program` until its first frame: the time it took, and the
// resident set a second later in `rssMB`. False when no frame came.
bool startOnce(const char* program, double* seconds, double* rssMB)
{
    int out[2];
    if (::pipe(out) != 0)
        return false;
    const auto start = std::chrono::steady_clock::now();
    const pid_t app = spawn({program}, out[1]);
    ::close(out[1]);
    const bool painted = waitForWord(out[0], "first-frame");
    const auto end = std::chrono::steady_clock::now();
    if (painted && rssMB) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        *rssMB = residentMB(app);
    }
    ::close(out[0]);
    stop(app);
    *seconds = std::chrono::duration<double>(end - start).count();
    return painted;
}

// One start per iteration; before each, `prepare` (when given) runs
// untimed. The resident set is the counter "rss_MB" (mean).
void timeFirstFrames(benchmark::State& state, const char* program, const std::function<void()>& prepare = {})
{
    double rss = 0;
    for (auto _ : state) {
        if (prepare) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        double seconds = 0, rssMB = 0;
        if (!startOnce(program, &seconds, &rssMB)) {
            state.SkipWithError("no first frame (is there a display and a session bus?)");
            break;
        }
        rss += rssMB;
        state.SetIterationTime(seconds);
    }
    state.counters["rss_MB"] = benchmark::Counter(rss, benchmark::Counter::kAvgIterations);
}

// The user's folders and a virtual mouse of its own, for as long as it
// lives.
class StartFolders {
public:
    StartFolders()
    {
        char dir[] = "/tmp/morvik-start-XXXXXX";
        if (!::mkdtemp(dir))
            return;
        m_folder = dir;
        const std::string socket = m_folder + "/mouse.sock";
        ::setenv("GSETTINGS_BACKEND", "memory", 1);
        ::setenv("MORVIK_TIME_SCALE", "0", 1);
        ::setenv("MORVIK_DEVICE", ("sim:" + socket).c_str(), 1);
        ::setenv("MORVIK_FIRST_FRAME_MARK", "1", 1);
        m_sim = spawn({MORVIK_SIM_PATH, "serve", "--socket", socket, "--memory", m_folder + "/memory.bin", "--quiet"}, -1);
        for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        empty();
    }
    ~StartFolders()
    {
        if (m_sim > 0)
            stop(m_sim);
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
    }
    bool ready() const { return !m_folder.empty(); }
    // New, empty data, configuration and cache folders: a first start.
    void empty()
    {
        const std::string home = m_folder + "/home" + std::to_string(++m_homes);
        ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
    }

private:
    std::string m_folder;
    pid_t m_sim = -1;
    int m_homes = 0;
};

void BM_BareWindowToFirstFrame(benchmark::State& state)
{
    timeFirstFrames(state, MORVIK_BARE_WINDOW_PATH);
}
BENCHMARK(BM_BareWindowToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_AppStartToFirstFrame(benchmark::State& state)
{
    StartFolders folders;
    // Lives a second past its frame, as the measured ones do: what a start
    // keeps on disk is written half a second after its first frame.
    double seconds = 0, rssMB = 0;
    if (!folders.ready() || !startOnce(MORVIK_OPTION_PATH, &seconds, &rssMB)) {
        state.SkipWithError("the start before the measured ones did not paint");
        return;
    }
    timeFirstFrames(state, MORVIK_OPTION_PATH);
}
BENCHMARK(BM_AppStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_AppFirstStartToFirstFrame(benchmark::State& state)
{
    StartFolders folders;
    if (!folders.ready()) {
        state.SkipWithError("mkdtemp");
        return;
    }
    timeFirstFrames(state, MORVIK_OPTION_PATH, [&] { folders.empty(); });
}
BENCHMARK(BM_AppFirstStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
