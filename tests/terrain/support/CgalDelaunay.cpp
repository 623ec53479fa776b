/*
 * Triangulates points in plan with CGAL, leaving z out of every computation. The constructor
 * copies x and y into the state, triangulate() inserts them, and edges() translates the result
 * back into input positions. Called before triangulate(), edges() gives an empty list. The static
 * predicates use no state.
 */
#include "tests/terrain/support/CgalDelaunay.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Exact_rational.h>
#include <CGAL/Simple_cartesian.h>
#include <CGAL/version.h>

#include <map>

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using ExactKernel = CGAL::Simple_cartesian<CGAL::Exact_rational>;

template <class K = Kernel>
typename K::Point_2 inPlan(const Point3& p)
{
    return {p[kX], p[kY]};
}

} // namespace

struct CgalDelaunay::State {
    std::vector<Kernel::Point_2> points;
    CGAL::Delaunay_triangulation_2<Kernel> triangulation;
};

CgalDelaunay::CgalDelaunay(const std::vector<Point3>& points) : state_(std::make_unique<State>())
{
    for (const Point3& point : points)
        state_->points.push_back(inPlan(point));
}

CgalDelaunay::~CgalDelaunay() = default;

void CgalDelaunay::triangulate()
{
    // Inserting a range sorts it along a space-filling curve first, which is CGAL's fastest way.
    state_->triangulation.insert(state_->points.begin(), state_->points.end());
}

std::vector<CgalDelaunay::Edge> CgalDelaunay::edges() const
{
    // Vertices of the triangulation carry coordinates but no input position, so the position is
    // looked up by coordinates. Points equal in x and y share one vertex, and the last of them
    // gives its position.
    std::map<Kernel::Point_2, int> positions;
    for (int position = 0; const auto& point : state_->points)
        positions[point] = position++;

    std::vector<Edge> result;
    for (const auto& edge : state_->triangulation.finite_edges()) {
        const auto segment = state_->triangulation.segment(edge);
        result.push_back(std::minmax(positions.at(segment.source()), positions.at(segment.target())));
    }
    std::ranges::sort(result);
    return result;
}

std::string CgalDelaunay::buildDescription()
{
#ifdef NDEBUG
    constexpr const char* kAssertions = "NDEBUG";
#else
    constexpr const char* kAssertions = "with assertions";
#endif
#ifdef __OPTIMIZE__
    constexpr const char* kOptimised = "optimised";
#else
    constexpr const char* kOptimised = "not optimised";
#endif
    return std::string("CGAL ") + CGAL_VERSION_STR + ", " + kAssertions + ", " + kOptimised;
}

int CgalDelaunay::orientation(const Point3& a, const Point3& b, const Point3& c)
{
    return CGAL::orientation(inPlan(a), inPlan(b), inPlan(c));
}

bool CgalDelaunay::liesInsideCircle(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                                    double margin)
{
    // Settles most points without rational arithmetic. a, b and c may turn either way but must not
    // be collinear.
    if (CGAL::side_of_bounded_circle(inPlan(a), inPlan(b), inPlan(c), inPlan(d)) != CGAL::ON_BOUNDED_SIDE)
        return false;
    const auto exact = inPlan<ExactKernel>;
    const ExactKernel::Circle_2 circle(exact(a), exact(b), exact(c));
    // With r the radius and s the distance from the centre: r - s > margin, squared twice.
    const ExactKernel::FT s2 = CGAL::squared_distance(circle.center(), exact(d));
    const ExactKernel::FT m2 = ExactKernel::FT(margin) * ExactKernel::FT(margin);
    // From r > s + m follows r² - s² - m² > 2sm, and squaring again avoids roots, which rationals
    // cannot hold. With r = 5, s = 3 and margin 2, the excess is 12 and 144 > 144 fails, as 5 - 3
    // is not more than 2.
    const ExactKernel::FT excess = circle.squared_radius() - s2 - m2;
    return excess > 0 && excess * excess > 4 * m2 * s2;
}
