// morvik-sim: the virtual Morvik mouse. `serve` runs it, `ctl` drives it.
#include "CommandLine.h"
#include "MemoryImage.h"
#include "SimCtl.h"
#include "SimServer.h"
#include "usbip/UsbipServer.h"

#include "MorvikLog.h"
#include "ProgramInfo.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void printUsage(std::FILE* out)
{
    // The literal's single %s takes the ctl help. The string that ctlCommandHelp() returns is a
    // temporary, which lives until the end of this statement, long enough for fprintf to read it.
    std::fprintf(out,
                 "Usage: morvik-sim serve --socket PATH [--memory FILE] [--factory FILE|none]\n"
                 "                        [--usbip [ADDR:]PORT] [--quiet]\n"
                 "  or:  morvik-sim ctl --socket PATH COMMAND [ARGS...]\n"
                 "  or:  morvik-sim --version | --help\n"
                 "\n"
                 "serve runs the virtual mouse in the foreground until SIGINT or SIGTERM.\n"
                 "Its 64 KiB memory is kept in FILE across restarts (default\n"
                 "$XDG_RUNTIME_DIR/morvik-sim/memory.bin, or /tmp/morvik-sim-$UID/memory.bin).\n"
                 "A new memory file starts as a mouse leaves the factory: from the shipped\n"
                 "factory-memory.bin, or from --factory FILE (--factory none: all zero).\n"
                 "Programs reach it with MORVIK_DEVICE=sim:PATH, which also stands in for --socket.\n"
                 "--usbip also exports it as USB device 1-1 over USB/IP on ADDR (default\n"
                 "127.0.0.1) and PORT (0: any free one, told in the ready line).\n"
                 "\n"
                 "Ctl commands (bytes are hex, addresses decimal or 0x-hex):\n%s",
                 MorvikSim::ctlCommandHelp().c_str());
}

// Prints the reason ahead of the usage text and returns 2, so that a caller can end with it
// directly. Runtime failures return 1 instead.
int usageError(const std::string& why)
{
    std::fprintf(stderr, "morvik-sim: %s\n", why.c_str());
    printUsage(stderr);
    return kExitUsage;
}

int serve(std::vector<std::string> args)
{
    MorvikSim::CommandLine line(std::move(args));
    const std::optional<std::string> socketPath = MorvikSim::socketPathFrom(line);
    const std::optional<std::string> memoryPath = line.takeValue("--memory");
    const std::optional<std::string> factoryPath = line.takeValue("--factory");
    const std::optional<std::string> usbipText = line.takeValue("--usbip");
    const bool quiet = line.takeFlag("--quiet");
    // Checked before the missing socket, so that an option error is the one reported.
    if (!line.error().empty())
        return usageError(line.error());
    if (!socketPath)
        return usageError("serve needs --socket PATH");
    // Has to follow every take: an option still in the line would be refused here as unexpected.
    if (!line.rest().empty())
        return usageError("unexpected argument '" + line.rest().front() + "'");
    std::optional<MorvikSim::Usbip::ListenAddress> usbipAddress;
    // Parses only when --usbip was given. Without it usbipAddress stays empty and no USB/IP server
    // is made below.
    if (usbipText && !(usbipAddress = MorvikSim::Usbip::parseListenAddress(*usbipText)))
        return usageError("--usbip takes [ADDR:]PORT with an IPv4 ADDR, not '" + *usbipText + "'");

    try {
        // Before the memory file, so that a second simulator on the same
        // socket is told about the socket rather than the shared image.
        MorvikSim::claimSocketPath(*socketPath);
        const std::string file = memoryPath.value_or(MorvikSim::defaultMemoryFile());
        const std::vector<uint8_t> factory = MorvikSim::loadFactoryImage(factoryPath);
        // Declared before the server, which works on it by reference, so it is destroyed after the
        // server.
        MorvikSim::MemoryImage memory = MorvikSim::MemoryImage::openFile(file, factory);
        MorvikSim::SimServer server(*socketPath, memory);
        // Declared after the server whose mouse it uses, so it goes away first. It is built in
        // place and not moved afterwards, because the server's loop keeps a pointer to it through
        // run().
        std::optional<MorvikSim::Usbip::UsbipServer> usbip;
        std::string usbipNote;
        if (usbipAddress) {
            usbip.emplace(*usbipAddress, server.mouse());
            server.addPart(*usbip);
            usbipNote = ", USB/IP " + usbip->address();
        }
        // Comes after both servers are constructed and before run() blocks. The note uses the
        // server's own address() rather than the option text, which may say port 0.
        if (!quiet)
            MORVIK_INFO("morvik-sim ready on %s (memory %s%s)", socketPath->c_str(), file.c_str(), usbipNote.c_str());
        server.run();
    } catch (const std::exception& e) {
        // Whatever the setup or run() throws as a std::exception ends here as one line on stderr
        // and exit status 1.
        std::fprintf(stderr, "morvik-sim: %s\n", e.what());
        return kExitFailure;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return usageError("no command given");
    const std::string command = args.front();
    // The command goes, so that serve and ctl see only their own arguments.
    args.erase(args.begin());
    if (command == "serve")
        return serve(std::move(args));
    if (command == "ctl")
        return MorvikSim::runCtl(std::move(args));
    if (command == "--version") {
        Morvik::printVersion("morvik-sim");
        return 0;
    }
    // Help that was asked for goes to stdout with status 0; after a usage error the same text goes
    // to stderr with status 2.
    if (command == "help" || command == "--help" || command == "-h") {
        printUsage(stdout);
        return 0;
    }
    return usageError("unknown command '" + command + "'");
}
