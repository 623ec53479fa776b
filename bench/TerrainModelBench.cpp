// Builds terrain models of a million points and times each stage against CGAL's Delaunay triangulation of the
// same points in the same order. Each benchmark runs five repetitions, and in each one CGAL and the model
// alternate in this process, so that a busy machine slows both alike; the median row holds the figures.
// Times are milliseconds of the process's CPU time, which counts the kernel's clearing of new pages too.
// Memory is the process's largest resident size, from a fresh start before each stage that it names.

#include "bench/MachineContext.h"
#include "bench/PeakMemory.h"
#include "platform/base/HugePages.h"
#include "terrain/profile/CTerrenoInterseccion.h"
#include "tests/terrain/support/CgalDelaunay.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cmath>
#include <ctime>
#include <map>

namespace {

constexpr int kRepetitions = 5;
constexpr int kSide = 1000;
constexpr double kEquidistance = 5.0;
constexpr double kLongestBorderEdge = 180.0;

const bool kDescribed = [] {
    describeMachine();
    benchmark::AddCustomContext("anchor", CgalDelaunay::buildDescription());
    return true;
}();

double cpuMilliseconds()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

/// Runs a stage, which returns whether it worked, and reports its time under `name`.
template <class Stage>
double timed(benchmark::State& state, const char* name, Stage stage)
{
    const double start = cpuMilliseconds();
    if (!stage())
        state.SkipWithError(name);
    return state.counters[name] = cpuMilliseconds() - start;
}

Points gridByRows()
{
    return tileGridByRows(kSide, kSide);
}

Points uniformMillion()
{
    return uniformPoints(kSide * kSide);
}

Points uniformFourMillion()
{
    return uniformPoints(4 * kSide * kSide);
}

/// The point sets made so far, by their makers.
std::map<Points (*)(), Points>& cachedPoints()
{
    static std::map<Points (*)(), Points> cache;
    return cache;
}

/// One of the point sets that the benchmark running now needs; the others' memory goes, so that no peak
/// counts it.
const Points& pointsOf(std::initializer_list<Points (*)()> makers, Points (*make)())
{
    auto& cache = cachedPoints();
    std::erase_if(cache,
                  [&](const auto& entry) { return std::ranges::find(makers, entry.first) == makers.end(); });
    auto [entry, made] = cache.try_emplace(make);
    if (made)
        entry->second = make();
    return entry->second;
}

/// Whether this repetition runs the first of a pair first. Alternating cancels what a run leaves warm.
bool inGivenOrder()
{
    static int repetition = 0;
    return repetition++ % 2 == 0;
}

double timeCgal(benchmark::State& state, const Points& points)
{
    CgalDelaunay cgal(points);
    resetPeakMemory();
    const double time = timed(state, "cgal", [&] { return cgal.triangulate(), true; });
    state.counters["peak_MB_cgal"] = peakMemoryMB();
    return time;
}

/// The stages of a build from the points to the cleaned triangles; the time of them all. The points go once
/// they are records, as the terrain dialog frees its tiles before it builds, so that no peak counts them.
double buildMesh(benchmark::State& state, CVoronoi& model, Points points)
{
    addPoints(model, points);
    Points().swap(points);
    releaseFreeHeap();
    QString text;
    double time = timed(state, "1_delaunay", [&] { return model.EmpezarVoronoi(); });
    time += timed(state, "2_edge_sort", [&] { return CMDT::Ordenar(model.lineas, kX); });
    time += timed(state, "3_triangles", [&] { return model.RellenarTRIANGULOS(nullptr, text); });
    time += timed(state, "4_copies", [&] { return model.BorrarTriangulosIguales(); });
    time += timed(state, "5_triangle_sort", [&] { return CMDT::Ordenar(model.triangulos, kX); });
    time +=
        timed(state, "6_border", [&] { return model.BorrarLineasDistanciaMaxima(kLongestBorderEdge, true); });
    return time;
}

/// The points are made again for each stage that needs them, so that none is kept beside the model.
void build(benchmark::State& state, Points (*makePoints)())
{
    cachedPoints().clear();
    for (auto _ : state) {
        const bool anchorFirst = inGivenOrder();
        double cgal = anchorFirst ? timeCgal(state, makePoints()) : 0.0;

        resetPeakMemory();
        state.counters["resident_MB_before"] = residentMemoryMB();
        double mesh = 0.0;
        double contours = 0.0;
        {
            CVoronoi model;
            mesh = buildMesh(state, model, makePoints());
            state.counters["peak_MB_mesh"] = peakMemoryMB();
            contours = timed(state, "7_contours",
                             [&] { return model.CalcularCurvasDeNivel2(kEquidistance, nullptr); });
            state.counters["peak_MB_with_contours"] = peakMemoryMB();
            for (const _CURVASNIVEL& line : model.curvasNivel)
                state.counters["contour_points"] += line.inicio.size();
        }

        if (!anchorFirst)
            cgal = timeCgal(state, makePoints());
        state.counters["ratio_delaunay"] = state.counters["1_delaunay"] / cgal;
        state.counters["ratio_mesh"] = mesh / cgal;
        state.counters["ratio_contours"] = contours / cgal;
        state.counters["ratio_with_contours"] = (mesh + contours) / cgal;
    }
}

/// The build to cleaned triangles of four times the points, on four times the area.
void scaling(benchmark::State& state)
{
    const Points& small = pointsOf({uniformMillion, uniformFourMillion}, uniformMillion);
    const Points& large = pointsOf({uniformMillion, uniformFourMillion}, uniformFourMillion);
    for (auto _ : state) {
        const auto time = [&](const Points& points) {
            CVoronoi model;
            return buildMesh(state, model, points);
        };
        const bool smallFirst = inGivenOrder();
        double one = smallFirst ? time(small) : 0.0;
        const double four = time(large);
        if (!smallFirst)
            one = time(small);
        state.counters["mesh_1M"] = one;
        state.counters["mesh_4M"] = four;
        state.counters["ratio_4M_to_1M"] = four / one;
    }
    // The stages of the two sizes ran under the same names.
    std::erase_if(state.counters, [](const auto& counter) { return std::isdigit(counter.first[0]); });
}

/// A winding trail of 10,000 points across the whole model, and 100 positions beside its hull.
void queries(benchmark::State& state)
{
    static const auto model = [] {
        auto built = std::make_unique<CVoronoi>();
        triangulate(*built, pointsOf({gridByRows}, gridByRows));
        built->BorrarLineasDistanciaMaxima(kLongestBorderEdge, true);
        return built;
    }();
    _CONTORNOS trail;
    for (int i = 0; i < 10'000; ++i) {
        CMDT::IncluyeDato(trail.inicio, model->minimo[kX] + 3000 + 6.0 * i,
                          model->minimo[kY] + 40'000 + 9000 * std::sin(i / 700.0), 0.0);
    }
    for (auto _ : state) {
        _TRIANGULOS* hint = model->triangulos.last();
        timed(state, "trail_elevations", [&] {
            return std::ranges::none_of(trail.inicio, [&](const _PUNTOS& point) {
                return CMDT::isNoValue(model->DameCotaModelo(point.punto[kX], point.punto[kY], hint));
            });
        });
        timed(state, "100_misses", [&] {
            for (int i = 0; i < 100; ++i)
                benchmark::DoNotOptimize(
                    model->DameCotaModelo(model->maximo[kX] - 1, model->minimo[kY] + 2000 + i, hint));
            return true;
        });
        const auto alignment = CMDT::DamePlantaSegunContorno(trail);
        timed(state, "profile", [&] { return CTerrenoInterseccion(*model, alignment).DamePerfil() == 0; });
    }
}

void fivePairedRuns(benchmark::internal::Benchmark* run)
{
    run->Iterations(1)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(build, uniform, uniformMillion)->Apply(fivePairedRuns);
BENCHMARK_CAPTURE(build, grid_by_rows, gridByRows)->Apply(fivePairedRuns);
BENCHMARK(scaling)->Apply(fivePairedRuns);
BENCHMARK(queries)->Apply(fivePairedRuns);
