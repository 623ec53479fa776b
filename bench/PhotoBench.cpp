// A thousand photos whose thumbnails exist already, placed by the dates in their names on marked trails of a
// million track points in all, as the photo command places them: each thumbnail looked for and reused, then
// placed with the points' times read once for the whole batch. The anchor is a thousand passes over an array
// of the points' times prepared beforehand, each finding the nearest time to one photo's; the two take turns
// in each repetition. The counters are wall milliseconds, the ratio and megabytes; `one_photo_ms` is what
// placing one photo costs when it reads every point's texts itself.

#include "bench/MachineContext.h"
#include "bench/PairedRuns.h"
#include "controls/PhotoThumbnails.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/PhotoPaths.h"
#include "trail/PhotoTimes.h"
#include "trail/TrailPoints.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <limits>

namespace {

using namespace std::chrono;

const bool kDescribed = describeMachine();

constexpr int kTrails = 100;
constexpr int kPointsPerTrail = 10'000;
constexpr int kWayPointsPerTrail = 10;
constexpr int kPhotos = 1000;
constexpr int kChecked = 20; ///< photos placed both ways before the timing, to see that they agree
const sys_seconds kStart = sys_days(2011y / May / 3) + 8h;

/// Trails one after another, a point every 4 seconds, an hour's gap between them; way points spread along.
void fillLibrary(CLibreriaSendaro& library)
{
    for (int trail = 0; trail < kTrails; ++trail) {
        _RUTA* ruta = library.IncluyeDato(library.rutas);
        ruta->marcada = true;
        const sys_seconds first = kStart + trail * (hours(1) + seconds(4 * kPointsPerTrail));
        for (int i = 0; i < kPointsPerTrail; ++i) {
            _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
            CFechaHora::DameFechaHora(point->fecha, point->hora, first + seconds(4 * i));
        }
        for (int i = 0; i < kWayPointsPerTrail; ++i) {
            _WAYPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->wayPoints);
            CFechaHora::DameFechaHora(point->fecha, point->hora,
                                      first + seconds(4 * kPointsPerTrail * i / 10));
        }
    }
}

/// Photos over the whole time of the trails and a little beyond, each with its thumbnail, in a folder of
/// their own.
QStringList makePhotos(const QTemporaryDir& folder)
{
    QDir(folder.path()).mkpath("min");
    const seconds span = kTrails * (hours(1) + seconds(4 * kPointsPerTrail));
    QStringList photos;
    for (int i = 0; i < kPhotos; ++i) {
        const sys_seconds taken = kStart - hours(1) + (span + hours(2)) * i / kPhotos + seconds(i % 7);
        const auto day = floor<days>(taken);
        const year_month_day date(day);
        const hh_mm_ss time(taken - day);
        const QString name =
            QString::asprintf("%04d-%02u-%02u_%02ld-%02ld-%02ld_%d.jpg", int(date.year()),
                              unsigned(date.month()), unsigned(date.day()), long(time.hours().count()),
                              long(time.minutes().count()), long(time.seconds().count()), i);
        const QString photo = QDir(folder.path()).filePath(name);
        QFile thumbnail(thumbnailPathOf(photo));
        if (!thumbnail.open(QIODevice::WriteOnly) || thumbnail.write("jpeg") != 4)
            return {};
        photos << photo;
    }
    return photos;
}

void emptySlots(CLibreriaSendaro& library)
{
    for (_RUTA& ruta : library.rutas) {
        ruta.fotos = {};
        for (_WAYPOINT& point : ruta.wayPoints)
            point.fotos = {};
    }
}

QStringList allSlots(const CLibreriaSendaro& library)
{
    QStringList used;
    for (const _RUTA& ruta : library.rutas) {
        for (const PhotoSlot& slot : ruta.fotos)
            used << slot.toQString();
        for (const _WAYPOINT& point : ruta.wayPoints) {
            for (const PhotoSlot& slot : point.fotos)
                used << slot.toQString();
        }
    }
    return used;
}

/// What the command does for each photo, with the points' times read once.
int placeAsTheCommandDoes(CLibreriaSendaro& library, const QStringList& photos)
{
    int placed = 0;
    const PhotoTimes times(library);
    for (const QString& photo : photos) {
        const QString thumbnail = thumbnailPathOf(photo);
        placed += makeThumbnail(photo, thumbnail, 200, 400.0) && times.CargarFicheroFoto(thumbnail, 5, 60);
    }
    return placed;
}

/// The same few photos placed one at a time, each reading every point, and as the command does.
bool placementsAgree(CLibreriaSendaro& library, const QStringList& photos)
{
    const QStringList few = photos.mid(0, kChecked);
    emptySlots(library);
    for (const QString& photo : few)
        library.CargarFicheroFoto(thumbnailPathOf(photo), 5, 60);
    const QStringList oneAtATime = allSlots(library);
    emptySlots(library);
    placeAsTheCommandDoes(library, few);
    const bool agree = allSlots(library) == oneAtATime;
    emptySlots(library);
    return agree;
}

void PlaceAThousandPhotos(benchmark::State& state)
{
    const QTemporaryDir folder;
    CLibreriaSendaro library;
    fillLibrary(library);
    const QStringList photos = makePhotos(folder);
    if (photos.size() != kPhotos || !placementsAgree(library, photos)) {
        state.SkipWithError("the photos could not be made, or the two ways of placing them disagree");
        return;
    }

    // The anchor's input, prepared once.
    std::vector<std::int64_t> pointTimes;
    pointTimes.reserve(std::size_t(kTrails) * kPointsPerTrail);
    for (const _RUTA& ruta : library.rutas) {
        for (const _TRACKPOINT& point : ruta.trackPoints)
            pointTimes.push_back(dateTimeOf(point).time_since_epoch().count());
    }
    std::vector<std::int64_t> photoTimes;
    for (int i = 0; i < kPhotos; ++i)
        photoTimes.push_back(pointTimes[std::size_t(i) * pointTimes.size() / kPhotos] + i % 7);

    const double onePhoto = ::milliseconds(
        [&] { benchmark::DoNotOptimize(library.CargarFicheroFoto(thumbnailPathOf(photos.first()), 5, 60)); });
    emptySlots(library);

    int accepted = 0;
    const auto ours = [&] { accepted = placeAsTheCommandDoes(library, photos); };
    const auto anchor = [&] {
        std::int64_t sum = 0;
        for (const std::int64_t photo : photoTimes) {
            std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
            for (const std::int64_t time : pointTimes)
                nearest = std::min(nearest, std::abs(time - photo));
            sum += nearest;
        }
        benchmark::DoNotOptimize(sum);
    };

    int repetition = 0;
    for (auto _ : state) {
        MeasuredStep mine{}, theirs{};
        emptySlots(library);
        inTurn(
            repetition, [&] { mine = measureStep(ours); }, [&] { theirs = measureStep(anchor); });
        if (accepted != kPhotos)
            state.SkipWithError("a photo was refused");
        reportPair(state, mine, theirs);
        state.counters["one_photo_ms"] = onePhoto;
        const QStringList used = allSlots(library);
        state.counters["placed"] = double(used.size() - used.count(QString()));
    }
}

BENCHMARK(PlaceAThousandPhotos)->Iterations(1)->Repetitions(7)->Unit(benchmark::kMillisecond);

} // namespace
