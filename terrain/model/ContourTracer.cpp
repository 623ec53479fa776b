#include "terrain/model/ContourTracer.h"

#include "platform/arx/CommandLine.h"
#include "platform/base/NumberText.h"
#include "terrain/model/PointIndex.h"

#include <cmath>
#include <limits>

namespace {

/// No line starts this near, in X and in Y, to a point traced at its level.
constexpr double kSamePoint = 0.0001;

constexpr double kOnLevel = 1e-7;
constexpr double kMostLevels = 1e9;

/// A point of a triangle's side that lies the fraction f of the side from its ends is at least f times the
/// smallest height away from the other sides. This is the f that keeps it clear of kSamePoint, with room for
/// the diagonal and for rounding.
float safeFractionOf(const Point3& a, const Point3& b, const Point3& c)
{
    const double ux = b[kX] - a[kX];
    const double uy = b[kY] - a[kY];
    const double vx = c[kX] - a[kX];
    const double vy = c[kY] - a[kY];
    const double wx = vx - ux;
    const double wy = vy - uy;
    const double longest =
        std::sqrt(std::max(std::max(ux * ux + uy * uy, vx * vx + vy * vy), wx * wx + wy * wy));
    return float(std::min(1.0, 1.5 * kSamePoint * longest / std::abs(ux * vy - uy * vx)));
}

void appendPoint(LinkedList<_PUNTOS>& points, const Point3& position)
{
    points.append(std::make_unique_for_overwrite<_PUNTOS>())->punto = position;
}

} // namespace

ContourTracer::ContourTracer(CMDTVar& model, double equidistance, const StepProgress& progress)
    : model_(model), equidistance_(equidistance), progress_(progress), crowded_(kSamePoint)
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
        if (!(std::abs(band) < kMostLevels))
            return false;
        vertices_.push_back({position, int(band)});
    }
    return true;
}

void ContourTracer::copyFaces()
{
    for (int index = 0; _TRIANGULOS & triangle : model_.triangulos)
        triangle.numero = index++;
    const auto indexOf = [](const _TRIANGULOS* triangle) { return triangle ? triangle->numero : kBorder; };
    const PointIndex points(model_.puntos);

    faces_.reserve(model_.triangulos.size());
    std::int64_t crossings = 0;
    for (const _TRIANGULOS& triangle : model_.triangulos) {
        if (progress_.isDue(triangle.numero))
            showCount(triangle.numero);
        const auto [a, b, c] = triangle.vertices();
        const std::array corner{points.positionOf(a), points.positionOf(b), points.positionOf(c)};
        const Face face{corner,
                        {vertices_[corner[0]].band, vertices_[corner[1]].band, vertices_[corner[2]].band},
                        {indexOf(triangle.t1), indexOf(triangle.t2), indexOf(triangle.t3)},
                        int(crossings),
                        safeFractionOf(a->punto, b->punto, c->punto),
                        triangle.e3->p1 != b};
        faces_.push_back(face);
        crossings += face.lastLevel() - face.firstLevel() + 1;
        if (crossings > std::numeric_limits<int>::max())
            throw std::bad_alloc();
    }
    traced_.resize(crossings);
}

bool ContourTracer::trace()
{
    for (int index = 0; index < int(faces_.size()); ++index) {
        if (progress_.isDue(index))
            showCount(index);
        const Face& face = faces_[index];
        const int firstLevel = face.firstLevel();
        for (int level = firstLevel; level <= face.lastLevel(); ++level) {
            if (!traced_[face.firstCrossing + (level - firstLevel)] && !traceLine(index, level))
                return false;
        }
    }
    return true;
}

/// Always from the start of the edge, so that both its triangles get the same point.
inline ContourTracer::Crossing ContourTracer::crossingOf(const Face& face, int side, int level) const
{
    const int reversed = (side == 2) & face.thirdReversed;
    const Point3& a = vertices_[face.corner[side / 2 + reversed]].position;
    const Point3& b = vertices_[face.corner[1 + (side != 0) - reversed]].position;
    const double z = level * equidistance_;
    const double f = (z - a[kZ]) / (b[kZ] - a[kZ]);
    return {{a[kX] + f * (b[kX] - a[kX]), a[kY] + f * (b[kY] - a[kY]), z}, std::min(f, 1.0 - f)};
}

bool ContourTracer::traceLine(int start, int level)
{
    const Face& face = faces_[start];
    const int side = face.crosses(0, level) ? 0 : 1; // A level crosses two of the three sides.
    const Crossing first = crossingOf(face, side, level);
    if (crowded_.hasPointNear(first.position))
        return true;

    _CURVASNIVEL* const line = model_.curvasNivel.append(std::make_unique<_CURVASNIVEL>());
    line->cota = first.position[kZ];
    appendPoint(line->inicio, first.position);
    const int behind = face.neighbour[side];
    const WalkEnd end = walk(start, behind, start, level, first, line->inicio);
    if (end != WalkEnd::Border)
        return end == WalkEnd::Closed;
    if (behind == kBorder) {
        crowded_.insert(first.position);
        return true;
    }

    // An open line also runs the other way from its first point.
    line->inicio.reverse();
    const bool consistent = walk(behind, start, start, level, first, line->inicio) != WalkEnd::Inconsistent;
    line->inicio.reverse();
    return consistent;
}

/// Enters `face` from its neighbour `from` and appends the exit point of each face until the border or the
/// face `start` comes next.
ContourTracer::WalkEnd ContourTracer::walk(int face, int from, int start, int level, Crossing entry,
                                           LinkedList<_PUNTOS>& points)
{
    // Two crossings of different edges are near each other only if each is near another side of its own
    // triangles, or on the border. Only those few points are remembered.
    bool entryRemembered = false;
    do {
        const Face& current = faces_[face];
        const int firstLevel = current.firstLevel();
        if (level < firstLevel || level > current.lastLevel() ||
            traced_[current.firstCrossing + (level - firstLevel)]) {
            reportInconsistency(face, level);
            return WalkEnd::Inconsistent;
        }
        traced_[current.firstCrossing + (level - firstLevel)] = true;

        const int lowerSide = current.crosses(0, level) ? 0 : 1;
        const int higherSide = current.crosses(2, level) ? 2 : 1;
        const int side = current.neighbour[lowerSide] == from ? higherSide : lowerSide;
        const Crossing exit = crossingOf(current, side, level);
        appendPoint(points, exit.position);
        from = std::exchange(face, current.neighbour[side]);

        if (!entryRemembered && entry.endFraction < current.safeFraction)
            crowded_.insert(entry.position);
        entryRemembered = exit.endFraction < current.safeFraction || face == kBorder;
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
