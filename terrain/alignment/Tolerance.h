#pragma once

#include "core/geometry/Point3.h"

/// Whether `value` lies strictly within `tolerance` of `centre`.
inline bool isWithin(double value, double centre, double tolerance)
{
    return centre - tolerance < value && value < centre + tolerance;
}

/// The same for both X and Y.
inline bool isWithinInPlan(const Point3& point, const Point3& centre, double tolerance)
{
    return isWithin(point[kX], centre[kX], tolerance) && isWithin(point[kY], centre[kY], tolerance);
}
