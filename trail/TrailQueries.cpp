// Statistics and searches of CLibreriaSendaro.

#include "trail/CLibreriaSendaro.h"
#include "trail/TrailPoints.h"

#include <span>
#include <vector>

namespace {

double elevationOf(const _TRACKPOINT& point, bool fromModel)
{
    return fromModel ? point.zMDT : point.zGPS;
}

// `position` must be in the system that `inUtm` selects. For geographic points it holds longitude,
// then latitude, and the result is in their units, not metres.
template <class Point>
double distanceTo(const Point3& position, const Point& point, bool inUtm)
{
    return CGeometria::distancia_reducida(position, inUtm ? planPosition(point) : geographicPosition(point));
}

/// The plan distance from the previous track point; 0 for the first.
double stepTo(const _TRACKPOINT& point)
{
    return point.anterior ? planDistance(*point.anterior, point) : 0.0;
}

/// Fills in the nearest track point of each way point and the distance along the trail to it, walking the
/// track points once: on a long trail the walk, not the arithmetic, is what costs.
void locateAlong(const _RUTA& ruta, std::span<CLibreriaSendaro::WayPointAlong> wayPoints)
{
    std::vector<Nearest<const _TRACKPOINT>> nearest(wayPoints.size());
    double along = 0.0;
    for (const _TRACKPOINT& point : ruta.trackPoints) {
        // The step is added before the point is offered, so a way point's distance includes the
        // way to its nearest point. For track points at 0, 10 and 30 along the trail, lying 25, 15
        // and 4 from a way point, its distance becomes 0, 10 and finally 30. On a tie the earlier
        // point stays.
        along += stepTo(point);
        for (std::size_t i = 0; i < wayPoints.size(); ++i) {
            nearest[i].offer(point, planDistance(point, *wayPoints[i].wayPoint));
            if (nearest[i].record == &point)
                wayPoints[i].distance = along;
        }
    }
    for (std::size_t i = 0; i < wayPoints.size(); ++i)
        wayPoints[i].nearest = nearest[i].record;
}

const _TRACKPOINT* nearestTrackPoint(const _RUTA* ruta, const _WAYPOINT* wayPoint)
{
    if (!ruta || !wayPoint)
        return nullptr;
    Nearest<const _TRACKPOINT> nearest;
    for (const _TRACKPOINT& point : ruta->trackPoints)
        nearest.offer(point, planDistance(point, *wayPoint));
    return nearest.record;
}

double distanceToSegment(const Point3& p, const Point3& a, const Point3& b)
{
    // True when p projects onto `end` or beyond it, away from `other`. With a = (0, 0) and b =
    // (10, 0), p = (-3, 4) gives -30 for a, so its distance is 5, to a itself; p = (4, 3) is past
    // neither end and is 3 from the line. Equal ends give 0 and count as past, so the line formula
    // is not reached without a direction.
    const auto isPast = [&](const Point3& end, const Point3& other) {
        return (p[kX] - end[kX]) * (other[kX] - end[kX]) + (p[kY] - end[kY]) * (other[kY] - end[kY]) <= 0.0;
    };
    if (isPast(a, b))
        return CGeometria::distancia_reducida(p, a);
    if (isPast(b, a))
        return CGeometria::distancia_reducida(p, b);
    return std::abs(CGeometria::distancia_a_recta(a, b, p[kX], p[kY]));
}

} // namespace

// `XYZ` selects zMDT instead of zGPS and matters only to the elevation statistics. A null or empty
// trail gives 0.
double CLibreriaSendaro::DameDatosRuta(const _RUTA* ruta, TrailStatistic statistic, bool XYZ)
{
    if (!ruta || ruta->trackPoints.empty())
        return 0.0;
    const auto& points = ruta->trackPoints;
    const _TRACKPOINT& first = *points.first();
    const _TRACKPOINT& last = *points.last();

    const auto elevation = [XYZ](const _TRACKPOINT& point) { return elevationOf(point, XYZ); };
    const auto rise = [&](const _TRACKPOINT& point) {
        return point.anterior ? elevation(point) - elevation(*point.anterior) : 0.0;
    };
    const auto sum = [&](auto term) {
        double total = 0.0;
        for (const _TRACKPOINT& point : points)
            total += term(point);
        return total;
    };

    switch (statistic) {
    case TrailStatistic::EndToEndDistance:
        // The -1 tells a trail of one point from a closed loop, whose ends are 0 apart.
        return &first == &last ? -1.0 : planDistance(first, last);
    case TrailStatistic::Length:
        return sum(stepTo);
    case TrailStatistic::HighestElevation:
        return elevation(*std::ranges::max_element(points, {}, elevation));
    case TrailStatistic::LowestElevation:
        return elevation(*std::ranges::min_element(points, {}, elevation));
    case TrailStatistic::Ascent:
        // Only the rising steps count, so elevations 100, 130, 120, 150 give an ascent of 60 and a
        // descent of 10.
        return sum([&](const _TRACKPOINT& point) { return std::max(0.0, rise(point)); });
    case TrailStatistic::Descent:
        return sum([&](const _TRACKPOINT& point) { return std::max(0.0, -rise(point)); });
    case TrailStatistic::DurationHours:
        // Dividing by one hour held as a double keeps the fraction: 90 minutes give 1.5.
        return (dateTimeOf(last) - dateTimeOf(first)) / std::chrono::duration<double, std::ratio<3600>>(1.0);
    }
    return 0.0;
}

// Covers track points and way points, with the GPS elevation as z. When there are none, it returns
// false and leaves `min` and `max` as they were.
bool CLibreriaSendaro::MinMaxRuta(const _RUTA* ruta, Point3& min, Point3& max)
{
    if (!ruta)
        return false;
    bool found = false;
    const auto widen = [&](const auto& point) {
        const Point3 position{point.x, point.y, point.zGPS};
        // The first point sets both corners, so no artificial starting limits are needed.
        if (!std::exchange(found, true))
            min = max = position;
        for (const Axis axis : {kX, kY, kZ}) {
            min[axis] = std::min(min[axis], position[axis]);
            max[axis] = std::max(max[axis], position[axis]);
        }
    };
    std::ranges::for_each(ruta->trackPoints, widen);
    std::ranges::for_each(ruta->wayPoints, widen);
    return found;
}

_TRACKPOINT* CLibreriaSendaro::DameTrackPointSegunDistancia(const _RUTA* ruta, double distance)
{
    if (!ruta)
        return nullptr;
    double along = 0.0;
    for (_TRACKPOINT& point : ruta->trackPoints) {
        const double previous = std::exchange(along, along + stepTo(point));
        // Stops at the first point that reaches the distance, with a millimetre to spare for
        // rounding, and returns the closer of it and its predecessor. With points at 10 and 30, a
        // distance of 14 gives the one at 10, while 20 is a tie and gives the one at 30. Beyond
        // the end, the last point is returned.
        if (along > distance - 0.001)
            return point.anterior && distance - previous < along - distance ? point.anterior : &point;
    }
    return ruta->trackPoints.last();
}

_WAYPOINT* CLibreriaSendaro::DameWayPointSegunDistancia(const _RUTA* ruta, double distance)
{
    if (!ruta)
        return nullptr;
    // The last way point is the answer if no offer falls below the limit. The places come in list
    // order, one for each way point, which is why the iterator can advance together with the loop.
    Nearest<_WAYPOINT> nearest{.record = ruta->wayPoints.last()};
    const std::vector<WayPointAlong> places = wayPointsAlong(ruta);
    auto place = places.begin();
    for (_WAYPOINT& point : ruta->wayPoints)
        nearest.offer(point, std::abs((place++)->distance - distance));
    return nearest.record;
}

double CLibreriaSendaro::DameDistanciaCotaSegunWaypoint(const _RUTA* ruta, const _WAYPOINT* point,
                                                        double& elevation, bool XYZ)
{
    elevation = 0.0;
    if (!ruta || !point)
        return 0.0;
    WayPointAlong along{point};
    locateAlong(*ruta, {&along, 1});
    if (!along.nearest)
        return 0.0;
    elevation = elevationOf(*along.nearest, XYZ);
    return along.distance;
}

// Locates all the way points in one walk of the track. The entries keep list order, which
// DameWayPointSegunDistancia() relies on, and point to the trail's own records.
std::vector<CLibreriaSendaro::WayPointAlong> CLibreriaSendaro::wayPointsAlong(const _RUTA* ruta)
{
    std::vector<WayPointAlong> found;
    if (!ruta)
        return found;
    for (const _WAYPOINT& point : ruta->wayPoints)
        found.push_back({&point});
    locateAlong(*ruta, found);
    return found;
}

double CLibreriaSendaro::dameCotaSegunWayPoint(const _RUTA* ruta, const _WAYPOINT* point)
{
    const _TRACKPOINT* nearest = nearestTrackPoint(ruta, point);
    return nearest ? nearest->zGPS : 0.0;
}

// Copies the date and time of the track point nearest in plan. Without one, the way point is
// unchanged and the result is false.
bool CLibreriaSendaro::DameFechaHoraWayPointsSegunTrackPoints(const _RUTA* ruta, _WAYPOINT* point)
{
    const _TRACKPOINT* nearest = nearestTrackPoint(ruta, point);
    if (nearest)
        copyDateTime(*point, *nearest);
    return nearest != nullptr;
}

// Searches every trail, marked or not. Unless `XYZ` is set, `x` is the longitude and `y` the
// latitude.
_WAYPOINT* CLibreriaSendaro::DameWayPointSegunCoordenadas(double x, double y, bool XYZ) const
{
    Nearest<_WAYPOINT> nearest;
    for (const _RUTA& ruta : rutas) {
        for (_WAYPOINT& point : ruta.wayPoints)
            nearest.offer(point, distanceTo({x, y, 0.0}, point, XYZ));
    }
    return nearest.record;
}

// Takes the first segment closer than `precision`, in list order, even if a later one is nearer.
// `precision` is in the units of longitude and latitude. On failure `ruta` and `point` keep their
// values; a trail with a single track point has no segment to hit.
bool CLibreriaSendaro::SeleccionarRutaTrackPoint(_RUTA*& ruta, _TRACKPOINT*& point, double latitud,
                                                 double longitud, double precision) const
{
    const Point3 position{longitud, latitud, 0.0};
    for (_RUTA& candidate : rutas) {
        if (!candidate.marcada)
            continue;
        for (_TRACKPOINT& start : candidate.trackPoints) {
            _TRACKPOINT* end = start.siguiente;
            if (end && distanceToSegment(position, geographicPosition(start), geographicPosition(*end)) <
                           precision) {
                ruta = &candidate;
                point = distanceTo(position, *end, false) < distanceTo(position, start, false) ? end : &start;
                return true;
            }
        }
    }
    return false;
}

// Looks at the marked trails from `first` onwards and measures to their track points, not to the
// segments between them. The earlier trail wins a tie, and null means that none came within the
// limit.
_RUTA* CLibreriaSendaro::SeleccionarRutaSegunPunto(_RUTA* first, const Point3& position, bool XYZ)
{
    Nearest<_RUTA> nearest{.distance = 1e8};
    for (_RUTA* ruta = first; ruta; ruta = ruta->siguiente) {
        if (!ruta->marcada)
            continue;
        for (const _TRACKPOINT& point : ruta->trackPoints)
            nearest.offer(*ruta, distanceTo(position, point, XYZ));
    }
    return nearest.record;
}
