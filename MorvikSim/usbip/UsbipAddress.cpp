/*
 * Splits the text at its last colon and checks host and port separately; either one failing yields
 * no address.
 */
#include "UsbipAddress.h"

#include <SimWire.h>

#include <arpa/inet.h>

namespace MorvikSim::Usbip {

std::optional<ListenAddress> parseListenAddress(std::string_view text)
{
    ListenAddress address;
    std::string_view portText = text;
    // Without a colon the default host stays; ":80" is refused, as its empty host fails inet_pton.
    if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        address.host = std::string(text.substr(0, colon));
        portText = text.substr(colon + 1);
        in_addr parsed{};
        if (::inet_pton(AF_INET, address.host.c_str(), &parsed) != 1)
            return std::nullopt;
    }
    // Decimal only: "0x" ports read as typos.
    if (portText.empty() || portText.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto port = KRSim::parseNumber(portText, 0, 65535);
    if (!port)
        return std::nullopt;
    // Lossless only within the range above: 65536 would wrap to 0, any free port.
    address.port = static_cast<uint16_t>(*port);
    return address;
}

} // namespace MorvikSim::Usbip
