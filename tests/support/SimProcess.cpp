/*
 * Runs the simulator program as a child process and talks to it over pipes and its socket. Both
 * ways of running it go through one spawn helper: a finished command has its two outputs collected
 * until they close and is then reaped, while a server stays up with a thread collecting its
 * stderr. That thread and the test share the collected text and its closed flag under one mutex,
 * and starting waits on them for the ready line.
 */
#include "SimProcess.h"

#include "KRAtomicFile.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace SimTest {

namespace {

// The two ends are plain descriptors that nothing closes automatically, so whoever makes a pipe
// closes each end itself.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe()
    {
        int fds[2];
        // Close-on-exec keeps these descriptors out of spawned children, which get only the copies
        // made by dup2. A stray write end in another child would hold back the end of file that
        // readers wait for.
        if (::pipe2(fds, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe2 failed");
        read = fds[0];
        write = fds[1];
    }
};

// Starts morvik-sim with its stdout and stderr on the given pipes.
pid_t spawnSim(const std::vector<std::string>& args, const std::map<std::string, std::string>& env, int out, int err)
{
    std::vector<std::string> argStore{MORVIK_SIM_PATH};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only once the strings are all in place, since growing the vector could
    // move them.
    for (std::string& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        // A name given in `env` replaces the inherited entry: with {"HOME", "/x"}, the old
        // HOME=... is skipped and HOME=/x added below.
        if (!env.contains(entry.substr(0, entry.find('='))))
            envStore.push_back(entry);
    }
    for (const auto& [name, value] : env)
        envStore.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Stdout must be set before descriptor 2 is replaced: the server start passes `out` as 2,
    // meaning this program's own stderr.
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, MORVIK_SIM_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        throw std::runtime_error("cannot start " MORVIK_SIM_PATH);
    return pid;
}

int exitStatus(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // A child ended by a signal gives -1, just as a failed wait does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TempDir::TempDir()
{
    // A writable array, because mkdtemp puts the chosen name in place of the X's.
    char pattern[] = "/tmp/morvik-sim-test-XXXXXX";
    if (!::mkdtemp(pattern))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(m_path, ec);
}

Finished runSim(const std::vector<std::string>& args, const std::map<std::string, std::string>& env)
{
    Pipe out, err;
    const pid_t pid = spawnSim(args, env, out.write, err.write);
    ::close(out.write);
    ::close(err.write);
    Finished result;
    pollfd fds[2] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    // Both pipes are polled together so that the child cannot block on a full one while the other
    // is read. The guard restarts with each poll, so it limits silence and not the whole run.
    while (open > 0 && ::poll(fds, 2, kGuardMs) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !fds[i].revents)
                continue;
            char buf[4096];
            const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                // poll ignores a negative descriptor, so the other pipe can go on alone.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& p : fds)
        if (p.fd >= 0) {
            ::close(p.fd);
            ::kill(pid, SIGKILL); // hung: the guard ran out
        }
    result.status = exitStatus(pid);
    return result;
}

Finished ctl(const std::string& socket, const std::vector<std::string>& args)
{
    std::vector<std::string> all{"ctl", "--socket", socket};
    all.insert(all.end(), args.begin(), args.end());
    return runSim(all);
}

SimServerProcess::SimServerProcess(std::string socket, std::optional<std::string> memory,
                                   std::map<std::string, std::string> env,
                                   std::vector<std::string> extraArgs)
    : m_socket(std::move(socket))
    , m_memory(std::move(memory))
    , m_env(std::move(env))
    , m_extraArgs(std::move(extraArgs))
{
}

SimServerProcess::~SimServerProcess()
{
    if (m_pid > 0)
        stop(SIGKILL);
}

bool SimServerProcess::start()
{
    std::vector<std::string> args{"serve", "--socket", m_socket};
    if (m_memory) {
        args.push_back("--memory");
        args.push_back(*m_memory);
    }
    args.insert(args.end(), m_extraArgs.begin(), m_extraArgs.end());
    Pipe err;
    m_pid = spawnSim(args, m_env, 2, err.write);
    ::close(err.write);
    // The thread takes over the read end and closes it when done.
    m_drain = std::thread([this, fd = err.read] { drain(fd); });
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(kGuardMs), [this] {
        // The search covers all text so far, so a ready line split between two reads is still
        // found. An early exit closes stderr and ends the wait at once.
        return m_stderr.find(" ready on ") != std::string::npos || m_stderrClosed;
    });
    return m_stderr.find(" ready on ") != std::string::npos;
}

void SimServerProcess::drain(int fd)
{
    char buf[4096];
    for (;;) {
        // Reading happens without the lock and goes on after the ready line, so the server never
        // stalls on a full pipe.
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        std::lock_guard lock(m_mutex);
        if (n <= 0) {
            m_stderrClosed = true;
            m_changed.notify_all();
            break;
        }
        m_stderr.append(buf, static_cast<size_t>(n));
        m_changed.notify_all();
    }
    ::close(fd);
}

int SimServerProcess::stop(int signal)
{
    if (m_pid <= 0)
        return -1;
    ::kill(m_pid, signal);
    // This wait has no time limit, so the signal has to be one that ends the server.
    const int status = exitStatus(m_pid);
    // Forgetting the pid makes a second stop return -1 and keeps the destructor from signalling a
    // reaped process.
    m_pid = -1;
    if (m_drain.joinable())
        m_drain.join();
    return status;
}

std::string SimServerProcess::stderrText()
{
    std::lock_guard lock(m_mutex);
    return m_stderr;
}

WireConnection::WireConnection(const std::string& socket)
    : m_fd(KRSim::connectUnix(socket))
{
    if (m_fd >= 0)
        m_reader.emplace(m_fd);
}

WireConnection::~WireConnection()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void WireConnection::send(const std::string& line)
{
    KRSim::writeLine(m_fd, line);
}

void WireConnection::sendRaw(const std::string& bytes)
{
    // A server that has hung up shows in what the test reads next.
    static_cast<void>(KRAction::writeAll(m_fd, bytes));
}

std::optional<std::string> WireConnection::next(int timeoutMs)
{
    return m_reader ? m_reader->readLine(timeoutMs) : std::nullopt;
}

std::optional<std::string> WireConnection::pending()
{
    if (!m_reader)
        return std::nullopt;
    // Lines the reader already holds come before the socket is tried with a zero timeout.
    if (auto line = m_reader->takeBufferedLine())
        return line;
    return m_reader->readLine(0);
}

std::string WireConnection::request(const std::string& line)
{
    send(line);
    // The next line is taken as the answer whatever it is, so earlier lines must have been read
    // first.
    return next().value_or("");
}

} // namespace SimTest
