// The main window's DTM > Recalculate DTM on a box of about a million samples of a local SRTM3 tile, with an
// active trail, so that the whole command runs: the tile read, the conversion of the samples, the model
// pipeline, the trail's elevations and the refill of the grid; with the argument model_file:1 the trail file
// has a name, and the command also writes the trail's model file; the disk finishes that file after the
// command, and "file_finished_after_ms" is how much longer it takes. Its yardstick is the model pipeline
// alone (CreacionDelMDT) on the same points, given to the model as the command gives them. The two
// alternate, each first in every other repetition; the figures are medians. The counters "*_ms" are
// wall-clock milliseconds, "ratio_command_to_pipeline" the median of the ratios of each repetition,
// "peak_*_MB" the largest resident size during either step, "model_file_MB" the file's size.

#include "bench/MachineContext.h"
#include "bench/PairedRuns.h"
#include "bench/PeakMemory.h"
#include "bench/Timing.h"
#include "controls/GMapSendaro.h"
#include "mainwindow/CSendaroDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

const bool kDescribed = describeMachine();

constexpr int kSide = 1201;
constexpr std::int64_t kSamples = 1'000'000;
constexpr int kRepetitions = 7;
constexpr LatLng kCentre{40.5, -3.5};

/// Hills and valleys of a few kilometres over a long slope, some 900 m from the lowest to the highest.
QByteArray srtm3Tile()
{
    QByteArray bytes(qsizetype{2} * kSide * kSide, '\0');
    char* out = bytes.data();
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const double z = 700.0 + 0.25 * row + 180.0 * std::sin(column / 23.0) * std::cos(row / 31.0) +
                             60.0 * std::sin((row + 2.0 * column) / 7.0) + 15.0 * std::cos(column / 2.5);
            const int height = int(std::lround(z));
            *out++ = static_cast<char>(height >> 8);
            *out++ = static_cast<char>(height);
        }
    }
    return bytes;
}

/// The margin, in metres, that widens the map's view to a box of about `samples` SRTM3 samples.
double marginFor(const LatLngRect& view, std::int64_t samples)
{
    const double cell = 3.0 / 3600.0;
    const double w = view.width();
    const double h = view.height();
    const double a = w + h;
    const double k = double(samples) * cell * cell;
    const double degrees = (-2.0 * a + std::sqrt(4.0 * a * a - 16.0 * (w * h - k))) / 8.0;
    return degrees * 30.0 * 3600.0;
}

void addTrail(CSendaroDlg& window)
{
    CLibreriaSendaro& lib = window.lib;
    _RUTA* ruta = lib.IncluyeDato(lib.rutas);
    ruta->nombre = QString("Loop");
    ruta->huso = 30;
    for (int i = 0; i < 500; ++i) {
        _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
        point->latitud = kCentre.lat + 0.05 * std::sin(i / 80.0);
        point->longitud = kCentre.lng + 0.07 * std::cos(i / 80.0);
        std::int16_t zone = 30;
        lib.utm.GeograficasUTM(point->latitud, point->longitud, point->x, point->y, zone, true);
    }
}

void TerrainBuildCommand(benchmark::State& state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    int argumentCount = 0;
    const QApplication application(argumentCount, nullptr);
    // The window's settings, the trail file, the model file and the tile go into a home of their own.
    const QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        qunsetenv(name);
    const QDir root(home.path());
    root.mkpath("tiles/N/W");
    for (const char* quadrant : {"tiles/N/E", "tiles/S/E", "tiles/S/W"})
        root.mkpath(quadrant);
    QFile tile(root.filePath("tiles/N/W/N40W004.hgt"));
    if (!tile.open(QIODevice::WriteOnly) || tile.write(srtm3Tile()) != qint64{2} * kSide * kSide)
        return state.SkipWithError("the tile was not written");
    tile.close();

    CSendaroDlg window(nullptr);
    window.Create();
    window.resize(900, 700);
    MapWidget& map = window.mapa->gMapControl1;
    // The refill that activates the trail, and the command's own, fit the map to the trail: every run starts
    // from this view, whose box lies inside the one tile.
    const auto placeView = [&] {
        map.SetZoom(14);
        map.SetPosition(kCentre);
    };
    placeView();
    CDefectoSendaro& dft = window.dft;
    dft.dirSRTM3 = root.filePath("tiles");
    dft.formatoMDT = kFormatSRTM3;
    dft.verDatosMDT = true;
    dft.equidistancia = 20.0;
    dft.maximoPuntosMDT = 2 * kSamples;
    dft.sobreanchoMDT = marginFor(map.CurrentViewArea(), kSamples);
    dft.dirDatos = root.path();
    const bool modelFile = state.range(0) != 0;
    dft.ficheroRutas = modelFile ? root.filePath("walks.trl") : QString();
    addTrail(window);
    _RUTA* const trail = window.lib.rutas.first();
    window.RellenarTabla(0, trail);
    placeView();

    _DEFECTODATOSTOPOGRAFICOS request{.formato = kFormatSRTM3};
    CSendaroDlg::cajaDelMDT(request, map.CurrentViewArea(), dft.sobreanchoMDT);
    state.counters["samples"] = double(CalcularPuntosTotales(request));

    // The points as the command hands them to the pipeline.
    std::vector<Point3> points;
    const auto keepPoints = [&] {
        points.clear();
        for (const _PUNTOS& point : window.lib.mdt.puntos)
            points.push_back(point.punto);
    };

    std::vector<double> commands, pipelines, ratios, finishes;
    double peakCommand = 0.0;
    double peakPipeline = 0.0;
    int repetition = 0;
    for (auto _ : state) {
        for (int r = 0; r < kRepetitions; ++r) {
            double command = 0.0;
            double pipeline = 0.0;
            inTurn(
                repetition,
                [&] {
                    window.rutaActiva = trail;
                    window.lib.mdt.InicializarTodaLaMemoria();
                    placeView();
                    resetPeakMemory();
                    command = milliseconds([&] { window.OnDTMReCalculateDTM(); });
                    peakCommand = std::max(peakCommand, peakMemoryMB());
                    // The user has the window back; the disk still finishes the model file.
                    finishes.push_back(milliseconds([&] { window.esperarModeloEnDisco(); }));
                    if (window.lib.mdt.triangulos.empty() || window.stringEstado != "DTM calculated...")
                        state.SkipWithError("the command built no model");
                },
                [&] {
                    if (points.empty()) {
                        // The points of the command's conversion, once.
                        window.lib.mdt.InicializarTodaLaMemoria();
                        CMalla loader(kFormatSRTM3, true, 2, 3.0, kSide, kSide);
                        _DEFECTODATOSTOPOGRAFICOS ddt = request;
                        ddt.huso = 30;
                        ddt.husoForzado = true;
                        const _DEFECTODIRDATOSTOPOGRAFICOS dir{{}, dft.dirSRTM3, {}, {}};
                        if (loader.LeerDatos(ddt, dir, nullptr) != CMalla::Done)
                            state.SkipWithError("the tile was not read");
                        window.PasarMPUNTOaPUNTOS(loader, ddt, false);
                        keepPoints();
                    }
                    CVoronoi& mdt = window.lib.mdt;
                    mdt.InicializarTodaLaMemoria();
                    mdt.configuracion.huso = 30;
                    for (const Point3& point : points)
                        CMDTVar::IncluyeDato(mdt.puntos, point);
                    mdt.MaximosCoordenadas(&mdt.puntos);
                    mdt.numeroPuntos = mdt.puntos.size();
                    resetPeakMemory();
                    pipeline = milliseconds([&] {
                        if (!window.CreacionDelMDT(dft.equidistancia, 180.0))
                            state.SkipWithError("the pipeline failed");
                    });
                    peakPipeline = std::max(peakPipeline, peakMemoryMB());
                });
            commands.push_back(command);
            pipelines.push_back(pipeline);
            ratios.push_back(command / pipeline);
        }
    }
    state.counters["points"] = double(points.size());
    state.counters["command_ms"] = median(commands);
    state.counters["pipeline_ms"] = median(pipelines);
    state.counters["ratio_command_to_pipeline"] = median(ratios);
    state.counters["peak_command_MB"] = peakCommand;
    state.counters["peak_pipeline_MB"] = peakPipeline;
    if (modelFile) {
        state.counters["file_finished_after_ms"] = median(finishes);
        state.counters["model_file_MB"] = double(QFileInfo(window.ficheroMDT(trail->id)).size()) / 1e6;
    }
    window.modificado = false;
    window.DestroyWindow();
}

} // namespace

BENCHMARK(TerrainBuildCommand)
    ->ArgName("model_file")
    ->DenseRange(0, 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
