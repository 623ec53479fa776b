#pragma once

#include "platform/arx/PlanBox.h"

struct AcDbViewTableRecord {
    /// In display coordinates. The window shows at least this rectangle.
    CadPoint2 centerPoint{50.0, 50.0};
    double height = 100.0;
    double width = 100.0;

    CadPoint viewDirection{0.0, 0.0, 1.0};
    CadPoint target{};
    double lensLength = 50.0;
    double viewTwist = 0.0;
    double frontClipDistance = 0.0;
    double backClipDistance = 0.0;
    bool perspective = false;
    bool frontClipAtEye = true;
    bool paperSpace = false;
};

const AcDbViewTableRecord& currentView();

/// RTNORM, or RTERROR for a view without a size and for any but an untwisted plan view of model space.
int acedSetCurrentView(const AcDbViewTableRecord& view);

/// Makes a rectangle of the world the current view, with the same results.
int zoomToBox(const PlanBox& box);

/// The user's system is always the world's. The display's has its origin at the target of the current view.
enum class CoordinateSystem { kWorld, kUser, kDisplay };

CadPoint acedTrans(const CadPoint& point, CoordinateSystem from, CoordinateSystem to);

/// The system variables that describe the current view.
struct ViewVariables {
    /// Bits of VIEWMODE.
    enum Mode { kPerspective = 1, kFrontClipNotAtEye = 16 };

    CadPoint VIEWDIR;
    CadPoint TARGET;
    double LENSLENGTH;
    double VIEWTWIST;
    double FRONTZ;
    double BACKZ;
    int VIEWMODE;
    /// Model space, in its only viewport.
    int TILEMODE = 1;
    int CVPORT = 2;
};

ViewVariables viewVariables();
