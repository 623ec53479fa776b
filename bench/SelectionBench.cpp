// The layer eraser and the entity reader against one walk over model space that reads every entity's layer,
// on the same drawing in the same repetition, in turns: a million lines on one layer to erase, and a
// selection of 100,000 polylines with a million vertices to read. The walk is made both ways a module can
// read a drawing: through the entities, as the eraser does, and through their data lists, as the reader does.
// The counters are wall milliseconds, ratios and megabytes.

#include "bench/PeakMemory.h"
#include "cad/CSeleccion.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/arx/AcDb2dPolyline.h"
#include "platform/arx/AcDbLine.h"
#include "platform/arx/AcDbPolyline.h"
#include "platform/arx/DataList.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/ResultCodes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

const QString kLayer = "LINES";
constexpr int kLines = 1'000'000;
constexpr int kPolylines = 100'000;
constexpr int kVerticesEach = 10;

void emptyDrawing()
{
    const DocumentLock lock;
    workingDatabase().clear();
    workingDatabase().addLayer(std::make_unique<AcDbLayerTableRecord>(kLayer));
}

template <class Entity>
void appendOnLayer(BlockRecord& modelSpace, std::unique_ptr<Entity> entity)
{
    entity->setLayer(kLayer);
    modelSpace.append(std::move(entity));
}

void drawLines()
{
    emptyDrawing();
    const DocumentLock lock;
    BlockRecord& modelSpace = *workingDatabase().openModelSpaceForWrite();
    for (int i = 0; i < kLines; ++i) {
        const double x = i % 1000;
        const double y = i / 1000;
        appendOnLayer(modelSpace,
                      std::make_unique<AcDbLine>(CadPoint{x, y, 0.0}, CadPoint{x + 1, y + 1, 1.0}));
    }
}

/// Lightweight polylines, or level heavy ones, of ten vertices each.
void drawPolylines(bool heavy)
{
    emptyDrawing();
    const DocumentLock lock;
    BlockRecord& modelSpace = *workingDatabase().openModelSpaceForWrite();
    for (int i = 0; i < kPolylines; ++i) {
        const double x = i % 300 * 20.0;
        const double y = i / 300 * 20.0;
        if (heavy) {
            auto polyline = std::make_unique<AcDb2dPolyline>();
            polyline->elevation = i % 7;
            for (int v = 0; v < kVerticesEach; ++v)
                polyline->vertices.push_back({.position = {x + v, y + v % 3, 0.0}});
            appendOnLayer(modelSpace, std::move(polyline));
        } else {
            auto polyline = std::make_unique<AcDbPolyline>(kVerticesEach);
            polyline->elevation = i % 7;
            for (int v = 0; v < kVerticesEach; ++v)
                polyline->addVertexAt(static_cast<std::size_t>(v), {x + v, y + v % 3});
            appendOnLayer(modelSpace, std::move(polyline));
        }
    }
}

/// The walk through the entities: how many lie on the layer.
std::size_t walkEntities()
{
    const DocumentLock lock;
    const DrawingDatabase& database = workingDatabase();
    const ObjectId layer = database.layerTable().find(kLayer);
    std::size_t onLayer = 0;
    for (const ObjectId id : database.modelSpace().entities()) {
        if (const auto* entity = database.openForRead<AcDbEntity>(id))
            onLayer += entity->layerId() == layer;
    }
    return onLayer;
}

/// The walk through the data lists, which needs no lock.
std::size_t walkDataLists()
{
    std::size_t onLayer = 0;
    EntityName name;
    for (int result = acdbEntNext({}, name); result == RTNORM; result = acdbEntNext(name, name)) {
        DataList data = acdbEntGet(name);
        onLayer += findGroup<QString>(data, 8) == kLayer;
        acutRelRb(data);
    }
    return onLayer;
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Figures {
    double ours = 0;
    double entityWalk = 0;
    double listWalk = 0;
    double peakMB = 0;
    double startMB = 0;
};

void report(benchmark::State& state, const Figures& f, std::size_t count)
{
    state.counters["ours_ms"] = f.ours;
    state.counters["entity_walk_ms"] = f.entityWalk;
    state.counters["list_walk_ms"] = f.listWalk;
    state.counters["ratio_to_entity_walk"] = f.ours / f.entityWalk;
    state.counters["ratio_to_list_walk"] = f.ours / f.listWalk;
    state.counters["peak_MB"] = f.peakMB;
    state.counters["growth_MB"] = f.peakMB - f.startMB;
    state.counters["count"] = static_cast<double>(count);
}

void EraseALayerOfAMillionLines(benchmark::State& state)
{
    static int repetition = 0;
    for (auto _ : state) {
        Figures f;
        std::int32_t erased = 0;
        const auto walks = [&] {
            f.entityWalk = millisecondsOf([] { benchmark::DoNotOptimize(walkEntities()); });
            f.listWalk = millisecondsOf([] { benchmark::DoNotOptimize(walkDataLists()); });
        };
        const auto ours = [&] {
            resetPeakMemory();
            f.startMB = peakMemoryMB();
            CSeleccion eraser;
            f.ours = millisecondsOf([&] { erased = eraser.BorrarCapa(kLayer); });
            f.peakMB = peakMemoryMB();
        };
        // The eraser leaves nothing to walk, so the drawing is made again before what follows it.
        drawLines();
        if (repetition++ % 2 == 0) {
            ours();
            drawLines();
            walks();
        } else {
            walks();
            ours();
        }
        if (erased != kLines)
            state.SkipWithError("the eraser did not erase every line");
        report(state, f, static_cast<std::size_t>(erased));
    }
    emptyDrawing();
}

void ReadAHundredThousandPolylines(benchmark::State& state)
{
    const bool heavy = state.range(0) != 0;
    drawPolylines(heavy);
    SelectionSet set;
    static_cast<SelectionSetName&>(set) = createSelectionSet(workingDatabase().modelSpace().entities());
    static int repetition = 0;
    for (auto _ : state) {
        Figures f;
        std::int32_t count = 0;
        const auto walks = [&] {
            f.entityWalk = millisecondsOf([] { benchmark::DoNotOptimize(walkEntities()); });
            f.listWalk = millisecondsOf([] { benchmark::DoNotOptimize(walkDataLists()); });
        };
        const auto ours = [&] {
            resetPeakMemory();
            f.startMB = peakMemoryMB();
            CSeleccion reader;
            LinkedList<_CONTORNOS> records;
            f.ours = millisecondsOf([&] {
                count = reader.DameEntidadesPorSeleccion(records, CSeleccion::kDatoContornos,
                                                         CSeleccion::kEntidadPolilineas, set, false);
            });
            f.peakMB = peakMemoryMB();
        };
        if (repetition++ % 2 == 0) {
            ours();
            walks();
        } else {
            walks();
            ours();
        }
        if (count != kPolylines * (1 + kVerticesEach))
            state.SkipWithError("the reader did not read every vertex");
        report(state, f, static_cast<std::size_t>(count));
    }
}

BENCHMARK(EraseALayerOfAMillionLines)->Iterations(1)->Repetitions(7)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAHundredThousandPolylines)
    ->ArgName("heavy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(7)
    ->Unit(benchmark::kMillisecond);

} // namespace
