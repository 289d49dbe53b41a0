// Where the USB/IP export listens: "[ADDR:]PORT", IPv4, on the loopback
// address unless told otherwise (the device is then reachable from this
// machine and its VMs' user networking only).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MorvikSim::Usbip {

inline constexpr std::string_view kDefaultHost = "127.0.0.1";

struct ListenAddress {
    std::string host{kDefaultHost};  // dotted IPv4
    uint16_t port = 0;               // 0: any free port
};

// None when the text is not [IPv4:]PORT with PORT 0..65535.
std::optional<ListenAddress> parseListenAddress(std::string_view text);

} // namespace MorvikSim::Usbip
