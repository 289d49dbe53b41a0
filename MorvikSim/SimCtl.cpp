/*
 * Turns the words of one ctl command into request lines, sends them over the simulator's Unix
 * socket and prints what comes back. runCtl settles help, the socket path, the command's name and
 * its arguments before exchange opens the connection, so a usage mistake is reported without a
 * running simulator. The argument parser also fills a ControlArgs, which requestLines needs to
 * split a long POKE. Data goes to stdout and errors to stderr, and the exit status tells a refusal
 * from a usage error.
 */
#include "SimCtl.h"

#include "CommandLine.h"
#include "ControlCommands.h"

#include <SimWire.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace MorvikSim {

namespace {

constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;
// An answer line may take this long; the simulator answers control
// requests at once, so running out means it hangs.
constexpr int kAnswerTimeoutMs = 30000;
// Bytes per POKE line, well inside the wire's line limit.
constexpr size_t kPokeChunk = 512;

void printCtlUsage(std::FILE* out)
{
    std::fprintf(out, "usage: morvik-sim ctl --socket PATH COMMAND\ncommands:\n%s", ctlCommandHelp().c_str());
}

// Returns the exit status so that callers can report and leave in one statement. With `usage`
// given, that command's line is shown; without it, the whole list.
int usageError(const std::string& why, std::string_view usage = {})
{
    std::fprintf(stderr, "morvik-sim ctl: %s\n", why.c_str());
    if (!usage.empty())
        std::fprintf(stderr, "usage: morvik-sim ctl --socket PATH %.*s\n", static_cast<int>(usage.size()), usage.data());
    else
        printCtlUsage(stderr);
    return kExitUsage;
}

std::string upper(std::string_view word)
{
    std::string out(word);
    for (char& ch : out)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

std::string joinLine(std::string_view name, const std::vector<std::string>& args)
{
    std::string line(name);
    for (const std::string& a : args)
        line += " " + a;
    return line;
}

// The request lines for one command: one, except a long POKE, which goes in
// pieces so that no line outgrows the wire's limit.
std::vector<std::string> requestLines(const ControlCommand& command, const std::vector<std::string>& args,
                                      const ControlArgs& parsed)
{
    if (command.name != "POKE" || parsed.bytes.size() <= kPokeChunk)
        return {joinLine(command.name, args)};
    std::vector<std::string> lines;
    for (size_t at = 0; at < parsed.bytes.size(); at += kPokeChunk) {
        const size_t n = std::min(kPokeChunk, parsed.bytes.size() - at);
        // Rebuilt from the parsed bytes: 1300 bytes at 4096 become 512 at 4096, 512 at 4608 and
        // 276 at 5120, with the address in decimal.
        lines.push_back("POKE " + std::to_string(parsed.addr + at) + " " +
                        KRSim::formatHex(parsed.bytes.data() + at, n));
    }
    return lines;
}

// Sends each line and prints the data of its answer; the exit status.
int exchange(const std::string& socketPath, const std::vector<std::string>& lines)
{
    // Failure comes back as a negated errno, hence strerror(-fd) below.
    const int fd = KRSim::connectUnix(socketPath);
    if (fd < 0) {
        std::fprintf(stderr, "morvik-sim ctl: no simulator on %s: %s\n", socketPath.c_str(), std::strerror(-fd));
        return kExitRefused;
    }
    KRSim::LineReader reader(fd);
    int status = 0;
    for (const std::string& request : lines) {
        if (!KRSim::writeLine(fd, request)) {
            std::fprintf(stderr, "morvik-sim ctl: the simulator closed the connection\n");
            status = kExitRefused;
            break;
        }
        std::optional<std::string> answer = reader.readLine(kAnswerTimeoutMs);
        // Prints data lines until one is not data; that line, or nothing after a timeout or a
        // closed connection, is left in `answer` for the checks below. The timeout starts anew for
        // each line.
        for (auto data = answer ? KRSim::parseControlData(*answer) : std::nullopt; data;
             data = (answer = reader.readLine(kAnswerTimeoutMs)) ? KRSim::parseControlData(*answer) : std::nullopt)
            std::printf("%s\n", data->text.c_str());
        if (!answer) {
            std::fprintf(stderr, "morvik-sim ctl: %s\n",
                         reader.eof() ? "the simulator closed the connection" : "no answer from the simulator");
            status = kExitRefused;
            break;
        }
        // The first refusal ends the exchange; remaining pieces of a POKE are not sent.
        if (!KRSim::parseOkAnswer(*answer)) {
            const auto error = KRSim::parseControlError(*answer);
            const std::string why = error ? error->message : "unexpected answer: " + *answer;
            std::fprintf(stderr, "morvik-sim ctl: %s\n", why.c_str());
            status = kExitRefused;
            break;
        }
    }
    ::close(fd);
    std::fflush(stdout);
    return status;
}

} // namespace

std::string ctlCommandHelp()
{
    std::string out;
    for (const ControlCommand& c : controlCommands()) {
        out += "  ";
        out += c.usage;
        // Pads the usage to 22 columns: 10 characters get 12 spaces, while 22 or more get a single
        // one so that the help text does not run into it.
        out.append(c.usage.size() < 22 ? 22 - c.usage.size() : 1, ' ');
        out += c.help;
        out += '\n';
    }
    return out;
}

int runCtl(std::vector<std::string> argv)
{
    CommandLine line(std::move(argv));
    // Help needs no simulator, wherever it is asked for.
    const bool help = line.takeFlag("--help");
    if (line.takeFlag("-h") || help) {
        printCtlUsage(stdout);
        std::printf("MORVIK_DEVICE=sim:PATH stands in for --socket PATH.\n");
        return 0;
    }
    const std::optional<std::string> socketPath = socketPathFrom(line);
    // Tested before the missing path, so that an error found while reading the options is the one
    // reported.
    if (!line.error().empty())
        return usageError(line.error());
    if (!socketPath)
        return usageError("no --socket given and MORVIK_DEVICE is not sim:<path>");
    std::vector<std::string> words = line.rest();
    if (words.empty())
        return usageError("no command given");
    const ControlCommand* command = findControlCommand(upper(words[0]));
    if (!command || words[0].starts_with("-"))
        return usageError("unknown command '" + words[0] + "'");
    std::vector<std::string> args(words.begin() + 1, words.end());
    if (command->name == "LOG")
        for (std::string& a : args)
            if (a == "--clear")
                a = "CLEAR";

    // The views point into args, so the rewriting of --clear has to be done by now, and args must
    // stay unchanged while they are in use.
    std::vector<std::string_view> views(args.begin(), args.end());
    ControlArgs parsed;
    std::string why;
    if (!command->parse(views, parsed, why))
        return usageError(why, command->usage);
    return exchange(*socketPath, requestLines(*command, args, parsed));
}

} // namespace MorvikSim
