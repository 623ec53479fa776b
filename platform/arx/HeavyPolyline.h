#pragma once

#include "platform/arx/AcDbEntity.h"
#include "platform/arx/PolylineVertex.h"

enum class PolylineFit { kSimple, kCurve, kQuadraticSpline, kCubicSpline };

/// What the 2D and the 3D "POLYLINE" share: their vertices are sub-entities, followed by a SEQEND.
class HeavyPolyline : public AcDbEntity {
public:
    bool isClosed() const { return closed_; }
    void makeClosed() { closed_ = true; }

    /// Undoes the fit for good: the vertices it added go, and a spline's control vertices become simple ones.
    void convertToSimple();

    std::string_view dxfType() const override { return "POLYLINE"; }
    std::size_t partCount() const override { return vertices.size() + 1; }
    void writePart(std::size_t part, GroupWriter& out) const override;
    void trace(const PathReceiver& receive) const override;

    std::vector<PolylineVertex> vertices;
    /// Says how the vertices were made; the host does not fit curves itself.
    PolylineFit fit = PolylineFit::kSimple;

protected:
    void writeHeaderGroups(double elevation, int ownFlags, GroupWriter& out) const;
    virtual void writeVertex(const PolylineVertex& vertex, GroupWriter& out) const = 0;

private:
    bool closed_ = false;
};
