/*
 * Converts between degrees, a map of side 1 and the pixels of a zoom level. Both directions go
 * through the unit map, and input is clipped on the way to it.
 */
#include "platform/map/projection/MercatorProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

/// Unlike std::clamp, never returns NaN.
double clip(double value, double low, double high)
{
    // A comparison with NaN is false, so NaN gives `low`.
    return value >= low ? std::min(value, high) : low;
}

} // namespace

std::int64_t MercatorProjection::MapSize(int zoom)
{
    return std::int64_t{kTileSize} << std::clamp(zoom, 0, kMaxZoom);
}

MapPixel MercatorProjection::FromLatLngToPixel(LatLng position, int zoom)
{
    return FromUnitToPixel(FromLatLngToUnit(position), zoom);
}

LatLng MercatorProjection::FromPixelToLatLng(MapPixel pixel, int zoom)
{
    const auto size = double(MapSize(zoom));
    return FromUnitToLatLng(
        {clip(double(pixel.x), 0, size - 1) / size, clip(double(pixel.y), 0, size - 1) / size});
}

LatLng MercatorProjection::Clip(LatLng position)
{
    return {clip(position.lat, -kMaxLatitude, kMaxLatitude),
            clip(position.lng, -kMaxLongitude, kMaxLongitude)};
}

UnitPoint MercatorProjection::FromLatLngToUnit(LatLng position)
{
    const auto [lat, lng] = Clip(position);
    // The clipped latitude keeps the sine away from 1 and -1, where the logarithm below has no
    // finite value.
    const double sine = std::sin(lat * pi / 180);
    return {(lng + 180) / 360, 0.5 - std::log((1 + sine) / (1 - sine)) / (4 * pi)};
}

MapPixel MercatorProjection::FromUnitToPixel(UnitPoint point, int zoom)
{
    const auto size = double(MapSize(zoom));
    // Adding a half before truncating rounds to the nearest corner. At zoom 0, longitude 0 gives
    // 128.5 and so 128, while 180 gives 256.5, clipped to 255.
    return {std::int64_t(clip(point.x * size + 0.5, 0, size - 1)),
            std::int64_t(clip(point.y * size + 0.5, 0, size - 1))};
}

LatLng MercatorProjection::FromUnitToLatLng(UnitPoint point)
{
    return {std::atan(std::sinh((0.5 - point.y) * 2 * pi)) * 180 / pi, (point.x - 0.5) * 360};
}
