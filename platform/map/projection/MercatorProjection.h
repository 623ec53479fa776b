#pragma once

#include "platform/map/projection/LatLng.h"

#include <cstdint>

/// A pixel of the whole map at one zoom level, counted east and south from its north-west corner.
struct MapPixel {
    std::int64_t x = 0;
    std::int64_t y = 0;

    bool operator==(const MapPixel&) const = default;
};

/// A place on the whole map whatever the zoom: 0 to 1 eastward and southward.
struct UnitPoint {
    double x = 0.0;
    double y = 0.0;
};

/// Spherical Web Mercator on the pixel grid of the map's tiles. Drawings are stored in these pixels, so the
/// rounding rules must not change. A zoom level outside 0 to kMaxZoom counts as the nearest one inside.
class MercatorProjection {
public:
    static constexpr int kTileSize = 256;
    static constexpr int kMaxZoom = 22;
    static constexpr double kMaxLatitude = 85.05112878;
    static constexpr double kMaxLongitude = 180.0;

    /// The side of the square map in pixels.
    static std::int64_t MapSize(int zoom);

    /// The pixel whose north-west corner is nearest to the clipped position, within 0 to MapSize() - 1.
    static MapPixel FromLatLngToPixel(LatLng position, int zoom);
    /// The north-west corner of a pixel, which is first clipped to 0 to MapSize() - 1.
    static LatLng FromPixelToLatLng(MapPixel pixel, int zoom);

    /// The nearest position on the map; finite even when `position` is not.
    static LatLng Clip(LatLng position);

    /// The halves of the two conversions, for callers that project once and draw at many zoom levels.
    static UnitPoint FromLatLngToUnit(LatLng position);
    static MapPixel FromUnitToPixel(UnitPoint point, int zoom);
    static LatLng FromUnitToLatLng(UnitPoint point);
};
