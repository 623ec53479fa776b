#pragma once

#include "platform/base/HugePages.h"
#include "terrain/model/TerrainRecords.h"

#include <vector>

/// Contour lines as the tracer finds them: a level and the plan positions of the points, 16 bytes a point
/// instead of a record. The records are made once the tracer's own memory is gone, and the positions go back
/// to the system as they become records, so that the tracer never adds to the memory that the lines take.
class TracedLines {
public:
    /// Ends the line before, if any, and starts one whose points all lie at `level`.
    void startLine(double level);

    void add(const Point3& point) { current_.push_back({point[kX], point[kY]}); }

    /// Reverses the points of the line being traced.
    void reverseLine();

    /// Appends the lines, in the order they were started, to `lines`. Throws std::bad_alloc; the lines
    /// appended by then stay.
    void moveInto(LinkedList<_CURVASNIVEL>& lines);

private:
    struct PlanPosition {
        double x, y;
    };

    void store();
    void put(const PlanPosition& position);

    bool started_ = false;
    double level_ = 0.0;
    WorkArray<PlanPosition> current_;
    /// The lines before the current one, in order, each as its level and point count followed by its points:
    /// nothing else of them stays while their records are made.
    std::vector<WorkArray<PlanPosition>> chunks_;
};
