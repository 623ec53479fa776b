/*
 * Tests a point against a polygon by parity: an odd number of crossed sides means inside.
 */
#include "terrain/alignment/CPMath.h"

// Counts the sides that a ray along +X crosses.
bool CPMath::EsInteriorPoligono(std::span<const Point3> pgon, double vX, double vY)
{
    if (pgon.empty())
        return false;
    bool inside = false;
    // Starting from the last point brings in the side that closes the polygon.
    const Point3* previous = &pgon.back();
    for (const Point3& b : pgon) {
        const Point3& a = *previous;
        // A corner exactly at vY counts as above, so a ray through a corner is not counted twice.
        const bool endsAbove = b[kY] >= vY;
        if ((a[kY] >= vY) != endsAbove &&
            ((b[kY] - vY) * (a[kX] - b[kX]) >= (b[kX] - vX) * (a[kY] - b[kY])) == endsAbove)
            inside = !inside;
        previous = &b;
    }
    return inside;
}
