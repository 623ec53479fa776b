#pragma once

#include "platform/map/MapMarker.h"
#include "platform/map/MapRoute.h"

/// One layer of the map: its routes are drawn in order, then its markers. The objects are shared, so one
/// that a caller still holds outlives its removal.
struct MapOverlay {
    explicit MapOverlay(QString id) : Id(std::move(id)) {}

    QString Id;
    std::vector<std::shared_ptr<MapRoute>> Routes;
    std::vector<std::shared_ptr<MapMarker>> Markers;
};

using MapOverlays = std::vector<std::shared_ptr<MapOverlay>>;
