// A Wayland compositor for tests: sway on its headless backend (no screen,
// no input devices, software rendering) in a folder of its own, started for
// one test and ended with it. Where sway cannot run (not installed, refused
// by the machine), start() says why, so that the test can skip with that line.
//
//   SwayTest::HeadlessSway sway;
//   if (!sway.start())
//       GTEST_SKIP() << sway.skipReason();
//   spawn the client with sway.clientEnvironment();
//   sway.swaymsg({"-t", "get_tree"});
//
// Self-contained (the C++ library and POSIX only), so a test program can
// compile it in without further support code.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace SwayTest {

class HeadlessSway {
public:
    HeadlessSway() = default;
    // Ends the compositor (if it runs) and removes its folder.
    ~HeadlessSway();
    HeadlessSway(const HeadlessSway&) = delete;
    HeadlessSway& operator=(const HeadlessSway&) = delete;

    // Starts sway and waits until it answers on its control socket. False
    // when it cannot run on this machine; skipReason() then says why (with
    // the end of sway's own output when it started and ended again).
    bool start();
    const std::string& skipReason() const { return m_skipReason; }

    // The compositor's Wayland socket as an absolute path, which is what a
    // client's WAYLAND_DISPLAY may hold.
    const std::string& waylandDisplay() const { return m_waylandDisplay; }
    // sway's control socket (SWAYSOCK).
    const std::string& ipcSocket() const { return m_ipcSocket; }
    // What a Qt client needs in its environment to open its windows here:
    // WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland, XDG_SESSION_TYPE=wayland.
    std::map<std::string, std::string> clientEnvironment() const;

    // `swaymsg -s <control socket> args...`: its standard output, none
    // when it failed (sway gone, a refused command).
    std::optional<std::string> swaymsg(const std::vector<std::string>& args) const;
    // Still running (a crash of the compositor shows here).
    bool running();
    // What sway wrote to its standard output and error so far.
    std::string log() const;

private:
    bool fail(std::string reason);
    void stop();

    std::string m_dir;
    std::string m_waylandDisplay;
    std::string m_ipcSocket;
    std::string m_skipReason;
    pid_t m_pid = -1;
};

} // namespace SwayTest
