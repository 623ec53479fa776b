#pragma once

#include <algorithm>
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
    /// and returns when all are done. The first exception thrown by a slice is thrown again here.
    template <class Work>
    static void forSlices(std::size_t size, std::size_t minimumSlice, Work&& work)
    {
        const std::size_t slices =
            std::clamp<std::size_t>(size / std::max<std::size_t>(minimumSlice, 1), 1, std::size_t(count()));
        if (slices == 1) {
            if (size > 0)
                work(std::size_t{0}, size);
            return;
        }
        std::vector<std::exception_ptr> failures(slices);
        const auto run = [&](std::size_t slice) {
            try {
                work(size * slice / slices, size * (slice + 1) / slices);
            } catch (...) {
                failures[slice] = std::current_exception();
            }
        };
        {
            std::vector<std::jthread> threads;
            threads.reserve(slices - 1);
            for (std::size_t slice = 1; slice < slices; ++slice) {
                try {
                    threads.emplace_back(run, slice);
                } catch (const std::system_error&) {
                    run(slice); // no thread to be had: this one does it
                }
            }
            run(0);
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
    static void rethrowFirst(const std::vector<std::exception_ptr>& failures);
};
