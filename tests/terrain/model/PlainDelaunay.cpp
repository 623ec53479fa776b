/*
 * Builds the Delaunay edges of the points by divide and conquer and puts them in model.lineas,
 * without making triangles. Sites sorted by X and then Y are halved down to groups of two or
 * three, and the halves are sewn together upwards from their lower tangent. An edge sits in two
 * rings, one around each end, and the steps share the order in those rings.
 */
#include "tests/terrain/model/PlainTerrain.h"

#include <deque>

namespace {

struct Edge;

struct Site {
    double x, y;
    _PUNTOS* point;
    Edge* entry = nullptr;
};

struct Edge {
    Site *org, *dest;
    // A new edge is alone in both rings and points to itself, so it must stay where it was built;
    // the deque does not move it when others are added.
    Edge *onext = this, *oprev = this, *dnext = this, *dprev = this;

    Site* other(const Site* end) const { return end == org ? dest : org; }
    Edge*& next(const Site* end) { return end == org ? onext : dnext; }
    Edge*& prev(const Site* end) { return end == org ? oprev : dprev; }
};

double cross(const Site* a, const Site* b, const Site* c)
{
    return (b->x - a->x) * (c->y - a->y) - (b->y - a->y) * (c->x - a->x);
}

struct Triangulator {
    std::vector<Site*> p;
    std::deque<Edge> edges;

    Edge* makeEdge(Site* u, Site* v)
    {
        Edge* const e = &edges.emplace_back(u, v);
        for (Site* end : {u, v})
            end->entry = end->entry ? end->entry : e;
        return e;
    }

    static void splice(Edge* a, Edge* b, const Site* v)
    {
        Edge* const n = a->next(v);
        // Puts b after a, counterclockwise around v. b must be alone in its ring there, as its old
        // links are overwritten.
        a->next(v) = n->prev(v) = b;
        b->next(v) = n;
        b->prev(v) = a;
    }

    Edge* join(Edge* a, Site* u, Edge* b, Site* v, bool left = false)
    {
        Edge* const e = makeEdge(u, v);
        splice(left ? a->prev(u) : a, e, u);
        splice(left ? b : b->prev(v), e, v);
        return e;
    }

    // Only unlinks: the record stays in the deque, and entry moves on so that it still leads into
    // the ring.
    static void deleteEdge(Edge* e)
    {
        for (Site* end : {e->org, e->dest}) {
            if (end->entry == e)
                end->entry = e->next(end);
            e->next(end)->prev(end) = e->prev(end);
            e->prev(end)->next(end) = e->next(end);
        }
    }

    // Returns a lower hull edge at the leftmost site and one at the rightmost, where the next
    // merge starts. l must be less than r; halving four or more sites leaves at least two on each
    // side.
    std::pair<Edge*, Edge*> divide(int l, int r)
    {
        if (r - l == 1) {
            Edge* const e = makeEdge(p[l], p[r]);
            return {e, e};
        }
        if (r - l == 2) {
            Edge* const a = makeEdge(p[l], p[l + 1]);
            Edge* const b = makeEdge(p[l + 1], p[r]);
            splice(a, b, p[l + 1]);
            const double c = cross(p[l], p[l + 1], p[r]);
            Edge* const e = c == 0 ? nullptr : join(a, p[l], b, p[r], c < 0);
            return c < 0 ? std::pair(e, e) : std::pair(a, b);
        }
        const int m = (l + r) / 2;
        const auto left = divide(l, m);
        const auto right = divide(m + 1, r);
        Edge* const t = merge(left.second, p[m], right.first, p[m + 1]);
        return {t->org == p[l] ? t : left.first, t->dest == p[r] ? t : right.second};
    }

    Edge* merge(Edge* L, Site* oL, Edge* R, Site* oR)
    {
        for (;;) {
            // Slides both ends down until the line from oL to oR is the lower tangent of the two
            // halves.
            if (cross(oL, L->other(oL), oR) > 0) {
                oL = L->other(oL);
                L = L->prev(oL);
            } else if (cross(oR, R->other(oR), oL) < 0) {
                oR = R->other(oR);
                R = R->next(oR);
            } else {
                break;
            }
        }
        const auto c = [&](const Site* d) { return cross(d, oL, oR); };
        // Cotangent of the angle at d, used only where c(d) > 0; a smaller value means a wider
        // angle. Over the base (0,0) to (2,0), (1,1) gives 0 and (1,2) gives 0.75, so (1,1) wins.
        const auto cot = [&](const Site* d) {
            return ((oL->x - d->x) * (oR->x - d->x) + (oL->y - d->y) * (oR->y - d->y)) / c(d);
        };
        const auto candidate = [&](Edge* base, Site* end, Edge*& (Edge::*around)(const Site*)) {
            Edge* e = (base->*around)(end);
            while (c(e->other(end)) > 0) {
                Edge* const n = (e->*around)(end);
                // e goes when the next site sees the base under an angle at least as wide, since
                // that site then lies in or on the circle through the base and the far end of e.
                if (!(c(n->other(end)) > 0) || cot(n->other(end)) > cot(e->other(end)))
                    break;
                deleteEdge(std::exchange(e, n));
            }
            return e;
        };

        Edge* const tangent = join(L, oL, R, oR);
        for (Edge* base = tangent;;) {
            Edge* const lc = candidate(base, oL, &Edge::next);
            Edge* const rc = candidate(base, oR, &Edge::prev);
            Site* const dl = lc->other(oL);
            Site* const dr = rc->other(oR);
            if (c(dl) <= 0 && c(dr) <= 0)
                return tangent;
            if (c(dl) <= 0 || (c(dr) > 0 && cot(dr) < cot(dl)))
                base = join(base, oL, rc, oR = dr);
            else
                base = join(lc, oL = dl, base, oR);
        }
    }
};

} // namespace

void plain::triangulate(CMDT& model)
{
    CMDT::Ordenar(model.puntos, kX);
    CMDT::BorrarPuntosIguales(model.puntos, model.lineasRotura);
    Triangulator triangulator;
    std::vector<Site> sites;
    for (_PUNTOS& point : model.puntos)
        sites.push_back({point.punto[kX], point.punto[kY], &point});
    for (Site& site : sites)
        triangulator.p.push_back(&site);
    std::ranges::stable_sort(triangulator.p, {}, [](const Site* s) { return std::pair(s->x, s->y); });
    triangulator.divide(0, int(sites.size()) - 1);

    for (Site& site : sites) {
        Edge* e = site.entry;
        do {
            // The edge turns up in the rings of both ends; the site that comes first in sites adds
            // it.
            if (&site < e->other(&site))
                CMDT::IncluyeDato(model.lineas, site.point, e->other(&site)->point);
            e = e->next(&site);
        } while (e != site.entry);
    }
}
