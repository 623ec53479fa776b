#include "trail/PhotoTimes.h"

#include "platform/base/NumberText.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/PhotoPaths.h"
#include "trail/TrailPoints.h"

#include <algorithm>
#include <limits>

namespace {

/// The moment at the start of a file name such as "2011-05-03_10-11-12_min.jpg".
std::optional<CFechaHora::DateTime> photoTime(QStringView path)
{
    std::array<int, 6> numbers{};
    qsizetype separator = lastSeparator(path);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            separator = path.indexOf(i == 3 ? u'_' : u'-', separator + 1);
        if (separator < 0)
            return std::nullopt;
        numbers[i] = parseInt(path.sliced(separator + 1)).value_or(0);
    }

    const auto [year, month, day, hour, minute, second] = numbers;
    const QString fecha = formatText("%1d/%1d/%1d", day, month, year);
    // An impossible date would read as the date of points that have none, and match them.
    if (!CFechaHora::EsFechaValida(toView(fecha)))
        return std::nullopt;
    return CFechaHora::DameDateTime(toView(fecha), toView(formatText("%1d:%1d:%1d", hour, minute, second)));
}

template <class Point>
std::int64_t secondsOf(const Point& point)
{
    return dateTimeOf(point).time_since_epoch().count();
}

/// Minutes apart, as a double like the tolerances they are compared with.
double minutes(std::int64_t seconds)
{
    return static_cast<double>(seconds) / 60.0;
}

template <class Record>
bool addPhoto(Record* record, const QString& thumbnail)
{
    if (!record || usedSlots(record->fotos) == std::ssize(record->fotos))
        return false;
    record->fotos[usedSlots(record->fotos)] = thumbnail;
    return true;
}

} // namespace

PhotoTimes::PhotoTimes(CLibreriaSendaro& library)
{
    std::size_t points = 0;
    for (const _RUTA& ruta : library.rutas)
        points += ruta.marcada ? static_cast<std::size_t>(ruta.trackPoints.size()) : 0;
    trackPoints_.reserve(points);
    for (_RUTA& ruta : library.rutas) {
        if (!ruta.marcada)
            continue;
        const std::size_t first = trackPoints_.size();
        for (const _TRACKPOINT& point : ruta.trackPoints)
            trackPoints_.push_back(secondsOf(point));
        trails_.push_back({&ruta, first, trackPoints_.size()});
        for (_WAYPOINT& point : ruta.wayPoints)
            wayPoints_.push_back({&point, secondsOf(point)});
    }
}

bool PhotoTimes::CargarFicheroFoto(const QString& thumbnail, int intervaloTiempoMax,
                                   int forzarFotoTiempoMax) const
{
    const std::optional<CFechaHora::DateTime> taken = photoTime(thumbnail);
    if (!taken)
        return false;
    const std::int64_t photo = taken->time_since_epoch().count();

    Nearest<_WAYPOINT> wayPoint{.distance = static_cast<double>(intervaloTiempoMax)};
    for (const WayPointTime& point : wayPoints_)
        wayPoint.offer(*point.wayPoint, minutes(std::abs(point.seconds - photo)));
    // The nearest trail within one tolerance is also the nearest within the other, so one search serves both.
    // Within a trail only its nearest point counts, and the first trail keeps a tie, as each point offered in
    // turn would.
    Nearest<_RUTA> trail{.distance = static_cast<double>(std::max(intervaloTiempoMax, forzarFotoTiempoMax))};
    for (const TrailTimes& times : trails_) {
        std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = times.first; i < times.end; ++i)
            nearest = std::min(nearest, std::abs(trackPoints_[i] - photo));
        if (times.end > times.first)
            trail.offer(*times.ruta, minutes(nearest));
    }
    if (!addPhoto(wayPoint.record, thumbnail))
        addPhoto(trail.record, thumbnail);
    return true;
}
