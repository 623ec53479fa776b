/*
 * Writes the groups of a level heavy polyline. The one elevation goes into the header and again
 * into each vertex, whose own Z is ignored.
 */
#include "platform/arx/AcDb2dPolyline.h"

void AcDb2dPolyline::writeGeometry(GroupWriter& out) const
{
    out.word(100, "AcDb2dPolyline");
    writeHeaderGroups(elevation, linetypeGeneration * kPolylineLinetypeGeneration, out);
}

void AcDb2dPolyline::writeVertex(const PolylineVertex& vertex, GroupWriter& out) const
{
    out.word(100, "AcDb2dVertex");
    out.point(10, {vertex.position[0], vertex.position[1], elevation});
    vertex.writeSegmentGroups(out);
    out.integer(70, static_cast<int>(vertex.type));
}
