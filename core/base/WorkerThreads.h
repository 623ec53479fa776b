#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

/// Work that splits into independent pieces, spread over the processor's cores. Each piece writes only its
/// own part of the results, so what comes out does not depend on how many threads there were.
class WorkerThreads {
public:
    /// The most threads that one piece of work is spread over, the calling thread included: the processor's
    /// cores, up to a few, unless a limit was set.
    static int count();
    /// 0 goes back to the processor's cores. Benchmarks use it to measure one thread.
    static void setLimit(int threads);

    /// Runs `work(begin, end)` on contiguous slices of [0, size) that together cover it once, on up to
    /// count() threads, each slice at least `minimumSlice` long (so small work stays on the calling thread),
    /// and returns when all are done. There are a few slices for each thread, which take the next one left
    /// when they finish theirs, so that a thread slowed down by others' work holds up little. The first
    /// exception thrown by a slice is thrown again here.
    template <class Work>
    static void forSlices(std::size_t size, std::size_t minimumSlice, Work&& work)
    {
        const std::size_t most = size / std::max<std::size_t>(minimumSlice, 1);
        const std::size_t threads = std::clamp<std::size_t>(most, 1, std::size_t(count()));
        if (threads == 1) {
            if (size > 0)
                work(std::size_t{0}, size);
            return;
        }
        const std::size_t slices = std::min(most, threads * kSlicesPerThread);
        std::vector<std::exception_ptr> failures(slices);
        std::atomic<std::size_t> next = 0;
        const auto run = [&] {
            for (std::size_t slice; (slice = next.fetch_add(1, std::memory_order_relaxed)) < slices;) {
                try {
                    work(size * slice / slices, size * (slice + 1) / slices);
                } catch (...) {
                    failures[slice] = std::current_exception();
                }
            }
        };
        {
            std::vector<std::jthread> helpers;
            helpers.reserve(threads - 1);
            try {
                while (helpers.size() < threads - 1)
                    helpers.emplace_back(run);
            } catch (const std::system_error&) {
                // Fewer threads to be had: those there are take the slices.
            }
            run();
        }
        rethrowFirst(failures);
    }

    /// Runs `aside` on a thread of its own while the calling thread runs `work`, and returns when both are
    /// done; one after the other when there is one thread. The first exception is thrown again here.
    template <class Aside, class Work>
    static void together(Aside&& aside, Work&& work)
    {
        std::vector<std::exception_ptr> failures(2);
        const auto run = [&](auto& task, std::size_t slot) {
            try {
                task();
            } catch (...) {
                failures[slot] = std::current_exception();
            }
        };
        {
            std::jthread thread;
            if (count() > 1) {
                try {
                    thread = std::jthread([&] { run(aside, 0); });
                } catch (const std::system_error&) {
                }
            }
            if (!thread.joinable())
                run(aside, 0);
            run(work, 1);
        }
        rethrowFirst(failures);
    }

private:
    static constexpr std::size_t kSlicesPerThread = 4;

    static void rethrowFirst(const std::vector<std::exception_ptr>& failures);
};
