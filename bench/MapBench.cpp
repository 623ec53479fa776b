// Frame times of a 1600 x 1000 map under heavy overlays.

#include "platform/map/MapWidget.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

enum Content { LongTrail, Contours };

/// A winding walk of `count` steps of about 3 m, kept within some 10 km of its start.
std::vector<LatLng> walk(std::mt19937& random, int count)
{
    std::normal_distribution<double> turn(0, 0.2);
    std::uniform_real_distribution<double> start(-0.09, 0.09);
    std::vector<LatLng> points;
    LatLng offset{start(random), start(random)};
    for (double heading = 0; std::ssize(points) < count; heading += turn(random)) {
        // Past 0.1 degrees on either axis the heading turns straight back to the centre (40, -3);
        // latitude goes first in atan2 because the step below uses sin for it.
        if (std::abs(offset.lat) > 0.1 || std::abs(offset.lng) > 0.1)
            heading = std::atan2(-offset.lat, -offset.lng);
        offset = {offset.lat + 3e-5 * std::sin(heading), offset.lng + 3e-5 * std::cos(heading)};
        points.push_back({40 + offset.lat, -3 + offset.lng});
    }
    return points;
}

/// Half a million points, as one trail or as 2000 contour lines, under 1000 pins and a rubber band.
struct Scene {
    explicit Scene(const benchmark::State& state)
    {
        // The fixed seed repeats the same routes and pins in each run, so that times can be
        // compared.
        std::mt19937 random(1);
        const int lines = state.range(0) == LongTrail ? 1 : 2000;
        for (int i = 0; i < lines; ++i) {
            const MapPen pen{Qt::blue, i % 5 == 0 ? 3 : 1};
            // Contours get 500,000 / 2000 = 250 points each, and every fifth one a pen of width 3.
            overlay->Routes.push_back(std::make_shared<MapRoute>(walk(random, 500'000 / lines), "", pen));
        }
        // The band must stay the last route: MapFrameWithRubberBand finds it with Routes.back().
        overlay->Routes.push_back(std::make_shared<MapRoute>(walk(random, 3), "band", MapPen{Qt::yellow, 5}));
        for (int i = 0; i < 1000; ++i)
            overlay->Markers.push_back(
                std::make_shared<MapMarker>(MapMarker{.Position = walk(random, 1)[0]}));

        map.SetProvider(MapProvider::localFolder(noTiles.path(), 19));
        map.resize(1600, 1000);
        map.Overlays.push_back(overlay);
        map.ZoomAndCenterRoutes(overlay->Id);
        // Replaces the zoom that the fit has just chosen with the one under test.
        map.SetZoom(int(state.range(1)));
        // Closer in, the view moves onto a point of the first route. Index 100 exists in both
        // contents, as even a contour has 250 points.
        if (map.Zoom() > 12)
            map.SetPosition(overlay->Routes.front()->Points()[100]);
        // Draws one frame before the timing, so that the work of the first drawing stays out of
        // it.
        map.GrabImage();
    }

    QTemporaryDir noTiles;
    MapWidget map;
    std::shared_ptr<MapOverlay> overlay = std::make_shared<MapOverlay>("trails");
};

/// Times the frame that follows `change`.
template <class Change>
void frames(benchmark::State& state, Change change)
{
    // Both variables must be set before the QApplication is built, which picks its platform then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // about the desktop session that is not there
    int argumentCount = 0;
    const QApplication application(argumentCount, nullptr);
    // Declared after the application, so that the widget is destroyed before it.
    Scene scene(state);
    int sign = 1;
    for (auto _ : state) {
        // The sign runs -1, 1, -1, so every second change undoes the one before and the scene
        // doesn't drift; from zoom 22 the first step goes down to 21. The change is timed along
        // with its frame.
        change(scene, sign = -sign);
        benchmark::DoNotOptimize(scene.map.GrabImage());
    }
}

void MapFrameAfterEditingEveryRoute(benchmark::State& state)
{
    frames(state, [](Scene& scene, int) {
        for (const auto& route : scene.overlay->Routes)
            scene.map.UpdateRouteLocalPosition(*route);
    });
}

void MapFrameAfterZooming(benchmark::State& state)
{
    frames(state, [](Scene& scene, int sign) { scene.map.SetZoom(scene.map.Zoom() + sign); });
}

void MapFrameWhileDragging(benchmark::State& state)
{
    frames(state, [](Scene& scene, int sign) {
        scene.map.SetPosition(scene.map.FromLocalToLatLng(scene.map.View().middle() + sign * QPoint(20, 10)));
    });
}

void MapFrameWithRubberBand(benchmark::State& state)
{
    // Moves the middle one of the band's three points by 0.01 degrees of latitude, there and back.
    frames(state,
           [](Scene& scene, int sign) { scene.overlay->Routes.back()->EditPoints()[1].lat += sign * 0.01; });
}

void scenes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"contours", "zoom"})->ArgsProduct({{LongTrail, Contours}, {12, 14, 22}});
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(MapFrameAfterEditingEveryRoute)->Apply(scenes);
BENCHMARK(MapFrameAfterZooming)->Apply(scenes);
BENCHMARK(MapFrameWhileDragging)->Apply(scenes);
BENCHMARK(MapFrameWithRubberBand)->Apply(scenes);

} // namespace
