// The control requests with which tests and people drive the simulator
// (morvik-sim ctl): one table, read both by the server, which parses and runs
// them, and by the ctl client, which checks its arguments with the same
// parsers before it connects.
#pragma once

#include "VirtualMouse.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MorvikSim {

struct ControlArgs {
    uint16_t addr = 0;
    long number = 0;            // PEEK count, FAIL count, DELAY milliseconds
    std::vector<uint8_t> bytes; // POKE, REPORT
    bool clear = false;         // LOG CLEAR
    ButtonPress press;
};

struct ControlReply {
    std::vector<std::string> data; // sent as "= <line>"
    std::string error;             // empty: OK
};

struct ControlCommand {
    std::string_view name;  // on the wire: PEEK, LOG, ...
    std::string_view usage; // on the command line: "peek ADDR [COUNT]"
    std::string_view help;
    // Reads the words after the name; false with a reason when they are wrong.
    bool (*parse)(std::span<const std::string_view> args, ControlArgs& out, std::string& why);
    ControlReply (*run)(VirtualMouse& mouse, const ControlArgs& args);
};

std::span<const ControlCommand> controlCommands();
// The command of that wire name, or null.
const ControlCommand* findControlCommand(std::string_view name);

// Runs one control request, already split into words.
ControlReply runControl(VirtualMouse& mouse, std::span<const std::string_view> words);

// Largest delay a transfer can be given, in milliseconds.
inline constexpr long kMaxDelayMs = 600000;

} // namespace MorvikSim
