// CMDT: the box, the order of the lists and duplicate points.

#include "terrain/alignment/Tolerance.h"
#include "terrain/model/CMDT.h"
#include "terrain/model/SortByKey.h"

namespace {

// Keeps the lists of the model in order, removes points that repeat and works out the box around
// the model. The lists are sorted by a coordinate or, for contour lines, by elevation; sorting
// points by X also moves those with nearly the same X slightly apart. Removing duplicates together
// with breaklines relies on points already sorted by X, because the search for copies stops at the
// first point too far east, and it sorts them again at the end.
constexpr double kSamePoint = 0.001;
constexpr double kSeparation = 1e-10;
constexpr double kBeyondAnyModel = 1e11;

// A group is measured from the X its first point has, not from point to point. Three points at X 5
// become 5, 5 + 1e-10 and 5 + 2e-10.
void separateEqualX(LinkedList<_PUNTOS>& points)
{
    for (_PUNTOS* point = points.first(); point;) {
        const double x = point->punto[kX];
        point = point->siguiente;
        for (int k = 1; point && isWithin(point->punto[kX], x, kSamePoint); ++k, point = point->siguiente)
            point->punto[kX] += k * kSeparation;
    }
}

void moveSegmentEnds(LinkedList<_LINEASROTURA>& breaklines, const _PUNTOS* from, _PUNTOS* to)
{
    for (_LINEASROTURA& breakline : breaklines) {
        for (_LINEAS& segment : breakline.inicio) {
            if (segment.p1 == from)
                segment.p1 = to;
            if (segment.p2 == from)
                segment.p2 = to;
        }
    }
}

/// Removes the later duplicates of `kept` and returns the point that then stands in its place.
_PUNTOS* removeDuplicatesOf(_PUNTOS* kept, LinkedList<_PUNTOS>& points, LinkedList<_LINEASROTURA>& breaklines)
{
    _PUNTOS* next = kept->siguiente;
    while (next && isWithin(next->punto[kX], kept->punto[kX], kSamePoint)) {
        _PUNTOS* const other = std::exchange(next, next->siguiente);
        // Only X is sorted, so a point with another Y may stand between two duplicates.
        if (!isWithin(other->punto[kY], kept->punto[kY], kSamePoint))
            continue;
        // A breakline point replaces an ordinary one instead of being merged into it, so the
        // segments that point at it stay valid. It takes the place of `kept` in the list.
        if (other->rotura && !kept->rotura) {
            points.insertBefore(kept, points.take(other));
            points.erase(std::exchange(kept, other));
            continue;
        }
        // Here both are breakline points. The segments must let go of `other` before it is erased.
        if (other->rotura)
            moveSegmentEnds(breaklines, other, kept);
        points.erase(other);
    }
    return kept;
}

} // namespace

void CMDT::ComprobarMaximosPunto(const Point3& punto)
{
    for (const Axis axis : {kX, kY, kZ}) {
        maximo[axis] = std::max(maximo[axis], punto[axis]);
        minimo[axis] = std::min(minimo[axis], punto[axis]);
    }
}

bool CMDT::MaximosCoordenadas(const LinkedList<_PUNTOS>* listaPuntos,
                              const LinkedList<_CONTORNOS>* listaContornos,
                              const LinkedList<_CURVASNIVEL>* listaCurvas)
{
    // Starts with the box inside out, so the first point sets both limits.
    maximo.fill(-kBeyondAnyModel);
    minimo.fill(kBeyondAnyModel);
    const auto include = [this](const LinkedList<_PUNTOS>& points) {
        for (const _PUNTOS& point : points)
            ComprobarMaximosPunto(point.punto);
    };
    if (listaPuntos)
        include(*listaPuntos);
    if (listaContornos)
        std::ranges::for_each(*listaContornos, include, &_CONTORNOS::inicio);
    if (listaCurvas)
        std::ranges::for_each(*listaCurvas, include, &_CURVASNIVEL::inicio);

    // Without any point the start values are still there; the box then becomes all zeros and the
    // result is false.
    const bool found = maximo[kX] != -kBeyondAnyModel && minimo[kX] != kBeyondAnyModel;
    if (!found)
        maximo = minimo = {};
    return found;
}

bool CMDT::Ordenar(LinkedList<_PUNTOS>& lista, Axis clave)
{
    // False also stands for a list of fewer than two points, not just for a failed sort.
    if (lista.size() < 2 || !sortByKey(lista, [clave](const _PUNTOS& point) { return point.punto[clave]; }))
        return false;
    if (clave == kX)
        separateEqualX(lista);
    return true;
}

bool CMDT::Ordenar(LinkedList<_LINEAS>& lista, Axis clave)
{
    return sortByKey(lista, [clave](const _LINEAS& edge) { return edge.p1->punto[clave]; });
}

bool CMDT::Ordenar(LinkedList<_TRIANGULOS>& lista, Axis clave)
{
    return sortByKey(lista, [clave](const _TRIANGULOS& triangle) { return triangle.e1->p1->punto[clave]; });
}

bool CMDT::Ordenar(LinkedList<_CURVASNIVEL>& lista)
{
    return sortByKey(lista, [](const _CURVASNIVEL& line) { return line.cota; });
}

int CMDT::BorrarPuntosIguales(LinkedList<_PUNTOS>& lista, LinkedList<_LINEASROTURA>& roturas)
{
    const int before = lista.size();
    for (_PUNTOS* point = lista.first(); point; point = point->siguiente)
        point = removeDuplicatesOf(point, lista, roturas);
    Ordenar(lista, kX);
    return before - lista.size();
}

bool CMDT::BorrarPuntosIguales(LinkedList<_PUNTOS>& lista, double precision)
{
    for (_PUNTOS* kept = lista.first(); kept; kept = kept->siguiente) {
        // Compares direct successors with the point kept. Along a line at 0, 0.4 and 0.8, a
        // precision of 0.5 leaves 0 and 0.8.
        while (kept->siguiente && isWithinInPlan(kept->siguiente->punto, kept->punto, precision))
            lista.erase(kept->siguiente);
    }
    return true;
}
