#pragma once

#include <cmath>

/// Whether a contour line at level `z` is a master (director) line: one at a multiple of `masterEvery`
/// equidistances. The map, the drawing and the KML export all ask here, so a line is a master line in all three
/// or in none.
///
/// The level is compared, within 1e-6, with the two multiples that bracket it: the one toward zero and the next
/// one away from zero. Levels come from sums of equidistances, so a master line may lie a hair on either side
/// of its multiple. Without a positive step there are no master lines.
inline bool isMasterLevel(double z, double equidistance, int masterEvery)
{
    const double step = masterEvery * equidistance;
    if (!(step > 0.0))
        return false;
    const double k = std::trunc(z / step);
    const double towardZero = k * step;
    const double awayFromZero = (z >= 0.0 ? k + 1.0 : k - 1.0) * step;
    return std::fabs(z - towardZero) < 1e-6 || std::fabs(z - awayFromZero) < 1e-6;
}
