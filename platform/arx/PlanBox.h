/*
 * Grows a plan rectangle from the points it is given, ignoring their height. Check isEmpty()
 * before using the measures: without points the width is negative infinity and the center is not a
 * number.
 */
#pragma once

#include "platform/arx/CadPoint.h"

#include <algorithm>
#include <limits>

/// A rectangle of the plan, with its sides along the axes. It starts empty and grows.
struct PlanBox {
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    // Inverted infinities make the first point set both corners.
    CadPoint2 low{kFar, kFar};
    CadPoint2 high{-kFar, -kFar};

    static PlanBox between(const CadPoint& corner, const CadPoint& opposite)
    {
        PlanBox box;
        box.include(corner);
        box.include(opposite);
        return box;
    }

    void include(const CadPoint& point)
    {
        low = {std::min(low[0], point[0]), std::min(low[1], point[1])};
        high = {std::max(high[0], point[0]), std::max(high[1], point[1])};
    }

    bool contains(const CadPoint& point) const
    {
        // The sides belong to the box.
        return point[0] >= low[0] && point[0] <= high[0] && point[1] >= low[1] && point[1] <= high[1];
    }

    // One axis suffices, as include() moves both; a box around a single point is not empty.
    bool isEmpty() const { return low[0] > high[0]; }
    double width() const { return high[0] - low[0]; }
    double height() const { return high[1] - low[1]; }
    CadPoint2 center() const { return {low[0] + width() / 2, low[1] + height() / 2}; }
};
