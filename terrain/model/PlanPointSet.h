#pragma once

#include "core/geometry/Point3.h"

#include <unordered_map>

/// A spatial hash of points that answers whether one lies near a position at exactly the same Z.
class PlanPointSet {
public:
    /// "Near" is strictly within `tolerance` in X and in Y.
    explicit PlanPointSet(double tolerance) : tolerance_(tolerance) {}

    void insert(const Point3& point);
    bool hasPointNear(const Point3& position) const;

private:
    struct Hash {
        std::size_t operator()(const Point3& cell) const noexcept;
    };

    double cellOf(double coordinate) const;

    double tolerance_;
    std::unordered_multimap<Point3, Point3, Hash> cells_;
};
