/*
 * Measures a route along great circles and keeps its projected shape, which is built on first use
 * and dropped when the points are handed out for editing.
 */
#include "platform/map/MapRoute.h"

#include "platform/map/RouteShape.h"

#include <QtMath>

namespace {

constexpr double kMeanEarthRadiusKm = 6371.0088;

double haversine(double degrees)
{
    const double sine = std::sin(qDegreesToRadians(degrees) / 2);
    return sine * sine;
}

double angleBetween(LatLng a, LatLng b)
{
    const double cosines = std::cos(qDegreesToRadians(a.lat)) * std::cos(qDegreesToRadians(b.lat));
    const double h = haversine(b.lat - a.lat) + cosines * haversine(b.lng - a.lng);
    // Rounding can lift h just above 1 for opposite points, and asin would then give NaN.
    return 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

} // namespace

MapRoute::MapRoute(std::vector<LatLng> points, QString name, MapPen pen, MapRecord record)
    : Name(std::move(name)), Pen(pen), Record(record), points_(std::move(points))
{
}

std::vector<LatLng>& MapRoute::EditPoints()
{
    // Only the route's own reference goes; whoever still holds the old shape keeps it unchanged.
    shape_.reset();
    return points_;
}

double MapRoute::Distance() const
{
    // Angles are summed in radians; fewer than two points give 0.
    double angle = 0.0;
    for (std::size_t i = 1; i < points_.size(); ++i)
        angle += angleBetween(points_[i - 1], points_[i]);
    return angle * kMeanEarthRadiusKm;
}

const std::shared_ptr<const RouteShape>& MapRoute::Shape() const
{
    if (!shape_)
        shape_ = std::make_shared<const RouteShape>(points_);
    return shape_;
}
