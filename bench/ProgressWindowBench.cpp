/*
 * Times single counter-line writes to a window that already holds three lines of text.
 */
#include "core/ui/CLibMensajes.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

/// The terrain operations write about a thousand counter lines per million items.
void progressCounterLine(benchmark::State& state)
{
    // Must come before the QApplication, which chooses its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "progress_window_bench";
    char* argv[] = {name, nullptr};
    const QApplication application(argc, argv);
    CLibMensajes window;
    window.Create();
    window.EscribirTexto("Process to create the DTM:\n     First step...\n     Second step...");

    // Counts on across iterations, so each write carries a different text.
    int item = 0;
    for (auto _ : state)
        window.EscribirTexto1(QString("%1/1000000").arg(++item));
}
BENCHMARK(progressCounterLine)->Unit(benchmark::kMicrosecond);

} // namespace
