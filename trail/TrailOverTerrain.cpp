// What CLibreriaSendaro does with the terrain model.

#include "trail/CLibreriaSendaro.h"
#include "trail/TerrainSampler.h"
#include "trail/TrailPoints.h"
#include "platform/arx/CommandLine.h"
#include "terrain/profile/CTerrenoInterseccion.h"

#include <vector>

namespace {

_CONTORNOS* addPolyline(LinkedList<_CONTORNOS>& polylines)
{
    return CMDTVar::IncluyeDato(polylines, "", true, false, false);
}

// The vertex takes the terrain elevation zMDT, not zGPS, for track points and way points alike.
template <class Point>
void addVertex(_CONTORNOS& polyline, const Point& point, bool marked = false)
{
    CMDTVar::IncluyeDato(polyline.inicio, point.x, point.y, point.zMDT, false, marked);
}

void addTrack(_CONTORNOS& polyline, const _RUTA& ruta)
{
    for (const _TRACKPOINT& point : ruta.trackPoints)
        addVertex(polyline, point);
}

// Gives the first track point, the marked way points in list order, then the last track point.
// Only the two ends are flagged as marked vertices.
void addEndsAndMarkedWayPoints(_CONTORNOS& polyline, const _RUTA& ruta)
{
    if (const _TRACKPOINT* first = ruta.trackPoints.first())
        addVertex(polyline, *first, true);
    for (const _WAYPOINT& point : ruta.wayPoints) {
        if (point.marcado)
            addVertex(polyline, point);
    }
    if (const _TRACKPOINT* last = ruta.trackPoints.last())
        addVertex(polyline, *last, true);
}

// Adds a point and derives its latitude and longitude from the plan position in the given zone.
// Elevations, date and time are left to the caller.
_TRACKPOINT& appendUtmPoint(PointList<_TRACKPOINT>& list, const Point3& position, const CGeoUTM& utm,
                            std::int16_t zone)
{
    _TRACKPOINT& point = *CLibreriaSendaro::IncluyeDato(list);
    point.x = position[kX];
    point.y = position[kY];
    utm.UTMGeograficas(point.x, point.y, zone, point.latitud, point.longitud);
    return point;
}

/// Finds the recorded track points again while a new track runs along the old one.
class RecordedPoints {
public:
    // Keeps pointers into `points`, so that list must stay unchanged while this object is used.
    // Points without a valid x are left out, because NaN has no place in the sorted order that
    // next() searches.
    explicit RecordedPoints(const PointList<_TRACKPOINT>& points)
    {
        int position = 0;
        for (const _TRACKPOINT& point : points) {
            if (!std::isnan(point.x))
                byX_.push_back({point.x, position++, &point});
        }
        std::ranges::sort(byX_, {}, &Entry::x);
    }

    /// The recorded point at the place of `point`, or null. Where the trail passes twice, as at the end of a
    /// loop, it is the first one after the previous answer, so that time does not run backwards.
    const _TRACKPOINT* next(const _TRACKPOINT& point)
    {
        // Points after the last answer rank first, then the lower position wins. If positions 0
        // and 9 share a place, 0 is found at the start, but once 8 has been reached the pair for 9
        // is (false, 9) and beats (true, 0).
        const auto rank = [this](const Entry& entry) {
            return std::pair(entry.position <= reached_, entry.position);
        };
        const Entry* best = nullptr;
        // Sorting by x lets the search visit only the points within the tolerance in x;
        // atSamePlace() then checks both coordinates.
        for (auto entry = std::ranges::lower_bound(byX_, point.x - kSamePlaceTolerance, {}, &Entry::x);
             entry != byX_.end() && entry->x <= point.x + kSamePlaceTolerance; ++entry) {
            if (atSamePlace(*entry->point, point) && (!best || rank(*entry) < rank(*best)))
                best = &*entry;
        }
        if (!best)
            return nullptr;
        // An answer from earlier in the trail does not move this back, so later searches still
        // prefer points further on.
        reached_ = std::max(reached_, best->position);
        return best->point;
    }

private:
    struct Entry {
        double x;
        int position;
        const _TRACKPOINT* point;
    };

    std::vector<Entry> byX_;
    int reached_ = -1;
};

} // namespace

// Way points get a sampler of their own, so their search does not start where the track ended.
// Where the model has no value, its negative code is stored in zMDT.
void CLibreriaSendaro::PonerCotaUTMRuta(_RUTA* ruta) const
{
    if (!ruta)
        return;
    const auto sample = [this](auto& points) {
        TerrainSampler terrain(mdt);
        for (auto& point : points)
            point.zMDT = terrain.elevation(point.x, point.y);
    };
    sample(ruta->trackPoints);
    sample(ruta->wayPoints);
}

// Replaces the track points with the vertices of the trail's terrain profile; the way points stay
// as they are. When the profile fails, the trail is unchanged and the result is false.
bool CLibreriaSendaro::ProjectTrailOverDTM(_RUTA* ruta) const
{
    if (!ruta)
        return false;
    _CONTORNOS polyline;
    addTrack(polyline, *ruta);
    const LinkedList<Planta> plan = CMDT::DamePlantaSegunContorno(polyline);
    CTerrenoInterseccion profile(mdt, plan);
    if (const int error = profile.DamePerfil()) {
        acutPrintf("\nError= %1d", error);
        return false;
    }

    RecordedPoints recordedPoints(ruta->trackPoints);
    PointList<_TRACKPOINT> projected;
    for (const _PERFILL& vertex : profile.perfil) {
        _TRACKPOINT& point = appendUtmPoint(projected, vertex.punto, utm, ruta->huso);
        point.zMDT = vertex.punto[kZ];
        // Empty texts let the test below tell whether a recorded date was copied. A vertex without
        // one takes that of the vertex before it, so vertices between points recorded at 10:00 and
        // 10:05 get 10:00.
        point.fecha.clear();
        point.hora.clear();
        if (const _TRACKPOINT* recorded = recordedPoints.next(point)) {
            point.zGPS = recorded->zGPS;
            copyDateTime(point, *recorded);
        }
        if (point.fecha.empty() && point.anterior)
            copyDateTime(point, *point.anterior);
    }
    // This must come after the loop, because `recordedPoints` points into the list being replaced.
    ruta->trackPoints = std::move(projected);
    fillElevations(*ruta, false);
    return true;
}

std::unique_ptr<_RUTA> CLibreriaSendaro::ContornoToRutaUTMXYZ(const _CONTORNOS* contorno,
                                                              std::int16_t huso) const
{
    if (!contorno)
        return nullptr;
    // The new trail is made in a temporary list, and take() then hands it over to the caller as
    // the sole owner.
    LinkedList<_RUTA> own;
    _RUTA* ruta = IncluyeDato(own);
    ruta->huso = huso;

    TerrainSampler terrain(mdt);
    for (const _PUNTOS& vertex : contorno->inicio) {
        _TRACKPOINT& point = appendUtmPoint(ruta->trackPoints, vertex.punto, utm, huso);
        point.zGPS = vertex.punto[kZ];
        point.zMDT = terrain.elevationIfModelled(point.x, point.y);
        // The size already counts this point, so the order starts at 1.
        point.orden = ruta->trackPoints.size();
    }
    return own.take(ruta);
}

// With track points, each marked trail gives a polyline of its own; otherwise all marked trails
// share one. Three marked trails thus give three polylines or a single one.
LinkedList<_CONTORNOS> CLibreriaSendaro::RutasToContornos(bool sonTrackPoints) const
{
    LinkedList<_CONTORNOS> polylines;
    for (const _RUTA& ruta : rutas) {
        if (!ruta.marcada)
            continue;
        _CONTORNOS* polyline =
            sonTrackPoints || polylines.empty() ? addPolyline(polylines) : polylines.last();
        if (!polyline)
            break;
        if (sonTrackPoints)
            addTrack(*polyline, ruta);
        else
            addEndsAndMarkedWayPoints(*polyline, ruta);
    }
    return polylines;
}
