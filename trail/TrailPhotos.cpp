// The photo slots of CLibreriaSendaro's records.

#include "trail/CLibreriaSendaro.h"
#include "trail/PhotoPaths.h"
#include "trail/PhotoTimes.h"

namespace {

/// The trail's own photos and those of its way points before `end`; null stands for after the last.
int photosBefore(const _RUTA& ruta, const _WAYPOINT* end)
{
    int count = usedSlots(ruta.fotos);
    for (const _WAYPOINT* point = ruta.wayPoints.first(); point && point != end; point = point->siguiente)
        count += usedSlots(point->fotos);
    return count;
}

// Wraps round at both ends. Going back adds count - 1 so that the remainder is not negative: from
// 0 of 5 photos, (0 + 4) % 5 gives 4. A single photo can be stepped forward, onto itself, but not
// back.
bool stepPhoto(std::span<const PhotoSlot> photos, std::int32_t& current, bool forward)
{
    const int count = usedSlots(photos);
    if (current < 0 || current >= count || (count == 1 && !forward))
        return false;
    current = (current + (forward ? 1 : count - 1)) % count;
    return true;
}

// Closes the gap so that the used slots stay together, and empties the last slot, which the shift
// leaves behind. Removing the last of three photos, index 2, leaves that slot empty, so the
// current index becomes 1.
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

} // namespace

bool CLibreriaSendaro::CargarFicheroFoto(const QString& thumbnail, int intervaloTiempoMax,
                                         int forzarFotoTiempoMax)
{
    return PhotoTimes(*this).CargarFicheroFoto(thumbnail, intervaloTiempoMax, forzarFotoTiempoMax);
}

// The trail wins when both records are given; BorrarFoto() chooses likewise, but
// CuantasFotosRutaWayPoint() prefers the way point.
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

// Numbers photos from 1, the trail's own first. With 2 on the trail and 3 on the first way point,
// slot 1 of the second way point is 5 + 1 + 1 = 7.
int CLibreriaSendaro::IndiceFotosDelTotal(const _RUTA* ruta, const _WAYPOINT* point, int slot)
{
    return (ruta && point ? photosBefore(*ruta, point) : 0) + slot + 1;
}
