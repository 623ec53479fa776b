#pragma once

#include "core/geometry/Point3.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// An independent, exact Delaunay triangulation. CGAL compiles slowly, so it stays behind this class.
class CgalDelaunay {
public:
    using Edge = std::pair<int, int>;

    explicit CgalDelaunay(const std::vector<Point3>& points);
    ~CgalDelaunay();

    /// Does the work; apart from the constructor so that a benchmark times nothing else.
    void triangulate();

    /// Pairs of positions in `points`, the smaller first, sorted.
    std::vector<Edge> edges() const;

    /// The CGAL version and whether its assertions were compiled out, as a benchmark should print them.
    static std::string buildDescription();

    /// Exact: the sign of the turn from a over b to c, positive to the left.
    static int orientation(const Point3& a, const Point3& b, const Point3& c);

    /// Exact: whether d lies more than `margin` inside the circle through a, b and c.
    static bool liesInsideCircle(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                                 double margin);

private:
    struct State;
    std::unique_ptr<State> state_;
};
