/*
 * Maps world points to pixels and back for the view that is current at construction; after a
 * change of view or size a new object is needed. The y axis is turned over, since pixels count
 * downwards.
 */
#pragma once

#include "platform/arx/View.h"

#include <QPointF>
#include <QSizeF>

/// Between the world and the pixels of an area that shows the current view, centred and undistorted.
class PlanProjection {
public:
    explicit PlanProjection(QSizeF area) : middle_(area.width() / 2, area.height() / 2)
    {
        const AcDbViewTableRecord& view = currentView();
        center_ = acedTrans({view.centerPoint[0], view.centerPoint[1], 0.0}, CoordinateSystem::kDisplay,
                            CoordinateSystem::kWorld);
        // The larger ratio wins, so the whole view fits: 200 by 100 units in 400 by 100 pixels
        // gives max(0.5, 1) = 1. An area without size counts as one pixel, which avoids dividing
        // by zero.
        unitsPerPixel_ =
            std::max(view.width / std::max(area.width(), 1.0), view.height / std::max(area.height(), 1.0));
    }

    double unitsPerPixel() const { return unitsPerPixel_; }

    QPointF toPixel(const CadPoint& point) const
    {
        return {middle_.x() + (point[0] - center_[0]) / unitsPerPixel_,
                middle_.y() - (point[1] - center_[1]) / unitsPerPixel_};
    }

    CadPoint toWorld(QPointF pixel) const
    {
        return {center_[0] + (pixel.x() - middle_.x()) * unitsPerPixel_,
                center_[1] - (pixel.y() - middle_.y()) * unitsPerPixel_, 0.0};
    }

    bool operator==(const PlanProjection&) const = default;

private:
    QPointF middle_;
    CadPoint center_;
    double unitsPerPixel_;
};
