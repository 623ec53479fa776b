#include "terrain/model/TriangleBuilder.h"

#include "platform/base/NumberText.h"
#include "terrain/alignment/CPMath.h"
#include "terrain/model/Orientation.h"

#include <numeric>

namespace {

/// How far ahead the records that a step will read are asked from memory, so that the processor waits for
/// several at once instead of one after another.
constexpr int kAhead = 8;

template <class Record>
const Record* stepsAhead(const Record* record, Record* ListLinks<Record>::*link)
{
    for (int step = 0; record && step < kAhead; ++step)
        record = record->*link;
    return record;
}

constexpr const char* kMakingFan = "Formando haz";
constexpr const char* kClosingFan = "Procesando punto";

/// The counter-clockwise order, from +X, of two edges that start at the same point.
bool comesBefore(const _LINEAS& a, const _LINEAS& b)
{
    const Point3& origin = a.p1->punto;
    const Point3& endA = a.p2->punto;
    const Point3& endB = b.p2->punto;
    const double lead = CPMath::Theta(origin, endB) - CPMath::Theta(origin, endA);
    if (std::abs(lead) > 1e-9)
        return lead > 0.0;
    // The edges along a straight border differ in direction by less than the pseudo-angle resolves.
    return orientation({origin[kX], origin[kY]}, {endA[kX], endA[kY]}, {endB[kX], endB[kY]}) > 0.0;
}

bool leadsSouth(const _LINEAS* edge)
{
    return edge->p2->punto[kY] < edge->p1->punto[kY];
}

void takeFreeSlot(_TRIANGULOS& triangle, _TRIANGULOS* neighbour)
{
    if (!triangle.t1)
        triangle.t1 = neighbour;
    else if (!triangle.t2)
        triangle.t2 = neighbour;
    else if (!triangle.t3)
        triangle.t3 = neighbour;
}

/// Links a new triangle, through one of its slots, with the one found before on the same edge.
void linkAcross(_LINEAS* edge, _TRIANGULOS* triangle, _TRIANGULOS*& slot)
{
    slot = edge->t;
    if (edge->t)
        takeFreeSlot(*edge->t, triangle);
    else
        edge->t = triangle;
}

} // namespace

TriangleBuilder::TriangleBuilder(CMDTVar& model, const StepProgress& progress)
    : model_(model), progress_(progress), points_(model.puntos), haces_(model.lineas.size()),
      fanStart_(points_.size() + 1), hasWestEdge_(points_.size())
{
}

bool TriangleBuilder::makeFans()
{
    const _LINEAS* ahead = stepsAhead(model_.lineas.first(), &_LINEAS::siguiente);
    for (_LINEAS& edge : model_.lineas) {
        if (ahead) {
            __builtin_prefetch(ahead->p2);
            ahead = ahead->siguiente;
        }
        if (!points_.contains(edge.p1) || !points_.contains(edge.p2))
            return false;
        ++fanStart_[points_.positionOf(edge.p1)];
        hasWestEdge_[points_.positionOf(edge.p2)] = true;
        edge.t = nullptr;
        edge.error = false;
    }

    // Each entry is now the end of its fan, and moves to the start as the fan fills from the back.
    std::inclusive_scan(fanStart_.begin(), fanStart_.end(), fanStart_.begin());
    ahead = stepsAhead(model_.lineas.last(), &_LINEAS::anterior);
    for (_LINEAS* edge = model_.lineas.last(); edge; edge = edge->anterior) {
        if (ahead) {
            __builtin_prefetch(ahead->p2);
            ahead = ahead->anterior;
        }
        haces_[--fanStart_[points_.positionOf(edge->p1)]] = {edge, points_.positionOf(edge->p2)};
    }

    for (int point = 0; point < points_.size(); ++point) {
        if (progress_.isDue(point))
            showCount(kMakingFan, point);
        if (point + kAhead < points_.size()) {
            for (const _HAZ& entry : fanOf(point + kAhead))
                __builtin_prefetch(&entry.cual->p2->punto);
        }
        sortFan({haces_.data() + fanStart_[point], haces_.data() + fanStart_[point + 1]});
    }
    showCount(kMakingFan, points_.size());
    return true;
}

bool TriangleBuilder::makeTriangles()
{
    for (int point = 0; point < points_.size(); ++point) {
        if (progress_.isDue(point))
            showCount(kClosingFan, point);
        if (point + kAhead < points_.size()) {
            // The fans of the far ends, and the triangles found before on the edges.
            for (const _HAZ& entry : fanOf(point + kAhead)) {
                __builtin_prefetch(haces_.data() + fanStart_[entry.farEnd]);
                __builtin_prefetch(entry.cual->t);
            }
        }
        if (!closeFan(point))
            return false;
    }
    showCount(kClosingFan, points_.size());
    return true;
}

std::span<const TriangleBuilder::_HAZ> TriangleBuilder::fanOf(int point) const
{
    return {haces_.data() + fanStart_[point], haces_.data() + fanStart_[point + 1]};
}

/// By insertion: a fan has about three entries.
void TriangleBuilder::sortFan(std::span<_HAZ> fan)
{
    for (std::size_t i = 1; i < fan.size(); ++i) {
        for (std::size_t j = i; j > 0 && comesBefore(*fan[j].cual, *fan[j - 1].cual); --j)
            std::swap(fan[j], fan[j - 1]);
    }
}

bool TriangleBuilder::closeFan(int point)
{
    const auto fan = fanOf(point);
    if (fan.size() < 2)
        return true;

    // The sorted fan runs from east to north, then from south back to east. The pair that spans the west
    // closes no triangle: other edges lie between them, or the outside of the model. With only two edges in
    // all, though, both pairs describe the same real triangle.
    const auto firstSouth = std::ranges::find_if(fan, leadsSouth, &_HAZ::cual);
    const _HAZ* const afterWest = firstSouth == fan.end() ? &fan.front() : &*firstSouth;
    const bool isCorner = fan.size() == 2 && !hasWestEdge_[point];
    for (const _HAZ& entry : fan) {
        const _HAZ& next = &entry == &fan.back() ? fan.front() : (&entry)[1];
        if ((&next != afterWest || isCorner) && !addTriangle(entry, next))
            return false;
    }
    return true;
}

bool TriangleBuilder::addTriangle(const _HAZ& first, const _HAZ& second)
{
    _LINEAS* const opposite = edgeBetween(first.farEnd, second.farEnd);
    if (!opposite)
        return true;
    _TRIANGULOS* const triangle = CMDTVar::IncluyeDato(model_.triangulos, first.cual, second.cual, opposite);
    if (!triangle)
        return false;
    linkAcross(first.cual, triangle, triangle->t1);
    linkAcross(second.cual, triangle, triangle->t2);
    linkAcross(opposite, triangle, triangle->t3);
    return true;
}

_LINEAS* TriangleBuilder::edgeBetween(int a, int b) const
{
    const auto find = [this](int from, int to) {
        const auto fan = fanOf(from);
        const auto entry = std::ranges::find(fan, to, &_HAZ::farEnd);
        return entry == fan.end() ? nullptr : entry->cual;
    };
    // An edge starts at the earlier point, unless separating equal X values moved that one past the other.
    const int earlier = std::min(a, b);
    const int later = std::max(a, b);
    _LINEAS* const edge = find(earlier, later);
    return edge ? edge : find(later, earlier);
}

void TriangleBuilder::showCount(const char* label, int point) const
{
    progress_.showCount(formatText("%s %1d de %1d", label, point, model_.numeroPuntos));
}
