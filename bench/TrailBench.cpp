// The trail library and its files at sizes far beyond a day's walk.

#include "bench/MachineContext.h"
#include "bench/PairedRuns.h"
#include "bench/PeakMemory.h"
#include "bench/RawDisk.h"
#include "trail/CLibreriaSendaro.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using benchmark::State;

const bool kDescribed = describeMachine();

// Together 1,000,000 points, as many as the single trail of the GPX sample.
constexpr int kTrails = 100;
constexpr int kPointsPerTrail = 10'000;
constexpr int kGpxPoints = 1'000'000;

// The folder is made on the first call and removed when the program ends, so files written by one
// benchmark are there for the next.
QString scratchPath(const QString& name)
{
    static const QTemporaryDir folder;
    return folder.filePath(name);
}

// The operation is evaluated as the argument, so it runs inside the caller's timed loop before its
// result is looked at here.
void require(bool succeeded, State& state)
{
    if (!succeeded)
        state.SkipWithError("the operation failed");
}

// Assumes that each iteration moved the whole file once. The size is read after the loop, when an
// output file has its final length.
void reportThroughput(State& state, const QString& path)
{
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

/// A winding walk with one point a second.
_RUTA* addWalk(CLibreriaSendaro& library, int points)
{
    using namespace std::chrono;
    _RUTA* ruta = library.IncluyeDato(library.rutas);
    for (int i = 0; i < points; ++i) {
        _TRACKPOINT* point = library.IncluyeDato(ruta->trackPoints);
        // Latitude climbs steadily, by one degree over a million points, while longitude swings
        // 0.1 degrees to either side about every 62,800 points and height moves between 600 and
        // 1200.
        point->latitud = 40.0 + 1e-6 * i;
        point->longitud = -3.5 + 0.1 * std::sin(1e-4 * i);
        point->zGPS = 900.0 + 300.0 * std::cos(1e-3 * i);
        // The time is counted from a midnight, so the date moves on by itself: a million points
        // last over eleven and a half days.
        CFechaHora::DameFechaHora(point->fecha, point->hora, sys_days(2011y / May / 3) + seconds(i));
    }
    return ruta;
}

// All the trails hold the same walk, since each starts again from point 0.
void fillLibrary(CLibreriaSendaro& library)
{
    for (int i = 0; i < kTrails; ++i)
        addWalk(library, kPointsPerTrail);
}

/// Writes a file the first time a benchmark needs it.
template <class Write>
QString sampleFile(const QString& name, Write write)
{
    const QString path = scratchPath(name);
    // Only the first call pays for building the library and writing the file. Benchmarks ask for
    // the path before their loop, which keeps that cost out of the timing.
    if (!QFile::exists(path)) {
        CLibreriaSendaro library;
        write(library, path);
    }
    return path;
}

QString trailFile()
{
    return sampleFile("sample.trl", [](CLibreriaSendaro& library, const QString& path) {
        fillLibrary(library);
        library.EscribirFicheroRutas(path);
    });
}

QString gpxFile()
{
    return sampleFile("sample.gpx", [](CLibreriaSendaro& library, const QString& path) {
        library.ExportarFicheroGPX(addWalk(library, kGpxPoints), path);
    });
}

// The library is created and destroyed within each iteration, so the time per point includes
// freeing it.
void CreateTrail(State& state)
{
    for (auto _ : state) {
        CLibreriaSendaro library;
        _RUTA* ruta = library.IncluyeDato(library.rutas);
        for (int i = 0; i < state.range(0); ++i)
            benchmark::DoNotOptimize(library.IncluyeDato(ruta->trackPoints));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void WriteTrailFile(State& state)
{
    CLibreriaSendaro library;
    fillLibrary(library);
    for (auto _ : state)
        require(library.EscribirFicheroRutas(scratchPath("out.trl")), state);
    reportThroughput(state, scratchPath("out.trl"));
}

void WriteRawBytes(State& state)
{
    // As many bytes as the trail file, so that the throughput can be set beside that of
    // WriteTrailFile.
    const QByteArray bytes(QFile(trailFile()).size(), 'x');
    for (auto _ : state)
        require(writeRaw(scratchPath("out.raw"), bytes), state);
    reportThroughput(state, trailFile());
}

// Runs `read` on the sample trail file, dropping it from the page cache before each iteration with
// the clock stopped.
template <class Read>
void readFromDisk(State& state, Read read)
{
    const QString path = trailFile();
    for (auto _ : state) {
        state.PauseTiming();
        dropFromCache(path);
        state.ResumeTiming();
        require(read(path), state);
    }
    reportThroughput(state, path);
}

void ReadTrailFile(State& state)
{
    // The temporary library is destroyed before the lambda returns, so its release is timed too.
    readFromDisk(state, [](const QString& path) { return CLibreriaSendaro().LeerFicheroRutas(path); });
}

void ReadRawBytes(State& state)
{
    readFromDisk(state, readRaw);
}

/// The file against the same bytes moved to and from the disk with no work on them, in alternating order,
/// five times; each read starts with the file dropped from the page cache. The median row holds the figures.
void TrailFileAgainstDisk(State& state)
{
    // Writes and reads keep separate counts, so each pair alternates on its own. They are static
    // because every repetition calls the function again.
    static int writes = 0;
    static int reads = 0;
    // Filled once and kept for all repetitions, so building a million points is never part of a
    // figure.
    static const auto library = [] {
        auto filled = std::make_unique<CLibreriaSendaro>();
        fillLibrary(*filled);
        return filled;
    }();
    const QString path = scratchPath("paired.trl");
    const QString rawPath = scratchPath("paired.raw");
    for (auto _ : state) {
        // When the raw write goes first, it needs this file to copy its bytes from. It also means
        // that every timed write replaces an existing file.
        if (!QFile::exists(path))
            library->EscribirFicheroRutas(path);
        double write = 0.0;
        double rawWrite = 0.0;
        inTurn(
            writes,
            [&] {
                write = wallMilliseconds(state, "write", [&] { return library->EscribirFicheroRutas(path); });
            },
            [&] {
                QFile file(path);
                // Read before the clock starts, so only the writing of these bytes is timed.
                const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                rawWrite = wallMilliseconds(state, "raw_write", [&] { return writeRaw(rawPath, bytes); });
            });
        QFile::remove(rawPath);

        double read = 0.0;
        double rawRead = 0.0;
        inTurn(
            reads,
            [&] {
                // Declared outside the timed lambda, so destroying the loaded trails is not
                // counted, unlike in ReadTrailFile.
                CLibreriaSendaro copy;
                dropFromCache(path);
                read = wallMilliseconds(state, "read", [&] { return copy.LeerFicheroRutas(path); });
            },
            [&] {
                dropFromCache(path);
                rawRead = wallMilliseconds(state, "raw_read", [&] { return readRaw(path); });
            });
        {
            // From the page cache: the work on the bytes alone.
            CLibreriaSendaro copy;
            wallMilliseconds(state, "read_cached", [&] { return copy.LeerFicheroRutas(path); });
        }
        state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
        // Raw time over library time gives the share of the disk's speed that is reached: 50 ms
        // raw against 100 ms is 0.5.
        state.counters["ratio_write_speed"] = rawWrite / write;
        state.counters["ratio_read_speed"] = rawRead / read;
    }
}

void ImportGpx(State& state)
{
    const QString path = gpxFile();
    // Reset after the sample exists, because making it may build a library of a million points.
    resetPeakMemory();
    for (auto _ : state) {
        CLibreriaSendaro library;
        // The first trail is looked at only if the import succeeded; a wrong number of points
        // counts as a failure.
        require(library.ImportarFicheroGPX(path) && library.rutas.first()->trackPoints.size() == kGpxPoints,
                state);
    }
    state.counters["peakMB"] = peakMemoryMB();
    state.counters["fileMB"] = QFile(path).size() / 1e6;
    reportThroughput(state, path);
}

void ExportGpx(State& state)
{
    CLibreriaSendaro library;
    const _RUTA* ruta = addWalk(library, kGpxPoints);
    for (auto _ : state)
        require(library.ExportarFicheroGPX(ruta, scratchPath("out.gpx")), state);
    reportThroughput(state, scratchPath("out.gpx"));
}

void GpsbabelReadsGpx(State& state)
{
    const QString path = gpxFile();
    // Waits for the program to finish and takes its exit code. A program that cannot be started
    // gives a negative code, so that fails too. Starting the process is part of the time.
    for (auto _ : state)
        require(QProcess::execute("gpsbabel", {"-i", "gpx", "-f", path, "-o", "unicsv", "-F", "/dev/null"}) ==
                    0,
                state);
    reportThroughput(state, path);
}

// Real time counts waiting for the disk and for a child process, which this process's CPU time
// would leave out.
void wallClock(benchmark::internal::Benchmark* run)
{
    run->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

// One iteration makes one pair of writes and one of reads; the repetitions supply the alternation
// and the median.
BENCHMARK(TrailFileAgainstDisk)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true)->Apply(wallClock);
BENCHMARK(CreateTrail)->Arg(100'000)->Arg(1'000'000)->Apply(wallClock);
BENCHMARK(WriteTrailFile)->Apply(wallClock);
BENCHMARK(WriteRawBytes)->Apply(wallClock);
BENCHMARK(ReadTrailFile)->Apply(wallClock);
BENCHMARK(ReadRawBytes)->Apply(wallClock);
BENCHMARK(ImportGpx)->Apply(wallClock);
BENCHMARK(ExportGpx)->Apply(wallClock);
BENCHMARK(GpsbabelReadsGpx)->Apply(wallClock);
