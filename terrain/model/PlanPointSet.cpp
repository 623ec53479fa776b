/*
 * Files points under a square plan cell and their exact Z, and answers a search from the cells
 * that the tolerance square around a position touches. Insertion and search share one cell size,
 * so they agree on the key.
 */
#include "terrain/model/PlanPointSet.h"

#include "terrain/alignment/Tolerance.h"

#include <QHashFunctions>

#include <algorithm>
#include <cmath>

std::size_t PlanPointSet::Hash::operator()(const Point3& cell) const noexcept
{
    return qHashMulti(0, cell[kX], cell[kY], cell[kZ]);
}

/// Cells are much wider than the tolerance, so that most searches look into only one.
double PlanPointSet::cellOf(double coordinate) const
{
    return std::floor(coordinate / (100.0 * tolerance_));
}

void PlanPointSet::insert(const Point3& point)
{
    cells_.emplace(Point3{cellOf(point[kX]), cellOf(point[kY]), point[kZ]}, point);
}

bool PlanPointSet::hasPointNear(const Point3& position) const
{
    const auto foundIn = [&](double column, double row) {
        const auto [begin, end] = cells_.equal_range({column, row, position[kZ]});
        return std::any_of(begin, end, [&](const auto& entry) {
            return isWithinInPlan(entry.second, position, tolerance_);
        });
    };
    // The tolerance square is narrower than a cell, so it spans at most two rows and two columns.
    // With a tolerance of 0.01 cells are 1 wide, and a Y of 2.995 searches rows 2 and 3.
    const double south = cellOf(position[kY] - tolerance_);
    const double north = cellOf(position[kY] + tolerance_);
    const auto foundInColumn = [&](double column) {
        return foundIn(column, south) || (north != south && foundIn(column, north));
    };
    const double west = cellOf(position[kX] - tolerance_);
    const double east = cellOf(position[kX] + tolerance_);
    return foundInColumn(west) || (east != west && foundInColumn(east));
}
