#pragma once

#include <cmath>

struct PlanPosition {
    double x, y;
};

/// orientation() summed without rounding; slow.
[[gnu::cold]] double exactOrientation(PlanPosition a, PlanPosition b, PlanPosition c);

/// The cross product of the directions from a to b and from a to c: positive when c lies to the left of ab.
/// Its sign is always right. Signs that contradict each other about points in a line tear a triangulation.
inline double orientation(const PlanPosition& a, const PlanPosition& b, const PlanPosition& c)
{
    const double product = (b.x - a.x) * (c.y - a.y);
    const double cross = product - (b.y - a.y) * (c.x - a.x);
    const bool isRoundingNoise = std::abs(cross) < 1e-15 * std::abs(product);
    return isRoundingNoise ? exactOrientation(a, b, c) : cross;
}
