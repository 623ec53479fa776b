#pragma once

#include "platform/base/HugePages.h"
#include "platform/map/projection/LatLng.h"
#include "trail/TrailRecords.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

/// The track points of the marked trails of a list, sorted into a grid of cells, so that the point nearest to
/// a position in plan is found without walking them all. Every search answers what a walk of the marked
/// trails in list order, and of their points in order, would answer: the nearest point, and of points equally
/// near the one walked first. Distances are CGeometria::distancia_reducida, computed the same way.
///
/// It points into the trails: do not keep one across a change of them.
class TrackPointIndex {
public:
    /// Which coordinates it compares: UTM `x` and `y`, or longitude (as X) and latitude.
    enum class Coordinates { Utm, Geographic };

    /// A rectangle of the plan; the default one holds every finite point.
    struct Box {
        double minX = -std::numeric_limits<double>::max();
        double minY = -std::numeric_limits<double>::max();
        double maxX = std::numeric_limits<double>::max();
        double maxY = std::numeric_limits<double>::max();
    };

    /// Points outside `within` are left out, and so are points whose coordinates are not finite, which a walk
    /// never takes as the nearest either.
    TrackPointIndex(const LinkedList<_RUTA>& trails, Coordinates coordinates, const Box& within);
    TrackPointIndex(const LinkedList<_RUTA>& trails, Coordinates coordinates);

    /// The positions that the track points of a trail are made from, in their order.
    struct Route {
        _RUTA* trail;
        std::span<const LatLng> positions;
    };
    /// Trails known by the positions of their points alone, as an index of them, marked and in this order,
    /// in geographic coordinates would hold them; it finds their trails, not their points (nearest finds
    /// none).
    explicit TrackPointIndex(std::span<const Route> routes);

    int size() const { return int(positions_.size()); }

    /// The nearest point at a distance of at most `limit`; null when there is none that near.
    _TRACKPOINT* nearest(double x, double y, double limit = std::numeric_limits<double>::max()) const;

    /// The trail of the nearest point; null when there are no points. Of points equally near, those of
    /// `preferred` come before the others.
    _RUTA* nearestTrail(double x, double y, const _RUTA* preferred = nullptr) const;

    /// Whether the marked trails of `trails` are still the ones it was built from: the same trails in the
    /// same order, each with as many points and the same first and last one. It cannot see points that
    /// moved in place.
    bool builtFrom(const LinkedList<_RUTA>& trails) const;

private:
    using Position = std::array<double, 2>;
    struct Owner {
        int first; ///< the order of its first point
        _RUTA* trail;
    };
    /// What a marked trail was when the index was built.
    struct Marked {
        const _RUTA* trail;
        const _TRACKPOINT* first;
        const _TRACKPOINT* last;
        int size;
        bool operator==(const Marked&) const = default;
    };

    /// The order of the nearest point within `limit`, those of orders [preferredFirst, preferredEnd) first
    /// on ties; -1 when there is none.
    int search(double x, double y, double limit, int preferredFirst, int preferredEnd) const;
    /// The same, for a limit that reaches only a few cells: those cells and no others; false when the limit
    /// reaches more.
    bool searchWithin(double x, double y, double limit, int& best) const;
    void buildGrid(const WorkArray<Position>& byOrder);
    std::size_t cellOf(double x, double y) const;
    /// The cell along one axis, unclamped, for an offset from the grid's corner.
    long long cellAlong(double offset) const;

    std::vector<Marked> marked_;
    WorkArray<_TRACKPOINT*> points_;     ///< by order
    std::vector<Owner> owners_;          ///< by order of their first point
    WorkArray<Position> positions_;      ///< cell after cell, by order inside each cell
    WorkArray<std::int32_t> orders_;     ///< of each position
    WorkArray<std::uint32_t> cellStart_; ///< the first position of each cell, and the end
    double minX_ = 0.0;
    double minY_ = 0.0;
    double cell_ = 1.0;
    /// Cells are counted by multiplying with it, the same way for points and for searches.
    double inverseCell_ = 1.0;
    long long columns_ = 0;
    long long rows_ = 0;
    /// Far more than the rounding of a cell's edges, far less than a cell.
    double slack_ = 0.0;
};
