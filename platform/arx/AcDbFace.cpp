/*
 * Outlines a four-cornered face and writes it.
 */
#include "platform/arx/AcDbFace.h"

void AcDbFace::trace(const PathReceiver& receive) const
{
    if (hiddenEdges == 0) {
        receive(corners, true);
        return;
    }
    // Hidden edges break the outline into single open segments. With hiddenEdges 5, bits 0 and 2,
    // just the edges 1 to 2 and 3 to 0 remain.
    for (int i = 0; i < 4; ++i) {
        if (!(hiddenEdges & 1 << i))
            receive(std::array{corners[i], corners[(i + 1) % 4]}, false);
    }
}

void AcDbFace::writeGeometry(GroupWriter& out) const
{
    out.word(100, "AcDbFace");
    for (int i = 0; i < 4; ++i)
        out.point(10 + i, corners[i]);
    if (hiddenEdges != 0)
        out.integer(70, hiddenEdges);
}
