#pragma once

#include "terrain/model/CMDT.h"

/// A terrain model that can triangulate its points.
class CVoronoi : public CMDT {
public:
    /// Replaces the edges by the Delaunay triangulation of the points in plan and empties the triangles.
    /// The points come out sorted by X and without duplicates, possibly in new records; the box and
    /// `numeroPuntos` are refreshed. A point at X = Y = 0 has no position and gets no edges.
    /// Returns 1, or 0 for fewer than three distinct points or without memory.
    int EmpezarVoronoi();

private:
    void storePointsInXOrder();
    bool CrearLINEAS();
};
