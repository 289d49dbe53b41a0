// A stand-in for morvik-sim on a socket, for tests that need exact wire
// lines: it counts the connections it takes and answers each line it reads
// with what the test's script returns. Runs on a thread of its own, so that
// a requester may wait for an answer on the test's thread.
#pragma once

#include "SimWire.h"

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

class ScriptedSimulator {
public:
    // The lines to send back for one line received.
    using Script = std::function<std::vector<std::string>(const std::string& line)>;

    ScriptedSimulator(const std::string& path, Script script) : m_script(std::move(script))
    {
        m_listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        m_ok = m_listen >= 0 && ::bind(m_listen, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0
            && ::listen(m_listen, 8) == 0 && ::pipe2(m_stop, O_CLOEXEC) == 0;
        if (m_ok)
            m_thread = std::thread([this] { run(); });
    }
    ~ScriptedSimulator()
    {
        if (m_thread.joinable()) {
            [[maybe_unused]] const ssize_t n = ::write(m_stop[1], "x", 1);
            m_thread.join();
        }
        for (int fd : {m_listen, m_stop[0], m_stop[1]})
            if (fd >= 0)
                ::close(fd);
    }

    bool ok() const { return m_ok; }
    int connections() const { return m_connections; }
    // Every line received, in order.
    std::vector<std::string> received() const
    {
        std::lock_guard lock(m_mutex);
        return m_received;
    }
    // Ends every connection, as a simulator that stops does (the socket
    // file stays: the next connection reaches the same one).
    void dropClients()
    {
        std::lock_guard lock(m_mutex);
        for (int fd : m_clients)
            if (fd >= 0)
                ::shutdown(fd, SHUT_RDWR);
    }
    // Sends a line on the latest connection.
    void push(const std::string& line)
    {
        std::lock_guard lock(m_mutex);
        if (!m_clients.empty())
            KRSim::writeLine(m_clients.back(), line);
    }

private:
    void run()
    {
        std::vector<KRSim::LineReader> readers;
        for (;;) {
            std::vector<pollfd> fds{{m_stop[0], POLLIN, 0}, {m_listen, POLLIN, 0}};
            {
                std::lock_guard lock(m_mutex);
                for (int fd : m_clients)
                    fds.push_back({fd, POLLIN, 0});
            }
            if (::poll(fds.data(), fds.size(), -1) < 0 || fds[0].revents)
                break;
            if (fds[1].revents) {
                const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) {
                    std::lock_guard lock(m_mutex);
                    m_clients.push_back(fd);
                    readers.emplace_back(fd);
                    ++m_connections;
                }
            }
            for (size_t i = 2; i < fds.size(); ++i) {
                if (!fds[i].revents)
                    continue;
                for (const std::string& line : readers[i - 2].readAvailable()) {
                    {
                        std::lock_guard lock(m_mutex);
                        m_received.push_back(line);
                    }
                    for (const std::string& answer : m_script(line))
                        KRSim::writeLine(fds[i].fd, answer);
                }
                if (readers[i - 2].eof()) {
                    std::lock_guard lock(m_mutex);
                    ::close(m_clients[i - 2]);
                    m_clients[i - 2] = -1;  // poll() passes over it from now on
                }
            }
        }
        for (int fd : m_clients)
            if (fd >= 0)
                ::close(fd);
    }

    Script m_script;
    int m_listen = -1;
    int m_stop[2] = {-1, -1};
    bool m_ok = false;
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    std::vector<int> m_clients;
    std::vector<std::string> m_received;
    std::thread m_thread;
};
