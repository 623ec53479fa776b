#pragma once

#include "platform/arx/AcDbEntity.h"
#include "platform/arx/PolylineVertex.h"

/// A lightweight polyline: level, and one entity with its vertices inside.
class AcDbPolyline : public AcDbEntity {
public:
    explicit AcDbPolyline(std::size_t expectedVertices = 0) { vertices_.reserve(expectedVertices); }

    /// Inserts before `index`; false when that lies beyond numVerts().
    bool addVertexAt(std::size_t index, const CadPoint2& point, double bulge = 0.0, double startWidth = -1.0,
                     double endWidth = -1.0);
    std::size_t numVerts() const { return vertices_.size(); }
    /// `index` must be less than numVerts().
    CadPoint2 getPointAt(std::size_t index) const;

    bool isClosed() const { return closed_; }
    void setClosed(bool closed) { closed_ = closed; }

    std::string_view dxfType() const override { return "LWPOLYLINE"; }
    void trace(const PathReceiver& receive) const override;

    double elevation = 0.0;
    bool linetypeGeneration = false;

protected:
    void writeGeometry(GroupWriter& out) const override;

private:
    bool closed_ = false;
    std::vector<PolylineVertex> vertices_;
};
