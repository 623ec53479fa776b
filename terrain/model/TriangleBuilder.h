#pragma once

#include "terrain/model/CMDTVar.h"
#include "terrain/model/PointIndex.h"
#include "terrain/model/StepProgress.h"

#include <span>

/// Finds the triangles that the edges of a model enclose. Two edges that follow each other around a point
/// close a triangle when their far ends are joined. Each triangle is made at its leftmost vertex, so a
/// point's fan holds only the edges that start there and lead east.
class TriangleBuilder {
public:
    TriangleBuilder(CMDTVar& model, const StepProgress& progress);

    /// False when an edge ends at a point that is not in the model.
    bool makeFans();

    /// Appends the triangles, with their neighbours in any slots. False without memory.
    bool makeTriangles();

private:
    struct _HAZ {
        _LINEAS* cual;
        int farEnd;
    };

    std::span<const _HAZ> fanOf(int point) const;
    static void sortFan(std::span<_HAZ> fan);
    bool closeFan(int point);
    bool addTriangle(const _HAZ& first, const _HAZ& second);
    _LINEAS* edgeBetween(int a, int b) const;
    void showCount(const char* label, int point) const;

    CMDTVar& model_;
    const StepProgress& progress_;
    PointIndex points_;
    WorkArray<_HAZ> haces_;         ///< All fans, in the order of the points.
    WorkArray<int> fanStart_;       ///< Where each fan starts in `haces_`, and where the last ends.
    std::vector<bool> hasWestEdge_; ///< Some edge ends at the point.
};
