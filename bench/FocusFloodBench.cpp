// The daemon's memory under a flood of focus changes: morvik-daemon on the
// virtual mouse and the X server of DISPLAY (run it under xvfb-run and
// dbus-run-session), with rules for two windows; another client sets the
// root window's _NET_ACTIVE_WINDOW to one and the other as fast as the
// server takes it, the argument's number of times, the second window last.
// Counters: the daemon's resident memory before and after (rss_*_mb), its
// peak (peak_mb), and how long after the last change the mouse was
// switched to the second window's profile (switch_after_flood_ms). Target:
// no growth that stays (the old follower grew from 30 to 166 MB for 1.66
// million changes). MORVIK_BENCH_DAEMON and MORVIK_BENCH_SIM run other
// builds of the two programs.
#include "MorvikPrefs/AppPreferences.h"
#include "MorvikPrefs/FocusRules.h"
#include "SimWire.h"

#include "BenchDaemon.h"
#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <xcb/xcb.h>

namespace {

using MorvikBench::BenchDaemon;
using MorvikBench::spawn;
using MorvikBench::stop;

std::string program(const char* env, const char* built)
{
    const char* other = std::getenv(env);
    return other && *other ? other : built;
}

// A line of /proc/<pid>/status in MB ("VmRSS", "VmHWM").
double statusMb(pid_t pid, const std::string& key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024.0;
    return 0;
}

// Two windows of the given classes, and the flood of changes between them.
class Flooder {
public:
    Flooder() : m_c(xcb_connect(nullptr, nullptr)) {}
    ~Flooder() { xcb_disconnect(m_c); }
    bool connected() const { return !xcb_connection_has_error(m_c); }

    void make()
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const char* name = "_NET_ACTIVE_WINDOW";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        m_active = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        // WM_CLASS: the instance name and the class, each ended by a zero.
        static constexpr char kClasses[2][24] = {"game\0MorvikFloodGame", "paint\0MorvikFloodPaint"};
        static constexpr uint32_t kLengths[2] = {sizeof("game\0MorvikFloodGame"), sizeof("paint\0MorvikFloodPaint")};
        for (int i = 0; i < 2; ++i) {
            m_windows[i] = xcb_generate_id(m_c);
            xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_windows[i], m_root, 0, 0, 10, 10, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_windows[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                                kLengths[i], kClasses[i]);
        }
        roundTrip();
    }

    void flood(int64_t changes)
    {
        for (int64_t i = 0; i < changes; ++i) {
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, m_active, XCB_ATOM_WINDOW, 32, 1,
                                &m_windows[i % 2 ? 0 : 1]);
            if (i % 1024 == 0)
                xcb_flush(m_c);
        }
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, m_active, XCB_ATOM_WINDOW, 32, 1, &m_windows[1]);
        roundTrip();
    }

private:
    void roundTrip() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_connection_t* m_c;
    xcb_window_t m_root = 0;
    xcb_atom_t m_active = 0;
    xcb_window_t m_windows[2] = {};
};

void BM_DaemonFocusFlood(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no X server (run under xvfb-run)");
        return;
    }
    char dir[] = "/tmp/morvik-flood-XXXXXX";
    if (!::mkdtemp(dir)) {
        state.SkipWithError("mkdtemp");
        return;
    }
    const std::string socket = std::string(dir) + "/mouse.sock";
    ::setenv("XDG_DATA_HOME", dir, 1);
    ::setenv("XDG_CONFIG_HOME", dir, 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("MORVIK_DEVICE", ("sim:" + socket).c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("MORVIK_DEBUG");
    MorvikAction::FocusRules rules;
    rules.add("MorvikFloodGame", 3);
    rules.add("MorvikFloodPaint", 5);
    rules.save(MorvikAction::AppPreferences(MorvikAction::AppPreferences::defaultPath()));

    const pid_t sim = spawn({program("MORVIK_BENCH_SIM", MORVIK_SIM_PATH), "serve", "--socket", socket, "--memory",
                             std::string(dir) + "/memory.bin", "--quiet"});
    int ctl = -1;
    for (int i = 0; i < 2000 && ctl < 0; ++i) {
        ctl = KRSim::connectUnix(socket);
        if (ctl < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));  // start-up of the simulator only
    }
    Flooder flooder;
    if (ctl < 0 || !flooder.connected()) {
        stop(sim);
        state.SkipWithError("simulator or X server not reachable");
        return;
    }
    ::close(ctl);
    flooder.make();
    BenchDaemon daemonProcess(program("MORVIK_BENCH_DAEMON", MORVIK_DAEMON_PATH), 20000);
    if (!daemonProcess.ready()) {
        daemonProcess.stop();
        stop(sim);
        state.SkipWithError("daemon did not start");
        return;
    }
    const pid_t daemon = daemonProcess.pid();
    KRSim::LineReader& daemonOut = daemonProcess.log();
    const double before = statusMb(daemon, "VmRSS");
    for (auto _ : state) {
        flooder.flood(state.range(0));
        const auto flooded = std::chrono::steady_clock::now();
        bool switched = false;
        while (auto line = daemonOut.readLine(60000))
            if ((switched = line->find("profile 5 for the focused application") != std::string::npos))
                break;
        state.counters["switch_after_flood_ms"] =
            switched ? std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - flooded).count()
                     : -1;
    }
    state.counters["rss_before_mb"] = before;
    state.counters["rss_after_mb"] = statusMb(daemon, "VmRSS");
    state.counters["peak_mb"] = statusMb(daemon, "VmHWM");
    daemonProcess.stop();
    stop(sim);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_DaemonFocusFlood)->ArgName("changes")->Arg(1660000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
