/*
 * Takes known options out of the word list, leaving the rest to be read as positional words. The
 * order of calls matters: unknownOption reports whatever still begins with two dashes, so it
 * belongs after the calls that take the known options. socketPathFrom turns to the environment
 * only when the command line gave no path and no error.
 */
#include "CommandLine.h"

#include <cstdlib>

namespace MorvikSim {

std::optional<std::string> CommandLine::takeValue(std::string_view name)
{
    std::optional<std::string> value;
    for (size_t i = 0; i < m_args.size();) {
        const std::string& arg = m_args[i];
        size_t taken = 0;
        std::string found;
        if (arg == name) {
            if (i + 1 >= m_args.size()) {
                m_error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            found = m_args[i + 1];
            taken = 2;
        } else if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=') {
            found = arg.substr(name.size() + 1);
            taken = 1;
        }
        if (!taken) {
            ++i;
            continue;
        }
        if (value) {
            m_error = std::string(name) + " given twice";
            return std::nullopt;
        }
        value = std::move(found);
        // The index stays put, since the next unread word has moved into its place.
        m_args.erase(m_args.begin() + static_cast<long>(i), m_args.begin() + static_cast<long>(i + taken));
    }
    return value;
}

bool CommandLine::takeFlag(std::string_view name)
{
    bool found = false;
    for (size_t i = 0; i < m_args.size();) {
        if (m_args[i] == name) {
            found = true;
            m_args.erase(m_args.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    return found;
}

std::optional<std::string> CommandLine::unknownOption() const
{
    for (const std::string& arg : m_args)
        if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-')
            return arg;
    return std::nullopt;
}

std::optional<std::string> socketPathFrom(CommandLine& line)
{
    if (auto path = line.takeValue("--socket"))
        return path;
    if (!line.error().empty())
        return std::nullopt;
    const char* device = std::getenv("MORVIK_DEVICE");
    constexpr std::string_view kSim = "sim:";
    // Once the prefix has matched, index 4 is at worst the terminating null, so "sim:" alone gives
    // no path and "sim:/tmp/m" gives "/tmp/m".
    if (device && std::string_view(device).substr(0, kSim.size()) == kSim && device[kSim.size()])
        return std::string(device + kSim.size());
    return std::nullopt;
}

} // namespace MorvikSim
