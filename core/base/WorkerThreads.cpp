#include "core/base/WorkerThreads.h"

#include <atomic>

namespace {

/// More threads than this gain little on work that walks memory, and the machine has other things to do.
constexpr int kMostThreads = 8;

std::atomic<int> limit{0};

} // namespace

int WorkerThreads::count()
{
    const int set = limit.load(std::memory_order_relaxed);
    if (set > 0)
        return set;
    return std::clamp(int(std::thread::hardware_concurrency()), 1, kMostThreads);
}

void WorkerThreads::setLimit(int threads)
{
    limit.store(std::max(threads, 0), std::memory_order_relaxed);
}

void WorkerThreads::rethrowFirst(const std::vector<std::exception_ptr>& failures)
{
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}
