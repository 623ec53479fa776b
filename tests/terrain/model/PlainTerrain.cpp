/*
 * Makes triangles from finished edges, peels long ones off the border and traces contour lines
 * through the mesh. peelBorder and traceContours walk over the neighbour links and need
 * neighbour(k) to lie across edge(k). Record fields double as scratch space: error marks finished
 * edges, numero of a point marks a candidate for removal, and numero of a triangle counts the
 * levels still to trace.
 */
#include "tests/terrain/model/PlainTerrain.h"

#include "terrain/alignment/CPMath.h"
#include "terrain/alignment/Tolerance.h"

#include <map>

namespace {

_PUNTOS* otherEnd(const _LINEAS* edge, const _PUNTOS* end)
{
    return edge->p1 == end ? edge->p2 : edge->p1;
}

bool endsAt(const _LINEAS* edge, const _PUNTOS* point)
{
    return edge->p1 == point || edge->p2 == point;
}

void addTriangle(CMDT& model, const std::array<_LINEAS*, 3>& edges)
{
    _TRIANGULOS* const made = CMDT::IncluyeDato(model.triangulos, edges[0], edges[1], edges[2]);
    for (int k = 0; k < 3; ++k) {
        // The first triangle on an edge registers itself in t. A later one finds it there and
        // takes its first empty neighbour slot, which need not be the slot of the shared edge.
        _TRIANGULOS* const first = made->neighbour(k) = edges[k]->t;
        if (!first)
            edges[k]->t = made;
        else if (!first->t1 || !first->t2 || !first->t3)
            (!first->t1 ? first->t1 : !first->t2 ? first->t2 : first->t3) = made;
    }
}

bool crosses(const _LINEAS* edge, double level)
{
    const auto [low, high] = std::minmax(edge->p1->punto[kZ], edge->p2->punto[kZ]);
    return low < level && level < high;
}

Point3 pointAt(const _LINEAS* edge, double level)
{
    const Point3 &a = edge->p1->punto, &b = edge->p2->punto;
    // Works from p1 to p2 whichever triangle asks, so both sides get the same point. Heights 10
    // and 20 at level 15 give f = 0.5; equal heights would divide by zero.
    const double f = (level - a[kZ]) / (b[kZ] - a[kZ]);
    return {a[kX] + f * (b[kX] - a[kX]), a[kY] + f * (b[kY] - a[kY]), level};
}

std::vector<double> levelsOf(const _TRIANGULOS& triangle, double eq)
{
    const auto [a, b, c] = triangle.vertices();
    const auto [low, high] = std::minmax({a->punto[kZ], b->punto[kZ], c->punto[kZ]});
    // trunc goes towards zero, so a low at or above zero needs one step more. With eq 5, low 12
    // and high 27 give 15, 20 and 25; low -12 starts at -10 and low -3 at 0.
    double k = std::trunc(low / eq);
    if (k > 0 || (k == 0 && low >= 0))
        ++k;
    std::vector<double> levels;
    for (; k * eq <= high; ++k)
        levels.push_back(k * eq);
    return levels;
}

/// The side other than `entry` through which a level leaves.
int exitSide(const _TRIANGULOS* triangle, const _LINEAS* entry, double level)
{
    int side = 0;
    // A level that passes through a triangle crosses two sides, so when sides 0 and 1 are ruled
    // out it must be 2, which is returned untested.
    while (side < 2 && (triangle->edge(side) == entry || !crosses(triangle->edge(side), level)))
        ++side;
    return side;
}

void traceFrom(CMDT& model, _TRIANGULOS* start, double level)
{
    const int startSide = exitSide(start, nullptr, level);
    const Point3 first = pointAt(start->edge(startSide), level);
    const auto isFirst = [&](const _PUNTOS& point) { return isWithinInPlan(point.punto, first, 0.0001); };
    // A line of this level through the same point means the contour was already traced from
    // another triangle.
    for (const _CURVASNIVEL& line : model.curvasNivel) {
        if (isWithin(line.cota, level, 0.0001) && std::ranges::any_of(line.inicio, isFirst))
            return;
    }

    LinkedList<_PUNTOS>& points = CMDT::IncluyeDato(model.curvasNivel, level)->inicio;
    CMDT::IncluyeDato(points, first);
    // Forward first; coming back to start closes the ring and ends the trace. If the walk runs off
    // the border instead, the second pass leaves through the start side and extends the line from
    // its first point.
    for (const bool backward : {false, true}) {
        const _LINEAS* edge = start->edge(startSide);
        for (_TRIANGULOS* triangle = backward ? start->neighbour(startSide) : start; triangle;) {
            const int side = exitSide(triangle, edge, level);
            edge = triangle->edge(side);
            CMDT::InsertarDato(points, backward ? points.first() : nullptr, pointAt(edge, level));
            --triangle->numero;
            triangle = triangle->neighbour(side);
            if (triangle == start)
                return;
        }
    }
}

} // namespace

void plain::makeTriangles(CMDT& model)
{
    std::map<const _PUNTOS*, std::vector<_LINEAS*>> fans;
    for (_LINEAS& edge : model.lineas) {
        fans[edge.p1].push_back(&edge);
        fans[edge.p2].push_back(&edge);
    }
    for (auto& [point, fan] : fans) {
        const _PUNTOS* const centre = point;
        std::ranges::stable_sort(fan, {}, [&](const _LINEAS* edge) {
            return CPMath::Theta(centre->punto, otherEnd(edge, centre)->punto);
        });
    }

    for (const _PUNTOS& point : model.puntos) {
        const std::vector<_LINEAS*>& fan = fans[&point];
        // Pairs neighbouring edges of the fan, the last with the first, and looks for a third that
        // joins their far ends. A fan of two gives the same triangle twice, hence the removal of
        // duplicates at the end.
        for (std::size_t i = 0; fan.size() > 1 && i < fan.size(); ++i) {
            _LINEAS* const first = fan[i];
            _LINEAS* const second = fan[(i + 1) % fan.size()];
            for (_LINEAS* third : fans[otherEnd(first, &point)]) {
                if (!first->error && !second->error && endsAt(third, otherEnd(second, &point)))
                    addTriangle(model, {first, second, third});
            }
        }
        // The triangles at this point are complete, so later points must pass over its edges.
        for (_LINEAS* edge : fan)
            edge->error = true;
    }
    for (_LINEAS& edge : model.lineas)
        edge.error = false;
    CMDT::Poner_E1E2E3_T1T2T3(model.triangulos.first(), false);
    model.BorrarTriangulosIguales();
}

void plain::peelBorder(CMDT& model, double limit)
{
    const auto isLong = [&](const _LINEAS* edge) {
        // X and Y are measured apart: an edge of 30 by 40 is not long at a limit of 45, although
        // its length is 50.
        return std::abs(edge->p1->punto[kX] - edge->p2->punto[kX]) > limit ||
               std::abs(edge->p1->punto[kY] - edge->p2->punto[kY]) > limit;
    };
    std::vector<_TRIANGULOS*> queue;
    for (_TRIANGULOS& t : model.triangulos) {
        if (std::ranges::any_of(std::array{0, 1, 2},
                                [&](int k) { return !t.neighbour(k) && isLong(t.edge(k)); }))
            queue.push_back(&t);
    }

    for (std::size_t i = 0; i < queue.size(); ++i) {
        _TRIANGULOS* const t = queue[i];
        const auto vertices = t->vertices();
        // A vertex between two open sides may be losing its last triangle, so it is marked for the
        // check at the end.
        for (const auto& [vertex, a, b] : {std::array{0, 0, 1}, {1, 0, 2}, {2, 1, 2}}) {
            if (!t->neighbour(a) && !t->neighbour(b))
                vertices[vertex]->numero = -1;
        }
        for (int k = 0; k < 3; ++k) {
            _TRIANGULOS* const n = t->neighbour(k);
            if (!n) {
                model.lineas.erase(t->edge(k));
                continue;
            }
            (n->e1 == t->edge(k) ? n->t1 : n->e2 == t->edge(k) ? n->t2 : n->t3) = nullptr;
            // The shared edge is now on the border, so n follows if that edge is long. The search
            // starts at i because the triangles before it have been erased.
            if (std::find(queue.begin() + i, queue.end(), n) == queue.end() && isLong(t->edge(k)))
                queue.push_back(n);
        }
        model.triangulos.erase(t);
    }

    for (_PUNTOS* point = model.puntos.first(); point;) {
        const auto endsHere = [&](const _LINEAS& edge) { return endsAt(&edge, point); };
        // Other edges may still end at a marked point, so the mark alone does not remove it.
        const bool goes = point->numero == -1 && std::ranges::none_of(model.lineas, endsHere);
        point->numero = 0;
        point = goes ? model.puntos.erase(point) : point->siguiente;
    }
}

void plain::traceContours(CMDT& model, double equidistance)
{
    for (_PUNTOS& point : model.puntos) {
        // Lowers heights that lie on a level by 0.0001, in the model itself: with equidistance 10,
        // 40 becomes 39.9999. crosses() ignores an end exactly on the level, so a contour through
        // such a vertex would lack a side to leave by.
        const double r = std::abs(std::fmod(point.punto[kZ] / equidistance, 1.0));
        if (r < 1e-7 || isWithin(r, 1.0, 1e-7))
            point.punto[kZ] += -0.0001;
    }
    for (_TRIANGULOS& triangle : model.triangulos)
        triangle.numero = int(levelsOf(triangle, equidistance).size());
    for (_TRIANGULOS& triangle : model.triangulos) {
        for (const double level : levelsOf(triangle, equidistance)) {
            if (triangle.numero != 0)
                traceFrom(model, &triangle, level);
        }
    }
    CMDT::Ordenar(model.curvasNivel);
    for (_CURVASNIVEL& line : model.curvasNivel) {
        // Removing near-equal points can leave two of the three; their midpoint then restores the
        // third, such as (2,1) between (0,0) and (4,2).
        if (line.inicio.size() != 3)
            continue;
        CMDT::BorrarPuntosIguales(line.inicio, 0.001);
        const Point3 a = line.inicio.first()->punto, b = line.inicio.last()->punto;
        if (line.inicio.size() == 2)
            CMDT::InsertarDato(line.inicio, line.inicio.last(),
                               {(a[kX] + b[kX]) / 2, (a[kY] + b[kY]) / 2, a[kZ]});
    }
}
