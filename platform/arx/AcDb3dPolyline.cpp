/*
 * Builds a heavy polyline from points and writes it with a separate height for each vertex.
 */
#include "platform/arx/AcDb3dPolyline.h"

AcDb3dPolyline::AcDb3dPolyline(std::span<const CadPoint> points)
{
    vertices.reserve(points.size());
    for (const CadPoint& point : points)
        vertices.push_back({.position = point});
}

void AcDb3dPolyline::writeGeometry(GroupWriter& out) const
{
    out.word(100, "AcDb3dPolyline");
    // The header's elevation is 0 because the vertices carry their own Z.
    writeHeaderGroups(0.0, kPolyline3d, out);
}

void AcDb3dPolyline::writeVertex(const PolylineVertex& vertex, GroupWriter& out) const
{
    constexpr int kVertexOf3dPolyline = 32;
    out.word(100, "AcDb3dPolylineVertex");
    out.point(10, vertex.position);
    // The vertex type is added to the 3D flag, not written instead of it.
    out.integer(70, kVertexOf3dPolyline | static_cast<int>(vertex.type));
}
