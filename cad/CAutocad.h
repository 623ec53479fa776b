#pragma once

#include "core/geometry/Point3.h"

#include <QtGlobal>

/// The current view of the drawing.
class CAutocad {
public:
    CAutocad() = default;
    virtual ~CAutocad() = default;
    Q_DISABLE_COPY_MOVE(CAutocad)

    /// Shows the rectangle between two opposite corners, in either order, given in the user's coordinates.
    /// The direction, target, lens and clipping of the current view stay. False when the host refuses the
    /// view, as it does one without a size.
    bool fArxZoom(const Point3& primera, const Point3& segunda);
};
