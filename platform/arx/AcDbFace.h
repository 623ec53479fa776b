#pragma once

#include "platform/arx/AcDbEntity.h"

/// A 3D face of four corners; a triangle repeats one of them.
class AcDbFace : public AcDbEntity {
public:
    AcDbFace(const CadPoint& a, const CadPoint& b, const CadPoint& c, const CadPoint& d) : corners{a, b, c, d}
    {
    }

    std::string_view dxfType() const override { return "3DFACE"; }
    void trace(const PathReceiver& receive) const override;

    std::array<CadPoint, 4> corners;
    /// Bit i hides the edge that starts at corner i.
    int hiddenEdges = 0;

protected:
    void writeGeometry(GroupWriter& out) const override;
};
