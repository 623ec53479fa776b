#pragma once

// What the benchmarks that set our work against a yardstick in one run share.

#include "bench/PeakMemory.h"
#include "bench/Timing.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <ctime>

/// Runs a step, which returns whether it worked, and reports its wall time in milliseconds under `name`.
template <class Step>
double wallMilliseconds(benchmark::State& state, const char* name, Step step)
{
    QElapsedTimer timer;
    timer.start();
    if (!step())
        state.SkipWithError(name);
    return state.counters[name] = double(timer.nsecsElapsed()) / 1e6;
}

/// Runs two steps, the first first in one repetition and second in the next, so that neither always finds
/// the machine as the other left it. Each benchmark keeps its own `repetition` count.
template <class First, class Second>
void inTurn(int& repetition, First first, Second second)
{
    if (repetition++ % 2 == 0) {
        first();
        second();
    } else {
        second();
        first();
    }
}

/// The wall time of one step and the memory it took.
struct MeasuredStep {
    double milliseconds;
    double peakMB;   ///< The peak of the whole process, with what the benchmark holds.
    double growthMB; ///< How far the peak rose above the start of the step.
    /// The processor time of the calling thread, the kernel's work for it included: the wall time less this
    /// is what the step waited for, mostly the disk.
    double cpuMilliseconds;
};

/// The processor time of the calling thread so far, in milliseconds.
inline double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

template <class Step>
MeasuredStep measureStep(Step step)
{
    resetPeakMemory();
    const double startMB = peakMemoryMB();
    const double startCpu = threadCpuMilliseconds();
    const double elapsed = milliseconds(step);
    const double cpu = threadCpuMilliseconds() - startCpu;
    return {elapsed, peakMemoryMB(), peakMemoryMB() - startMB, cpu};
}

/// Our step's time against the anchor's, and the memory of both.
inline void reportPair(benchmark::State& state, const MeasuredStep& ours, const MeasuredStep& anchor)
{
    state.counters["ours_ms"] = ours.milliseconds;
    state.counters["anchor_ms"] = anchor.milliseconds;
    state.counters["ratio"] = ours.milliseconds / anchor.milliseconds;
    state.counters["ours_peak_MB"] = ours.peakMB;
    state.counters["anchor_peak_MB"] = anchor.peakMB;
    state.counters["ours_growth_MB"] = ours.growthMB;
    state.counters["anchor_growth_MB"] = anchor.growthMB;
    state.counters["ours_cpu_ms"] = ours.cpuMilliseconds;
    state.counters["anchor_cpu_ms"] = anchor.cpuMilliseconds;
}
