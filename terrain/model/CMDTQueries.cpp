// CMDT: elevations and areas.

#include "core/geometry/CGeometria.h"
#include "terrain/alignment/CPMath.h"
#include "terrain/model/CMDT.h"

#include <optional>

namespace {

// Finds the elevation of the triangulation at a position and adds up the areas of its triangles. A
// lookup walks the triangles in order of their west ends, forward from the first or backward from
// a hint or the last, drops those that miss in Y or X, and takes the elevation from the plane of
// the first that holds the position. The backward walk is cut short by the widest triangle, so
// measureTriangles has to run after the triangles change; without a measured width it may go back
// to the start of the list. Codes such as kNoTriangle come back in place of an elevation, so
// callers must test for them.
constexpr double kMargin = 0.0001;
constexpr double kOnEdge = 0.001;

using Corners = std::array<Point3, 3>;

Corners cornersOf(const _TRIANGULOS& triangle)
{
    const auto [a, b, c] = triangle.vertices();
    return {a->punto, b->punto, c->punto};
}

bool spansY(const _TRIANGULOS& triangle, double y)
{
    const auto [a, b, c] = triangle.vertices();
    return y >= std::min(std::min(a->punto[kY], b->punto[kY]), c->punto[kY]) - kMargin &&
           y <= std::max(std::max(a->punto[kY], b->punto[kY]), c->punto[kY]) + kMargin;
}

// The sides are tested with a tolerance before the interior, so a position on a shared side is not
// lost between two triangles.
bool holds(const Corners& corners, const Point3& p)
{
    const auto& [a, b, c] = corners;
    return CGeometria::PerteneceATramo(a, b, p, kOnEdge) || CGeometria::PerteneceATramo(a, c, p, kOnEdge) ||
           CGeometria::PerteneceATramo(b, c, p, kOnEdge) || CPMath::EsInteriorPoligono(corners, p[kX], p[kY]);
}

/// Points in a line along the border, moved apart in X by the sort, form triangles less than a micrometre
/// wide. Their plane stands upright and gives any elevation at all for a position beside them.
bool isSliver(const Corners& corners)
{
    // Each distance is one height of the triangle; a single one near zero is enough to refuse it.
    const auto& [a, b, c] = corners;
    return std::abs(CGeometria::distancia_a_recta(a, b, c[kX], c[kY])) < 1e-6 ||
           std::abs(CGeometria::distancia_a_recta(a, c, b[kX], b[kY])) < 1e-6 ||
           std::abs(CGeometria::distancia_a_recta(b, c, a[kX], a[kY])) < 1e-6;
}

std::optional<double> elevationIn(const _TRIANGULOS& triangle, double x, double y)
{
    const Corners corners = cornersOf(triangle);
    Point3 p{x, y, 0.0};
    // Refusing a triangle here lets the caller go on to the next, which may hold the position too.
    if (holds(corners, p) && !isSliver(corners) &&
        CGeometria::DameZPlano(corners[0], corners[1], corners[2], p) == RTNORM)
        return p[kZ];
    return std::nullopt;
}

/// The last triangle that starts at or before x, searched from `near`; null when all start after it.
_TRIANGULOS* lastStartingBy(double x, _TRIANGULOS* near)
{
    // Needs a triangle to start from. The first loop may overshoot and the second comes back: with
    // west ends 0, 2, 5 and x = 3 it runs on to 5 and returns to 2.
    while (near->siguiente && near->leftmostX() <= x)
        near = near->siguiente;
    while (near && near->leftmostX() > x)
        near = near->anterior;
    return near;
}

double searchForward(const _TRIANGULOS* triangle, double x, double y)
{
    while (triangle && triangle->rightmostX() < x)
        triangle = triangle->siguiente;
    for (; triangle; triangle = triangle->siguiente) {
        if (!spansY(*triangle, y))
            continue;
        // Later triangles start no farther west, so the search ends here, with a code that differs
        // from reaching the end of the list.
        if (triangle->leftmostX() + kMargin > x)
            return CMDT::kSearchPassed;
        if (const auto z = elevationIn(*triangle, x, y))
            return *z;
    }
    return CMDT::kNoTriangle;
}

/// Heron's formula with the sides that `distance` measures.
double areaOf(const Corners& corners, double (*distance)(const Point3&, const Point3&))
{
    const double a = distance(corners[0], corners[1]);
    const double b = distance(corners[0], corners[2]);
    const double c = distance(corners[1], corners[2]);
    // Sides 3, 4, 5 give s = 6, a square of 36 and the area 6. Degenerate triangles, whose square
    // may round below zero, count as 0 and never reach the root.
    const double s = (a + b + c) / 2.0;
    const double square = s * (s - a) * (s - b) * (s - c);
    return square > 1e-6 ? std::sqrt(square) : 0.0;
}

} // namespace

void CMDT::measureTriangles()
{
    double widest = 0.0;
    for (const _TRIANGULOS& triangle : triangulos)
        widest = std::max(widest, triangle.rightmostX() - triangle.leftmostX());
    widestTriangle_ = widest;
}

/// Searches the triangles that start at or before x, last first, but for those that end more than
/// `eastMargin` before it. `near` becomes the one found.
double CMDT::searchBackward(double x, double y, double eastMargin, _TRIANGULOS*& near) const
{
    constexpr double kBeyondTolerances = 1.0;
    // With a widest triangle of 10 the walk ends at the first one that starts more than 11 west of
    // x; all before it start farther west still. The extra 1 leaves room for positions accepted
    // just outside a side.
    const double reach = widestTriangle_.value_or(HUGE_VAL) + kBeyondTolerances;
    for (_TRIANGULOS* triangle = lastStartingBy(x, near); triangle && x - triangle->leftmostX() <= reach;
         triangle = triangle->anterior) {
        if (!spansY(*triangle, y) || triangle->rightmostX() + eastMargin < x)
            continue;
        if (const auto z = elevationIn(*triangle, x, y)) {
            // The next lookup nearby starts from here. After a miss the hint stays as it was.
            near = triangle;
            return *z;
        }
    }
    return kNoTriangle;
}

double CMDT::DameCotaModelo(double x, double y, _TRIANGULOS*& pista) const
{
    if (!pista || x < minimo[kX] || x > maximo[kX] || y < minimo[kY] || y > maximo[kY])
        return kOutsideModel;
    // The infinite margin switches off the test on the east end, so the tolerances of the exact
    // test alone decide.
    return searchBackward(x, y, HUGE_VAL, pista);
}

double CMDT::DameCotaModelo(double x, double y) const
{
    if (triangulos.empty() || x < triangulos.first()->leftmostX())
        return kOutsideModel;
    const double firstX = triangulos.first()->leftmostX();
    // Starts from the nearer end. With west ends from 0 to 100, x = 20 is searched forward and x =
    // 70 backward.
    const double middle = firstX + (triangulos.last()->leftmostX() - firstX) / 2.0;
    _TRIANGULOS* last = triangulos.last();
    return middle > x ? searchForward(triangulos.first(), x, y) : searchBackward(x, y, kMargin, last);
}

bool CMDT::CalculaAreaTriangulacion(double& areaReducida, double& areaGeometrica) const
{
    areaReducida = areaGeometrica = 0.0;
    for (const _TRIANGULOS& triangle : triangulos) {
        const Corners corners = cornersOf(triangle);
        areaReducida += areaOf(corners, CGeometria::distancia_reducida);
        areaGeometrica += areaOf(corners, CGeometria::distancia_geometrica);
    }
    return true;
}
