/*
 * Turns polyline vertices into plain points, replacing bent segments by short chords, and writes
 * the optional groups of a segment.
 */
#include "platform/arx/PolylineVertex.h"

#include <cmath>
#include <complex>

namespace {

/// Appends the points between the two ends of a bent segment.
void appendArc(std::vector<CadPoint>& points, const PolylineVertex& from, const CadPoint& to)
{
    constexpr double kRadiansPerChord = 0.1;
    // The bulge is the tangent of a quarter of the arc's angle. A bulge of 1 sweeps pi, a half
    // circle, which makes 32 chords and 31 points in between.
    const double sweep = 4 * std::atan(from.bulge);
    const int chords = static_cast<int>(std::ceil(std::abs(sweep) / kRadiansPerChord));
    const std::complex whole(to[0] - from.position[0], to[1] - from.position[1]);
    for (int i = 1; i < chords; ++i) {
        const double angle = sweep * i / chords;
        // Scales and turns the whole chord into the one from the start to this point. Halfway
        // along a half circle from (0, 0) to (2, 0) that is (1, -1).
        const auto offset =
            whole * std::polar(1.0, (angle - sweep) / 2) * (std::sin(angle / 2) / std::sin(sweep / 2));
        points.push_back({from.position[0] + offset.real(), from.position[1] + offset.imag(), to[2]});
    }
}

} // namespace

void PolylineVertex::writeSegmentGroups(GroupWriter& out) const
{
    // A negative width means none is set.
    if (startWidth >= 0)
        out.real(40, startWidth);
    if (endWidth >= 0)
        out.real(41, endWidth);
    if (bulge != 0)
        out.real(42, bulge);
}

std::vector<CadPoint> flattenPolyline(std::span<const PolylineVertex> vertices, bool closed)
{
    std::vector<CadPoint> points;
    points.reserve(vertices.size());
    const PolylineVertex* previous = nullptr;
    for (const PolylineVertex& vertex : vertices) {
        // Control vertices shape a spline but do not lie on its path.
        if (vertex.type == VertexType::kSplineControl)
            continue;
        if (previous && previous->bulge != 0)
            appendArc(points, *previous, vertex.position);
        points.push_back(vertex.position);
        previous = &vertex;
    }
    if (closed && previous && previous->bulge != 0)
        appendArc(points, *previous, CadPoint(points.front()));
    // Copied, because appendArc() takes a reference and its push_back() may move the points. The
    // closing chord itself is left to the receiver.
    return points;
}
