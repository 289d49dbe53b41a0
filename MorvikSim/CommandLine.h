// Small helpers for the simulator's command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MorvikSim {

// Options of the form "--name VALUE" or "--name=VALUE" and flags "--name",
// taken out of `args` so that what remains are the positional words.
class CommandLine {
public:
    explicit CommandLine(std::vector<std::string> args) : m_args(std::move(args)) {}

    // The option's value; none when absent. Sets error() when the option is
    // given without a value or more than once.
    std::optional<std::string> takeValue(std::string_view name);
    bool takeFlag(std::string_view name);
    // An option-looking word still left, or none.
    std::optional<std::string> unknownOption() const;

    const std::vector<std::string>& rest() const { return m_args; }
    const std::string& error() const { return m_error; }

private:
    std::vector<std::string> m_args;
    std::string m_error;
};

// The socket path: the --socket option, else MORVIK_DEVICE=sim:<path>.
std::optional<std::string> socketPathFrom(CommandLine& line);

} // namespace MorvikSim
