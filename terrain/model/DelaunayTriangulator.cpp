#include "terrain/model/DelaunayTriangulator.h"

#include "platform/arx/CommandLine.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace {

using Index = DelaunayTriangulator::Index;
using Position = DelaunayTriangulator::Position;

/// How a site sees the base edge of a merge. Of the sites above the base, the one that sees it under the
/// widest angle, so with the smallest cotangent, has no other in its circle.
struct View {
    double cross;
    double cotangent;

    View(const Position& left, const Position& right, const Position& site)
    {
        cross = orientation(site, left, right);
        cotangent = ((left.x - site.x) * (right.x - site.x) + (left.y - site.y) * (right.y - site.y)) / cross;
    }

    bool isAbove() const { return cross > 0.0; }
    bool displaces(const View& other) const { return isAbove() && !(cotangent > other.cotangent); }
};

} // namespace

DelaunayTriangulator::DelaunayTriangulator(WorkArray<Position> sites, std::size_t poolSize)
    : points(std::move(sites)), entry_pt(points.size()), pool(2 * poolSize)
{
}

bool DelaunayTriangulator::triangulate()
try {
    divide(0, Index(points.size() - 1));
    return true;
} catch (PoolExhausted) {
    acutPrintf("\nError muy grave");
    return false;
}

/// Positive when c lies to the left of the direction from a to b.
inline double DelaunayTriangulator::cross(Index a, Index b, Index c) const
{
    return orientation(points[a], points[b], points[c]);
}

/// The edges of a ring lie all over the pool. Walking many rings side by side waits for memory once for all.
void DelaunayTriangulator::prefetchRings(Index firstSite) const
{
    constexpr int kUsualDegree = 7;
    std::array<Index, kRingBatch> batch;
    const std::span edges(batch.data(), std::min(batch.size(), points.size() - firstSite));
    std::copy_n(&entry_pt[firstSite], edges.size(), edges.begin());
    for (int step = 1; step < kUsualDegree; ++step) {
        for (Index& edge : edges) {
            edge = pool[edge].onext;
            __builtin_prefetch(&pool[edge]);
        }
    }
}

inline Index DelaunayTriangulator::get_edge()
{
    if (free_list != kNone)
        return std::exchange(free_list, pool[free_list].onext);
    if (unused == pool.size())
        throw PoolExhausted();
    return std::exchange(unused, unused + 2);
}

inline void DelaunayTriangulator::free_edge(Index edge)
{
    pool[edge].onext = std::exchange(free_list, edge);
}

/// The edge between two sites that have none yet, seen from u.
Index DelaunayTriangulator::make_edge(Index u, Index v)
{
    const Index edge = get_edge();
    pool[edge] = {v, edge, edge};
    pool[sym(edge)] = {u, sym(edge), sym(edge)};
    entry_pt[u] = edge;
    entry_pt[v] = sym(edge);
    return edge;
}

/// Makes `edge` lead to `dest` and follow `after` in the ring around their origin.
inline void DelaunayTriangulator::splice(Index after, Index edge, Index dest)
{
    const Index next = std::exchange(pool[after].onext, edge);
    pool[next].oprev = edge;
    pool[edge] = {dest, next, after};
}

/// A new edge from u to v, seen from u, that follows the given edges in the rings of its ends.
inline Index DelaunayTriangulator::join(Index afterAtU, Index u, Index afterAtV, Index v)
{
    const Index edge = get_edge();
    splice(afterAtU, edge, v);
    splice(afterAtV, sym(edge), u);
    return edge;
}

inline void DelaunayTriangulator::delete_edge(Index edge)
{
    const HalfEdge out = pool[edge];
    const HalfEdge back = pool[sym(edge)];
    const auto unlink = [this](Index half, const HalfEdge& links, Index origin) {
        // Moves the entry on when it is this edge; a branch here would be unpredictable.
        entry_pt[origin] += (entry_pt[origin] == half) * (links.onext - half);
        pool[links.onext].oprev = links.oprev;
        pool[links.oprev].onext = links.onext;
    };
    unlink(edge, out, back.dest);
    unlink(sym(edge), back, out.dest);
    free_edge(edge);
}

DelaunayTriangulator::Hull DelaunayTriangulator::divide(Index l, Index r)
{
    if (r - l == 1) {
        const Index edge = make_edge(l, r);
        return {edge, sym(edge)};
    }
    if (r - l == 2)
        return triangulateThree(l);

    const Index middle = (l + r) / 2;
    const Hull left = divide(l, middle);
    const Hull right = divide(middle + 1, r);
    const Index tangent = merge(left.r_cw, right.l_ccw);
    return {org(tangent) == l ? tangent : left.l_ccw, pool[tangent].dest == r ? sym(tangent) : right.r_cw};
}

DelaunayTriangulator::Hull DelaunayTriangulator::triangulateThree(Index l)
{
    const Index middle = l + 1;
    const Index r = l + 2;
    const Index a = make_edge(l, middle);
    const Index b = get_edge();
    splice(sym(a), b, r);
    pool[sym(b)] = {middle, sym(b), sym(b)};
    entry_pt[r] = sym(b);

    const double turn = cross(l, middle, r);
    if (turn == 0.0)
        return {a, sym(b)};
    const Index closing = join(a, l, sym(b), r);
    return turn > 0.0 ? Hull{a, sym(b)} : Hull{closing, sym(closing)};
}

/// Moves two hull edges down until their origins are the ends of the lower common tangent.
void DelaunayTriangulator::lower_tangent(Index& left, Index& right) const
{
    for (;;) {
        if (cross(org(left), pool[left].dest, org(right)) > 0.0)
            left = pool[sym(left)].oprev;
        else if (cross(org(right), pool[right].dest, org(left)) < 0.0)
            right = pool[sym(right)].onext;
        else
            return;
    }
}

/// Sews two triangulations together from the bottom up. Returns their lower tangent, seen from the left.
Index DelaunayTriangulator::merge(Index r_cw_l, Index l_ccw_r)
{
    lower_tangent(r_cw_l, l_ccw_r);
    Index leftEnd = org(r_cw_l);
    Index rightEnd = org(l_ccw_r);
    const Index tangent = join(r_cw_l, leftEnd, pool[l_ccw_r].oprev, rightEnd);

    // The candidates: the edges that follow the base upwards around its two ends.
    Index leftEdge = pool[tangent].onext;
    Index rightEdge = pool[sym(tangent)].oprev;
    for (Index base = tangent;;) {
        const Position left = points[leftEnd];
        const Position right = points[rightEnd];
        const auto viewFrom = [&](Index edge) { return View(left, right, points[pool[edge].dest]); };

        // Deletes the edges at one end of the base that the next triangle would cross.
        const auto prune = [&](Index& candidate, View& view, Index HalfEdge::*around) {
            for (;;) {
                const Index next = pool[candidate].*around;
                const View nextView = viewFrom(next);
                if (!nextView.displaces(view))
                    return;
                delete_edge(std::exchange(candidate, next));
                view = nextView;
            }
        };

        View leftView = viewFrom(leftEdge);
        View rightView = viewFrom(rightEdge);
        if (!leftView.isAbove() && !rightView.isAbove())
            return tangent;
        if (leftView.isAbove())
            prune(leftEdge, leftView, &HalfEdge::onext);
        if (rightView.isAbove())
            prune(rightEdge, rightView, &HalfEdge::oprev);

        // On a tie, four sites on one circle, the left candidate wins.
        if (!leftView.isAbove() || (rightView.isAbove() && rightView.cotangent < leftView.cotangent)) {
            rightEnd = pool[rightEdge].dest;
            rightEdge = pool[sym(rightEdge)].oprev;
            base = join(base, leftEnd, rightEdge, rightEnd);
        } else {
            leftEnd = pool[leftEdge].dest;
            const Index arrival = sym(leftEdge);
            leftEdge = pool[arrival].onext;
            base = join(arrival, leftEnd, rightEdge, rightEnd);
        }
    }
}
