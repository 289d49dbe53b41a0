// Running morvik-sim from tests: the server as a child process that is
// waited for by its ready line, the ctl client as a finished command, and a
// raw wire connection.
#pragma once

#include <SimWire.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace SimTest {

// Guards against a hung build, not a pacing assumption: every wait below
// ends as soon as what it waits for happens.
inline constexpr int kGuardMs = 20000;

// A fresh temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

struct Finished {
    int status = -1; // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

// "SET de <lo> <value> <hi> 00 00 00 00": a write of one byte as the
// simulator's log shows it.
inline std::string writeLine(uint16_t addr, uint8_t value)
{
    char text[64];
    std::snprintf(text, sizeof text, "SET de %02x %02x %02x 00 00 00 00", addr & 0xFF, value, addr >> 8);
    return text;
}

// Runs morvik-sim with `args` to the end.
Finished runSim(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {});
// `morvik-sim ctl --socket <socket> args...`
Finished ctl(const std::string& socket, const std::vector<std::string>& args);

class SimServerProcess {
public:
    // New memory files start zeroed unless `extraArgs` says otherwise.
    SimServerProcess(std::string socket, std::optional<std::string> memory,
                     std::map<std::string, std::string> env = {},
                     std::vector<std::string> extraArgs = {"--factory", "none"});
    ~SimServerProcess();

    // Starts `serve` and waits for its ready line; false (with stderr kept)
    // when it ends before it gets there.
    bool start();
    // Sends `signal` and waits for the exit status.
    int stop(int signal);
    std::string stderrText();

private:
    void drain(int fd);

    std::string m_socket;
    std::optional<std::string> m_memory;
    std::map<std::string, std::string> m_env;
    std::vector<std::string> m_extraArgs;
    pid_t m_pid = -1;
    std::thread m_drain;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_stderr;
    bool m_stderrClosed = false;
};

// One connection to the simulator speaking the wire protocol.
class WireConnection {
public:
    explicit WireConnection(const std::string& socket);
    ~WireConnection();
    bool connected() const { return m_fd >= 0; }

    void send(const std::string& line);
    void sendRaw(const std::string& bytes);
    // The next line; none when the guard runs out or the peer closes.
    std::optional<std::string> next(int timeoutMs = kGuardMs);
    // A line that is already here, without waiting for one.
    std::optional<std::string> pending();
    // Sends `line` and returns its one-line answer (empty when none came).
    std::string request(const std::string& line);

private:
    int m_fd = -1;
    std::optional<KRSim::LineReader> m_reader;
};

} // namespace SimTest
