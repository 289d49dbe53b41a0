// An X server for one test process: Xvfb on the first free display number
// (it says which on a pipe, -displayfd), with a cookie only this process
// and its children are given, on the screen size the suite's shared server
// has. It ends with the object, or with the process if that dies first.
#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

namespace MorvikUiTest {

class PrivateXServer {
public:
    // Starts Xvfb and waits until it takes connections; none, with a line
    // in `why`, when it could not.
    static std::unique_ptr<PrivateXServer> start(std::string* why);
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // What DISPLAY and XAUTHORITY hold for a client of this server.
    const std::string& display() const { return m_display; }
    const std::string& authorityFile() const { return m_authority; }

    // Whether an Xvfb to start is on the PATH.
    static bool available();

private:
    PrivateXServer() = default;

    pid_t m_pid = -1;
    std::string m_dir;
    std::string m_authority;
    std::string m_display;
};

} // namespace MorvikUiTest
