// A further front of the simulator served on the server's one poll loop
// (the USB/IP export): it adds its descriptors to every poll, is handed
// their results back, says when it next has something due, and hears the
// mouse arrive, leave and report, as the socket's watchers do.
#pragma once

#include "VirtualMouse.h"

#include <chrono>
#include <optional>
#include <poll.h>
#include <span>
#include <vector>

namespace MorvikSim {

class LoopPart : public DeviceEvents {
public:
    using Clock = std::chrono::steady_clock;

    // Appends what to wait for.
    virtual void addPollFds(std::vector<pollfd>& fds) = 0;
    // After every poll: the entries it added, with their results, and the
    // time, for work that was waiting for a deadline.
    virtual void dispatch(std::span<const pollfd> fds, Clock::time_point now) = 0;
    // The earliest deadline of waiting work; none when nothing waits.
    virtual std::optional<Clock::time_point> nextDeadline() const = 0;
};

} // namespace MorvikSim
