// `morvik-sim ctl`: sends one control command to a running simulator and
// prints its answer. Exit status 0 on OK, 1 when the simulator refuses the
// command or cannot be reached, 2 for wrong arguments.
#pragma once

#include <string>
#include <vector>

namespace MorvikSim {

// `args` are the words after "ctl".
int runCtl(std::vector<std::string> args);
// The list of control commands for the help text.
std::string ctlCommandHelp();

} // namespace MorvikSim
