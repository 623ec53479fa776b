/*
 * Keeps the vertices inside the entity and writes them after the header, each as a plan point with
 * its segment data. Their stored Z stays 0; the height is written once, from elevation.
 */
#include "platform/arx/AcDbPolyline.h"

bool AcDbPolyline::addVertexAt(std::size_t index, const CadPoint2& point, double bulge, double startWidth,
                               double endWidth)
{
    // An index equal to the size appends: with 3 vertices, 3 is accepted and 4 is refused.
    if (index > vertices_.size())
        return false;
    vertices_.insert(vertices_.begin() + static_cast<std::ptrdiff_t>(index),
                     {{point[0], point[1], 0.0}, VertexType::kSimple, bulge, startWidth, endWidth});
    return true;
}

CadPoint2 AcDbPolyline::getPointAt(std::size_t index) const
{
    // at() throws std::out_of_range for a bad index.
    const CadPoint& position = vertices_.at(index).position;
    return {position[0], position[1]};
}

void AcDbPolyline::trace(const PathReceiver& receive) const
{
    // A receiver takes only straight segments, so the vertices are flattened first.
    receive(flattenPolyline(vertices_, closed_), closed_);
}

void AcDbPolyline::writeGeometry(GroupWriter& out) const
{
    out.word(100, "AcDbPolyline");
    out.integer(90, static_cast<int>(vertices_.size()));
    out.integer(70, closed_ * kPolylineClosed | linetypeGeneration * kPolylineLinetypeGeneration);
    out.real(38, elevation);
    for (const PolylineVertex& vertex : vertices_) {
        out.planPoint(10, {vertex.position[0], vertex.position[1]});
        vertex.writeSegmentGroups(out);
    }
}
