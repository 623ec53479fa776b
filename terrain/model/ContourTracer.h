#pragma once

#include "terrain/model/CMDTVar.h"
#include "terrain/model/PlanPointSet.h"
#include "terrain/model/PointIndex.h"
#include "terrain/model/StepProgress.h"
#include "terrain/model/TracedLines.h"

/// Follows each level of a model from triangle to triangle. It works on a compact copy of the mesh, which is
/// faster to walk than the records and leaves their elevations alone. Levels are known by their number: level
/// k lies at k times the equidistance.
class ContourTracer {
public:
    /// The lines go to `lines`, which outlives the tracer and its memory.
    ContourTracer(CMDTVar& model, double equidistance, const StepProgress& progress, TracedLines& lines);

    /// Copies the mesh, with the points that lie on a level marked and moved by `offset`. False when the
    /// levels cannot be numbered. Throws std::bad_alloc.
    bool prepare(double offset);

    /// Adds the lines in the order of their first triangles. False, with a report on the command line,
    /// when the neighbour links are inconsistent. Throws std::bad_alloc.
    bool trace();

private:
    static constexpr int kBorder = -1;

    struct Vertex {
        Point3 position;
        int band; ///< The highest level not above it.
    };

    /// A triangle, in half a cache line. Every level that crosses it passes between the side opposite its
    /// middle corner and one of the other two.
    struct Face {
        enum Corner { Low, Middle, High };

        std::array<int, 3> corner;    ///< By ascending band.
        std::array<int, 3> neighbour; ///< Across the side opposite each corner.
        int middleBand;               ///< Repeated here so that a walk need not wait for the vertex.
        int crossingBase;             ///< Plus a level, its place in `traced_`.
    };

    struct Crossing {
        Point3 position;
        double endFraction; ///< How far it lies from the nearer end of its edge.
    };

    enum class WalkEnd { Closed, Border, Inconsistent };

    bool copyVertices(double offset);
    void copyFaces();
    Face faceOf(const _TRIANGULOS& triangle) const;
    int firstLevelOf(const Face& face) const { return vertices_[face.corner[Face::Low]].band + 1; }
    int lastLevelOf(const Face& face) const { return vertices_[face.corner[Face::High]].band; }
    Crossing crossingOf(const Face& face, int opposite, int level) const;
    double safeFractionOf(const Face& face) const;

    int startSideOf(const _TRIANGULOS& triangle, int level) const;
    bool traceLine(const _TRIANGULOS& triangle, int level);
    WalkEnd walk(int face, bool acrossMiddle, int start, int level, Crossing entry);
    void reportInconsistency(int face, int level) const;
    void showCount(int face) const;

    CMDTVar& model_;
    double equidistance_;
    const StepProgress& progress_;
    TracedLines& lines_;
    PointIndex points_;
    WorkArray<Vertex> vertices_;
    WorkArray<Face> faces_;
    std::vector<bool> traced_; ///< For each level of each face.
    PlanPointSet crowded_;     ///< The traced points that a crossing of another edge could lie near.
};
