// CMDT: triangles, their neighbours and the border clean-up.

#include "platform/arx/CommandLine.h"
#include "terrain/model/CMDT.h"
#include "terrain/model/TriangleBuilder.h"

#include <queue>
#include <unordered_set>

namespace {

/// The `numero` of a point that may have lost all its edges.
constexpr std::int32_t kPossibleOrphan = -1;

// Null counts as not having the edge, so empty neighbour slots can be passed in directly.
bool hasEdge(const _TRIANGULOS* triangle, const _LINEAS* edge)
{
    return triangle && (triangle->e1 == edge || triangle->e2 == edge || triangle->e3 == edge);
}

/// Brings the neighbour across one side, if a later slot holds it, into that side's slot.
void settleSlot(_TRIANGULOS& triangle, int side)
{
    _TRIANGULOS*& slot = triangle.neighbour(side);
    // Later slots are tried first and the side's own slot last, where the swap changes nothing.
    for (int other = 2; other >= side; --other) {
        if (hasEdge(triangle.neighbour(other), triangle.edge(side))) {
            std::swap(slot, triangle.neighbour(other));
            return;
        }
    }
    if (!slot)
        return;
    // No neighbour shares this side, so it lies on the border and its slot must be null. What
    // stood there belongs to another side: a neighbour across e2 found in t1 moves to t2 if that
    // is empty, and settling side 1 then finds it in place.
    _TRIANGULOS*& spare = triangle.t2 ? triangle.t3 : triangle.t2;
    if (spare) {
        acutPrintf("\nExiste una linea que no esta en ningun triangulo adyacente pero deberia de estar e%d",
                   side + 1);
    }
    spare = std::exchange(slot, nullptr);
}

// The first two edges may be in either order. Edges are compared as records, not by coordinates.
bool isCopy(const _TRIANGULOS& a, const _TRIANGULOS& b)
{
    return a.e3 == b.e3 && ((a.e1 == b.e1 && a.e2 == b.e2) || (a.e1 == b.e2 && a.e2 == b.e1));
}

/// Makes `kept` and `other` neighbours where `other` points at `kept` or at its copy.
void relink(_TRIANGULOS& other, _TRIANGULOS* kept, const _TRIANGULOS* copy)
{
    for (int j = 0; j < 3; ++j) {
        if (other.neighbour(j) != kept && other.neighbour(j) != copy)
            continue;
        other.neighbour(j) = kept;
        if (kept->t1 == &other || kept->t2 == &other || kept->t3 == &other)
            continue;
        // The slot in `kept` is found through the shared edge, which may be a different side in
        // each triangle.
        for (int k = 0; k < 3; ++k) {
            if (kept->edge(k) == other.edge(j))
                kept->neighbour(k) = &other;
        }
    }
}

/// Walks the whole list, which a build does at most once: only the leftmost point makes a copy.
void removeCopy(LinkedList<_TRIANGULOS>& triangles, _TRIANGULOS* kept, _TRIANGULOS* copy)
{
    for (int side = 0; side < 3; ++side) {
        // Takes over what the copy has in the same slot, or null when the two only pointed at each
        // other, so that no triangle becomes its own neighbour.
        if (kept->neighbour(side) == copy)
            kept->neighbour(side) = copy->neighbour(side) == kept ? nullptr : copy->neighbour(side);
    }
    for (_TRIANGULOS& other : triangles) {
        if (&other != kept && &other != copy)
            relink(other, kept, copy);
    }
    // Comes last, when the other triangles no longer point at the copy.
    triangles.erase(copy);
}

// The limit applies to X and Y separately, not to the length: an edge of 30 by 40, 50 long, is not
// long for a limit of 45.
bool isLong(const _LINEAS* edge, double limit)
{
    const Point3& a = edge->p1->punto;
    const Point3& b = edge->p2->punto;
    return std::abs(b[kX] - a[kX]) > limit || std::abs(b[kY] - a[kY]) > limit;
}

// A null slot means border only if each neighbour stands in the slot of its own side.
bool hasLongBorderEdge(const _TRIANGULOS& t, double limit)
{
    return (!t.t1 && isLong(t.e1, limit)) || (!t.t2 && isLong(t.e2, limit)) || (!t.t3 && isLong(t.e3, limit));
}

void openBorder(_TRIANGULOS& triangle, const _LINEAS* edge)
{
    for (int side = 0; side < 3; ++side) {
        if (triangle.edge(side) == edge)
            triangle.neighbour(side) = nullptr;
    }
}

} // namespace

bool CMDT::RellenarTRIANGULOS(Progress* progress, QString& texto)
{
    const auto fail = [](int code) {
        acutPrintf("\nError %d", code);
        return false;
    };
    const RecordArena::Reuse reuse;
    triangulos.clear();
    // The old width says nothing about the new triangles; until it is measured again, lookups
    // search without that bound.
    widestTriangle_.reset();
    try {
        const StepProgress steps(progress, texto);
        steps.addStep("\n     Creando haces de líneas...");
        TriangleBuilder builder(*this, steps);
        if (!builder.makeFans())
            return fail(-2);
        steps.addStep("\n     Creando triángulos...");
        if (!builder.makeTriangles())
            return fail(-5);
    } catch (const std::bad_alloc&) {
        return fail(-1);
    }
    // Waits for the complete list, as settling a slot reads the edges of the neighbours.
    Poner_E1E2E3_T1T2T3(triangulos.first(), false);
    return true;
}

void CMDT::Poner_E1E2E3_T1T2T3(_TRIANGULOS* primero, bool soloElPrimero)
{
    if (soloElPrimero) {
        // Settling sides 0 and 1 in this order is enough: a neighbour that fits neither is pushed
        // towards t3.
        if (primero) {
            settleSlot(*primero, 0);
            settleSlot(*primero, 1);
        }
        return;
    }
    // The neighbours' edges are compared, records that lie apart; asking for them some triangles ahead lets
    // the processor wait for several at once.
    constexpr int kAhead = 8;
    const _TRIANGULOS* ahead = primero;
    for (int step = 0; ahead && step < kAhead; ++step)
        ahead = ahead->siguiente;
    for (_TRIANGULOS* triangle = primero; triangle; triangle = triangle->siguiente) {
        // Near the end of the list `ahead` is null and the hints simply stop.
        if (ahead) {
            __builtin_prefetch(ahead->t1);
            __builtin_prefetch(ahead->t2);
            __builtin_prefetch(ahead->t3);
            ahead = ahead->siguiente;
        }
        settleSlot(*triangle, 0);
        settleSlot(*triangle, 1);
    }
}

bool CMDT::BorrarTriangulosIguales()
{
    if (!Ordenar(triangulos, kX))
        return false;
    for (_TRIANGULOS& triangle : triangulos) {
        // Only direct successors are compared, so the sort has to come first. The loop repeats
        // because several copies may follow each other, and it erases only the successor, never
        // the triangle the walk stands on.
        while (triangle.siguiente && isCopy(triangle, *triangle.siguiente))
            removeCopy(triangulos, &triangle, triangle.siguiente);
    }
    return true;
}

bool CMDT::BorrarLineasDistanciaMaxima(double limite, bool borrarPuntos)
try {
    if (lineas.empty() || triangulos.empty())
        return false;

    std::queue<_TRIANGULOS*> queue;
    std::unordered_set<const _TRIANGULOS*> queued;
    const auto enqueue = [&](_TRIANGULOS* triangle) {
        // A triangle queued from two sides must enter once, or the second pointer would outlive
        // the triangle.
        if (queued.insert(triangle).second)
            queue.push(triangle);
    };
    // Works inwards from the border. Removing a triangle exposes the sides of its neighbours, and
    // those across a long side follow; a long edge inside stays as long as neither of its
    // triangles is removed.
    for (_TRIANGULOS& triangle : triangulos) {
        if (hasLongBorderEdge(triangle, limite))
            enqueue(&triangle);
    }

    for (; !queue.empty(); queue.pop()) {
        _TRIANGULOS* const triangle = queue.front();
        // Queueing may fail, so it comes before any link is changed.
        for (int side = 0; side < 3; ++side) {
            if (triangle->neighbour(side) && isLong(triangle->edge(side), limite))
                enqueue(triangle->neighbour(side));
        }
        queued.erase(triangle);
        removeBorderTriangle(triangle);
    }
    if (borrarPuntos)
        removeOrphanPoints();
    // If memory ran out before this, the old width is at worst too large and still bounds the
    // lookup.
    measureTriangles();
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

/// Frees a triangle and the edges that no neighbour shares.
void CMDT::removeBorderTriangle(_TRIANGULOS* triangle)
{
    // Read before any edge is erased, because the corners are found through the edges.
    const auto [a, b, c] = triangle->vertices();
    // Both sides that meet at this corner lie on the border and are about to go. Another triangle
    // may still touch the point, so this is only a mark that removeOrphanPoints checks.
    if (!triangle->t1 && !triangle->t2)
        a->numero = kPossibleOrphan;
    if (!triangle->t1 && !triangle->t3)
        b->numero = kPossibleOrphan;
    if (!triangle->t2 && !triangle->t3)
        c->numero = kPossibleOrphan;

    for (int side = 0; side < 3; ++side) {
        _LINEAS* const edge = triangle->edge(side);
        if (_TRIANGULOS* const neighbour = triangle->neighbour(side)) {
            // The edge stays with the neighbour and becomes part of the border.
            openBorder(*neighbour, edge);
        } else {
            // Must come before the erase, as it reads the end points of the edge.
            MarcarErrorLineaRotura(*edge);
            lineas.erase(edge);
        }
    }
    triangulos.erase(triangle);
}

void CMDT::removeOrphanPoints()
{
    // Any edge left clears the mark at both its ends, so only points without edges keep it.
    for (const _LINEAS& edge : lineas)
        edge.p1->numero = edge.p2->numero = 0;
    for (_PUNTOS* point = puntos.first(); point;) {
        // Resets the number of every point, kept or not. Breakline points stay even without edges,
        // as the segments still point at them.
        const bool isOrphan = std::exchange(point->numero, 0) == kPossibleOrphan && !point->rotura;
        point = isOrphan ? puntos.erase(point) : point->siguiente;
    }
}

/// Notes that the breakline segment along `linea`, if there is one, is no longer part of the triangulation.
void CMDT::MarcarErrorLineaRotura(const _LINEAS& linea)
{
    // An edge with an ordinary point at one end cannot lie on a breakline, which spares most edges
    // the walk below.
    if (!linea.p1->rotura || !linea.p2->rotura)
        return;
    for (_LINEASROTURA& breakline : lineasRotura) {
        for (_LINEAS& segment : breakline.inicio) {
            // A segment may run the other way than the edge.
            if ((segment.p1 == linea.p1 && segment.p2 == linea.p2) ||
                (segment.p1 == linea.p2 && segment.p2 == linea.p1)) {
                segment.error = true;
                breakline.respetar = false;
                return;
            }
        }
    }
}
