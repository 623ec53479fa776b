/*
 * Estimates the samples of a request from its box alone.
 */
#include "terrain/tiles/TileRequest.h"

#include <limits>

std::int64_t CalcularPuntosTotales(const _DEFECTODATOSTOPOGRAFICOS& request)
{
    const double width = request.xMax - request.xMin;
    const double height = request.yMax - request.yMin;
    const bool hasTiles = request.formato == kFormatSRTM3 || request.formato == kFormatSRTM1;
    // The negated test also gives 0 for a NaN bound.
    if (!(hasTiles && width > 0.0 && height > 0.0))
        return 0;

    const double cell = request.step() * (request.formato == kFormatSRTM3 ? 3.0 : 1.0) / 3600.0;
    const double count = width / cell * height / cell;
    // Converting a double of 2^63 or more to int64 is undefined, hence the cap.
    return count < 0x1p63 ? static_cast<std::int64_t>(count) : std::numeric_limits<std::int64_t>::max();
}
