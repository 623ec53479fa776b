// The map control's full redraw against doing its bare work without it: the trail routes added straight to a
// map widget, and the contour points converted to degrees with nothing else; and the commit of a map edition
// against converting its points to UTM with nothing else. Ours and the bare work alternate
// on the same input; the counters are medians over the repetitions, in milliseconds of wall time, and the
// median of the ratios of the pairs.

#include "bench/PeakMemory.h"
#include "bench/Timing.h"
#include "controls/GMapSendaro.h"
#include "core/base/WorkerThreads.h"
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

/// Runs ours and the anchor in turn, the first of each pair alternating, and reports the medians. `prepare`
/// runs untimed before each of ours, for work that changes what it works on.
template <class Ours, class Anchor, class Prepare>
void alternate(benchmark::State& state, int repetitions, Ours ours, Anchor anchor, Prepare prepare)
{
    std::vector<double> oursTimes;
    std::vector<double> anchorTimes;
    std::vector<double> ratios;
    resetPeakMemory();
    // Once each untimed, so that both start with warm caches and with memory of their own to free.
    prepare();
    ours();
    anchor();
    for (int i = 0; i < repetitions; ++i) {
        double oursTime = 0.0;
        double anchorTime = 0.0;
        prepare();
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

template <class Ours, class Anchor>
void alternate(benchmark::State& state, int repetitions, Ours ours, Anchor anchor)
{
    alternate(state, repetitions, ours, anchor, [] {});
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

constexpr int kMarkedTrails = 10;
constexpr int kMarkedPointsPerTrail = 100'000;
constexpr int kEditedWayPoints = 1'000;

/// A marked trail of the library: a winding walk of some 3 m a step, recorded a second apart, in UTM.
void addRecordedWalk(CLibreriaSendaro& lib, int index)
{
    _RUTA* ruta = lib.IncluyeDato(lib.rutas);
    ruta->seleccionada = ruta->marcada = true;
    for (int i = 0; i < kMarkedPointsPerTrail; ++i) {
        _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
        point->latitud = 40.0 + 2.5e-5 * i;
        point->longitud = -3.2 + 0.004 * index + 0.001 * std::sin(1e-3 * i);
        point->zGPS = 600.0 + 0.01 * i;
        lib.utm.GeograficasUTM(point->latitud, point->longitud, point->x, point->y, ruta->huso, false);
    }
    for (int i = 0; i < (index == 0 ? kEditedWayPoints : 0); ++i) {
        _WAYPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->wayPoints);
        const _TRACKPOINT& near = *ruta->trackPoints.at(i * (kMarkedPointsPerTrail / kEditedWayPoints));
        point->latitud = near.latitud + 1e-5;
        point->longitud = near.longitud;
    }
}

/// saveEdition of one trail of 100,000 points edited on the map (half of its vertices where they were, a
/// quarter moved 0.5 m and a quarter 5 m, so that three quarters inherit what the GPS recorded), with its
/// 1,000 way points, against ten marked trails of 1,000,000 points in all; against converting the same
/// 100,000 points to UTM with CGeoUTM and nothing more. With `othersDeleted` the nine other trails were
/// deleted on the map, and the commit deletes them; otherwise the map did not show them, and they stay.
/// What the edition does once when it begins, for the commit, is reported on its own. With `threads` 1 the
/// commit runs on one thread.
void CommitEdition(benchmark::State& state)
{
    const bool othersDeleted = state.range(0) != 0;
    // 0: as many threads as the commit takes; 1: one thread, to see what the spread of its work gains.
    WorkerThreads::setLimit(int(state.range(1)));
    Session session;
    session.showMap();
    std::vector<LatLng> edited;
    std::vector<double> editionStarts;

    const auto prepare = [&] {
        session.lib.InicializarMemoria();
        for (int i = 0; i < kMarkedTrails; ++i)
            addRecordedWalk(session.lib, i);
        for (_RUTA& ruta : session.lib.rutas)
            ruta.seleccionada = othersDeleted || &ruta == session.lib.rutas.first();
        session.map.DibujarGMapRutas(false);
        session.map.rutaActiva = session.lib.rutas.first();
        editionStarts.push_back(milliseconds([&] { session.map.beginEdition(); }));
        auto& routes = session.map.routeOverlay->Routes;
        routes.resize(1);
        std::vector<LatLng>& points = routes[0]->EditPoints();
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Some 0.5 m and 5 m to the north.
            if (i % 4 == 1)
                points[i].lat += 4.5e-6;
            else if (i % 4 == 3)
                points[i].lat += 4.5e-5;
        }
        edited = points;
        session.map.modoEdicion = 2;
        session.map.FinalizarEdicionRuta();
    };
    const auto ours = [&] { session.map.saveEdition(); };
    const auto anchor = [&] {
        double sum = 0.0;
        std::int16_t zone = 30;
        for (const LatLng position : edited) {
            double x = 0.0;
            double y = 0.0;
            session.lib.utm.GeograficasUTM(position.lat, position.lng, x, y, zone, true);
            sum += x + y;
        }
        benchmark::DoNotOptimize(sum);
    };
    // What no exact search can do without: reading every marked point once.
    const auto readMarked = [&] {
        double sum = 0.0;
        for (const _RUTA& ruta : session.lib.rutas) {
            for (const _TRACKPOINT& point : ruta.trackPoints)
                sum += point.x + point.y;
        }
        benchmark::DoNotOptimize(sum);
    };
    for (auto _ : state) {
        prepare();
        std::vector<double> reads;
        for (int i = 0; i < 7; ++i)
            reads.push_back(milliseconds(readMarked));
        state.counters["read_marked_ms"] = median(reads);
        alternate(state, 7, ours, anchor, prepare);
        state.counters["edition_start_ms"] = median(editionStarts);
        const _RUTA* ruta = session.lib.rutas.first();
        if (session.lib.rutas.size() != (othersDeleted ? 1 : kMarkedTrails) ||
            ruta->trackPoints.size() != kMarkedPointsPerTrail || ruta->wayPoints.size() != kEditedWayPoints ||
            ruta->trackPoints.at(1)->zGPS != 600.01)
            state.SkipWithError("the edition was not saved as it should be");
    }
    state.counters["edited_points"] = kMarkedPointsPerTrail;
    state.counters["marked_points"] = double(kMarkedTrails) * kMarkedPointsPerTrail;
    state.counters["threads"] = WorkerThreads::count();
    WorkerThreads::setLimit(0);
}

} // namespace

BENCHMARK(CommitEdition)
    ->ArgNames({"othersDeleted", "threads"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawTrails)->ArgName("zoomRutas")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawContours)->Iterations(1)->Unit(benchmark::kMillisecond);
