// The host with a terrain model's worth of 3D faces in its drawing.

#include "bench/PeakMemory.h"
#include "host/commands/DrawingCommands.h"
#include "host/dxf/DxfReader.h"
#include "host/dxf/DxfWriter.h"
#include "host/window/PlanRenderer.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/arx/AcDbFace.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/Picking.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Measures drawing, saving, opening, rendering and picking with 500,000 faces in the working
// drawing. That drawing is shared by the whole process, so each benchmark that needs it filled
// rebuilds it before its clock starts. The timed part goes through one helper, which also records
// the peak memory.
constexpr int kColumns = 1000;
constexpr int kRows = 500;

CadPoint sample(int column, int row)
{
    // The product is taken before the remainder, so heights run from 900 to 1299. Column 500, row
    // 250 gives 125,000 % 400 = 200, a height of 1100.
    return {440000.123456789 + column * 70.1, 4520000.987654321 + row * 92.3, 900.0 + column * row % 400};
}

void drawFaces()
{
    const QString layer = "3DFACE";
    const DocumentLock lock;
    // Clearing first keeps the count at 500,000 however often this runs.
    workingDatabase().clear();
    workingDatabase().addLayer(std::make_unique<AcDbLayerTableRecord>(layer));
    BlockRecord* modelSpace = workingDatabase().openModelSpaceForWrite();
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const CadPoint corner = sample(column, row);
            // The fourth corner repeats the first, which makes the face a triangle.
            auto face =
                std::make_unique<AcDbFace>(corner, sample(column + 1, row), sample(column, row + 1), corner);
            face->setLayer(layer);
            modelSpace->append(std::move(face));
        }
    }
}

template <class Work>
void measure(benchmark::State& state, Work work)
{
    // Comes after the caller's setup, whose own peak is left out; a drawing still in memory
    // counts.
    resetPeakMemory();
    for (auto _ : state)
        work();
    state.counters["peakMB"] = peakMemoryMB();
}

void Draw500kFaces(benchmark::State& state)
{
    measure(state, drawFaces);
}

void Save500kFaces(benchmark::State& state)
{
    const QTemporaryDir folder;
    drawFaces();
    measure(state, [&] { benchmark::DoNotOptimize(saveDxf(folder.filePath("faces.dxf"))); });
}

void Open500kFaces(benchmark::State& state)
{
    const QTemporaryDir folder;
    drawFaces();
    // Written once, outside the timing. On failure the benchmark library skips the loop.
    if (!saveDxf(folder.filePath("faces.dxf")))
        state.SkipWithError("cannot write the file");
    measure(state, [&] { openDxf(folder.filePath("faces.dxf")); });
}

void Render500kFaces(benchmark::State& state)
{
    drawFaces();
    // Fits the view to the faces before the first render.
    zoomExtents();
    QImage image(1920, 1080, QImage::Format_RGB32);
    measure(state, [&] { PlanRenderer().render(image); });
}

void PickAmong500kFaces(benchmark::State& state)
{
    drawFaces();
    // Picks at a corner shared by three faces in the middle of the grid.
    measure(state, [] { benchmark::DoNotOptimize(entityNear(sample(500, 250), 1.0)); });
}

BENCHMARK(Draw500kFaces)->Unit(benchmark::kMillisecond);
BENCHMARK(Save500kFaces)->Unit(benchmark::kMillisecond);
BENCHMARK(Open500kFaces)->Unit(benchmark::kMillisecond);
BENCHMARK(Render500kFaces)->Unit(benchmark::kMillisecond);
BENCHMARK(PickAmong500kFaces)->Unit(benchmark::kMillisecond);

} // namespace
