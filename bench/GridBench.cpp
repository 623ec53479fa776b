// The trail table over 1,000 trails of 10,000 track points each. Every figure is the median of alternating
// repetitions of our operation and its yardstick in one run on the same library:
//   refill   the refill of the table, against one plain walk over every track point
//   screen   a screen of track-point cells at the end of the last trail, against the same screen at the
//            first trail (and the same for painting it)
//   expand   opening a trail's track points, against a walk over those points
//   window   the main window's own refill (RellenarTabla), which also loads the layout file that a save has
//            left, against one plain walk over every track point; and the same with a layout that sorts the
//            trails by their length, which the refill applies again, so that every trail's statistics are
//            computed (no target: a figure of what such a layout costs)
// The counters "*_ms" are wall-clock milliseconds of the last repetition; "ratio_*" are medians.

#include "bench/PeakMemory.h"
#include "bench/Timing.h"
#include "controls/TableSendaro.h"
#include "mainwindow/CSendaroDlg.h"
#include "trail/CLibreriaSendaro.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr int kTrails = 1000;
constexpr int kPoints = 10'000;
constexpr int kRepetitions = 7;
constexpr int kScreenRows = 40;
constexpr int kScreenReads = 50;

void fill(CLibreriaSendaro& library)
{
    for (int trail = 0; trail < kTrails; ++trail) {
        _RUTA* ruta = library.IncluyeDato(library.rutas);
        for (int i = 0; i < kPoints; ++i) {
            _TRACKPOINT* point = library.IncluyeDato(ruta->trackPoints);
            point->x = 440'000 + 3.0 * i;
            point->y = 4'470'000 + 100 * std::sin(1e-3 * i);
            point->zGPS = 900 + 300 * std::cos(1e-3 * i);
        }
        for (int i = 0; i < 5; ++i)
            library.IncluyeDato(ruta->wayPoints);
    }
}

/// What the main window's refill does with the table, after the rows were set to none.
void refill(TableSendaro& table, int activeRow)
{
    GridView& grid = table.ultraGrid1;
    grid.BeginUpdate();
    grid.ClearSelection();
    grid.ClearSortedColumns();
    grid.ClearColumnFilters();
    table.FillRows();
    grid.EndUpdate();
    grid.SetActiveRow(table.TrailRow(activeRow));
    grid.SelectRow(table.TrailRow(activeRow));
}

double walkAll(const CLibreriaSendaro& library)
{
    double sum = 0;
    for (const _RUTA& ruta : library.rutas) {
        for (const _TRACKPOINT& point : ruta.trackPoints)
            sum += point.zGPS;
    }
    return sum;
}

double walkTrail(const _RUTA& ruta)
{
    double sum = 0;
    for (const _TRACKPOINT& point : ruta.trackPoints)
        sum += point.zGPS;
    return sum;
}

/// Every cell of kScreenRows track-point rows of a trail from `first` on, as the grid shows them.
qsizetype readScreen(TableSendaro& table, int trail, int first)
{
    qsizetype characters = 0;
    GridModel& model = table.ultraDataSource1;
    for (int row = first; row < first + kScreenRows; ++row) {
        const GridRow shown = table.TrackPointRow(trail, row);
        for (int column = 0; column < shown.Band().ColumnCount(); ++column)
            characters += model.CellText(shown, column).size();
    }
    return characters;
}

/// The main window's refill over the same trails, which it borrows.
void measureWindowRefill(benchmark::State& state, CLibreriaSendaro& library)
{
    // The window's settings and layout file go into a home of their own.
    const QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        qunsetenv(name);
    CSendaroDlg window(nullptr);
    window.Create();
    window.resize(1400, 1000);
    TableSendaro& table = *window.tablaRutas;
    window.lib.rutas.swap(library.rutas);
    const auto refill = [&](int row) {
        table.ultraDataSource1.Rows().SetCount(0);
        return milliseconds([&] { window.RellenarTabla(row, nullptr); });
    };

    refill(0);
    window.EscribirLayout();
    std::vector<double> walks, refills, sortedWalks, sortedRefills;
    double walked = 0;
    for (int r = 0; r < kRepetitions; ++r) {
        walks.push_back(milliseconds([&] { walked += walkAll(window.lib); }));
        refills.push_back(refill(r));
    }
    table.ultraGrid1.SortBy(table.ultraDataSource1.RootBand().ColumnIndex("Distance"), false);
    window.EscribirLayout();
    for (int r = 0; r < kRepetitions; ++r) {
        sortedWalks.push_back(milliseconds([&] { walked += walkAll(window.lib); }));
        sortedRefills.push_back(refill(r));
    }
    benchmark::DoNotOptimize(walked);

    std::vector<double> ratios, sortedRatios;
    for (int r = 0; r < kRepetitions; ++r) {
        ratios.push_back(refills[r] / walks[r]);
        sortedRatios.push_back(sortedRefills[r] / sortedWalks[r]);
    }
    state.counters["window_walk_all_ms"] = median(walks);
    state.counters["window_refill_ms"] = median(refills);
    state.counters["ratio_window_refill"] = median(ratios);
    state.counters["window_refill_sorted_ms"] = median(sortedRefills);
    state.counters["ratio_window_refill_sorted"] = median(sortedRatios);

    table.ultraDataSource1.Rows().SetCount(0);
    window.lib.rutas.swap(library.rutas);
    window.DestroyWindow();
}

void TrailTable(benchmark::State& state)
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
    std::vector<_RUTA*> trails;
    for (_RUTA& ruta : library.rutas)
        trails.push_back(&ruta);

    for (auto _ : state) {
        std::vector<double> refills, refillsOverRows, walks, expands, expandWalks, ends, starts, endPaints,
            startPaints;
        double walked = 0;
        for (int r = 0; r < kRepetitions; ++r) {
            walks.push_back(milliseconds([&] { walked += walkAll(library); }));
            table.ultraDataSource1.Rows().SetCount(0);
            refills.push_back(milliseconds([&] { refill(table, r); }));
            refillsOverRows.push_back(milliseconds([&] { refill(table, r); }));
        }
        benchmark::DoNotOptimize(walked);

        // Trails not touched since they were made, different ones for each side.
        for (int r = 0; r < kRepetitions; ++r) {
            expandWalks.push_back(milliseconds([&] { walked += walkTrail(*trails[100 + r]); }));
            const int trail = 200 + r;
            expands.push_back(milliseconds([&] {
                table.ultraGrid1.Expand(table.TrailRow(trail));
                table.ultraGrid1.Expand(table.TrackPointsRow(trail));
                benchmark::DoNotOptimize(table.ultraGrid1.LineCount());
                benchmark::DoNotOptimize(table.ultraDataSource1.CellValue(table.TrackPointRow(trail, 0), 3));
            }));
        }
        benchmark::DoNotOptimize(walked);

        const int last = kTrails - 1;
        for (const int trail : {0, last}) {
            table.ultraGrid1.Expand(table.TrailRow(trail));
            table.ultraGrid1.Expand(table.TrackPointsRow(trail));
        }
        qsizetype read = 0;
        for (int r = 0; r < kRepetitions; ++r) {
            starts.push_back(milliseconds([&] {
                for (int i = 0; i < kScreenReads; ++i)
                    read += readScreen(table, 0, 0);
            }));
            ends.push_back(milliseconds([&] {
                for (int i = 0; i < kScreenReads; ++i)
                    read += readScreen(table, last, kPoints - kScreenRows);
            }));
        }
        benchmark::DoNotOptimize(read);
        for (int r = 0; r < kRepetitions; ++r) {
            for (const auto& [trail, row, times] :
                 {std::tuple{0, 0, &startPaints}, std::tuple{last, kPoints - kScreenRows, &endPaints}}) {
                table.ultraGrid1.ScrollRowIntoView(table.TrackPointRow(trail, row + kScreenRows - 1));
                times->push_back(
                    milliseconds([&] { benchmark::DoNotOptimize(table.ultraGrid1.viewport()->grab()); }));
            }
        }

        std::vector<double> refillRatios, overRowsRatios, expandRatios, screenRatios, paintRatios;
        for (int r = 0; r < kRepetitions; ++r) {
            refillRatios.push_back(refills[r] / walks[r]);
            overRowsRatios.push_back(refillsOverRows[r] / walks[r]);
            expandRatios.push_back(expands[r] / expandWalks[r]);
            screenRatios.push_back(ends[r] / starts[r]);
            paintRatios.push_back(endPaints[r] / startPaints[r]);
        }
        state.counters["walk_all_ms"] = median(walks);
        state.counters["refill_ms"] = median(refills);
        state.counters["refill_over_rows_ms"] = median(refillsOverRows);
        state.counters["ratio_refill"] = median(refillRatios);
        state.counters["ratio_refill_over_rows"] = median(overRowsRatios);
        state.counters["walk_trail_ms"] = median(expandWalks);
        state.counters["expand_ms"] = median(expands);
        state.counters["ratio_expand"] = median(expandRatios);
        state.counters["screen_first_ms"] = median(starts) / kScreenReads;
        state.counters["screen_last_ms"] = median(ends) / kScreenReads;
        state.counters["ratio_screen"] = median(screenRatios);
        state.counters["paint_first_ms"] = median(startPaints);
        state.counters["paint_last_ms"] = median(endPaints);
        state.counters["ratio_paint"] = median(paintRatios);
        measureWindowRefill(state, library);
        state.counters["peak_MB"] = peakMemoryMB();
    }
}

} // namespace

BENCHMARK(TrailTable)->Iterations(1)->Unit(benchmark::kMillisecond);
