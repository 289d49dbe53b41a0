#include "PanelKit/MappedFiles.h"

#include <atomic>
#include <cstdint>
#include <mutex>

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

namespace MorvikAction::MappedFiles {

namespace {
// The guarded ranges, read by the signal handler without a lock: a range is
// published by its end, and taken back by clearing its begin first.
struct Range {
    std::atomic<uintptr_t> begin{0};
    std::atomic<uintptr_t> end{0};
};
constexpr size_t kMaxRanges = 64;
Range gRanges[kMaxRanges];
uintptr_t gPageSize = 4096;
// Taken to claim or free a range (the handler only reads them).
std::mutex gSlots;
struct sigaction gPrevious {};

void onBusError(int signal, siginfo_t* info, void* context)
{
    const auto at = reinterpret_cast<uintptr_t>(info->si_addr);
    for (const Range& r : gRanges) {
        const uintptr_t begin = r.begin.load(std::memory_order_acquire);
        if (begin == 0 || at < begin || at >= r.end.load(std::memory_order_acquire))
            continue;
        // A page of zeros where the file has none: the read is made again
        // and finds it.
        void* page = reinterpret_cast<void*>(at & ~(gPageSize - 1));
        if (::mmap(page, gPageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED)
            return;
        break;
    }
    // Not a guarded page: what the program did before.
    if ((gPrevious.sa_flags & SA_SIGINFO) && gPrevious.sa_sigaction) {
        gPrevious.sa_sigaction(signal, info, context);
    } else if (gPrevious.sa_handler != SIG_DFL && gPrevious.sa_handler != SIG_IGN) {
        gPrevious.sa_handler(signal);
    } else {
        // The faulting read runs again and ends the program as it would have.
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        ::sigaction(SIGBUS, &plain, nullptr);
    }
}

bool installHandler()
{
    gPageSize = uintptr_t(::sysconf(_SC_PAGESIZE));
    struct sigaction action {};
    action.sa_sigaction = &onBusError;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGBUS, &action, &gPrevious) == 0;
}
} // namespace

const void* mapGuarded(int fd, size_t length)
{
    static const bool handled = installHandler();
    if (!handled || length == 0)
        return nullptr;
    std::lock_guard lock(gSlots);
    for (Range& r : gRanges) {
        if (r.begin.load(std::memory_order_relaxed) != 0)
            continue;
        void* mapped = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED)
            return nullptr;
        const auto begin = reinterpret_cast<uintptr_t>(mapped);
        r.end.store(begin + length, std::memory_order_release);
        r.begin.store(begin, std::memory_order_release);
        return mapped;
    }
    return nullptr;
}

void unmap(const void* address, size_t length)
{
    const auto begin = reinterpret_cast<uintptr_t>(address);
    {
        std::lock_guard lock(gSlots);
        for (Range& r : gRanges) {
            if (r.begin.load(std::memory_order_relaxed) == begin) {
                r.begin.store(0, std::memory_order_release);
                r.end.store(0, std::memory_order_release);
                break;
            }
        }
    }
    ::munmap(const_cast<void*>(address), length);
}

void releasePages()
{
    std::lock_guard lock(gSlots);
    for (const Range& r : gRanges) {
        const uintptr_t begin = r.begin.load(std::memory_order_relaxed);
        if (begin != 0)
            ::madvise(reinterpret_cast<void*>(begin), r.end.load(std::memory_order_relaxed) - begin, MADV_DONTNEED);
    }
}

} // namespace MorvikAction::MappedFiles
