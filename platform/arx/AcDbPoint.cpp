/*
 * Passes a point on as a path of length one, without copying it.
 */
#include "platform/arx/AcDbPoint.h"

void AcDbPoint::trace(const PathReceiver& receive) const
{
    receive({&position, 1}, false);
}

void AcDbPoint::writeGeometry(GroupWriter& out) const
{
    out.word(100, "AcDbPoint");
    out.point(10, position);
}
