// What one input report costs the daemon: the handler's decoding of an
// ordinary report (the pointer moving, no status bytes set), the virtual
// mouse's report line turned into the 16-byte block, the hidraw copy, and
// the hidraw reading thread's time per motion report it reads and drops (on
// a socket pair that keeps reports apart as hidraw does: this machine may
// have no hidraw device). The allocations counter must stay 0: a report
// allocates nothing.
#include "DealwithMessage.h"
#include "HidrawReportReader.h"
#include "KRDeviceBackend.h"
#include "SimWire.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <sys/socket.h>
#include <thread>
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

long long cpuNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// 1000 motion reports a second for two seconds into a reader that wants
// only the status bytes: the reading thread's CPU time (the process's less
// the sending thread's), as a share of one core and per report.
void BM_HidrawReaderMotionAt1000(benchmark::State& state)
{
    constexpr int kReports = 2000;
    for (auto _ : state) {
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) != 0) {
            state.SkipWithError("socketpair");
            return;
        }
        std::vector<HidrawReportReader::Node> nodes;
        nodes.push_back({"bench", FileDescriptor(fds[0])});
        uint64_t handed = 0;
        {
            HidrawReportReader reader(std::move(nodes), KRReportInterest{false, 9, 14},
                                      {[&](const KRReportBlock&) { ++handed; }, nullptr, nullptr});
            const uint8_t report[16] = {0x01, 0x00, 0x05, 0x00, 0xfd, 0xff};
            const long long processBefore = cpuNs(CLOCK_PROCESS_CPUTIME_ID);
            const long long senderBefore = cpuNs(CLOCK_THREAD_CPUTIME_ID);
            const auto start = std::chrono::steady_clock::now();
            auto next = start;
            for (int i = 0; i < kReports; ++i) {
                next += std::chrono::milliseconds(1);
                std::this_thread::sleep_until(next);
                ::send(fds[1], report, sizeof report, 0);
            }
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const long long readerNs = (cpuNs(CLOCK_PROCESS_CPUTIME_ID) - processBefore)
                - (cpuNs(CLOCK_THREAD_CPUTIME_ID) - senderBefore);
            state.counters["reader_cpu_share_percent"] = 100.0 * static_cast<double>(readerNs) / 1e9 / wall;
            state.counters["reader_ns_per_report"] = static_cast<double>(readerNs) / kReports;
        }
        QCoreApplication::processEvents();
        state.counters["handed_to_loop"] = static_cast<double>(handed);
        ::close(fds[1]);
    }
}
BENCHMARK(BM_HidrawReaderMotionAt1000)->Iterations(1)->Unit(benchmark::kSecond);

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
