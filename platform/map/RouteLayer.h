#pragma once

#include "platform/map/MapRoute.h"
#include "platform/map/MapView.h"

#include <QImage>

#include <span>

class QPainter;

/// Draws the routes of one overlay. It keeps a picture of the bulk of them, so that an arriving tile or a
/// rubber band following the mouse redraws none of it, and a drag only the strip that comes into view.
class RouteLayer {
public:
    void paint(QPainter& painter, const MapView& view, std::span<const std::shared_ptr<MapRoute>> routes);

private:
    struct Line {
        std::shared_ptr<const RouteShape> shape;
        MapPen pen;

        bool operator==(const Line&) const = default;
    };

    void updatePicture(const MapView& view, qreal pixelRatio, std::vector<Line> lines);

    QImage picture_;
    // What the picture shows.
    MapView view_;
    std::vector<Line> lines_;
};
