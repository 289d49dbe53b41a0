/*
 * Brings reports to a fixed block size and builds the report source for a spec from a table, in
 * which the first matching entry makes the source.
 */
#include "KRReportSource.h"

#include "sources/HidrawReportSource.h"
#include "sources/SimReportSource.h"

#include <algorithm>
#include <cstring>
#include <string_view>

void KRFillReportBlock(KRReportBlock& block, const uint8_t* report, size_t size)
{
    const size_t n = std::min(size, block.size());
    // memcpy must not get a null pointer even for zero bytes, so an empty report skips it.
    if (n)
        std::memcpy(block.data(), report, n);
    // Clears what an earlier report left in a reused block: a report of 8 bytes fills places 0 to
    // 7, and 8 to 15 become 0.
    std::fill(block.begin() + static_cast<std::ptrdiff_t>(n), block.end(), uint8_t{0});
}

namespace {
constexpr std::string_view kSimPrefix = "sim:";

// Every report source, in one list.
struct SourceEntry {
    bool (*matches)(const std::string& spec);
    std::unique_ptr<KRReportSource> (*make)(const std::string& spec);
};
constexpr SourceEntry kSources[] = {
    {[](const std::string& spec) { return spec == "hidraw"; },
     [](const std::string&) -> std::unique_ptr<KRReportSource> { return std::make_unique<HidrawReportSource>(); }},
    {[](const std::string& spec) { return spec.size() > kSimPrefix.size() && spec.starts_with(kSimPrefix); },
     [](const std::string& spec) -> std::unique_ptr<KRReportSource> {
         // The source gets the spec without its prefix: "sim:/run/a" passes on "/run/a". A bare
         // "sim:" does not match, so the path here is not empty.
         return std::make_unique<SimReportSource>(spec.substr(kSimPrefix.size()));
     }},
};
} // namespace

std::unique_ptr<KRReportSource> KRReportSource::create(const std::string& spec)
{
    for (const auto& entry : kSources)
        if (entry.matches(spec))
            return entry.make(spec);
    return nullptr;
}
