// Start of the configuration application to its first painted frame:
// morvik-option spawned on the virtual mouse (the device's delays scaled to
// nothing, so the mouse's 5 s settle wait is left out) until it reports the
// main window's first paint. Needs a display (run it under xvfb-run) and
// its own session bus (dbus-run-session). Target: under 300 ms.
#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    ::setenv("GSETTINGS_BACKEND", "memory", 1);
    ::setenv("MORVIK_TIME_SCALE", "0", 1);
    ::setenv("MORVIK_DEVICE", ("sim:" + socket).c_str(), 1);
    ::setenv("MORVIK_FIRST_FRAME_MARK", "1", 1);
    const pid_t sim = spawn({MORVIK_SIM_PATH, "serve", "--socket", socket, "--memory", folder + "/memory.bin", "--quiet"}, -1);
    for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    for (auto _ : state) {
        int out[2];
        if (::pipe(out) != 0) {
            state.SkipWithError("pipe");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const pid_t app = spawn({MORVIK_OPTION_PATH}, out[1]);
        ::close(out[1]);
        const bool painted = waitForWord(out[0], "first-frame");
        const auto end = std::chrono::steady_clock::now();
        ::close(out[0]);
        stop(app);
        if (!painted) {
            state.SkipWithError("morvik-option did not paint (is there a display and a session bus?)");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    stop(sim);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AppStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
