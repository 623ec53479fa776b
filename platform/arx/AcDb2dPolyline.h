#pragma once

#include "platform/arx/HeavyPolyline.h"

/// A level heavy polyline. The data lists of its vertices give the elevation as their Z.
class AcDb2dPolyline : public HeavyPolyline {
public:
    double elevation = 0.0;
    bool linetypeGeneration = false;

protected:
    void writeGeometry(GroupWriter& out) const override;
    void writeVertex(const PolylineVertex& vertex, GroupWriter& out) const override;
};
