#pragma once

#include "platform/map/MapPen.h"
#include "platform/map/MapRecord.h"
#include "platform/map/projection/LatLng.h"

#include <QString>

#include <memory>
#include <vector>

class RouteShape;

/// A line through positions.
class MapRoute {
public:
    MapRoute(std::vector<LatLng> points, QString name, MapPen pen = {}, MapRecord record = {});

    const std::vector<LatLng>& Points() const { return points_; }
    /// The points, to change in place. The route is projected anew when it is next drawn; after changes
    /// through a reference kept beyond that, call MapWidget::UpdateRouteLocalPosition().
    std::vector<LatLng>& EditPoints();

    /// The length along great circles, in kilometres.
    double Distance() const;

    /// The projected points: the same object until they are edited.
    const std::shared_ptr<const RouteShape>& Shape() const;

    QString Name;
    MapPen Pen;
    MapRecord Record;

private:
    std::vector<LatLng> points_;
    mutable std::shared_ptr<const RouteShape> shape_;
};
