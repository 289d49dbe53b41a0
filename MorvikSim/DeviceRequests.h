// The requests of the device backend (SET, GET, RESETPORT), parsed from
// their wire words and answered with one reply line. WATCH changes what a
// connection is and is handled by the server.
#pragma once

#include "VirtualMouse.h"

#include <span>
#include <string>
#include <string_view>

namespace MorvikSim {

// Whether `name` is a device transfer, which the configured delay applies to.
bool isDeviceTransfer(std::string_view name);
// Whether `name` is answered by runDeviceRequest.
bool isDeviceRequest(std::string_view name);

// "OK", "OK b0 .. b7" or "ERR <errno>"; ERR 22 for a malformed request.
std::string runDeviceRequest(VirtualMouse& mouse, std::span<const std::string_view> words);

// Event lines for device watchers.
std::string addLine(long handle);
std::string removeLine(long handle);
std::string reportLine(long handle, const InputReport& report);

} // namespace MorvikSim
