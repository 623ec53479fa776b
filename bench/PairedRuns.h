#pragma once

// What the benchmarks that set our work against a yardstick in one run share.

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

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
