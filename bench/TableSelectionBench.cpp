// A selection change in the trail table over 1,000 trails of 10,000 track points each, which sets the
// selection flags of every trail, track point and way point, against one plain pass that clears the same
// flags. Both run alternately in one run on the same library, each first in every other repetition; "ratio"
// is the median of the repetitions' ratios. The counters "*_ms" are medians in wall-clock milliseconds.

#include "bench/PeakMemory.h"
#include "bench/Timing.h"
#include "controls/TableSendaro.h"
#include "trail/CLibreriaSendaro.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int kTrails = 1000;
constexpr int kPoints = 10'000;
constexpr int kWayPoints = 5;
constexpr int kRepetitions = 9;
constexpr int kActiveTrail = 500;
/// Track-point rows of the active trail selected besides the active one.
constexpr int kSelectedRows = 100;

void fill(CLibreriaSendaro& library)
{
    for (int trail = 0; trail < kTrails; ++trail) {
        _RUTA* ruta = library.IncluyeDato(library.rutas);
        for (int i = 0; i < kPoints; ++i) {
            _TRACKPOINT* point = library.IncluyeDato(ruta->trackPoints);
            point->x = 440'000 + 3.0 * i;
            point->y = 4'470'000;
            point->zGPS = 900;
        }
        for (int i = 0; i < kWayPoints; ++i)
            library.IncluyeDato(ruta->wayPoints);
    }
}

/// The yardstick: every flag that a selection change sets, cleared in one walk.
void clearFlags(CLibreriaSendaro& library)
{
    for (_RUTA& ruta : library.rutas) {
        ruta.seleccionada = false;
        for (_TRACKPOINT& point : ruta.trackPoints)
            point.seleccionado = false;
        for (_WAYPOINT& point : ruta.wayPoints)
            point.seleccionado = false;
    }
}

int selectedPoints(const CLibreriaSendaro& library)
{
    int selected = 0;
    for (const _TRACKPOINT& point : library.DameRutaSegunIndice(kActiveTrail)->trackPoints)
        selected += point.seleccionado;
    return selected;
}

void SelectionChange(benchmark::State& state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    int argumentCount = 0;
    const QApplication application(argumentCount, nullptr);
    resetPeakMemory();
    CLibreriaSendaro library;
    fill(library);
    state.counters["library_MB"] = peakMemoryMB();

    TableSendaro table;
    table.lib = &library;
    table.resize(1400, 1000);
    table.show();
    GridView& grid = table.ultraGrid1;
    grid.BeginUpdate();
    table.FillRows();
    grid.EndUpdate();
    table.inicializando = false;
    grid.SetActiveRow(table.TrackPointRow(kActiveTrail, 0));
    std::vector<GridRow> rows;
    for (int i = 1; i <= kSelectedRows; ++i)
        rows.push_back(table.TrackPointRow(kActiveTrail, i * 50));
    grid.SelectRows(rows, false); // the positions of the trail's points, found once as the grid shows them

    for (auto _ : state) {
        std::vector<double> changes, passes, ratios;
        int selected = 0;
        for (int r = 0; r < kRepetitions; ++r) {
            // Each side goes first in every other repetition, so that neither finds the other's cache.
            const auto pass = [&] { passes.push_back(milliseconds([&] { clearFlags(library); })); };
            const auto change = [&] {
                // The same rows again, in another order: a change of the selection as a whole.
                std::ranges::reverse(rows);
                changes.push_back(milliseconds([&] { grid.SelectRows(rows, false); }));
                selected += selectedPoints(library);
            };
            if (r % 2 == 0) {
                pass();
                change();
            } else {
                change();
                pass();
            }
            ratios.push_back(changes.back() / passes.back());
        }
        benchmark::DoNotOptimize(selected);
        if (selected != kRepetitions * (kSelectedRows + 1))
            state.SkipWithError("the selection change did not select the rows");
        state.counters["selection_change_ms"] = median(changes);
        state.counters["clear_pass_ms"] = median(passes);
        state.counters["ratio"] = median(ratios);
        state.counters["peak_MB"] = peakMemoryMB();
    }
}

} // namespace

BENCHMARK(SelectionChange)->Iterations(1)->Unit(benchmark::kMillisecond);
