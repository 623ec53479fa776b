// Builds terrain models of a million points and times each stage against CGAL's Delaunay triangulation of the
// same points. The counters are milliseconds of CPU time, or ratios where they say so.

#include "bench/PeakMemory.h"
#include "bench/RawDisk.h"
#include "terrain/profile/CTerrenoInterseccion.h"
#include "tests/terrain/support/CgalDelaunay.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace {

constexpr double kEquidistance = 5.0;
constexpr double kLongestBorderEdge = 180.0;

double cpuMilliseconds()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

double wallMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Runs a stage, which returns whether it worked, and reports its time under `name`.
template <class Stage>
double timed(benchmark::State& state, const char* name, Stage stage, double (*now)() = cpuMilliseconds)
{
    const double start = now();
    if (!stage())
        state.SkipWithError(name);
    return state.counters[name] = now() - start;
}

Points uniformMillion()
{
    return uniformPoints(1'000'000);
}

Points gridMillion()
{
    return tileGrid(1000, 1000);
}

double timeCgal(benchmark::State& state, const Points& points)
{
    CgalDelaunay cgal(points);
    return timed(state, "cgal", [&] { return cgal.triangulate(), true; });
}

void build(benchmark::State& state, Points (*makePoints)())
{
    const Points points = makePoints();
    for (auto _ : state) {
        const double cgal = timeCgal(state, points);
        resetPeakMemory();
        CVoronoi model;
        addPoints(model, points);
        QString text;

        const double delaunay = timed(state, "1_delaunay", [&] { return model.EmpezarVoronoi(); });
        double mesh = delaunay;
        mesh += timed(state, "2_edge_sort", [&] { return CMDT::Ordenar(model.lineas, kX); });
        mesh += timed(state, "3_triangles", [&] { return model.RellenarTRIANGULOS(nullptr, text); });
        mesh += timed(state, "4_copies", [&] { return model.BorrarTriangulosIguales(); });
        mesh += timed(state, "5_triangle_sort", [&] { return CMDT::Ordenar(model.triangulos, kX); });
        mesh += timed(state, "6_border",
                      [&] { return model.BorrarLineasDistanciaMaxima(kLongestBorderEdge, true); });
        state.counters["peak_MB_mesh"] = peakMemoryMB();
        const double contours =
            timed(state, "7_contours", [&] { return model.CalcularCurvasDeNivel2(kEquidistance, nullptr); });
        state.counters["peak_MB_with_contours"] = peakMemoryMB();

        for (const _CURVASNIVEL& line : model.curvasNivel)
            state.counters["contour_points"] += line.inicio.size();
        state.counters["ratio_delaunay"] = delaunay / cgal;
        state.counters["ratio_mesh"] = mesh / cgal;
        state.counters["ratio_contours"] = contours / cgal;
    }
}

/// Against moving the same bytes to and from the disk with no work on them. These are wall times.
void modelFile(benchmark::State& state)
{
    CVoronoi model;
    triangulate(model, gridMillion());
    model.CalcularCurvasDeNivel2(kEquidistance, nullptr);
    const QTemporaryDir folder;
    const QString path = folder.filePath("model.mdt");
    const auto wall = [&](const char* name, auto stage) {
        dropFromCache(path);
        return timed(state, name, stage, wallMilliseconds);
    };
    for (auto _ : state) {
        CMDT copy;
        const double write = wall("write", [&] { return model.EscribirArchivoMDT(path, nullptr); });
        const double read = wall("read", [&] { return copy.LeerArchivoMDT(path, nullptr); });
        const double rawRead = wall("raw_read", [&] { return readRaw(path); });
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const double rawWrite = wall("raw_write", [&] { return writeRaw(folder.filePath("raw"), bytes); });
        state.counters["file_MB"] = double(bytes.size()) / 1e6;
        state.counters["ratio_write_speed"] = rawWrite / write;
        state.counters["ratio_read_speed"] = rawRead / read;
    }
}

/// A winding trail of 10,000 points across the whole model, and 100 positions beside its hull.
void queries(benchmark::State& state)
{
    CVoronoi model;
    triangulate(model, gridMillion());
    model.BorrarLineasDistanciaMaxima(kLongestBorderEdge, true);
    _CONTORNOS trail;
    for (int i = 0; i < 10'000; ++i) {
        CMDT::IncluyeDato(trail.inicio, model.minimo[kX] + 3000 + 6.0 * i,
                          model.minimo[kY] + 40'000 + 9000 * std::sin(i / 700.0), 0.0);
    }
    for (auto _ : state) {
        _TRIANGULOS* hint = model.triangulos.last();
        timed(state, "trail_elevations", [&] {
            return std::ranges::none_of(trail.inicio, [&](const _PUNTOS& point) {
                return CMDT::isNoValue(model.DameCotaModelo(point.punto[kX], point.punto[kY], hint));
            });
        });
        timed(state, "100_misses", [&] {
            for (int i = 0; i < 100; ++i)
                benchmark::DoNotOptimize(
                    model.DameCotaModelo(model.maximo[kX] - 1, model.minimo[kY] + 2000 + i, hint));
            return true;
        });
        const auto alignment = CMDT::DamePlantaSegunContorno(trail);
        timed(state, "profile", [&] { return CTerrenoInterseccion(model, alignment).DamePerfil() == 0; });
    }
}

} // namespace

BENCHMARK_CAPTURE(build, uniform, uniformMillion)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(build, grid, gridMillion)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(modelFile)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(queries)->Iterations(1)->Unit(benchmark::kMillisecond);
