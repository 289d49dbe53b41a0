/*
 * Sends message codes to the daemon over the session bus, or prints the notifications seen there.
 * Both commands set up the application object before they ask for the bus. A watch runs in the Qt
 * event loop and ends through gSignalPipe: the signal handler writes a byte at one end, and a
 * notifier on the other end quits the loop.
 */
#include "NotifyCommands.h"

#include "KRDistributedCenter.h"
#include "MorvikDaemonLink/NotifyDaemon.h"
#include "MorvikDaemonLink/NotifyNames.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <climits>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace MorvikCtl {

namespace {

void requireBus()
{
    if (!KRDistributedCenter::defaultCenter().isConnected())
        throw Failure("no session bus (is DBUS_SESSION_BUS_ADDRESS set?)");
}

// Joins the parts with spaces: name "N", object "x" and an entry k holding 5 give "N x k=5". A
// value that is neither bool nor int32_t leaves nothing after its "=".
std::string describe(const KRNotification& n)
{
    std::string line = n.name;
    if (const auto* text = std::get_if<std::string>(&n.object); text && !text->empty())
        line += " " + *text;
    if (n.userInfo) {
        for (const auto& [key, value] : *n.userInfo) {
            line += " " + key + "=";
            if (const auto* b = std::get_if<bool>(&value))
                line += *b ? "true" : "false";
            else if (const auto* i = std::get_if<int32_t>(&value))
                line += std::to_string(*i);
        }
    }
    return line;
}

// Global because a signal handler is given no context; end 0 is watched by the loop and end 1 is
// written by the handler.
int gSignalPipe[2] = {-1, -1};
// Does no more than write(), which is async-signal-safe; printing or quitting Qt from a handler is
// not.
void onSignal(int)
{
    const char c = 0;
    [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &c, 1);
}

} // namespace

int cmdNotify(Args args)
{
    if (args.empty())
        throw UsageError("a message code is needed");
    const auto code = static_cast<int32_t>(parseNumberArg(args[0], INT32_MIN, INT32_MAX, "CODE"));
    std::vector<int32_t> values;
    // Starts at 1 because args[0] is the code. All values are parsed before anything is sent, so
    // one bad value sends nothing.
    for (size_t i = 1; i < args.size(); ++i)
        values.push_back(static_cast<int32_t>(parseNumberArg(args[i], INT32_MIN, INT32_MAX, "VALUE")));
    application();
    requireBus();
    if (values.empty())
        MorvikAction::sendMessageToDaemon(code);
    else
        MorvikAction::sendMessageToDaemon(code, values);
    // The command returns straight after this, so the message is pushed out first.
    KRDistributedCenter::defaultCenter().flush();
    return kOk;
}

int cmdWatch(Args args)
{
    if (!args.empty())
        throw UsageError("watch takes no arguments");
    QCoreApplication& app = application();
    requireBus();
    auto print = [](const KRNotification& n) {
        std::printf("%s\n", describe(n).c_str());
        // Into a pipe stdout is fully buffered, and without the flush a reader would see the lines
        // late.
        std::fflush(stdout);
    };
    KRDistributedCenter& bus = KRDistributedCenter::defaultCenter();
    bus.addObserver(Morvik::Notify::kMorvikSettingChange, print);
    bus.addObserver(Morvik::Notify::kMorvikDevStatus, print);

    // SIGINT and SIGTERM end the watch through the event loop.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0)
        throw Failure("cannot set up signal handling");
    QSocketNotifier stop(gSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // Installed only once the socket pair and its notifier exist, so the handler cannot write to
    // descriptor -1.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    // Goes to standard error so that standard output carries notifications alone.
    std::fprintf(stderr, "watching %s and %s; Ctrl-C ends\n", Morvik::Notify::kMorvikSettingChange,
                 Morvik::Notify::kMorvikDevStatus);
    app.exec();
    return kOk;
}

} // namespace MorvikCtl
