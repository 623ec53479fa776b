#pragma once

#include "core/geometry/Point3.h"
#include "platform/arx/ResultCodes.h"

#include <cmath>
#include <cstdint>

/// Which ends of a segment count as part of it in an intersection.
enum class EndRule : std::uint8_t {
    BothExcluded = 0,
    BothIncluded = 1,
    StartExcluded = 2,
    EndExcluded = 3,
    InfiniteLine = 4,
};

/// Plane geometry. Angles are grads (400 to a turn); azimuths run clockwise from north.
/// Operations read and write only X and Y unless they say otherwise.
class CGeometria {
public:
    /// Plan distance.
    static double distancia_reducida(const Point3& p, const Point3& q)
    {
        const double dx = q[kX] - p[kX];
        const double dy = q[kY] - p[kY];
        return std::sqrt(dx * dx + dy * dy);
    }

    /// Distance in space.
    static double distancia_geometrica(const Point3& p, const Point3& q);

    /// Azimuth from p to q in [0, 400); 100 for coincident points.
    static double azimut(const Point3& p, const Point3& q);

    /// Signed distance from (x, y) to the line ab, positive on its right; 0 when a and b coincide.
    static double distancia_a_recta(const Point3& a, const Point3& b, double x, double y);

    /// The point at the distance |distance| from p along an azimuth.
    static void coordenadas(Point3& out, const Point3& p, double distance, double azimuth);

    /// Whether p lies on the line ab. `precision` bounds the cross product, not the distance.
    static bool PerteneceARecta(const Point3& a, const Point3& b, const Point3& p, double precision);

    /// Whether p lies on the segment ab.
    static bool PerteneceATramo(const Point3& a, const Point3& b, const Point3& p, double precision);

    /// Sets the Z of p to that of the plane through three points: RTNORM. When they lie in a line in plan
    /// there is no such plane: RTERROR, with p untouched.
    static int DameZPlano(const Point3& p1, const Point3& p2, const Point3& p3, Point3& p);

    /// Intersection of the infinite lines ab and cd; false, with `out` zero, when they are parallel.
    static bool Intersecta2D(const Point3& a, const Point3& b, const Point3& c, const Point3& d, Point3& out);

    /// Intersection of the segments ab and cd. Segments that overlap along one line give an end of the
    /// overlap, whatever their end rules. `out` must not be one of the four ends.
    static bool IntersectaTramo2D(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                                  Point3& out, EndRule ruleAB, EndRule ruleCD, double precision);

    /// Plan box of the first `cuantos` points (2 to 4); any other count leaves `min` and `max` alone.
    static bool MinMax(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4, Point3& min,
                       Point3& max, int cuantos);
};
