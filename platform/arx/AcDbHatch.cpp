/*
 * Outlines and writes a solid fill from loops of plan corners that share one elevation. Output
 * covers the loops of any size; evaluateHatch() only tells whether at least one has an area to
 * fill.
 */
#include "platform/arx/AcDbHatch.h"

#include <algorithm>

bool AcDbHatch::evaluateHatch() const
{
    return std::ranges::any_of(loops, [](const Loop& loop) { return loop.size() >= 3; });
}

void AcDbHatch::trace(const PathReceiver& receive) const
{
    for (const Loop& loop : loops) {
        std::vector<CadPoint> points;
        points.reserve(loop.size());
        for (const auto& [x, y] : loop)
            points.push_back({x, y, elevation});
        receive(points, true);
    }
}

void AcDbHatch::writeGeometry(GroupWriter& out) const
{
    // Bit 1 marks an external loop and bit 2 a polyline, so 3 is written.
    constexpr int kExternalPolylineLoop = 1 | 2;
    out.word(100, "AcDbHatch");
    // Only Z counts in this point; the corners below are written without a height.
    out.point(10, {0.0, 0.0, elevation});
    out.point(210, {0.0, 0.0, 1.0});
    out.word(2, "SOLID");
    out.integer(70, 1); // solid
    out.integer(71, 0); // not associative
    // Each count must come before the items it announces, since a reader uses it to know how many
    // follow.
    out.integer(91, static_cast<int>(loops.size()));
    for (const Loop& loop : loops) {
        out.integer(92, kExternalPolylineLoop);
        out.integer(72, 0); // no bulges
        out.integer(73, 1); // closed
        out.integer(93, static_cast<int>(loop.size()));
        for (const CadPoint2& corner : loop)
            out.planPoint(10, corner);
        out.integer(97, 0); // no source objects
    }
    out.integer(75, 0); // normal style
    out.integer(76, 1); // predefined pattern
    out.integer(98, 0); // no seed points
}
