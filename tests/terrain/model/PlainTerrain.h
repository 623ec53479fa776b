#pragma once

// The stages of a build in their plain form: pointers, whole-list searches and no shortcuts. They are too
// slow for a real model, and define the lists that the fast stages must give.

#include "terrain/model/CMDT.h"

namespace plain {

void triangulate(CMDT& model);

/// From sorted edges to sorted triangles with their neighbours and without copies.
void makeTriangles(CMDT& model);

void peelBorder(CMDT& model, double limit);

/// Leaves the points that lie on a level moved off it.
void traceContours(CMDT& model, double equidistance);

} // namespace plain
