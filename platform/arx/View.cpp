/*
 * Holds the one current view, which starts as a plan view and is replaced only in
 * acedSetCurrentView(), after its checks. Coordinate shifts and the view variables are worked out
 * from it on each call.
 */
#include "platform/arx/View.h"

#include "platform/arx/HostFrame.h"
#include "platform/arx/ResultCodes.h"

#include <cmath>

namespace {

AcDbViewTableRecord current;

bool isPlanView(const AcDbViewTableRecord& view)
{
    const auto& [x, y, z] = view.viewDirection;
    return x == 0 && y == 0 && z > 0 && view.viewTwist == 0 && !view.perspective && !view.paperSpace;
}

bool hasSize(const AcDbViewTableRecord& view)
{
    // isnormal() of the sum refuses NaN, infinity and a size of 0 by 0, yet a flat view of 10 by 0
    // passes.
    return view.width >= 0 && view.height >= 0 && std::isnormal(view.width + view.height) &&
           std::isfinite(view.centerPoint[0] + view.centerPoint[1]);
}

} // namespace

const AcDbViewTableRecord& currentView()
{
    return current;
}

int acedSetCurrentView(const AcDbViewTableRecord& view)
{
    if (!isPlanView(view) || !hasSize(view))
        return RTERROR;
    current = view;
    if (HostFrame* frame = HostFrame::current())
        frame->refreshDrawing();
    return RTNORM;
}

int zoomToBox(const PlanBox& box)
{
    // Fields not named here take their defaults, so the target returns to the origin and the box's
    // world centre is valid in display coordinates.
    return acedSetCurrentView({.centerPoint = box.center(), .height = box.height(), .width = box.width()});
}

CadPoint acedTrans(const CadPoint& point, CoordinateSystem from, CoordinateSystem to)
{
    // 1 from display to world or user, -1 the other way, otherwise 0. With the target at x = 10,
    // display x = 2 becomes world x = 12.
    const int shift = (from == CoordinateSystem::kDisplay) - (to == CoordinateSystem::kDisplay);
    const CadPoint& target = current.target;
    return {point[0] + shift * target[0], point[1] + shift * target[1], point[2] + shift * target[2]};
}

ViewVariables viewVariables()
{
    return {.VIEWDIR = current.viewDirection,
            .TARGET = current.target,
            .LENSLENGTH = current.lensLength,
            .VIEWTWIST = current.viewTwist,
            .FRONTZ = current.frontClipDistance,
            .BACKZ = current.backClipDistance,
            .VIEWMODE = current.frontClipAtEye ? 0 : ViewVariables::kFrontClipNotAtEye};
}
