// CMDT: alignments and their crossings with the edges.

#include "core/geometry/CGeometria.h"
#include "platform/arx/CommandLine.h"
#include "terrain/model/CMDT.h"

#include <limits>
#include <optional>

namespace {

// Turns a polygon into a chain of straight elements, and cuts an alignment with the edges of the
// triangulation to get the points of a profile. For the cut, the edges around the whole alignment
// are gathered once, then each element searches that short list and tests the candidates exactly.
// The edges must be sorted by the X of p1, with p1 as the west end, because the walks stop at the
// first edge that starts too far east. Profile points keep a pointer to their element, so the
// alignment has to outlive the profile.
std::unique_ptr<Planta> straightBetween(const Point3& start, const Point3& end)
{
    auto element = std::make_unique<Planta>();
    element->puntoInicial = {start[kX], start[kY], 0.0};
    element->puntoFinal = {end[kX], end[kY], 0.0};
    element->longitudElemento = CGeometria::distancia_reducida(start, end);
    element->azimutInicial = element->azimutFinal = CGeometria::azimut(start, end);
    return element;
}

/// 1 when the way from a over b to c turns left, -1 when it turns right; 0 only for c on the segment ab.
int ccw(const Point3& a, const Point3& b, const Point3& c)
{
    const double dx1 = b[kX] - a[kX];
    const double dy1 = b[kY] - a[kY];
    const double dx2 = c[kX] - a[kX];
    const double dy2 = c[kY] - a[kY];
    // Compares the two halves of a cross product. For a (0,0), b (4,0), c (2,3) it is 12 against
    // 0, a left turn.
    if (dx1 * dy2 != dy1 * dx2)
        return dx1 * dy2 > dy1 * dx2 ? 1 : -1;
    if (dx1 * dx2 < 0.0 && dy1 * dy2 < 0.0)
        return -1;
    return dx1 * dx1 + dy1 * dy1 < dx2 * dx2 + dy2 * dy2 ? 1 : 0;
}

// Gives the point where an element meets an edge, with the elevation of the edge there. The
// element counts as the straight line between its ends.
std::optional<Point3> crossingOf(const Planta& element, const _LINEAS& edge)
{
    const Point3& start = element.puntoInicial;
    const Point3& end = element.puntoFinal;
    const Point3& p1 = edge.p1->punto;
    const Point3& p2 = edge.p2->punto;
    const auto bothConstantIn = [&](Axis axis) { return start[axis] == end[axis] && p1[axis] == p2[axis]; };
    Point3 crossing;
    // The cheap refusals come first: both lines parallel to the same axis, or both ends of one on
    // the same side of the other, which makes the product positive. A product of 0 goes on to the
    // exact test, since an end may touch the other line.
    if (bothConstantIn(kX) || bothConstantIn(kY) || ccw(start, end, p1) * ccw(start, end, p2) > 0 ||
        ccw(p1, p2, start) * ccw(p1, p2, end) > 0 ||
        !CGeometria::IntersectaTramo2D(start, end, p1, p2, crossing, EndRule::StartExcluded,
                                       EndRule::BothIncluded, 0.002))
        return std::nullopt;

    // Interpolates along the edge: from 10 to 14 over a length of 8, a crossing 2 from p1 lies at
    // 11. The substitute length keeps an edge without plan length from dividing by zero.
    const double length = CGeometria::distancia_reducida(p1, p2);
    crossing[kZ] = p1[kZ] + CGeometria::distancia_reducida(p1, crossing) * (p2[kZ] - p1[kZ]) /
                                (length == 0.0 ? 1e-5 : length);
    return crossing;
}

struct Box {
    Point3 min{}, max{};

    explicit Box(const Planta& element)
    {
        CGeometria::MinMax(element.puntoInicial, element.puntoFinal, {}, {}, min, max, 2);
    }

    // Needs at least one element, as it starts from the box of the first. MinMax gets copies of
    // min and max because it writes its result into these same members.
    explicit Box(const LinkedList<Planta>& alignment) : Box(*alignment.first())
    {
        for (const Planta& element : alignment)
            CGeometria::MinMax(Point3(min), Point3(max), element.puntoInicial, element.puntoFinal, min, max,
                               4);
    }
};

/// An edge with what a search along the X-sorted list needs of it.
struct EdgeExtent {
    const _LINEAS* edge;
    double west, south, north;
    double reach; ///< The largest X of this edge and all before it, so a binary search finds where to start.

    bool overlapsInY(const Box& box) const { return north >= box.min[kY] && south <= box.max[kY]; }
};

/// One walk along the list for the whole alignment, instead of one for each of its elements.
WorkArray<EdgeExtent> edgesNear(const Box& box, const LinkedList<_LINEAS>& edges)
{
    WorkArray<EdgeExtent> extents;
    // Edges from X 0 to 9, 1 to 2 and 3 to 4 get the reaches 9, 9, 9. Their own east ends 9, 2, 4
    // are not in order and could not be searched by halves.
    double reach = std::numeric_limits<double>::lowest();
    for (const _LINEAS& edge : edges) {
        const Point3& p1 = edge.p1->punto;
        const Point3& p2 = edge.p2->punto;
        if (p1[kX] > box.max[kX])
            break;
        reach = std::max(reach, p2[kX]);
        const EdgeExtent extent{&edge, p1[kX], std::min(p1[kY], p2[kY]), std::max(p1[kY], p2[kY]), reach};
        if (reach >= box.min[kX] && extent.overlapsInY(box))
            extents.push_back(extent);
    }
    return extents;
}

} // namespace

LinkedList<Planta> CMDT::DamePlantaSegunContorno(const _CONTORNOS& contorno)
try {
    LinkedList<Planta> alignment;
    // A closed polygon of four points gives four elements, an open one three.
    for (const _PUNTOS& point : contorno.inicio) {
        if (point.siguiente)
            alignment.append(straightBetween(point.punto, point.siguiente->punto));
        else if (contorno.cerrado)
            alignment.append(straightBetween(point.punto, contorno.inicio.first()->punto));
    }
    return alignment;
} catch (const std::bad_alloc&) {
    acutPrintf("\nFalta memoria");
    return {};
}

bool CMDT::IntersectaPlantaMDT(const LinkedList<Planta>& planta, LinkedList<_PERFILL>& perfil) const
{
    perfil.clear();
    if (planta.empty()) {
        acutPrintf("\nNo existe planta");
        return false;
    }

    const auto extents = edgesNear(Box(planta), lineas);
    for (const Planta& element : planta) {
        const Box box(element);
        // Edges before the lower bound all end west of the element's box, so none of them can meet
        // it.
        for (auto extent = std::ranges::lower_bound(extents, box.min[kX], {}, &EdgeExtent::reach);
             extent != extents.end() && extent->west <= box.max[kX]; ++extent) {
            const auto crossing =
                extent->overlapsInY(box) ? crossingOf(element, *extent->edge) : std::nullopt;
            if (_PERFILL* const point =
                    crossing ? CPerfill::IncluyeDatoPERFILL(perfil, *crossing, 0.0) : nullptr)
                point->elemento = &element;
        }
    }
    return !perfil.empty();
}
