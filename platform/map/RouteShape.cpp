/*
 * Turns a route into projected points, each with the error that leaving it out would cause, and
 * draws only those that matter at the current zoom. The constructor projects the points, cuts them
 * into blocks and ranks each block on its own, so painting needs no further simplification.
 * Painting skips blocks out of sight, drops points below a threshold that depends on the zoom, and
 * passes the remaining segments through a clipper that hands short polylines to the painter.
 */
#include "platform/map/RouteShape.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::size_t kBlockSegments = 128;
constexpr double kTolerancePixels = 0.5;
// No threshold exceeds this, so the ends of a block are never dropped.
constexpr float kAlwaysDrawn = std::numeric_limits<float>::infinity();

/// Cuts a segment down to its part inside a box (Liang-Barsky); false when it has none.
bool clipSegment(QPointF& from, QPointF& to, const QRectF& box)
{
    const QPointF step = to - from;
    double enter = 0.0;
    double leave = 1.0;
    const auto clipAxis = [&](double start, double delta, double low, double high) {
        // A segment parallel to these two sides has no crossing to divide for: it is inside them
        // for its whole length or not at all.
        if (delta == 0.0)
            return start >= low && start <= high;
        const double atLow = (low - start) / delta;
        const double atHigh = (high - start) / delta;
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
        return enter <= leave;
    };
    if (!clipAxis(from.x(), step.x(), box.left(), box.right()) ||
        !clipAxis(from.y(), step.y(), box.top(), box.bottom()))
        return false;
    // The far end comes first, since both ends are measured from the uncut `from`.
    to = from + step * leave;
    from += step * enter;
    return true;
}

/// Feeds the painter only what it draws well: coordinates near the picture, since its rasteriser works in
/// fixed point, and short polylines, since its time grows much faster than their length where they cross.
class ClippedStroke {
public:
    ClippedStroke(QPainter& painter, const QRectF& box) : painter_(painter), box_(box) {}
    ~ClippedStroke() { flush(); }

    void add(QPointF from, QPointF to)
    {
        if (!clipSegment(from, to, box_))
            return;
        // A full array, or a gap where a segment was cut or skipped, starts a new polyline at
        // `from`. After each add the array holds 2 to 16 points, so it cannot overflow and no
        // polyline has a single point.
        if (count_ == 0 || count_ == int(points_.size()) || points_[count_ - 1] != from) {
            flush();
            points_[count_++] = from;
        }
        points_[count_++] = to;
    }

private:
    void flush()
    {
        if (count_ > 0)
            painter_.drawPolyline(points_.data(), std::exchange(count_, 0));
    }

    QPainter& painter_;
    QRectF box_;
    std::array<QPointF, 16> points_;
    int count_ = 0;
};

} // namespace

void UnitBox::add(const UnitBox& other)
{
    // An empty box starts inside out, with min at 1 and max at 0, so the first point from 0 to 1
    // replaces both without a special case.
    min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
    max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
}

RouteShape::RouteShape(std::span<const LatLng> points) : importance_(points.size(), kAlwaysDrawn)
{
    points_.reserve(points.size());
    for (const LatLng position : points) {
        const UnitPoint point = points_.emplace_back(MercatorProjection::FromLatLngToUnit(position));
        bounds_.add({point, point});
    }
    for (std::size_t first = 0; first + 1 < points_.size(); first += kBlockSegments) {
        // 300 points give the blocks 0 to 128, 128 to 256 and 256 to 299. Fewer than two points
        // give none.
        Block block{first, std::min(first + kBlockSegments, points_.size() - 1), {}};
        for (std::size_t i = block.first; i <= block.last; ++i)
            block.bounds.add({points_[i], points_[i]});
        blocks_.push_back(block);
        rank(block.first, block.last, kAlwaysDrawn);
    }
}

/// Gives an importance to the points between `first` and `last`, none higher than `ceiling`.
void RouteShape::rank(std::size_t first, std::size_t last, float ceiling)
{
    if (last - first < 2)
        return;
    const UnitPoint start = points_[first];
    const double dx = points_[last].x - start.x;
    const double dy = points_[last].y - start.y;
    // When both ends coincide, the lower limit prevents a division by zero; `along` is then 0 and
    // the error is the distance to that end.
    const double inverseLength = 1.0 / std::max(dx * dx + dy * dy, std::numeric_limits<double>::min());

    std::size_t farthest = first + 1;
    double largest = 0.0;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double x = points_[i].x - start.x;
        const double y = points_[i].y - start.y;
        // To the segment, not to its line: a trail that turns back must keep its turning point.
        const double along = std::clamp((x * dx + y * dy) * inverseLength, 0.0, 1.0);
        const double error = (x - along * dx) * (x - along * dx) + (y - along * dy) * (y - along * dy);
        if (error > largest) {
            largest = error;
            farthest = i;
        }
    }
    // The ceiling keeps a point from outranking the one that split its run, so a single comparison
    // while painting picks the points the recursion would have kept. If all errors are 0, the
    // first inner point is taken and the runs still get shorter.
    importance_[farthest] = std::min(float(largest), ceiling);
    rank(first, farthest, importance_[farthest]);
    rank(farthest, last, importance_[farthest]);
}

void RouteShape::paint(QPainter& painter, const MapView& view, const QRect& area, const MapPen& pen) const
{
    // A line running just outside the area still colours pixels inside it. A pen 5 wide gives 5 /
    // 2 + 2 = 4 pixels of margin.
    const int reach = std::clamp(pen.width, 1, 1000) / 2 + 2;
    const QRect box = area.adjusted(-reach, -reach, reach, reach);
    const auto inSight = [&](const UnitBox& bounds) {
        return box.intersects(QRect(view.toLocal(bounds.min), view.toLocal(bounds.max)));
    };
    if (blocks_.empty() || !inSight(bounds_))
        return;

    // The importances are squared lengths on a map of side 1, so the tolerance is brought to the
    // same measure. At zoom 0 it is 0.5 / 256, and each further level halves it.
    const double tolerance = kTolerancePixels / double(MercatorProjection::MapSize(view.zoom));
    const auto threshold = float(tolerance * tolerance);
    const QPointF pixelMiddle(0.5, 0.5);
    painter.setPen(pen.toQPen());
    // A route smaller than a pixel has no segment left, and must still show.
    if (const QPoint start = view.toLocal(points_.front());
        box.contains(start) && (view.toLocal(bounds_.max) - view.toLocal(bounds_.min)).manhattanLength() <= 2)
        painter.drawPoint(start + pixelMiddle);

    ClippedStroke stroke(painter, box);
    for (const Block& block : blocks_) {
        if (!inSight(block.bounds))
            continue;
        // The block before ended at this same point, so the line goes on without a break.
        QPoint from = view.toLocal(points_[block.first]);
        for (std::size_t i = block.first + 1; i <= block.last; ++i) {
            if (importance_[i] < threshold)
                continue;
            const QPoint to = view.toLocal(points_[i]);
            if (to != from)
                stroke.add(from + pixelMiddle, to + pixelMiddle);
            from = to;
        }
    }
}
