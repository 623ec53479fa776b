/*
 * Turns two corners into a complete view record and makes it current. The corners are ordered and
 * converted to display coordinates, which give the centre and size; the other properties come from
 * the view variables read beforehand.
 */
#include "cad/CAutocad.h"

#include "platform/arx/ResultCodes.h"
#include "platform/arx/View.h"

#include <algorithm>
#include <cmath>

bool CAutocad::fArxZoom(const Point3& primera, const Point3& segunda)
{
    // Corners (10, 2) and (4, 8) become upper (10, 8) and lower (4, 2); heights are dropped.
    const CadPoint upper{std::max(primera[kX], segunda[kX]), std::max(primera[kY], segunda[kY]), 0.0};
    const CadPoint lower{std::min(primera[kX], segunda[kX]), std::min(primera[kY], segunda[kY]), 0.0};
    const ViewVariables variables = viewVariables();

    const CadPoint high = acedTrans(upper, CoordinateSystem::kUser, CoordinateSystem::kDisplay);
    const CadPoint low = acedTrans(lower, CoordinateSystem::kUser, CoordinateSystem::kDisplay);
    const bool paperSpace = variables.TILEMODE == 0 && variables.CVPORT == 1;

    AcDbViewTableRecord view;
    view.centerPoint = {low[kX] + (high[kX] - low[kX]) / 2, low[kY] + (high[kY] - low[kY]) / 2};
    view.height = std::fabs(high[kY] - low[kY]);
    view.width = std::fabs(high[kX] - low[kX]);
    view.viewDirection = acedTrans(variables.VIEWDIR, CoordinateSystem::kUser, CoordinateSystem::kWorld);
    view.lensLength = variables.LENSLENGTH;
    view.viewTwist = variables.VIEWTWIST;
    view.perspective = variables.VIEWMODE & ViewVariables::kPerspective;
    // The variable's bit has the opposite sense to the record's field, hence the negation.
    view.frontClipAtEye = !(variables.VIEWMODE & ViewVariables::kFrontClipNotAtEye);
    view.paperSpace = paperSpace;
    // Paper space gets no clipping distances; elsewhere the current ones are carried over.
    view.frontClipDistance = paperSpace ? 0.0 : variables.FRONTZ;
    view.backClipDistance = paperSpace ? 0.0 : variables.BACKZ;
    view.target = acedTrans(variables.TARGET, CoordinateSystem::kUser, CoordinateSystem::kWorld);
    return acedSetCurrentView(view) == RTNORM;
}
