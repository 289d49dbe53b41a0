#include "KRDeviceBackend.h"

#include "backends/HidrawBackend.h"
#include "backends/SimBackend.h"

#include <cstdlib>

namespace KRHidRequest {

Kind classify(const IOUSBDevRequest& req)
{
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

namespace {
constexpr std::string_view kSimPrefix = "sim:";

// Every backend, in one list.
struct BackendEntry {
    bool (*matches)(const std::string& spec);
    std::unique_ptr<KRDeviceBackend> (*make)(const std::string& spec);
};
constexpr BackendEntry kBackends[] = {
    {[](const std::string& spec) { return spec == "hidraw"; },
     [](const std::string&) -> std::unique_ptr<KRDeviceBackend> { return std::make_unique<HidrawBackend>(); }},
    {[](const std::string& spec) { return spec.size() > kSimPrefix.size() && spec.starts_with(kSimPrefix); },
     [](const std::string& spec) -> std::unique_ptr<KRDeviceBackend> {
         return std::make_unique<SimBackend>(spec.substr(kSimPrefix.size()));
     }},
};
} // namespace

std::unique_ptr<KRDeviceBackend> KRDeviceBackend::create(const std::string& spec)
{
    for (const auto& entry : kBackends)
        if (entry.matches(spec))
            return entry.make(spec);
    return nullptr;
}

std::string KRDeviceBackend::defaultSpec()
{
    const char* env = std::getenv("MORVIK_DEVICE");
    return env && *env ? std::string(env) : std::string("hidraw");
}
