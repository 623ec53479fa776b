#pragma once

#include "core/geometry/Point3.h"

#include <cmath>
#include <span>

class CPMath {
public:
    /// A cheap stand-in for the angle of the direction from p1 to p2: it grows counter-clockwise from 0 along
    /// +X to 360, and is exact at the multiples of 45.
    static double Theta(const Point3& p1, const Point3& p2)
    {
        const double dx = p2[kX] - p1[kX];
        const double dy = p2[kY] - p1[kY];
        const double extent = std::abs(dx) + std::abs(dy);
        const double t = extent == 0.0 ? 0.0 : dy / extent;
        return 90.0 * (dx < 0.0 ? 2.0 - t : (dy < 0.0 ? 4.0 : 0.0) + t);
    }

    /// Whether (vX, vY) lies inside a polygon in plan. A point on its outline may get either answer.
    static bool EsInteriorPoligono(std::span<const Point3> pgon, double vX, double vY);
};
