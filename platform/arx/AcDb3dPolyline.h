#pragma once

#include "platform/arx/HeavyPolyline.h"

class AcDb3dPolyline : public HeavyPolyline {
public:
    /// A simple, open polyline through the points.
    explicit AcDb3dPolyline(std::span<const CadPoint> points = {});

protected:
    void writeGeometry(GroupWriter& out) const override;
    void writeVertex(const PolylineVertex& vertex, GroupWriter& out) const override;
};
