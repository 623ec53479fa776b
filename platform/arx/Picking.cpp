/*
 * Answers questions about place by breaking the outline of each visible entity into straight
 * segments and testing these in plan, without regard to height. All searches but visibleEntities()
 * run on forEachSegment(), which delivers an entity's segments one after the other and the
 * entities in drawing order. Several searches rely on that order, and an entity that traces no
 * points is unknown to them.
 */
#include "platform/arx/Picking.h"

#include "platform/arx/DrawingDatabase.h"

#include <cmath>

namespace {

/// Calls `visit(id, a, b)` for every segment of every visible entity; a dot is a segment of no length.
template <class Visit>
void forEachSegment(Visit visit)
{
    // Shared by both lambdas: set for each entity before trace() calls the receiver.
    ObjectId id;
    const AcDbEntity::PathReceiver receive = [&](std::span<const CadPoint> points, bool closed) {
        for (std::size_t i = 1; i < points.size(); ++i)
            visit(id, points[i - 1], points[i]);
        // Joins the last point to the first for a closed path, or a lone point to itself.
        if (points.size() == 1 || (closed && !points.empty()))
            visit(id, points.back(), points.front());
    };
    workingDatabase().forEachEntity([&](const AcDbEntity& entity) {
        id = entity.id();
        if (entity.layer().isVisible())
            entity.trace(receive);
    });
}

double squaredDistance(const CadPoint& point, const CadPoint& a, const CadPoint& b)
{
    const double dx = b[0] - a[0];
    const double dy = b[1] - a[1];
    const double px = point[0] - a[0];
    const double py = point[1] - a[1];
    const double squaredLength = dx * dx + dy * dy;
    // The clamp keeps the nearest point between the ends. A dot has no direction to divide by, so
    // its distance is measured from a.
    const double along = squaredLength > 0 ? std::clamp((px * dx + py * dy) / squaredLength, 0.0, 1.0) : 0.0;
    return std::pow(px - along * dx, 2) + std::pow(py - along * dy, 2);
}

/// Narrows the stretch of the segment that lies in the box, one axis after the other.
bool touches(const PlanBox& box, const CadPoint& a, const CadPoint& b)
{
    double enter = 0.0;
    double leave = 1.0;
    for (const int axis : {0, 1}) {
        const double toLow = box.low[axis] - a[axis];
        const double toHigh = box.high[axis] - a[axis];
        const double step = b[axis] - a[axis];
        if (step != 0) {
            // A backward step swaps the two quotients, hence min and max. For a box from 0 to 10
            // on both axes and a segment from (-5, 5) to (15, 5), x gives 5/20 and 15/20, so the
            // stretch is 0.25 to 0.75.
            enter = std::max(enter, std::min(toLow / step, toHigh / step));
            leave = std::min(leave, std::max(toLow / step, toHigh / step));
        } else if (toLow > 0 || toHigh < 0) {
            // Parallel to this side pair and outside it, so no other axis can help.
            return false;
        }
    }
    // Equality counts: touching a corner is enough.
    return enter <= leave;
}

} // namespace

ObjectId entityNear(const CadPoint& point, double reach)
{
    ObjectId nearest;
    double least = reach * reach;
    forEachSegment([&](ObjectId id, const CadPoint& a, const CadPoint& b) {
        // Distances stay squared, like the reach. With "<=" a later entity, drawn on top, wins a
        // tie.
        if (const double distance = squaredDistance(point, a, b); distance <= least) {
            least = distance;
            nearest = id;
        }
    });
    return nearest;
}

std::vector<ObjectId> entitiesInside(const PlanBox& box)
{
    std::vector<ObjectId> found;
    ObjectId current;
    forEachSegment([&](ObjectId id, const CadPoint& a, const CadPoint& b) {
        // An entity is added at its first segment and dropped at the first one that leaves the
        // box. As current still holds its id, later segments do not add it again, and the test of
        // back() keeps them from dropping the entity before it.
        if (std::exchange(current, id) != id)
            found.push_back(id);
        if (!(box.contains(a) && box.contains(b)) && !found.empty() && found.back() == id)
            found.pop_back();
    });
    return found;
}

std::vector<ObjectId> entitiesCrossing(const PlanBox& box)
{
    std::vector<ObjectId> found;
    forEachSegment([&](ObjectId id, const CadPoint& a, const CadPoint& b) {
        // Once an entity is found, its remaining segments skip the geometry.
        if ((found.empty() || found.back() != id) && touches(box, a, b))
            found.push_back(id);
    });
    return found;
}

std::vector<ObjectId> visibleEntities()
{
    std::vector<ObjectId> found;
    workingDatabase().forEachEntity([&](const AcDbEntity& entity) {
        if (entity.layer().isVisible())
            found.push_back(entity.id());
    });
    return found;
}

PlanBox drawingExtents()
{
    PlanBox box;
    forEachSegment([&](ObjectId, const CadPoint& a, const CadPoint& b) {
        box.include(a);
        box.include(b);
    });
    return box;
}
