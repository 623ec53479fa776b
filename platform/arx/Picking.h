#pragma once

// Finding entities by their place in the plan. Those on layers that are off or frozen are never found.

#include "platform/arx/ObjectId.h"
#include "platform/arx/PlanBox.h"

#include <vector>

/// The entity whose outline passes nearest to the point, within `reach`; of several as near, the one on top.
ObjectId entityNear(const CadPoint& point, double reach);

/// The entities that lie wholly in the box, and those whose outline at least touches it; in drawing order.
std::vector<ObjectId> entitiesInside(const PlanBox& box);
std::vector<ObjectId> entitiesCrossing(const PlanBox& box);

std::vector<ObjectId> visibleEntities();

/// The box around the visible entities.
PlanBox drawingExtents();
