#pragma once

#include "platform/base/HugePages.h"
#include "terrain/model/Orientation.h"

#include <cstdint>

/// The Delaunay triangulation by the divide and conquer of Guibas and Stolfi, on flat arrays.
///
/// Stored models depend on which diagonal four points on a circle get and on the order of the neighbours of a
/// site, so the sequence of operations and the arithmetic are part of the contract.
class DelaunayTriangulator {
public:
    using Index = std::uint32_t;
    using Position = PlanPosition;

    /// `sites` are at least two distinct positions, sorted by x and then by y. Three edges for each suffice.
    DelaunayTriangulator(WorkArray<Position> sites, std::size_t poolSize);

    /// False, with a message on the command line, when the pool runs out of edges.
    bool triangulate();

    /// Calls `visit` with every site joined to `site`, counter-clockwise.
    template <class Visit>
    void forEachNeighbour(Index site, Visit visit) const
    {
        if (site % kRingBatch == 0)
            prefetchRings(site);
        const Index entry = entry_pt[site];
        Index edge = entry;
        do {
            visit(pool[edge].dest);
            edge = pool[edge].onext;
        } while (edge != entry);
    }

private:
    /// An edge seen from one of its ends, its origin. The two views of an edge are the entries 2k and 2k + 1.
    struct HalfEdge {
        Index dest;
        Index onext; ///< The next edge counter-clockwise around the origin.
        Index oprev;
    };

    /// The hull edges of a triangulated range: counter-clockwise out of its first site and clockwise out of
    /// its last.
    struct Hull {
        Index l_ccw, r_cw;
    };

    struct PoolExhausted {};
    static constexpr Index kNone = ~Index{0};
    static constexpr Index kRingBatch = 64;

    static Index sym(Index edge) { return edge ^ 1; }
    Index org(Index edge) const { return pool[sym(edge)].dest; }
    double cross(Index a, Index b, Index c) const;
    void prefetchRings(Index firstSite) const;

    Index get_edge();
    void free_edge(Index edge);
    Index make_edge(Index u, Index v);
    void splice(Index after, Index edge, Index dest);
    Index join(Index afterAtU, Index u, Index afterAtV, Index v);
    void delete_edge(Index edge);

    Hull divide(Index l, Index r);
    Hull triangulateThree(Index l);
    void lower_tangent(Index& left, Index& right) const;
    Index merge(Index r_cw_l, Index l_ccw_r);

    WorkArray<Position> points;
    WorkArray<Index> entry_pt; ///< One edge out of each site.
    WorkArray<HalfEdge> pool;
    Index unused = 0;        ///< The pool from here on has never been used.
    Index free_list = kNone; ///< The stack of freed edges, chained through `onext`.
};
