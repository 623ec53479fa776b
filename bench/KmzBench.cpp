// The KML writer of the terrain model against writing as many bytes through one ByteWriter, on the triangles
// and the points of a model of a million points. Each repetition writes the document and then the same number
// of plain bytes, or the other way round, in turns. The archiver is out of reach, so the writer stops after
// the document, which is what is measured. The counters are wall milliseconds, ratios, megabytes and bytes.

#include "bench/MachineContext.h"
#include "bench/PairedRuns.h"
#include "platform/arx/CommandLine.h"
#include "platform/base/ByteWriter.h"
#include "terrain/kml/CDefectoMDT.h"
#include "terrain/kml/CEscribirKML.h"
#include "tests/core/settings/ScopedVariable.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const bool kDescribed = describeMachine();

/// The progress window as the export commands pass it, less its painting.
struct QuietProgress : Progress {
    void EscribirTexto(const QString&) override {}
    void EscribirTexto1(const QString&) override {}
};

const CVoronoi& millionPointModel()
{
    static CVoronoi model;
    if (model.triangulos.empty()) {
        triangulate(model, uniformPoints(1'000'000));
        model.configuracion.huso = 30;
        model.MaximosCoordenadas(&model.puntos);
    }
    return model;
}

/// As many bytes as the document has, through one ByteWriter, in pieces of the size of a short line.
bool writePlainBytes(const QString& path, qint64 size)
{
    const std::string piece(48, 'x');
    ByteWriter writer(path);
    for (qint64 written = 0; written < size; written += qint64(piece.size()))
        writer.writeText(
            std::string_view(piece).substr(0, std::min<qint64>(qint64(piece.size()), size - written)));
    return writer.commit();
}

using Export = bool (CEscribirKML::*)(const CDefectoMDT*, Progress*);

void run(benchmark::State& state, Export form)
{
    const CVoronoi& model = millionPointModel();
    const QTemporaryDir folder;
    const QTemporaryDir noArchiver;
    const ScopedVariable noSearchPath("PATH", noArchiver.path());
    const ScopedVariable noInstall("ProgramFiles", noArchiver.path());
    const CommandLineSink quiet([](const QString&) {});

    CDefectoMDT dft;
    const QString kmz = folder.filePath("model.kmz");
    dft.crearKMLTriangulacion.fichero = dft.crearKMLPuntos.fichero = kmz;
    const QString kml = CEscribirKML::DameNombreKML(kmz);
    const QString plain = folder.filePath("plain.bin");

    QuietProgress progress;
    const auto ours = [&] {
        CEscribirKML writer(&model);
        (writer.*form)(&dft, &progress);
    };
    // The anchor needs the document's size.
    ours();
    const qint64 bytes = QFileInfo(kml).size();
    // Both steps write a new file: replacing this one would add the freeing of its blocks, which can take
    // longer than a tenth of a second, to our step alone.
    QFile::remove(kml);
    const auto anchor = [&] { writePlainBytes(plain, bytes); };

    // Each repetition is a call of its own, so the count that takes turns outlives it.
    static int repetition = 0;
    for (auto _ : state) {
        MeasuredStep mine{}, theirs{};
        inTurn(
            repetition, [&] { mine = measureStep(ours); }, [&] { theirs = measureStep(anchor); });
        if (QFileInfo(plain).size() != bytes || QFileInfo(kml).size() != bytes)
            state.SkipWithError("the two files differ in size");
        reportPair(state, mine, theirs);
        state.counters["document_MB"] = double(bytes) / 1e6;
        QFile::remove(kml);
        QFile::remove(plain);
    }
}

void TrianglesOfAMillionPointModel(benchmark::State& state)
{
    run(state, &CEscribirKML::EscribirTriangulacion);
}

void PointsOfAMillionPointModel(benchmark::State& state)
{
    run(state, &CEscribirKML::EscribirPuntos);
}

BENCHMARK(TrianglesOfAMillionPointModel)->Iterations(1)->Repetitions(7)->Unit(benchmark::kMillisecond);
BENCHMARK(PointsOfAMillionPointModel)->Iterations(1)->Repetitions(7)->Unit(benchmark::kMillisecond);

} // namespace
