// Repaints the longitudinal profile of a trail of a million track points, against QPainter drawing one
// polyline through the same million pixel points with the same pen on an image of the same size. Each
// repetition times the two one after the other; the counters are milliseconds of wall time, ratios, and the
// peak resident megabytes of each, which include the trail itself.

#include "bench/PeakMemory.h"
#include "core/settings/CDefectoSendaro.h"
#include "dialogs/CGraficoLongitudinal.h"
#include "platform/win/Color.h"
#include "trail/CLibreriaSendaro.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

namespace {

constexpr int kTrackPoints = 1'000'000;
constexpr int kWayPoints = 10;
constexpr QSize kGraphSize(1600, 400);

double wallMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

template <class Work>
double timed(Work work)
{
    const double start = wallMilliseconds();
    work();
    return wallMilliseconds() - start;
}

/// A winding walk of a metre a step over hills, with the noise of a GPS in its elevations.
_RUTA* addWalk(CLibreriaSendaro& lib)
{
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0.0, 2.0);
    std::normal_distribution<double> turn(0.0, 0.05);
    _RUTA* ruta = lib.IncluyeDato(lib.rutas);
    double x = 400'000.0, y = 4'400'000.0, heading = 0.0;
    for (int i = 0; i < kTrackPoints; ++i) {
        _TRACKPOINT* point = lib.IncluyeDato(ruta->trackPoints);
        point->x = x += std::cos(heading += turn(random));
        point->y = y += std::sin(heading);
        const double ground = 1000.0 + 800.0 * std::sin(i / 50'000.0) + 300.0 * std::sin(i / 7'000.0);
        point->zMDT = ground;
        point->zGPS = ground + 8.0 + noise(random);
    }
    for (int i = 0; i < kWayPoints; ++i) {
        const _TRACKPOINT* near = ruta->trackPoints.at(kTrackPoints / kWayPoints * i + 500);
        _WAYPOINT* point = lib.IncluyeDato(ruta->wayPoints);
        point->x = near->x + 3.0;
        point->y = near->y - 2.0;
    }
    return ruta;
}

struct Scene {
    Scene()
    {
        graph.lib = &lib;
        graph.dft = &dft;
        graph.ruta = addWalk(lib);
        graph.indiceResaltado = kTrackPoints / 3;
        graph.resize(kGraphSize);
        paintGraph();
    }

    void paintGraph()
    {
        QImage image(graph.size(), QImage::Format_RGB32);
        graph.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }

    /// The pixels of the GPS curve, by the scales of the last paint.
    QPolygon gpsPixels() const
    {
        QPolygon pixels;
        pixels.reserve(kTrackPoints);
        const int axis = graph.rectangulo.height() - graph.margenInferior;
        double along = 0.0;
        for (const _TRACKPOINT& point : graph.ruta->trackPoints) {
            if (point.anterior)
                along += std::hypot(point.x - point.anterior->x, point.y - point.anterior->y);
            pixels << QPoint(graph.margenIzquierdo + static_cast<int>(along * graph.escalaX),
                             axis - (static_cast<int>((point.zGPS - graph.cotaMin) * graph.escalaY) +
                                     graph.desplazamiento));
        }
        return pixels;
    }

    CLibreriaSendaro lib;
    CDefectoSendaro dft;
    CGraficoLongitudinal graph;
};

/// Made once for all repetitions, with the application it needs.
Scene& scene()
{
    struct Offscreen {
        Offscreen()
        {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qputenv("QT_LOGGING_RULES",
                    "default.warning=false"); // about the desktop session that is not there
        }
    };
    static const Offscreen offscreen;
    static int argumentCount = 0;
    static const QApplication application(argumentCount, nullptr);
    static Scene built;
    return built;
}

/// Argument: 0 for the GPS curve alone, 1 for both curves (the settings' default).
void ProfileRepaint(benchmark::State& state)
{
    Scene& s = scene();
    s.dft.perfilVerMDT = state.range(0) == 1;
    s.paintGraph();
    const QPolygon pixels = s.gpsPixels();
    const QPen pen(toQColor(s.dft.perfilColorGPS), s.dft.perfilAnchoGPS, Qt::SolidLine, Qt::RoundCap,
                   Qt::RoundJoin);

    for (auto _ : state) {
        resetPeakMemory();
        state.counters["resident_MB_before"] = peakMemoryMB();
        const double polyline = timed([&] {
            QImage image(kGraphSize, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.setPen(pen);
            painter.drawPolyline(pixels);
            painter.end();
            benchmark::DoNotOptimize(image.bits());
        });
        state.counters["peak_MB_polyline"] = peakMemoryMB();
        resetPeakMemory();
        const double profile = timed([&] { s.paintGraph(); });
        state.counters["peak_MB_profile"] = peakMemoryMB();
        state.counters["polyline_ms"] = polyline;
        state.counters["profile_ms"] = profile;
        state.counters["ratio"] = profile / polyline;
    }
}

} // namespace

BENCHMARK(ProfileRepaint)
    ->ArgName("both_curves")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(7)
    ->Unit(benchmark::kMillisecond);
