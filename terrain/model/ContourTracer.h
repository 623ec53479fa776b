#pragma once

#include "terrain/model/CMDTVar.h"
#include "terrain/model/PlanPointSet.h"
#include "terrain/model/StepProgress.h"

/// Follows each level of a model from triangle to triangle. It works on a compact copy of the mesh, which is
/// faster to walk than the records and leaves their elevations alone. Levels are known by their number: level
/// k lies at k times the equidistance.
class ContourTracer {
public:
    ContourTracer(CMDTVar& model, double equidistance, const StepProgress& progress);

    /// Copies the mesh, with the points that lie on a level marked and moved by `offset`. False when the
    /// levels cannot be numbered. Throws std::bad_alloc.
    bool prepare(double offset);

    /// Appends the lines in the order of their first triangles. False, with a report on the command line,
    /// when the neighbour links are inconsistent. Throws std::bad_alloc.
    bool trace();

private:
    static constexpr int kBorder = -1;

    struct Vertex {
        Point3 position;
        int band; ///< The highest level not above it.
    };

    /// A triangle. Its sides 0, 1 and 2 join the corners 0-1, 0-2 and 1-2.
    struct Face {
        std::array<int, 3> corner;
        std::array<int, 3> band; ///< Of the corners, here so that a walk need not wait for them.
        std::array<int, 3> neighbour;
        int firstCrossing;  ///< Where its levels start in `traced_`.
        float safeFraction; ///< A crossing farther than this from both ends of its edge is near no other.
        bool thirdReversed; ///< The edge of side 2 starts at corner 2.

        int firstLevel() const { return std::min(std::min(band[0], band[1]), band[2]) + 1; }
        int lastLevel() const { return std::max(std::max(band[0], band[1]), band[2]); }
        bool crosses(int side, int level) const
        {
            return (band[side / 2] < level) != (band[side ? 2 : 1] < level);
        }
    };

    struct Crossing {
        Point3 position;
        double endFraction; ///< How far it lies from the nearer end of its edge.
    };

    enum class WalkEnd { Closed, Border, Inconsistent };

    bool copyVertices(double offset);
    void copyFaces();
    Crossing crossingOf(const Face& face, int side, int level) const;
    bool traceLine(int start, int level);
    WalkEnd walk(int face, int from, int start, int level, Crossing entry, LinkedList<_PUNTOS>& points);
    void reportInconsistency(int face, int level) const;
    void showCount(int face) const;

    CMDTVar& model_;
    double equidistance_;
    const StepProgress& progress_;
    WorkArray<Vertex> vertices_;
    WorkArray<Face> faces_;
    std::vector<bool> traced_; ///< For each level of each face.
    PlanPointSet crowded_;     ///< The traced points that a crossing of another edge could lie near.
};
