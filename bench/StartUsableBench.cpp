// Launch of the configuration application to a usable window, on the
// virtual mouse at the firmware's real pacing (MORVIK_TIME_SCALE=1): the
// window is usable once its start's read of the mouse has ended, which is
// when it tells the daemon that the settings changed (message 101 on the
// session bus, watched here with dbus-monitor).
//
// - BM_UsableWithKnownMemory: the mouse's memory is known (an earlier start
//   read it, the mouse stayed plugged in). Target: 0.5 s, and 1.5 x the
//   bare window's first frame (BM_BareWindowFirstFrame) plus six paced reads
//   (BM_SixPacedReads: morvikctl reading seven bytes against one).
// - BM_UsableFirstAfterPlugging: the daemon runs, the mouse is unplugged and
//   plugged in again, and the window is opened 15 s later. Target: 0.5 s.
// - BM_UsableDuringDaemonRead: as above, opened 8 s after plugging in, while
//   the daemon may still be reading. Target: no slower than a start that
//   reads the whole mouse (~13 s).
//
// Needs a display (xvfb-run) and its own session bus (dbus-run-session).
#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using MorvikBench::spawn;
using MorvikBench::stop;
using MorvikBench::waitForWord;
using Clock = std::chrono::steady_clock;

// A virtual mouse with its folders at real pacing, and the daemon on it
// when asked; for as long as it lives.
class RealPacedMouse {
public:
    RealPacedMouse()
    {
        char dir[] = "/tmp/morvik-usable-XXXXXX";
        if (!::mkdtemp(dir))
            return;
        m_folder = dir;
        m_socket = m_folder + "/mouse.sock";
        ::setenv("GSETTINGS_BACKEND", "memory", 1);
        ::setenv("MORVIK_TIME_SCALE", "1", 1);
        ::setenv("MORVIK_DEVICE", ("sim:" + m_socket).c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_folder + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (m_folder + "/cache").c_str(), 1);
        m_sim = spawn({MORVIK_SIM_PATH, "serve", "--socket", m_socket, "--memory", m_folder + "/memory.bin", "--quiet"});
        for (int i = 0; i < 200 && !std::filesystem::exists(m_socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~RealPacedMouse()
    {
        stop(m_daemon);
        stop(m_sim);
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
    }
    bool ready() const { return std::filesystem::exists(m_socket); }

    // The daemon: ready when it has said that the mouse is connected.
    bool startDaemon()
    {
        int out[2];
        if (::pipe(out) != 0)
            return false;
        m_daemon = spawn({MORVIK_DAEMON_PATH}, out[1], 2);
        ::close(out[1]);
        const bool up = waitForWord(out[0], "mouse connected", std::chrono::seconds(20));
        // Its later lines are read and dropped, so it never blocks on them.
        std::thread([fd = out[0]] {
            char buffer[4096];
            while (::read(fd, buffer, sizeof buffer) > 0) {
            }
            ::close(fd);
        }).detach();
        return up;
    }
    // A new arrival of the mouse.
    void replug() const
    {
        ctl({"unplug"});
        ctl({"plug"});
    }

private:
    void ctl(const std::vector<std::string>& args) const
    {
        std::vector<std::string> all = {MORVIK_SIM_PATH, "ctl", "--socket", m_socket};
        all.insert(all.end(), args.begin(), args.end());
        int status = 0;
        ::waitpid(spawn(all), &status, 0);
    }

    std::string m_folder;
    std::string m_socket;
    pid_t m_sim = -1;
    pid_t m_daemon = -1;
};

// Launches the application; seconds until its window is usable, none when
// it did not get there within 60 s.
std::optional<double> launchToUsable()
{
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    const pid_t monitor =
        spawn({"/usr/bin/dbus-monitor", "type=signal,interface=com.vexo.Morvik,member=MorvikSettingChange"}, out[1]);
    ::close(out[1]);
    std::optional<double> seconds;
    if (waitForWord(out[0], "NameLost", std::chrono::seconds(10))) {
        const auto start = Clock::now();
        const pid_t app = spawn({MORVIK_OPTION_PATH});
        if (waitForWord(out[0], "string \"101\"", std::chrono::seconds(60)))
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        stop(app);
    }
    stop(monitor);
    ::close(out[0]);
    return seconds;
}

bool timeLaunch(benchmark::State& state)
{
    const auto seconds = launchToUsable();
    if (!seconds) {
        state.SkipWithError("the window did not become usable (is there a display and a session bus?)");
        return false;
    }
    state.SetIterationTime(*seconds);
    return true;
}

void BM_BareWindowFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        int out[2];
        if (::pipe(out) != 0)
            break;
        const auto start = Clock::now();
        const pid_t bare = spawn({MORVIK_BARE_WINDOW_PATH}, out[1]);
        ::close(out[1]);
        const bool painted = waitForWord(out[0], "first-frame", std::chrono::seconds(20));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        ::close(out[0]);
        stop(bare);
        if (!painted) {
            state.SkipWithError("no first frame (is there a display?)");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_BareWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Seconds `morvikctl peek 256 COUNT` takes, none when it failed.
std::optional<double> peekSeconds(int count)
{
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const auto start = Clock::now();
    const pid_t ctl = spawn({MORVIKCTL_PATH, "peek", "256", std::to_string(count)}, null);
    ::close(null);
    int status = 0;
    if (ctl <= 0 || ::waitpid(ctl, &status, 0) != ctl || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_SixPacedReads(benchmark::State& state)
{
    RealPacedMouse mouse;
    for (auto _ : state) {
        const auto one = peekSeconds(1);
        const auto seven = peekSeconds(7);
        if (!mouse.ready() || !one || !seven) {
            state.SkipWithError("morvikctl peek failed");
            break;
        }
        state.SetIterationTime(std::max(0.0, *seven - *one));
    }
}
BENCHMARK(BM_SixPacedReads)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_UsableWithKnownMemory(benchmark::State& state)
{
    RealPacedMouse mouse;
    // The start before the measured ones reads the mouse: from then on its
    // memory is known.
    if (!mouse.ready() || !launchToUsable()) {
        state.SkipWithError("the start before the measured ones did not end");
        return;
    }
    for (auto _ : state)
        if (!timeLaunch(state))
            break;
}
BENCHMARK(BM_UsableWithKnownMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The window opened `afterPlug` after a new arrival of the mouse, with the
// daemon running.
void timeAfterPlugging(benchmark::State& state, std::chrono::seconds afterPlug)
{
    RealPacedMouse mouse;
    if (!mouse.ready() || !mouse.startDaemon()) {
        state.SkipWithError("the daemon did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        mouse.replug();
        std::this_thread::sleep_for(afterPlug);
        state.ResumeTiming();
        if (!timeLaunch(state))
            break;
    }
}

void BM_UsableFirstAfterPlugging(benchmark::State& state)
{
    timeAfterPlugging(state, std::chrono::seconds(15));
}
BENCHMARK(BM_UsableFirstAfterPlugging)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_UsableDuringDaemonRead(benchmark::State& state)
{
    timeAfterPlugging(state, std::chrono::seconds(8));
}
BENCHMARK(BM_UsableDuringDaemonRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
