#include "controls/TrackPointIndex.h"

#include "core/geometry/CGeometria.h"

#include <algorithm>
#include <cmath>

TrackPointIndex::TrackPointIndex(const LinkedList<_RUTA>& trails, Coordinates coordinates, const Box& within)
{
    const bool utm = coordinates == Coordinates::Utm;
    std::size_t expected = 0;
    for (const _RUTA& trail : trails)
        expected += trail.marcada ? trail.trackPoints.size() : 0;
    std::vector<Entry> entries;
    entries.reserve(expected);
    points_.reserve(expected);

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
                owners_.push_back({size(), &trail});
            entries.push_back({x, y, size()});
            points_.push_back(&point);
        }
    }
    buildGrid(std::move(entries));
}

TrackPointIndex::TrackPointIndex(const LinkedList<_RUTA>& trails, Coordinates coordinates)
    : TrackPointIndex(trails, coordinates, Box())
{
}

void TrackPointIndex::buildGrid(std::vector<Entry> entries)
{
    cellStart_.assign(1, 0);
    if (entries.empty())
        return;
    double maxX = entries[0].x;
    double maxY = entries[0].y;
    minX_ = maxX;
    minY_ = maxY;
    for (const Entry& entry : entries) {
        minX_ = std::min(minX_, entry.x);
        minY_ = std::min(minY_, entry.y);
        maxX = std::max(maxX, entry.x);
        maxY = std::max(maxY, entry.y);
    }
    const double width = maxX - minX_;
    const double height = maxY - minY_;
    const double count = double(entries.size());

    // About two points to a cell where they spread over an area, and never many more cells than points.
    cell_ = std::sqrt(width * height / count) * 1.5;
    if (!(cell_ > 0.0))
        cell_ = std::max(width, height) / count * 2.0;
    if (!(cell_ > 0.0))
        cell_ = 1.0;
    const auto cellsAlong = [this](double extent) { return std::floor(extent / cell_) + 1.0; };
    if (!std::isfinite(width) || !std::isfinite(height)) {
        // Points at the ends of the number range: one cell, walked whole.
        cell_ = std::numeric_limits<double>::infinity();
        columns_ = rows_ = 1;
    } else {
        while (cellsAlong(width) * cellsAlong(height) > 4.0 * count + 16.0)
            cell_ *= 2.0;
        columns_ = static_cast<long long>(cellsAlong(width));
        rows_ = static_cast<long long>(cellsAlong(height));
    }
    slack_ = 1e-9 * (std::abs(minX_) + std::abs(minY_) + width + height + cell_);

    // A counting sort by cell keeps the walk's order inside each cell.
    cellStart_.assign(std::size_t(columns_ * rows_) + 1, 0);
    std::vector<std::uint32_t> cells(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        cells[i] = std::uint32_t(cellOf(entries[i].x, entries[i].y));
        ++cellStart_[cells[i] + 1];
    }
    for (std::size_t c = 1; c < cellStart_.size(); ++c)
        cellStart_[c] += cellStart_[c - 1];
    std::vector<int> next(cellStart_.begin(), cellStart_.end() - 1);
    entries_.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries_[std::size_t(next[cells[i]]++)] = entries[i];
}

std::size_t TrackPointIndex::cellOf(double x, double y) const
{
    if (!std::isfinite(cell_))
        return 0;
    const auto along = [this](double offset, long long cells) {
        return static_cast<long long>(std::clamp(std::floor(offset / cell_), 0.0, double(cells - 1)));
    };
    return std::size_t(along(y - minY_, rows_) * columns_ + along(x - minX_, columns_));
}

int TrackPointIndex::search(double x, double y, double limit, int preferredFirst, int preferredEnd) const
{
    if (entries_.empty() || !(limit >= 0.0) || !std::isfinite(x) || !std::isfinite(y))
        return -1;
    // Far outside the grid the exact cell does not matter, only that it lies beyond.
    const auto cellAlong = [this](double offset) {
        return static_cast<long long>(std::clamp(std::floor(offset / cell_), -1e15, 1e15));
    };
    const long long cx = std::isfinite(cell_) ? cellAlong(x - minX_) : 0;
    const long long cy = std::isfinite(cell_) ? cellAlong(y - minY_) : 0;

    int best = -1;
    double bestDistance = 0.0;
    bool bestPreferred = false;
    const Point3 position{x, y, 0.0};
    const auto visit = [&](long long i, long long j) {
        const std::size_t cell = std::size_t(j * columns_ + i);
        for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
            const Entry& entry = entries_[std::size_t(k)];
            const double distance = CGeometria::distancia_reducida(position, {entry.x, entry.y, 0.0});
            if (!(distance <= limit))
                continue;
            const bool preferred = entry.order >= preferredFirst && entry.order < preferredEnd;
            if (best < 0 || distance < bestDistance ||
                (distance == bestDistance && (preferred != bestPreferred ? preferred : entry.order < best))) {
                best = entry.order;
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
    const int order = search(x, y, limit, 0, 0);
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
