// The entity writer against the host's own API, on the 3D faces of a terrain model of a million points. Each
// repetition writes the same faces both ways, in turns, into an emptied drawing; the counters are wall
// milliseconds, ratios and megabytes.

#include "bench/PairedRuns.h"
#include "cad/CDibujar.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/arx/AcDbFace.h"
#include "platform/arx/DrawingDatabase.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <benchmark/benchmark.h>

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

/// Wall time of `work` in an empty drawing, and the memory it took.
template <class Work>
MeasuredStep measure(Work work)
{
    emptyDrawing();
    return measureStep(work);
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
        const MeasuredStep first = oursFirst ? measure(ours) : measure(anchor);
        const MeasuredStep second = oursFirst ? measure(anchor) : measure(ours);
        reportPair(state, oursFirst ? first : second, oursFirst ? second : first);
        state.counters["faces"] = static_cast<double>(workingDatabase().modelSpace().entities().size());
    }
    emptyDrawing();
}

BENCHMARK(FacesOfAMillionPointModel)->Iterations(1)->Repetitions(7)->Unit(benchmark::kMillisecond);

} // namespace
