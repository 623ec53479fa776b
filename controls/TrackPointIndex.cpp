#include "controls/TrackPointIndex.h"

#include "core/geometry/CGeometria.h"

#include <algorithm>
#include <cmath>

namespace {

bool holdsEverything(const TrackPointIndex::Box& box)
{
    const TrackPointIndex::Box everything;
    return box.minX == everything.minX && box.minY == everything.minY && box.maxX == everything.maxX &&
           box.maxY == everything.maxY;
}

} // namespace

TrackPointIndex::TrackPointIndex(const LinkedList<_RUTA>& trails, Coordinates coordinates, const Box& within)
{
    const bool utm = coordinates == Coordinates::Utm;
    std::size_t expected = 0;
    for (const _RUTA& trail : trails) {
        if (!trail.marcada)
            continue;
        expected += std::size_t(trail.trackPoints.size());
        marked_.push_back(
            {&trail, trail.trackPoints.first(), trail.trackPoints.last(), trail.trackPoints.size()});
    }
    // The arrays take their memory at once: only ask for what a box that leaves points out may not need when
    // it holds them all.
    WorkArray<Position> byOrder;
    if (holdsEverything(within)) {
        byOrder.reserve(expected);
        points_.reserve(expected);
    }

    for (_RUTA& trail : trails) {
        if (!trail.marcada)
            continue;
        bool owned = false;
        for (_TRACKPOINT& point : trail.trackPoints) {
            const double x = utm ? point.x : point.longitud;
            const double y = utm ? point.y : point.latitud;
            // Written so that a coordinate that is not a number fails it too.
            if (!(x >= within.minX && x <= within.maxX && y >= within.minY && y <= within.maxY) ||
                !std::isfinite(x) || !std::isfinite(y))
                continue;
            if (!std::exchange(owned, true))
                owners_.push_back({int(points_.size()), &trail});
            byOrder.push_back({x, y});
            points_.push_back(&point);
        }
    }
    buildGrid(byOrder);
}

TrackPointIndex::TrackPointIndex(const LinkedList<_RUTA>& trails, Coordinates coordinates)
    : TrackPointIndex(trails, coordinates, Box())
{
}

TrackPointIndex::TrackPointIndex(std::span<const Route> routes)
{
    std::size_t expected = 0;
    for (const Route& route : routes)
        expected += route.positions.size();
    WorkArray<Position> byOrder;
    byOrder.reserve(expected);
    for (const Route& route : routes) {
        bool owned = false;
        for (const LatLng position : route.positions) {
            if (!std::isfinite(position.lng) || !std::isfinite(position.lat))
                continue;
            if (!std::exchange(owned, true))
                owners_.push_back({int(byOrder.size()), route.trail});
            byOrder.push_back({position.lng, position.lat});
        }
    }
    buildGrid(byOrder);
}

bool TrackPointIndex::builtFrom(const LinkedList<_RUTA>& trails) const
{
    auto next = marked_.begin();
    for (const _RUTA& trail : trails) {
        if (!trail.marcada)
            continue;
        if (next == marked_.end() || *next++ != Marked{&trail, trail.trackPoints.first(),
                                                       trail.trackPoints.last(), trail.trackPoints.size()})
            return false;
    }
    return next == marked_.end();
}

void TrackPointIndex::buildGrid(const WorkArray<Position>& byOrder)
{
    cellStart_.assign(1, 0);
    if (byOrder.empty())
        return;
    double maxX = byOrder[0][0];
    double maxY = byOrder[0][1];
    minX_ = maxX;
    minY_ = maxY;
    for (const auto& [x, y] : byOrder) {
        minX_ = std::min(minX_, x);
        minY_ = std::min(minY_, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    const double width = maxX - minX_;
    const double height = maxY - minY_;
    const double count = double(byOrder.size());

    // The smallest cells of which there are not many more than points: where points lie along lines, as
    // tracks do, cells the size of their mean spacing over the area would each hold a long run of them.
    const double cellLimit = 2.0 * count + 16.0;
    cell_ = std::max(std::sqrt(width * height / cellLimit), std::max(width, height) / cellLimit);
    if (!(cell_ > 0.0))
        cell_ = 1.0;
    const auto cellsAlong = [this](double extent) { return std::floor(extent / cell_) + 1.0; };
    if (!std::isfinite(width) || !std::isfinite(height)) {
        // Points at the ends of the number range: one cell, walked whole.
        cell_ = std::numeric_limits<double>::infinity();
        columns_ = rows_ = 1;
    } else {
        while (cellsAlong(width) * cellsAlong(height) > cellLimit)
            cell_ *= 1.25;
        columns_ = static_cast<long long>(cellsAlong(width));
        rows_ = static_cast<long long>(cellsAlong(height));
    }
    inverseCell_ = 1.0 / cell_;
    slack_ = 1e-9 * (std::abs(minX_) + std::abs(minY_) + width + height + cell_);

    // A counting sort by cell keeps the walk's order inside each cell. Each cell's start serves as the place
    // of its next point, and so ends up at the start of the next cell, where it is moved back from.
    cellStart_.assign(std::size_t(columns_ * rows_) + 1, 0);
    WorkArray<std::uint32_t> cells(byOrder.size());
    for (std::size_t i = 0; i < byOrder.size(); ++i) {
        cells[i] = std::uint32_t(cellOf(byOrder[i][0], byOrder[i][1]));
        ++cellStart_[cells[i] + 1];
    }
    for (std::size_t c = 1; c < cellStart_.size(); ++c)
        cellStart_[c] += cellStart_[c - 1];
    positions_.resize(byOrder.size());
    orders_.resize(byOrder.size());
    for (std::size_t i = 0; i < byOrder.size(); ++i) {
        const std::uint32_t at = cellStart_[cells[i]]++;
        positions_[at] = byOrder[i];
        orders_[at] = std::int32_t(i);
    }
    std::shift_right(cellStart_.begin(), cellStart_.end(), 1);
    cellStart_[0] = 0;
}

long long TrackPointIndex::cellAlong(double offset) const
{
    // Far outside the grid the exact cell does not matter, only that it lies beyond.
    return static_cast<long long>(std::clamp(std::floor(offset * inverseCell_), -1e15, 1e15));
}

std::size_t TrackPointIndex::cellOf(double x, double y) const
{
    if (!std::isfinite(cell_))
        return 0;
    const auto along = [this](double offset, long long cells) {
        return std::clamp(cellAlong(offset), 0LL, cells - 1);
    };
    return std::size_t(along(y - minY_, rows_) * columns_ + along(x - minX_, columns_));
}

bool TrackPointIndex::searchWithin(double x, double y, double limit, int& best) const
{
    // A point within the limit lies no farther along either axis, whatever the rounding of its distance; and
    // the slack keeps the rounding of the window's edges on the safe side.
    const double bound = limit * (1.0 + 1e-12) + 1e-150;
    const double reach = bound + slack_;
    if (!std::isfinite(cell_) || !(reach <= cell_))
        return false;
    const long long left = std::max(cellAlong(x - reach - minX_), 0LL);
    const long long right = std::min(cellAlong(x + reach - minX_), columns_ - 1);
    const long long bottom = std::max(cellAlong(y - reach - minY_), 0LL);
    const long long top = std::min(cellAlong(y + reach - minY_), rows_ - 1);

    best = -1;
    if (left > right || bottom > top)
        return true; // the window lies beside the grid
    double bestDistance = 0.0;
    const Point3 position{x, y, 0.0};
    for (long long j = bottom; j <= top; ++j) {
        // The cells of a row follow one another.
        const std::size_t row = std::size_t(j * columns_);
        const std::uint32_t end = cellStart_[row + std::size_t(right) + 1];
        for (std::uint32_t k = cellStart_[row + std::size_t(left)]; k < end; ++k) {
            const auto& [px, py] = positions_[k];
            if (std::abs(px - x) > bound || std::abs(py - y) > bound)
                continue;
            const double distance = CGeometria::distancia_reducida(position, {px, py, 0.0});
            if (!(distance <= limit))
                continue;
            const int order = orders_[k];
            if (best < 0 || distance < bestDistance || (distance == bestDistance && order < best)) {
                best = order;
                bestDistance = distance;
            }
        }
    }
    return true;
}

int TrackPointIndex::search(double x, double y, double limit, int preferredFirst, int preferredEnd) const
{
    if (positions_.empty() || !(limit >= 0.0) || !std::isfinite(x) || !std::isfinite(y))
        return -1;
    int best = -1;
    if (preferredFirst == preferredEnd && searchWithin(x, y, limit, best))
        return best;

    const long long cx = std::isfinite(cell_) ? cellAlong(x - minX_) : 0;
    const long long cy = std::isfinite(cell_) ? cellAlong(y - minY_) : 0;
    double bestDistance = 0.0;
    bool bestPreferred = false;
    const Point3 position{x, y, 0.0};
    const auto visit = [&](long long i, long long j) {
        const std::size_t cell = std::size_t(j * columns_ + i);
        for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
            const auto& [px, py] = positions_[k];
            const double distance = CGeometria::distancia_reducida(position, {px, py, 0.0});
            if (!(distance <= limit))
                continue;
            const int order = orders_[k];
            const bool preferred = order >= preferredFirst && order < preferredEnd;
            if (best < 0 || distance < bestDistance ||
                (distance == bestDistance && (preferred != bestPreferred ? preferred : order < best))) {
                best = order;
                bestDistance = distance;
                bestPreferred = preferred;
            }
        }
    };

    // Rings of cells around the position's cell, from the first that reaches the grid, until the next ring
    // lies farther than the best point (or the limit): a point in ring r is at least (r - 1) cells away.
    const long long first = std::max({0LL, -cx, cx - (columns_ - 1), -cy, cy - (rows_ - 1)});
    for (long long r = first;; ++r) {
        const double reach = double(r - 1) * cell_ - slack_;
        if (reach > (best >= 0 ? bestDistance : limit))
            break;
        if (r == 0) {
            visit(cx, cy);
        } else {
            const long long left = std::max(cx - r, 0LL);
            const long long right = std::min(cx + r, columns_ - 1);
            for (const long long j : {cy - r, cy + r}) {
                if (j >= 0 && j < rows_) {
                    for (long long i = left; i <= right; ++i)
                        visit(i, j);
                }
            }
            const long long bottom = std::max(cy - r + 1, 0LL);
            const long long top = std::min(cy + r - 1, rows_ - 1);
            for (const long long i : {cx - r, cx + r}) {
                if (i >= 0 && i < columns_) {
                    for (long long j = bottom; j <= top; ++j)
                        visit(i, j);
                }
            }
        }
        if (cx - r <= 0 && cx + r >= columns_ - 1 && cy - r <= 0 && cy + r >= rows_ - 1)
            break;
    }
    return best;
}

_TRACKPOINT* TrackPointIndex::nearest(double x, double y, double limit) const
{
    const int order = points_.empty() ? -1 : search(x, y, limit, 0, 0);
    return order < 0 ? nullptr : points_[std::size_t(order)];
}

_RUTA* TrackPointIndex::nearestTrail(double x, double y, const _RUTA* preferred) const
{
    int preferredFirst = 0;
    int preferredEnd = 0;
    const auto own = std::ranges::find(owners_, preferred, &Owner::trail);
    if (preferred && own != owners_.end()) {
        preferredFirst = own->first;
        preferredEnd = own + 1 == owners_.end() ? size() : (own + 1)->first;
    }
    const int order = search(x, y, std::numeric_limits<double>::max(), preferredFirst, preferredEnd);
    if (order < 0)
        return nullptr;
    const auto owner = std::ranges::upper_bound(owners_, order, {}, &Owner::first);
    return (owner - 1)->trail;
}
