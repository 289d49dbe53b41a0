/*
 * Translates between text lines and the virtual mouse's device interface. Requests (SET, GET,
 * RESETPORT) are looked up in a table, their words are parsed, and the outcome comes back as "OK",
 * with data for GET, or as "ERR" and an errno number. The remaining functions build the ADD,
 * REMOVE and REPORT lines, which carry the handle as their second word.
 */
#include "DeviceRequests.h"

#include <SimWire.h>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>

namespace MorvikSim {

namespace {

using Words = std::span<const std::string_view>;

std::string errLine(int error)
{
    return "ERR " + std::to_string(error);
}

// Negative handles are refused here and never reach the mouse.
std::optional<long> parseHandle(std::string_view word)
{
    return KRSim::parseNumber(word, 0, std::numeric_limits<long>::max());
}

// SET <handle> b0 .. b7
std::string runSet(VirtualMouse& mouse, Words args)
{
    // Nine words are the handle and eight report bytes. With the vendor commands, "SET 3 de 41 5a
    // 3b 00 00 00 00" writes 0x5A to address 0x3B41 through handle 3.
    const auto handle = args.size() == 9 ? parseHandle(args[0]) : std::nullopt;
    if (!handle)
        return errLine(EINVAL);
    std::vector<uint8_t> bytes;
    for (std::string_view word : args.subspan(1))
        if (!KRSim::parseHexBytes(word, bytes))
            return errLine(EINVAL);
    FeatureReport report{};
    std::copy(bytes.begin(), bytes.end(), report.begin());
    const int error = mouse.set(*handle, report).error;
    return error ? errLine(error) : "OK";
}

// GET <handle>
std::string runGet(VirtualMouse& mouse, Words args)
{
    const auto handle = args.size() == 1 ? parseHandle(args[0]) : std::nullopt;
    if (!handle)
        return errLine(EINVAL);
    const VirtualMouse::Transfer t = mouse.get(*handle);
    // The data is used only when the transfer reported no error.
    return t.error ? errLine(t.error) : "OK " + KRSim::formatHex(t.data.data(), t.data.size());
}

// RESETPORT <handle>
std::string runResetPort(VirtualMouse& mouse, Words args)
{
    const auto handle = args.size() == 1 ? parseHandle(args[0]) : std::nullopt;
    if (!handle)
        return errLine(EINVAL);
    const int error = mouse.resetPort(*handle);
    return error ? errLine(error) : "OK";
}

struct Request {
    std::string_view name;
    // Separates SET and GET, which move a feature report, from RESETPORT, which does not;
    // isDeviceTransfer passes this on to callers.
    bool transfer;
    std::string (*run)(VirtualMouse&, Words);
};
constexpr Request kRequests[] = {
    {"SET", true, runSet},
    {"GET", true, runGet},
    {"RESETPORT", false, runResetPort},
};

const Request* findRequest(std::string_view name)
{
    for (const Request& r : kRequests)
        if (r.name == name)
            return &r;
    return nullptr;
}

} // namespace

bool isDeviceTransfer(std::string_view name)
{
    const Request* r = findRequest(name);
    return r && r->transfer;
}

bool isDeviceRequest(std::string_view name)
{
    return findRequest(name) != nullptr;
}

std::string runDeviceRequest(VirtualMouse& mouse, Words words)
{
    // An empty request and an unknown name both end as a null pointer and get the same EINVAL
    // answer as malformed arguments.
    const Request* r = words.empty() ? nullptr : findRequest(words[0]);
    return r ? r->run(mouse, words.subspan(1)) : errLine(EINVAL);
}

std::string addLine(long handle)
{
    char ids[16];
    // Each ID is padded to four lower-case hex digits, so 0x200 becomes "0200". Two of them with
    // the space and the terminator take 10 of the 16 bytes.
    std::snprintf(ids, sizeof ids, "%04x %04x", kVendorId, kProductId);
    return "ADD " + std::to_string(handle) + " " + ids + " " + std::string(kProductName);
}

std::string removeLine(long handle)
{
    return "REMOVE " + std::to_string(handle);
}

std::string reportLine(long handle, const InputReport& report)
{
    return "REPORT " + std::to_string(handle) + " " + KRSim::formatHex(report.data(), report.size());
}

} // namespace MorvikSim
