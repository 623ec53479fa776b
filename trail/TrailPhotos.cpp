// The photo slots of CLibreriaSendaro's records.

#include "trail/CLibreriaSendaro.h"
#include "trail/PhotoPaths.h"
#include "trail/TrailPoints.h"
#include "platform/base/NumberText.h"

namespace {

/// The trail's own photos and those of its way points before `end`; null stands for after the last.
int photosBefore(const _RUTA& ruta, const _WAYPOINT* end)
{
    int count = usedSlots(ruta.fotos);
    for (const _WAYPOINT* point = ruta.wayPoints.first(); point && point != end; point = point->siguiente)
        count += usedSlots(point->fotos);
    return count;
}

template <class Record>
bool addPhoto(Record* record, const QString& thumbnail)
{
    if (!record || usedSlots(record->fotos) == std::ssize(record->fotos))
        return false;
    record->fotos[usedSlots(record->fotos)] = thumbnail;
    return true;
}

bool stepPhoto(std::span<const PhotoSlot> photos, std::int32_t& current, bool forward)
{
    const int count = usedSlots(photos);
    if (current < 0 || current >= count || (count == 1 && !forward))
        return false;
    current = (current + (forward ? 1 : count - 1)) % count;
    return true;
}

bool removePhoto(std::span<PhotoSlot> photos, std::int32_t& current)
{
    if (current < 0 || current >= std::ssize(photos))
        return false;
    std::shift_left(photos.begin() + current, photos.end(), 1);
    photos.back().clear();
    if (photos[current].empty() && current > 0)
        --current;
    return true;
}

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

} // namespace

bool CLibreriaSendaro::CargarFicheroFoto(const QString& thumbnail, int intervaloTiempoMax,
                                         int forzarFotoTiempoMax)
{
    const std::optional<CFechaHora::DateTime> taken = photoTime(thumbnail);
    if (!taken)
        return false;
    const auto minutesFrom = [&](const auto& point) {
        return std::chrono::abs(dateTimeOf(point) - *taken) /
               std::chrono::duration<double, std::ratio<60>>(1.0);
    };

    Nearest<_WAYPOINT> wayPoint{.distance = static_cast<double>(intervaloTiempoMax)};
    // The nearest trail within one tolerance is also the nearest within the other, so one search serves both.
    Nearest<_RUTA> trail{.distance = static_cast<double>(std::max(intervaloTiempoMax, forzarFotoTiempoMax))};
    for (_RUTA& ruta : rutas) {
        if (!ruta.marcada)
            continue;
        for (const _TRACKPOINT& point : ruta.trackPoints)
            trail.offer(ruta, minutesFrom(point));
        for (_WAYPOINT& point : ruta.wayPoints)
            wayPoint.offer(point, minutesFrom(point));
    }
    if (!addPhoto(wayPoint.record, thumbnail))
        addPhoto(trail.record, thumbnail);
    return true;
}

bool CLibreriaSendaro::DameSiguienteAnteriorFoto(_RUTA* ruta, _WAYPOINT* point, bool siguiente)
{
    if (ruta)
        return stepPhoto(ruta->fotos, ruta->fotoActiva, siguiente);
    return point && stepPhoto(point->fotos, point->fotoActiva, siguiente);
}

bool CLibreriaSendaro::BorrarFoto(_RUTA* ruta, _WAYPOINT* point)
{
    if (ruta)
        return removePhoto(ruta->fotos, ruta->fotoActiva);
    return point && removePhoto(point->fotos, point->fotoActiva);
}

int CLibreriaSendaro::CuantasFotosRutaWayPoint(const _RUTA* ruta, const _WAYPOINT* point)
{
    if (point)
        return usedSlots(point->fotos);
    return ruta ? usedSlots(ruta->fotos) : 0;
}

int CLibreriaSendaro::CuantasFotosTotal(const _RUTA* ruta)
{
    return ruta ? photosBefore(*ruta, nullptr) : 0;
}

int CLibreriaSendaro::IndiceFotosDelTotal(const _RUTA* ruta, const _WAYPOINT* point, int slot)
{
    return (ruta && point ? photosBefore(*ruta, point) : 0) + slot + 1;
}
