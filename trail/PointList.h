#pragma once

#include "core/base/LinkedList.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>

/// Ids at or below this value do not count when the highest one is looked for.
inline constexpr std::int32_t kNoId = -100000000;

/// The list of a trail's track points or way points. It knows its highest `id`, so that giving each new
/// point the next one does not walk the list.
///
/// That holds as long as an `id` is only changed on the point added last, which is how ids are given: by
/// the creation stamp, or right after it.
template <class Point>
class PointList : private LinkedList<Point> {
    using List = LinkedList<Point>;

public:
    PointList() = default;
    PointList(PointList&& other) noexcept { *this = std::move(other); }
    PointList& operator=(PointList&& other) noexcept
    {
        List::operator=(std::move(other));
        ids_ = std::exchange(other.ids_, {});
        return *this;
    }

    using List::at, List::begin, List::empty, List::end, List::first, List::indexOf, List::last,
        List::reverse, List::size;

    Point* insertBefore(Point* next, std::unique_ptr<Point> point)
    {
        ids_.settled = highestKnownId();
        return ids_.newest = List::insertBefore(next, std::move(point));
    }

    Point* append(std::unique_ptr<Point> point) { return insertBefore(nullptr, std::move(point)); }

    /// Links `points`, each made by new, in their order at the end, as appending them one by one would:
    /// see LinkedList::append.
    template <class ForSlices>
    void append(std::span<Point* const> points, ForSlices&& forSlices)
    {
        if (points.empty())
            return;
        // Of the points added one by one, the last is the newest and all the others are settled.
        std::atomic<std::int32_t> settled = highestKnownId();
        List::append(points, [&](std::size_t total, auto&& link) {
            forSlices(total, [&](std::size_t from, std::size_t to) {
                link(from, to);
                std::int32_t highest = kNoId;
                for (std::size_t i = from; i < std::min(to, total - 1); ++i)
                    highest = std::max(highest, points[i]->id);
                for (std::int32_t seen = settled;
                     highest > seen && !settled.compare_exchange_weak(seen, highest);) {
                }
            });
        });
        ids_.settled = settled;
        ids_.newest = points.back();
    }

    Point* erase(Point* point)
    {
        if (point == ids_.newest)
            ids_.newest = nullptr;
        else if (point && point->id >= ids_.settled)
            ids_.stale = true;
        return List::erase(point);
    }

    /// Links every point of `from`, in its order, before `next`, a point of this list, or at the end when
    /// `next` is null. The points keep their ids, so the next new point of this list follows the highest of
    /// both lists. `from` is left empty.
    void moveBefore(Point* next, PointList& from)
    {
        if (&from == this || from.empty())
            return;
        // Every moved point, the newest of `from` too, now has its final id.
        ids_.settled = std::max(settledHighestId(), from.settledHighestId());
        ids_.newest = nullptr;
        List::splice(next, from);
        from.ids_ = {};
    }

    void clear() { *this = PointList(); }

    /// The highest `id` of the list; 0 when it is empty.
    std::int32_t highestId()
    {
        const std::int32_t highest = settledHighestId();
        return highest == kNoId ? 0 : highest;
    }

private:
    /// The highest id, kNoId for none, found again first when the point that had it was erased.
    std::int32_t settledHighestId()
    {
        if (std::exchange(ids_.stale, false)) {
            ids_.settled = kNoId;
            for (const Point& point : *this) {
                if (&point != ids_.newest)
                    ids_.settled = std::max(ids_.settled, point.id);
            }
        }
        return highestKnownId();
    }

    std::int32_t highestKnownId() const
    {
        return ids_.newest ? std::max(ids_.settled, ids_.newest->id) : ids_.settled;
    }

    struct Ids {
        Point* newest = nullptr;      ///< Added last; its id may still change, so it is read each time.
        std::int32_t settled = kNoId; ///< The highest id of all the other points...
        bool stale = false;           ///< ...unless the point that had it was erased.
    } ids_;
};
