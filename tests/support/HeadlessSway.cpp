/*
 * Runs a private compositor in a temporary folder and talks to it through its control socket.
 * Starting prepares the folder, launches the process with a fixed environment and polls until the
 * process dies, answers or the guard runs out. Every failure on that path goes through one helper,
 * which keeps the reason and ends whatever was started. The process id is the shared state: it is
 * positive while there is a child to signal or reap, and is reset once the child has been reaped.
 */
#include "HeadlessSway.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace SwayTest {

namespace {

namespace fs = std::filesystem;

// Guards against a hung machine, not a pacing assumption: each wait ends
// as soon as what it waits for is there.
constexpr auto kGuard = std::chrono::seconds(20);
// Pause between two looks at the process or its sockets.
constexpr auto kLook = std::chrono::milliseconds(20);

// sway refuses to run as root (it could not drop the rights): under root it
// runs as this unprivileged user instead.
constexpr uid_t kNobody = 65534;

// No X server inside (none is needed) and one headless output of the size
// the tests' X server has.
constexpr const char* kConfig = "xwayland disable\n"
                                "output * resolution 1440x900\n";

// Searches PATH in order, as a shell would; an empty entry stands for the current folder. The
// result is a path because spawn() does no search of its own.
std::optional<std::string> findProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path candidate = fs::path(dir.empty() ? "." : dir) / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return std::nullopt;
}

// The pointers lead into the given strings, which must stay alive and unchanged until the spawn
// call is over. The closing null is how exec finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Starts `argv` with exactly `env`, standard input from /dev/null and
// standard output and error on `out` (or /dev/null when negative).
pid_t spawn(std::vector<std::string> argv, std::vector<std::string> env, int out)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out >= 0) {
        // The duplicates lose the close-on-exec flag, so the child keeps streams 1 and 2 while the
        // original descriptor closes at exec.
        posix_spawn_file_actions_adddup2(&actions, out, 1);
        posix_spawn_file_actions_adddup2(&actions, out, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    const auto args = pointers(argv);
    const auto envp = pointers(env);
    const int rc = ::posix_spawn(&pid, argv.front().c_str(), &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// The exit status of `pid` once it ends; -1 when it did not exit normally.
int waitFor(pid_t pid)
{
    int status = 0;
    // A signal arriving in this process can interrupt the wait without the child having ended, so
    // it is tried again.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The first Wayland socket sway made in its runtime folder.
std::optional<std::string> waylandSocketIn(const fs::path& runtime)
{
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(runtime, ec)) {
        const std::string name = entry.path().filename().string();
        // The compositor puts a lock file beside its socket, such as wayland-1.lock for wayland-1,
        // and that one is no address to connect to.
        if (name.starts_with("wayland-") && !name.ends_with(".lock") && entry.is_socket(ec))
            return entry.path().string();
    }
    return std::nullopt;
}

// Steps back over one line break per wanted line, not counting a final one. For "a\nb\nc\n" and 2,
// start goes from 5 to 3 to 1, and the result is "b\nc\n". When the text has fewer lines, rfind
// finds nothing and the whole text is returned.
std::string lastLines(const std::string& text, int count)
{
    size_t start = text.size();
    if (start > 0 && text.back() == '\n')
        --start;
    while (count-- > 0 && start > 0 && start != std::string::npos)
        start = text.rfind('\n', start - 1);
    return start == std::string::npos ? text : text.substr(start + 1);
}

} // namespace

HeadlessSway::~HeadlessSway()
{
    // The process has to end before its folder goes, or it could still be writing there.
    stop();
    if (!m_dir.empty()) {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
}

// The reason is complete before stop() runs, so output quoted from the log is already in it.
// Returns false so that start() can return the call directly.
bool HeadlessSway::fail(std::string reason)
{
    m_skipReason = std::move(reason);
    stop();
    return false;
}

bool HeadlessSway::start()
{
    const auto sway = findProgram("sway");
    if (!sway)
        return fail("no Wayland compositor: sway is not installed (scripts/setup installs it)");
    const bool root = ::geteuid() == 0;
    const auto setpriv = findProgram("setpriv");
    if (root && !setpriv)
        return fail("sway does not run as root and setpriv (util-linux) is missing to run it as another user");

    // mkdtemp writes the final name over the X characters, so this has to be a writable array.
    char pattern[] = "/tmp/morvik-sway-XXXXXX";
    if (!::mkdtemp(pattern))
        return fail("cannot make a folder for sway");
    // Stored as soon as the folder exists, so the destructor removes it even when a later step
    // fails.
    m_dir = pattern;
    const fs::path dir(m_dir);
    const fs::path runtime = dir / "run";
    std::error_code ec;
    fs::create_directory(runtime, ec);
    fs::permissions(runtime, fs::perms::owner_all, ec);
    std::ofstream(dir / "config") << kConfig;
    // mkdtemp makes the folder accessible to its owner alone; without the handover the
    // unprivileged sway could not even enter it.
    if (root) {
        for (const fs::path& p : {dir, runtime, dir / "config"})
            if (::chown(p.c_str(), kNobody, kNobody) != 0)
                return fail("cannot hand sway's folder to an unprivileged user");
    }
    m_ipcSocket = (runtime / "sway-ipc.sock").string();

    std::vector<std::string> argv;
    // setpriv replaces itself with sway, so m_pid is sway's own id and signals reach it directly.
    if (root)
        argv = {*setpriv, "--reuid=" + std::to_string(kNobody), "--regid=" + std::to_string(kNobody),
                "--clear-groups", *sway, "-c", (dir / "config").string()};
    else
        argv = {*sway, "-c", (dir / "config").string()};
    // Nothing is inherited, so a desktop session around the test, with its own WAYLAND_DISPLAY,
    // cannot leak in.
    const std::vector<std::string> env{
        "PATH=/usr/bin:/bin",
        "HOME=" + m_dir,
        "XDG_RUNTIME_DIR=" + runtime.string(),
        "SWAYSOCK=" + m_ipcSocket,
        // No screen, no input devices, no GPU: all the machine may have.
        "WLR_BACKENDS=headless",
        "WLR_LIBINPUT_NO_DEVICES=1",
        "WLR_RENDERER=pixman",
    };
    // Opened by this process and handed over as a descriptor, so sway needs no right to the file
    // itself. If it cannot be opened, spawn() sends the output to /dev/null.
    const int output = ::open((dir / "sway.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    m_pid = spawn(argv, env, output);
    if (output >= 0)
        ::close(output);
    if (m_pid < 0)
        return fail("cannot start " + *sway);

    const auto deadline = std::chrono::steady_clock::now() + kGuard;
    while (std::chrono::steady_clock::now() < deadline) {
        // Looked at first in each round, so a sway that ends early is reported at once and not
        // after the full guard time.
        if (!running())
            return fail("sway ended at start:\n" + lastLines(log(), 5));
        if (const auto socket = waylandSocketIn(runtime); socket && fs::exists(m_ipcSocket, ec)) {
            // The sockets exist before sway runs its loop: it is ready
            // once it answers.
            if (swaymsg({"-t", "get_version"})) {
                m_waylandDisplay = *socket;
                return true;
            }
        }
        std::this_thread::sleep_for(kLook);
    }
    return fail("sway did not answer within " + std::to_string(kGuard.count()) + " s:\n" + lastLines(log(), 5));
}

std::map<std::string, std::string> HeadlessSway::clientEnvironment() const
{
    return {{"WAYLAND_DISPLAY", m_waylandDisplay}, {"QT_QPA_PLATFORM", "wayland"}, {"XDG_SESSION_TYPE", "wayland"}};
}

std::optional<std::string> HeadlessSway::swaymsg(const std::vector<std::string>& args) const
{
    const auto program = findProgram("swaymsg");
    if (!program)
        return std::nullopt;
    std::vector<std::string> argv{*program, "-s", m_ipcSocket};
    argv.insert(argv.end(), args.begin(), args.end());
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    // Both output streams of swaymsg go into the pipe. The write end is closed here right after,
    // since the read loop would otherwise never see the end of the data.
    const pid_t pid = spawn(argv, {"PATH=/usr/bin:/bin"}, fds[1]);
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    // Reads to the end before waiting for the exit: a reply larger than the pipe holds would
    // otherwise leave swaymsg stuck writing and this process stuck waiting.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        out.append(buf, size_t(n));
    }
    ::close(fds[0]);
    if (pid < 0 || waitFor(pid) != 0)
        return std::nullopt;
    return out;
}

bool HeadlessSway::running()
{
    if (m_pid <= 0)
        return false;
    int status = 0;
    // Returns 0 while the child runs and its id once it has ended. That second case also reaps it,
    // so the id is forgotten at once: the system may give it to another process, which stop() must
    // not signal.
    const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
    if (done == m_pid)
        m_pid = -1;
    return done == 0;
}

std::string HeadlessSway::log() const
{
    if (m_dir.empty())
        return {};
    std::ifstream in(fs::path(m_dir) / "sway.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void HeadlessSway::stop()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    // Asks politely first and gives sway the guard time to leave. running() resets m_pid when it
    // has gone, so a positive m_pid afterwards means it ignored SIGTERM and has to be killed.
    const auto deadline = std::chrono::steady_clock::now() + kGuard;
    while (running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kLook);
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        waitFor(m_pid);
        m_pid = -1;
    }
}

} // namespace SwayTest
