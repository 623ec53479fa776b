#pragma once

#include "platform/map/projection/MercatorProjection.h"

#include <QRect>

/// The part of the map that a widget shows. Local pixels count from the widget's top-left corner; the map is
/// at most 2^30 pixels wide, so they fit an int wherever on the map they lie.
struct MapView {
    int zoom = 0;
    /// The map pixel at local (0, 0); it may lie beyond the map's edges.
    MapPixel origin;
    QSize size;

    /// The view with `position` at its middle() pixel.
    static MapView centredOn(LatLng position, int zoom, QSize size)
    {
        const MapPixel centre = MercatorProjection::FromLatLngToPixel(position, zoom);
        return {zoom, {centre.x - size.width() / 2, centre.y - size.height() / 2}, size};
    }

    QRect rect() const { return {QPoint(), size}; }
    QPoint middle() const { return {size.width() / 2, size.height() / 2}; }

    QPoint toLocal(MapPixel pixel) const { return {int(pixel.x - origin.x), int(pixel.y - origin.y)}; }
    QPoint toLocal(UnitPoint point) const
    {
        return toLocal(MercatorProjection::FromUnitToPixel(point, zoom));
    }
    QPoint toLocal(LatLng position) const { return toLocal(MercatorProjection::FromLatLngToUnit(position)); }

    LatLng toLatLng(QPoint local) const
    {
        return MercatorProjection::FromPixelToLatLng({origin.x + local.x(), origin.y + local.y()}, zoom);
    }
};
