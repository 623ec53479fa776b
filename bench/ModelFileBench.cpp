// The ".mdt" file of a million-point model with its contour lines, against moving the same bytes to and from
// the disk with no work on them. Each repetition writes and reads both ways, in alternating order, and every
// read starts with the file dropped from the page cache. A read into an empty model takes all its memory
// new; a read that replaces the model in use, as when the active trail changes, reuses the old model's.
// These are wall times.

#include "bench/MachineContext.h"
#include "bench/PairedRuns.h"
#include "bench/PeakMemory.h"
#include "bench/RawDisk.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const bool kDescribed = describeMachine();

const CVoronoi& sampleModel()
{
    static const auto model = [] {
        auto built = std::make_unique<CVoronoi>();
        triangulate(*built, tileGridByRows(1000, 1000));
        built->BorrarLineasDistanciaMaxima(180.0, true);
        built->CalcularCurvasDeNivel2(5.0, nullptr);
        return built;
    }();
    return *model;
}

void modelFile(benchmark::State& state)
{
    static int writes = 0;
    static int reads = 0;
    CVoronoi& model = const_cast<CVoronoi&>(sampleModel());
    // The first repetition writes the model first, so that the raw write always has its bytes to copy.
    static const QTemporaryDir folder;
    const QString path = folder.filePath("model.mdt");
    const QString rawPath = folder.filePath("raw");
    for (auto _ : state) {
        QByteArray bytes;
        double write = 0.0;
        double rawWrite = 0.0;
        inTurn(
            writes,
            [&] {
                write =
                    wallMilliseconds(state, "write", [&] { return model.EscribirArchivoMDT(path, nullptr); });
            },
            [&] {
                QFile file(path);
                bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                rawWrite = wallMilliseconds(state, "raw_write", [&] { return writeRaw(rawPath, bytes); });
            });
        state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
        bytes.clear();
        QFile::remove(rawPath);

        double read = 0.0;
        double rawRead = 0.0;
        double peak = 0.0;
        inTurn(
            reads,
            [&] {
                CMDT copy;
                dropFromCache(path);
                resetPeakMemory();
                const double before = residentMemoryMB();
                read = wallMilliseconds(state, "read", [&] { return copy.LeerArchivoMDT(path, nullptr); });
                peak = peakMemoryMB() - before;
            },
            [&] {
                dropFromCache(path);
                rawRead = wallMilliseconds(state, "raw_read", [&] { return readRaw(path); });
            });
        state.counters["read_peak_MB_added"] = peak;
        {
            // Into a model that holds the last one read, as when the active trail changes.
            static CMDT inUse;
            dropFromCache(path);
            const double replacing = wallMilliseconds(state, "read_replacing",
                                                      [&] { return inUse.LeerArchivoMDT(path, nullptr); });
            state.counters["ratio_read_speed_replacing"] = rawRead / replacing;
        }
        {
            // The same read from the page cache: the work on the bytes alone.
            CMDT copy;
            wallMilliseconds(state, "read_cached", [&] { return copy.LeerArchivoMDT(path, nullptr); });
        }
        state.counters["ratio_write_speed"] = rawWrite / write;
        state.counters["ratio_read_speed"] = rawRead / read;
    }
}

} // namespace

BENCHMARK(modelFile)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true)->UseRealTime()->Unit(
    benchmark::kMillisecond);
