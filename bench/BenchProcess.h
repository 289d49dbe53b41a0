// Programs of the suite as child processes of a benchmark: started without
// a shell, optionally with an output stream on a pipe, and stopped.
#pragma once

#include <chrono>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace MorvikBench {

// Starts args[0] with the rest as its arguments; its output `stream`
// (standard output unless told) goes to `stdoutFd` when that is not
// negative. -1 when it could not be started.
inline pid_t spawn(const std::vector<std::string>& args, int stdoutFd = -1, int stream = 1)
{
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, stream);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// SIGTERM, then waits for the end.
inline void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

// Reads from `fd` until `word` came, the stream ended or `limit` passed.
inline bool waitForWord(int fd, const std::string& word, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    std::string seen;
    const auto end = std::chrono::steady_clock::now() + limit;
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

} // namespace MorvikBench
