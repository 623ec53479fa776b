/*
 * Implements what both heavy polylines share: undoing a fit, writing header and parts, and tracing
 * the outline. The derived class supplies the groups of a single vertex through writeVertex().
 */
#include "platform/arx/HeavyPolyline.h"

void HeavyPolyline::convertToSimple()
{
    // Must come before the types are reset, which would make added vertices look like the rest.
    std::erase_if(vertices, [](const PolylineVertex& vertex) {
        return vertex.type == VertexType::kCurveFit || vertex.type == VertexType::kSplineFit;
    });
    for (PolylineVertex& vertex : vertices) {
        vertex.type = VertexType::kSimple;
        // A curve fit is made of arcs, which led to the vertices just removed.
        if (fit == PolylineFit::kCurve)
            vertex.bulge = 0.0;
    }
    // Reset last, because the loop reads it. Bulges of an unfitted polyline are kept.
    fit = PolylineFit::kSimple;
}

void HeavyPolyline::writePart(std::size_t part, GroupWriter& out) const
{
    // With 3 vertices, parts 0 to 2 are VERTEX and part 3 is the SEQEND.
    if (part >= vertices.size()) {
        writeCommonGroups("SEQEND", out);
        return;
    }
    writeCommonGroups("VERTEX", out);
    out.word(100, "AcDbVertex");
    writeVertex(vertices[part], out);
}

void HeavyPolyline::trace(const PathReceiver& receive) const
{
    receive(flattenPolyline(vertices, closed_), closed_);
}

void HeavyPolyline::writeHeaderGroups(double elevation, int ownFlags, GroupWriter& out) const
{
    const bool curve = fit == PolylineFit::kCurve;
    const bool spline = fit == PolylineFit::kQuadraticSpline || fit == PolylineFit::kCubicSpline;
    out.integer(66, 1);
    out.point(10, {0.0, 0.0, elevation});
    out.integer(70, ownFlags | closed_ * kPolylineClosed | curve * kPolylineCurveFit |
                        spline * kPolylineSplineFit);
    if (spline)
        out.integer(75, fit == PolylineFit::kQuadraticSpline ? 5 : 6);
}
