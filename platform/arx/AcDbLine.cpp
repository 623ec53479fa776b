/*
 * Passes a line on as one open segment and writes its two ends.
 */
#include "platform/arx/AcDbLine.h"

void AcDbLine::trace(const PathReceiver& receive) const
{
    receive(std::array{start, end}, false);
}

void AcDbLine::writeGeometry(GroupWriter& out) const
{
    out.word(100, "AcDbLine");
    out.point(10, start);
    out.point(11, end);
}
