#include "PrivateXServer.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace MorvikUiTest {

namespace {

namespace fs = std::filesystem;

// The screen of the suite's shared server (scripts/test), so that what a
// test measures on screen is the same on either.
constexpr const char* kScreen = "1440x900x24";
// Guards against a hung machine: Xvfb says its display in milliseconds.
constexpr auto kGuard = std::chrono::seconds(20);
// The descriptor Xvfb writes its display number to.
constexpr int kDisplayFd = 3;

std::optional<std::string> findXvfb()
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path candidate = fs::path(dir.empty() ? "." : dir) / "Xvfb";
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return std::nullopt;
}

void put16(std::string& out, size_t value)
{
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value & 0xff));
}

void putField(std::string& out, std::string_view field)
{
    put16(out, field.size());
    out.append(field);
}

// An authority file of one entry that holds for any display of this host
// (family FamilyWild, no address, no number): the display number is only
// known once the server runs, and the server takes every cookie of the
// file it is given.
bool writeAuthority(const std::string& file, std::string* why)
{
    std::array<char, 16> cookie{};
    if (::getrandom(cookie.data(), cookie.size(), 0) != static_cast<ssize_t>(cookie.size())) {
        *why = std::string("no random cookie: ") + std::strerror(errno);
        return false;
    }
    std::string entry;
    put16(entry, 0xffff);
    putField(entry, {});
    putField(entry, {});
    putField(entry, "MIT-MAGIC-COOKIE-1");
    putField(entry, {cookie.data(), cookie.size()});
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const bool ok = fd >= 0 && ::write(fd, entry.data(), entry.size()) == static_cast<ssize_t>(entry.size());
    if (!ok)
        *why = "cannot write " + file + ": " + std::strerror(errno);
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// The line Xvfb writes on `fd` once it takes connections; none when it
// ended first or the guard ran out.
std::optional<std::string> readDisplayNumber(int fd)
{
    const auto limit = std::chrono::steady_clock::now() + kGuard;
    std::string text;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, static_cast<int>(left.count()));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return std::nullopt;
        char buf[32];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        text.append(buf, static_cast<size_t>(n));
    }
    text.resize(text.find('\n'));
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return text;
}

void endAndReap(pid_t pid)
{
    ::kill(pid, SIGTERM);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

bool PrivateXServer::available()
{
    return findXvfb().has_value();
}

std::unique_ptr<PrivateXServer> PrivateXServer::start(std::string* why)
{
    const std::optional<std::string> xvfb = findXvfb();
    if (!xvfb) {
        *why = "no Xvfb on the PATH";
        return nullptr;
    }
    std::unique_ptr<PrivateXServer> server(new PrivateXServer);
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/morvik-x-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        *why = std::string("mkdtemp: ") + std::strerror(errno);
        return nullptr;
    }
    server->m_dir = pattern;
    server->m_authority = server->m_dir + "/authority";
    if (!writeAuthority(server->m_authority, why))
        return nullptr;

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        *why = std::string("pipe: ") + std::strerror(errno);
        return nullptr;
    }
    std::vector<std::string> args{*xvfb,  "-displayfd", std::to_string(kDisplayFd), "-auth", server->m_authority,
                                  "-screen", "0", kScreen, "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here to exec. The server ends
        // with the test process, however that ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        const int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0)
            ::dup2(devNull, 0);
        if (fds[1] == kDisplayFd)
            ::fcntl(kDisplayFd, F_SETFD, 0);
        else
            ::dup2(fds[1], kDisplayFd);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        *why = std::string("fork: ") + std::strerror(errno);
        return nullptr;
    }
    server->m_pid = pid;
    const std::optional<std::string> number = readDisplayNumber(fds[0]);
    ::close(fds[0]);
    if (!number) {
        *why = "Xvfb did not say its display";
        return nullptr;
    }
    server->m_display = ":" + *number;
    return server;
}

PrivateXServer::~PrivateXServer()
{
    if (m_pid > 0)
        endAndReap(m_pid);
    if (!m_dir.empty()) {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
}

} // namespace MorvikUiTest
