#include "terrain/model/ContourTracer.h"

#include "platform/arx/CommandLine.h"
#include "platform/base/NumberText.h"

#include <cmath>

namespace {

/// No line starts this near, in X and in Y, to a point traced at its level.
constexpr double kSamePoint = 0.0001;

constexpr double kOnLevel = 1e-7;

/// Keeps a level plus a count of crossings within an int.
constexpr int kLargestNumber = 1'000'000'000;

} // namespace

ContourTracer::ContourTracer(CMDTVar& model, double equidistance, const StepProgress& progress,
                             TracedLines& lines)
    : model_(model), equidistance_(equidistance), progress_(progress), lines_(lines), points_(model.puntos),
      crowded_(kSamePoint)
{
}

bool ContourTracer::prepare(double offset)
{
    showCount(0);
    if (!(equidistance_ > 0.0) || !copyVertices(offset))
        return false;
    copyFaces();
    return true;
}

bool ContourTracer::copyVertices(double offset)
{
    vertices_.reserve(model_.puntos.size());
    for (_PUNTOS& point : model_.puntos) {
        Point3 position = point.punto;
        const double steps = position[kZ] / equidistance_;
        const double fraction = std::abs(steps - std::trunc(steps));
        point.marcado = fraction < kOnLevel || 1.0 - fraction < kOnLevel;
        if (point.marcado)
            position[kZ] += offset;

        const double band = std::floor(position[kZ] / equidistance_);
        if (!(std::abs(band) < kLargestNumber))
            return false;
        vertices_.push_back({position, int(band)});
    }
    return true;
}

inline ContourTracer::Face ContourTracer::faceOf(const _TRIANGULOS& triangle) const
{
    const auto [a, b, c] = triangle.vertices();
    const int bandA = vertices_[points_.positionOf(a)].band;
    const int bandB = vertices_[points_.positionOf(b)].band;
    const int bandC = vertices_[points_.positionOf(c)].band;

    Face face{};
    const auto place = [&](int rank, const _PUNTOS* point, const _TRIANGULOS* opposite) {
        face.corner[rank] = points_.positionOf(point);
        face.neighbour[rank] = opposite ? opposite->numero : kBorder;
    };
    place((bandB < bandA) + (bandC < bandA), a, triangle.t3);
    place((bandA <= bandB) + (bandC < bandB), b, triangle.t2);
    place((bandA <= bandC) + (bandB <= bandC), c, triangle.t1);
    face.middleBand = vertices_[face.corner[Face::Middle]].band;
    return face;
}

void ContourTracer::copyFaces()
{
    for (int index = 0; _TRIANGULOS & triangle : model_.triangulos)
        triangle.numero = index++;

    faces_.reserve(model_.triangulos.size());
    std::int64_t crossings = 0;
    for (const _TRIANGULOS& triangle : model_.triangulos) {
        if (progress_.isDue(triangle.numero))
            showCount(triangle.numero);
        Face& face = faces_.emplace_back(faceOf(triangle));
        face.crossingBase = int(crossings - firstLevelOf(face));
        crossings += lastLevelOf(face) - firstLevelOf(face) + 1;
        if (crossings > kLargestNumber)
            throw std::bad_alloc();
    }
    traced_.resize(crossings);
}

bool ContourTracer::trace()
{
    for (const _TRIANGULOS& triangle : model_.triangulos) {
        if (progress_.isDue(triangle.numero))
            showCount(triangle.numero);
        const Face& face = faces_[triangle.numero];
        for (int level = firstLevelOf(face), last = lastLevelOf(face); level <= last; ++level) {
            if (!traced_[face.crossingBase + level] && !traceLine(triangle, level))
                return false;
        }
    }
    return true;
}

/// On the side opposite a corner. Always measured from the west end, so that both triangles of the edge get
/// the same point.
inline ContourTracer::Crossing ContourTracer::crossingOf(const Face& face, int opposite, int level) const
{
    const int i = face.corner[opposite == Face::Low];
    const int j = face.corner[2 - (opposite == Face::High)];
    const std::array ends{&vertices_[std::min(i, j)].position, &vertices_[std::max(i, j)].position};
    const bool reversed = (*ends[0])[kX] > (*ends[1])[kX];
    const Point3& a = *ends[reversed];
    const Point3& b = *ends[!reversed];
    const double z = level * equidistance_;
    const double f = (z - a[kZ]) / (b[kZ] - a[kZ]);
    return {{a[kX] + f * (b[kX] - a[kX]), a[kY] + f * (b[kY] - a[kY]), z}, std::min(f, 1.0 - f)};
}

/// A point that lies the fraction f of a side from its ends is at least f times the smallest height of the
/// triangle away from the other sides. This is the f that keeps it clear of kSamePoint, with room for the
/// diagonal and for rounding.
inline double ContourTracer::safeFractionOf(const Face& face) const
{
    const Point3& a = vertices_[face.corner[0]].position;
    const Point3& b = vertices_[face.corner[1]].position;
    const Point3& c = vertices_[face.corner[2]].position;
    const double ux = b[kX] - a[kX];
    const double uy = b[kY] - a[kY];
    const double vx = c[kX] - a[kX];
    const double vy = c[kY] - a[kY];
    const double wx = vx - ux;
    const double wy = vy - uy;
    const double longest =
        std::sqrt(std::max(std::max(ux * ux + uy * uy, vx * vx + vy * vy), wx * wx + wy * wy));
    return 1.5 * kSamePoint * longest / std::abs(ux * vy - uy * vx);
}

/// A line starts on `e1` when its level crosses that, else on `e2`. Gives the corner opposite.
int ContourTracer::startSideOf(const _TRIANGULOS& triangle, int level) const
{
    const auto isBelow = [&](const _PUNTOS* point) {
        return vertices_[points_.positionOf(point)].band < level;
    };
    const auto [a, b, c] = triangle.vertices();
    const auto& corners = faces_[triangle.numero].corner;
    return int(std::ranges::find(corners, points_.positionOf(isBelow(a) != isBelow(b) ? c : b)) -
               corners.begin());
}

bool ContourTracer::traceLine(const _TRIANGULOS& triangle, int level)
{
    const int start = triangle.numero;
    const Face& face = faces_[start];
    const int side = startSideOf(triangle, level);
    const Crossing first = crossingOf(face, side, level);
    if (crowded_.hasPointNear(first.position))
        return true;

    lines_.startLine(first.position[kZ]);
    lines_.add(first.position);
    const int behind = face.neighbour[side];
    const WalkEnd end = walk(start, side == Face::Middle, start, level, first);
    if (end != WalkEnd::Border)
        return end == WalkEnd::Closed;
    if (behind == kBorder) {
        crowded_.insert(first.position);
        return true;
    }

    // An open line also runs the other way from its first point.
    lines_.reverseLine();
    const bool acrossMiddle = faces_[behind].neighbour[Face::Middle] == start;
    const bool consistent = walk(behind, acrossMiddle, start, level, first) != WalkEnd::Inconsistent;
    lines_.reverseLine();
    return consistent;
}

/// Enters `face` through the side opposite its middle corner or through the other side that the level
/// crosses, and appends the exit point of each face until the border or the face `start` comes next.
ContourTracer::WalkEnd ContourTracer::walk(int face, bool acrossMiddle, int start, int level, Crossing entry)
{
    // Two crossings of different edges are near each other only if each is near another side of its own
    // triangles, or on the border. Only those few points are remembered.
    bool entryRemembered = false;
    do {
        const Face& current = faces_[face];
        for (const int next : current.neighbour)
            __builtin_prefetch(&faces_[std::max(next, 0)]);
        if (level < firstLevelOf(current) || level > lastLevelOf(current) ||
            traced_[current.crossingBase + level]) {
            reportInconsistency(face, level);
            return WalkEnd::Inconsistent;
        }
        traced_[current.crossingBase + level] = true;

        // Arithmetic instead of branches, which the terrain would make unpredictable.
        const int fromMiddle = level <= current.middleBand ? +1 : -1;
        const int side = Face::Middle + fromMiddle * acrossMiddle;
        const Crossing exit = crossingOf(current, side, level);
        lines_.add(exit.position);
        // The side is told by the neighbour it leads to, which only the border can share with another side.
        const int from = std::exchange(face, current.neighbour[side]);
        acrossMiddle = face != kBorder && faces_[face].neighbour[Face::Middle] == from;

        const double safeFraction = safeFractionOf(current);
        if (!entryRemembered && entry.endFraction < safeFraction)
            crowded_.insert(entry.position);
        entryRemembered = exit.endFraction < safeFraction || face == kBorder;
        if (entryRemembered)
            crowded_.insert(exit.position);
        entry = exit;
    } while (face != start && face != kBorder);
    return face == start ? WalkEnd::Closed : WalkEnd::Border;
}

void ContourTracer::reportInconsistency(int face, int level) const
{
    acutPrintf("\nSegundo Ttr1 -> numero= 0. Imposible");
    acutPrintf("\nzeta= %1.3lf", level * equidistance_);
    acutPrintf("\n*************Ttr1 -> numero= %1d Puntero= %1d", 0, face);
    const _TRIANGULOS* const triangle = model_.triangulos.at(face);
    for (const Axis axis : {kX, kY, kZ}) {
        const char name = "XYZ"[axis];
        for (int side = 0; side < 3; ++side) {
            const _LINEAS* const edge = triangle->edge(side);
            acutPrintf("\ne%d->p1[%c]= %1.6lf  e%d->p2[%c]= %1.6lf", side + 1, name, edge->p1->punto[axis],
                       side + 1, name, edge->p2->punto[axis]);
        }
    }
    acutPrintf("\n----------");
}

void ContourTracer::showCount(int face) const
{
    progress_.showCount(formatText("Se han procesado %1d triangulos de %1d", face, model_.triangulos.size()));
}
