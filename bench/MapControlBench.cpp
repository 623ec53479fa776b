// The map control's full redraw against doing its bare work without it: the trail routes added straight to a
// map widget, and the contour points converted to degrees with nothing else. Ours and the bare work alternate
// on the same input; the counters are medians over the repetitions, in milliseconds of wall time, and the
// median of the ratios of the pairs.

#include "bench/PeakMemory.h"
#include "controls/GMapSendaro.h"
#include "core/settings/CDefectoSendaro.h"
#include "tests/terrain/support/SampleTerrain.h"
#include "trail/CLibreriaSendaro.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr int kTrails = 100;
constexpr int kPointsPerTrail = 10'000;
constexpr int kModelPoints = 1'000'000;
constexpr double kEquidistance = 5.0;

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

template <class Work>
double milliseconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Runs ours and the anchor in turn, the first of each pair alternating, and reports the medians.
template <class Ours, class Anchor>
void alternate(benchmark::State& state, int repetitions, Ours ours, Anchor anchor)
{
    std::vector<double> oursTimes;
    std::vector<double> anchorTimes;
    std::vector<double> ratios;
    resetPeakMemory();
    // Once each untimed, so that both start with warm caches and with memory of their own to free.
    ours();
    anchor();
    for (int i = 0; i < repetitions; ++i) {
        double oursTime = 0.0;
        double anchorTime = 0.0;
        if (i % 2) {
            anchorTime = milliseconds(anchor);
            oursTime = milliseconds(ours);
        } else {
            oursTime = milliseconds(ours);
            anchorTime = milliseconds(anchor);
        }
        oursTimes.push_back(oursTime);
        anchorTimes.push_back(anchorTime);
        ratios.push_back(oursTime / anchorTime);
    }
    state.counters["ours_ms"] = median(oursTimes);
    state.counters["anchor_ms"] = median(anchorTimes);
    state.counters["ratio"] = median(ratios);
    state.counters["peak_MB"] = peakMemoryMB();
}

/// A home of its own, so that the settings record writes nothing into the user's, and no display.
bool setUp(const QTemporaryDir& home)
{
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // about the desktop session that is not there
    return true;
}

struct Session {
    QTemporaryDir home;
    bool environment = setUp(home);
    int argumentCount = 0;
    QApplication application{argumentCount, nullptr};
    CDefectoSendaro dft;
    CLibreriaSendaro lib;
    GMapSendaro map;
    QTemporaryDir noTiles;

    void showMap()
    {
        map.dft = &dft;
        map.lib = &lib;
        map.gMapControl1.SetProvider(MapProvider::localFolder(noTiles.path(), 19));
        map.resize(1600, 1000);
        map.gMapControl1.SetPosition({40, -3});
    }
};

/// A winding walk of some 3 m a step, one of `index` side by side.
void addWalk(CLibreriaSendaro& lib, int index)
{
    _RUTA* ruta = lib.IncluyeDato(lib.rutas);
    ruta->seleccionada = true;
    for (int i = 0; i < kPointsPerTrail; ++i) {
        _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
        point->latitud = 40.0 + 2.5e-5 * i;
        point->longitud = -3.2 + 0.004 * index + 0.001 * std::sin(1e-3 * i);
    }
}

/// DibujarGMapRutas of 100 selected trails, with and without the fit of the view, against adding the same
/// routes to a map widget in a plain loop (and fitting the view the same way).
void RedrawTrails(benchmark::State& state)
{
    const bool zoomRutas = state.range(0) != 0;
    Session session;
    session.showMap();
    for (int i = 0; i < kTrails; ++i)
        addWalk(session.lib, i);
    MapWidget direct;
    direct.SetProvider(session.map.gMapControl1.Provider());
    direct.resize(session.map.gMapControl1.size());
    direct.SetPosition({40, -3});

    const auto ours = [&] { session.map.DibujarGMapRutas(zoomRutas); };
    const auto anchor = [&] {
        direct.Overlays.clear();
        auto overlay = std::make_shared<MapOverlay>("Rutas");
        for (const _RUTA& ruta : session.lib.rutas) {
            std::vector<LatLng> points;
            points.reserve(ruta.trackPoints.size());
            for (const _TRACKPOINT& point : ruta.trackPoints)
                points.push_back({point.latitud, point.longitud});
            overlay->Routes.push_back(std::make_shared<MapRoute>(std::move(points), QString()));
        }
        direct.Overlays.push_back(overlay);
        if (zoomRutas)
            direct.ZoomAndCenterRoutes("Rutas");
    };
    for (auto _ : state) {
        alternate(state, 11, ours, anchor);
        if (session.map.routeOverlay->Routes.size() != kTrails ||
            session.map.gMapControl1.Zoom() != direct.Zoom())
            state.SkipWithError("the two drew different things");
    }
    state.counters["track_points"] = double(kTrails) * kPointsPerTrail;
}

/// The contour overlay of a model of a million points at 5 m, against converting its contour points with
/// CGeoUTM and nothing more.
void RedrawContours(benchmark::State& state)
{
    Session session;
    session.showMap();
    CVoronoi& model = session.lib.mdt;
    if (!triangulate(model, uniformPoints(kModelPoints)) ||
        !model.CalcularCurvasDeNivel2(kEquidistance, nullptr))
        state.SkipWithError("no model");
    session.dft.verDatosMDT = session.dft.verCurvasInterpoladas = session.dft.verCurvasDirectoras = true;
    session.dft.equidistancia = kEquidistance;
    double contourPoints = 0;
    for (const _CURVASNIVEL& line : model.curvasNivel)
        contourPoints += line.inicio.size();

    const auto ours = [&] { session.map.DibujarGMapRutas(false); };
    const auto anchor = [&] {
        const auto zone = std::int16_t(model.configuracion.huso);
        double sum = 0.0;
        for (const _CURVASNIVEL& line : model.curvasNivel) {
            for (const _PUNTOS& point : line.inicio) {
                double lat = 0.0;
                double lng = 0.0;
                session.lib.utm.UTMGeograficas(point.punto[kX], point.punto[kY], zone, lat, lng);
                sum += lat + lng;
            }
        }
        benchmark::DoNotOptimize(sum);
    };
    for (auto _ : state) {
        // Each conversion of the million-point model takes seconds.
        alternate(state, 5, ours, anchor);
        const auto curvas = session.map.gMapControl1.FindOverlay("Curvas");
        if (!curvas || std::ssize(curvas->Routes) != model.curvasNivel.size())
            state.SkipWithError("not every contour line was drawn");
    }
    state.counters["contour_lines"] = model.curvasNivel.size();
    state.counters["contour_points"] = contourPoints;
}

} // namespace

BENCHMARK(RedrawTrails)->ArgName("zoomRutas")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawContours)->Iterations(1)->Unit(benchmark::kMillisecond);
