// The entity writer against the host's own API, on the 3D faces of a terrain model of a million points. Each
// repetition writes the same faces both ways, in turns, into an emptied drawing; the counters are wall
// milliseconds, ratios and megabytes.

#include "bench/PeakMemory.h"
#include "cad/CDibujar.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/arx/AcDbFace.h"
#include "platform/arx/DrawingDatabase.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

const QString kLayer = "3DFACE";

/// The progress window as the drawing commands pass it, less its painting.
struct QuietProgress : Progress {
    void EscribirTexto(const QString&) override {}
    void EscribirTexto1(const QString&) override {}
};

void emptyDrawing()
{
    const DocumentLock lock;
    workingDatabase().clear();
    workingDatabase().addLayer(std::make_unique<AcDbLayerTableRecord>(kLayer));
}

CadPoint corner(const _PUNTOS& point)
{
    return {point.punto[kX], point.punto[kY], point.punto[kZ]};
}

/// The same faces as the writer's, appended in one lock as a module would without the writer.
void appendFaces(const LinkedList<_TRIANGULOS>& triangles)
{
    const DocumentLock lock;
    BlockRecord* modelSpace = workingDatabase().openModelSpaceForWrite();
    for (const _TRIANGULOS& triangle : triangles) {
        const CadPoint shared = corner(*triangle.e1->p1);
        auto face =
            std::make_unique<AcDbFace>(shared, corner(*triangle.e2->p2), corner(*triangle.e1->p2), shared);
        face->setLayer(kLayer);
        modelSpace->append(std::move(face));
    }
}

struct Measured {
    double milliseconds;
    /// The peak of the whole process, with the model, and how far it rose above the start.
    double peakMB;
    double growthMB;
};

/// Wall time of `work` in an empty drawing, and the memory it took.
template <class Work>
Measured measure(Work work)
{
    emptyDrawing();
    resetPeakMemory();
    const double startMB = peakMemoryMB();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), peakMemoryMB(), peakMemoryMB() - startMB};
}

void FacesOfAMillionPointModel(benchmark::State& state)
{
    static CVoronoi model;
    if (model.triangulos.empty() && !triangulate(model, uniformPoints(1'000'000)))
        state.SkipWithError("the model could not be built");
    static int repetition = 0;
    for (auto _ : state) {
        CDibujar writer;
        QuietProgress progress;
        const auto ours = [&] { writer.DibujarGrupoCaras3D(model.triangulos, kLayer, 1.0, &progress); };
        const auto anchor = [&] { appendFaces(model.triangulos); };
        // Which one runs first changes from one repetition to the next.
        const bool oursFirst = repetition++ % 2 == 0;
        const Measured first = oursFirst ? measure(ours) : measure(anchor);
        const Measured second = oursFirst ? measure(anchor) : measure(ours);
        const Measured& mine = oursFirst ? first : second;
        const Measured& theirs = oursFirst ? second : first;
        state.counters["ours_ms"] = mine.milliseconds;
        state.counters["anchor_ms"] = theirs.milliseconds;
        state.counters["ratio"] = mine.milliseconds / theirs.milliseconds;
        state.counters["ours_peak_MB"] = mine.peakMB;
        state.counters["anchor_peak_MB"] = theirs.peakMB;
        state.counters["ours_growth_MB"] = mine.growthMB;
        state.counters["anchor_growth_MB"] = theirs.growthMB;
        state.counters["faces"] = static_cast<double>(workingDatabase().modelSpace().entities().size());
    }
    emptyDrawing();
}

BENCHMARK(FacesOfAMillionPointModel)->Iterations(1)->Repetitions(7)->Unit(benchmark::kMillisecond);

} // namespace
