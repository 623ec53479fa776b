/*
 * Times loading one full elevation tile through CMalla and compares it with reading the same bytes
 * and doing nothing with them. A temporary tile of fixed pseudo-random bytes feeds all three
 * benchmarks. Two of them run once with the file cached and once with it dropped, and the third
 * alternates loader and raw read to give a ratio.
 */
#include "bench/MachineContext.h"
#include "bench/PairedRuns.h"
#include "bench/PeakMemory.h"
#include "bench/RawDisk.h"
#include "platform/base/HugePages.h"
#include "terrain/tiles/CMalla.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

const bool kDescribed = describeMachine();

constexpr int kSide = 3601;
// 3601 × 3601 samples of two bytes make 25,934,402 bytes.
constexpr qint64 kTileBytes = qint64{2} * kSide * kSide;

/// A full SRTM1 tile in a temporary folder. With the argument 1 it is read from the disk, not the page cache.
class Srtm1Tile {
public:
    Srtm1Tile()
    {
        QByteArray bytes(kTileBytes, '\0');
        // The product wraps at 32 bits and its top byte is kept, so the bytes vary but are the
        // same in every run: the first is 158, the second 60.
        std::ranges::generate(bytes, [n = 0u]() mutable { return char(++n * 2654435761u >> 24); });
        file.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        file.write(bytes);
        // The kernel drops only pages already written to disk, so without this sync the later
        // request to drop them could leave the tile cached.
        fsync(file.handle());
    }

    void prepare(benchmark::State& state)
    {
        // Dropping the pages is kept out of the measured time.
        state.PauseTiming();
        if (state.range(0) != 0)
            posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
        state.ResumeTiming();
    }

    // Declared before the file, whose path needs it; destruction runs in reverse, so the file
    // closes before its folder is removed.
    QTemporaryDir folder;
    QFile file{folder.filePath("N42W004.hgt")};
};

void LoadSrtm1Tile(benchmark::State& state)
{
    Srtm1Tile tile;
    CMalla loader(kFormatSRTM1, true, 2, 1.0, kSide, kSide);
    const _DEFECTODATOSTOPOGRAFICOS request{
        .formato = kFormatSRTM1, .xMin = -4, .yMin = 42, .xMax = -3, .yMax = 43};
    resetPeakMemory();
    for (auto _ : state) {
        tile.prepare(state);
        if (loader.LeerDatos(request, {tile.folder.path(), {}, {}, {}}, nullptr) != CMalla::Done ||
            loader.Cuantos() != 1)
            return state.SkipWithError("the tile was not read");
        // Still inside the timed loop, so the figure includes freeing the samples.
        loader.LiberarMemoria();
    }
    state.SetBytesProcessed(state.iterations() * kTileBytes);
    state.counters["peakMB"] = peakMemoryMB();
}

/// The floor for the above: the same bytes into fresh memory, with no work on the samples.
void ReadSrtm1Bytes(benchmark::State& state)
{
    Srtm1Tile tile;
    for (auto _ : state) {
        tile.prepare(state);
        tile.file.seek(0);
        // The temporary array lives until the whole statement ends, so allocating and freeing it
        // are timed along with the read.
        benchmark::DoNotOptimize(tile.file.read(makeLargeArray<char>(kTileBytes).get(), kTileBytes));
    }
    state.SetBytesProcessed(state.iterations() * kTileBytes);
}

/// The loader and a plain read of the same file from the disk, in alternating order, five times; the median
/// row holds the figure.
void Srtm1TileAgainstDisk(benchmark::State& state)
{
    // Each repetition calls this function anew; static storage keeps one tile and the running
    // count across all five.
    static Srtm1Tile tile;
    static int repetition = 0;
    CMalla loader(kFormatSRTM1, true, 2, 1.0, kSide, kSide);
    const _DEFECTODATOSTOPOGRAFICOS request{
        .formato = kFormatSRTM1, .xMin = -4, .yMin = 42, .xMax = -3, .yMax = 43};
    for (auto _ : state) {
        double loaded = 0.0;
        double rawRead = 0.0;
        inTurn(
            repetition,
            [&] {
                dropFromCache(tile.file.fileName());
                loaded = wallMilliseconds(state, "load", [&] {
                    return loader.LeerDatos(request, {tile.folder.path(), {}, {}, {}}, nullptr) ==
                               CMalla::Done &&
                           loader.Cuantos() == 1;
                });
                // Outside the timed lambda, so freeing is not counted here.
                loader.LiberarMemoria();
            },
            [&] {
                dropFromCache(tile.file.fileName());
                rawRead = wallMilliseconds(state, "raw_read", [&] { return readRaw(tile.file.fileName()); });
            });
        // Above 1 the loader is slower: 60 ms against 40 ms gives 1.5.
        state.counters["ratio_load_to_raw_read"] = loaded / rawRead;
    }
}

BENCHMARK(Srtm1TileAgainstDisk)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSrtm1Tile)->ArgName("uncached")->DenseRange(0, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSrtm1Bytes)
    ->ArgName("uncached")
    ->DenseRange(0, 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
