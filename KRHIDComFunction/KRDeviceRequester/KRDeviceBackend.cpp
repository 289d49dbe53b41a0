/*
 * Tells the two HID feature-report requests apart, cuts input reports to fixed blocks and filters
 * them, and turns a device address into a backend object. Creation walks one table of match and
 * make functions, so a new kind of backend needs a new row there and no change in the lookup. The
 * helpers keep no state between calls.
 */
#include "KRDeviceBackend.h"

#include "HidrawBackend.h"
#include "SimBackend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace KRHidRequest {

Kind classify(const IOUSBDevRequest& req)
{
    // These checks hold for both directions, so they come first. A length of 64 passes; 0 or 65 is
    // Unsupported whatever the request type.
    if (req.wValue != kFeatureReportId0 || req.wIndex != 0 || req.wLength == 0
        || req.wLength > kMaxReportLength || !req.pData)
        return Kind::Unsupported;
    if (req.bmRequestType == kSetReportType && req.bRequest == kSetReport)
        return Kind::SetFeature;
    if (req.bmRequestType == kGetReportType && req.bRequest == kGetReport)
        return Kind::GetFeature;
    return Kind::Unsupported;
}

} // namespace KRHidRequest

void KRFillReportBlock(KRReportBlock& block, const uint8_t* report, size_t size)
{
    // A 20-byte report gives 16 copied bytes and no padding; a 5-byte one gives 5 copied and 11
    // zeros, so nothing of the block's former content stays.
    const size_t n = std::min(size, block.size());
    if (n)
        std::memcpy(block.data(), report, n);
    std::fill(block.begin() + static_cast<std::ptrdiff_t>(n), block.end(), uint8_t{0});
}

bool KRReportInterest::wants(const uint8_t* report, size_t size) const
{
    if (everyReport)
        return true;
    // Positions past the end of a short report are skipped: with first 2, last 5 and size 4, just
    // bytes 2 and 3 are tested.
    for (size_t i = first; i <= last && i < size; ++i)
        if (report[i])
            return true;
    return false;
}

bool KRIsWantedDevice(const KRUsbDevice& device, int32_t vendorID, int32_t productID)
{
    return device.vendorID == vendorID && device.productID == productID && device.productName
        && !device.productName->empty();
}

namespace {
constexpr std::string_view kSimPrefix = "sim:";

// Every backend, in one list.
struct BackendEntry {
    bool (*matches)(const std::string& address);
    std::unique_ptr<KRDeviceBackend> (*make)(const std::string& address);
};
// The first matching row wins. A bare "sim:" matches none, since something must follow the prefix;
// "sim:/tmp/s" hands "/tmp/s" to the backend.
constexpr BackendEntry kBackends[] = {
    {[](const std::string& address) { return address == "hidraw"; },
     [](const std::string&) -> std::unique_ptr<KRDeviceBackend> { return std::make_unique<HidrawBackend>(); }},
    {[](const std::string& address) { return address.size() > kSimPrefix.size() && address.starts_with(kSimPrefix); },
     [](const std::string& address) -> std::unique_ptr<KRDeviceBackend> {
         return std::make_unique<SimBackend>(address.substr(kSimPrefix.size()));
     }},
};
} // namespace

std::unique_ptr<KRDeviceBackend> KRDeviceBackend::create(const std::string& address)
{
    for (const auto& entry : kBackends)
        if (entry.matches(address))
            return entry.make(address);
    return nullptr;
}

std::string KRDeviceBackend::defaultAddress()
{
    const char* env = std::getenv("MORVIK_DEVICE");
    // A variable that is set but empty counts as unset.
    return env && *env ? std::string(env) : std::string("hidraw");
}
