// What one input report costs the daemon: the handler's decoding of an
// ordinary report (the pointer moving, no status bytes set), the virtual
// mouse's report line turned into the 16-byte block, and the hidraw copy.
// The allocations counter must stay 0: a report allocates nothing.
#include "DealwithMessage.h"
#include "KRDeviceBackend.h"
#include "SimWire.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace {
std::atomic<uint64_t> gAllocations{0};
} // namespace

void* operator new(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

template <typename Fn>
void countAllocations(benchmark::State& state, Fn&& perReport)
{
    const uint64_t before = gAllocations.load();
    for (auto _ : state)
        perReport();
    const uint64_t after = gAllocations.load();
    state.counters["allocs_per_report"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}

void BM_HandlerOrdinaryReport(benchmark::State& state)
{
    static DealwithMessage handler;
    uint8_t report[16] = {0x01, 0x00, 0x05, 0x00, 0xfd, 0xff, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    countAllocations(state, [&] {
        handler.dealWithMsg(report);
        benchmark::DoNotOptimize(report);
    });
}
BENCHMARK(BM_HandlerOrdinaryReport);

void BM_SimReportLine(benchmark::State& state)
{
    // What the sim backend's reading thread does with each report line.
    KRSim::ReportEvent report;
    KRReportBlock block;
    uint64_t seen = 0;
    const std::string_view line = "REPORT 1 01 00 05 00 fd ff 00 00 00 00 00 00 00 00 00 00";
    countAllocations(state, [&] {
        if (KRSim::parseReportEvent(line, report)) {
            KRFillReportBlock(block, report.bytes.data(), report.size);
            seen += block[2];
        }
    });
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_SimReportLine);

void BM_HidrawBlock(benchmark::State& state)
{
    uint8_t report[8] = {1, 0, 5, 0, 0xfd, 0xff, 0, 0};
    KRReportBlock block;
    countAllocations(state, [&] {
        KRFillReportBlock(block, report, sizeof report);
        benchmark::DoNotOptimize(block);
    });
}
BENCHMARK(BM_HidrawBlock);

} // namespace

int main(int argc, char** argv)
{
    // The handler's profiles come from a private folder, not the user's.
    char dir[] = "/tmp/morvik-bench-XXXXXX";
    if (!::mkdtemp(dir))
        return 1;
    ::setenv("XDG_DATA_HOME", dir, 1);
    ::setenv("XDG_CONFIG_HOME", dir, 1);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
