#include "terrain/model/CVoronoi.h"

#include "terrain/model/DelaunayTriangulator.h"
#include "terrain/model/SortByKey.h"

namespace {

using Index = DelaunayTriangulator::Index;

/// The points in the order that the triangulator needs: by X, then by Y. The list is in that order but for
/// the few X values that rounding kept from being separated.
struct Sites {
    WorkArray<_PUNTOS*> points;    ///< In list order.
    WorkArray<Index> listPosition; ///< Of each site.
    WorkArray<Index> siteAt;       ///< Of each list position.

    explicit Sites(const LinkedList<_PUNTOS>& list) : listPosition(list.size()), siteAt(list.size())
    {
        points.reserve(list.size());
        for (_PUNTOS& point : list)
            points.push_back(&point);

        std::iota(listPosition.begin(), listPosition.end(), 0);
        const auto plan = [this](Index i) { return std::pair(points[i]->punto[kX], points[i]->punto[kY]); };
        if (!std::ranges::is_sorted(listPosition, {}, plan))
            std::ranges::stable_sort(listPosition, {}, plan);
        for (Index site = 0; site < listPosition.size(); ++site)
            siteAt[listPosition[site]] = site;
    }

    WorkArray<DelaunayTriangulator::Position> positions() const
    {
        WorkArray<DelaunayTriangulator::Position> result;
        result.reserve(points.size());
        for (const Index i : listPosition)
            result.push_back({points[i]->punto[kX], points[i]->punto[kY]});
        return result;
    }
};

/// Two positions in the point list.
struct Edge {
    Index from, to;
};

/// Each edge under its end that comes first in the list; empty on failure. Returning them lets the
/// triangulator's memory go before the edge records take theirs.
WorkArray<Edge> delaunayEdges(const Sites& sites)
{
    const std::size_t mostEdges = 3 * sites.points.size();
    DelaunayTriangulator triangulator(sites.positions(), mostEdges);
    if (!triangulator.triangulate())
        return {};

    // Writing every edge and keeping half is faster than a branch that cannot be predicted.
    WorkArray<Edge> edges(mostEdges + 1);
    std::size_t count = 0;
    for (Index from = 0; from < sites.points.size(); ++from) {
        triangulator.forEachNeighbour(sites.siteAt[from], [&](Index site) {
            const Index to = sites.listPosition[site];
            edges[count] = {from, to};
            count += from < to;
        });
    }
    edges.resize(count);
    return edges;
}

bool hasPosition(const _PUNTOS* point)
{
    return point->punto[kX] != 0.0 || point->punto[kY] != 0.0;
}

} // namespace

int CVoronoi::EmpezarVoronoi()
try {
    // The points that the X order leaves behind make room for the edges.
    const RecordArena::Reuse reuse;
    lineas.clear();
    triangulos.clear();
    MaximosCoordenadas(&puntos);
    numeroPuntos = puntos.size();

    storePointsInXOrder();
    Ordenar(puntos, kX);
    numeroPuntos -= BorrarPuntosIguales(puntos, lineasRotura);
    return numeroPuntos >= 3 && CrearLINEAS() ? 1 : 0;
} catch (const std::bad_alloc&) {
    return 0;
}

/// Every later stage walks the points by X, several times faster when they also lie in memory that way.
void CVoronoi::storePointsInXOrder()
{
    // Breakline segments point at the present records.
    if (puntos.empty() || !lineasRotura.empty())
        return;
    LinkedList<_PUNTOS> copies;
    for (const auto& entry : sortedByKey(puntos, [](const _PUNTOS& point) { return point.punto[kX]; }))
        copies.append(std::make_unique<_PUNTOS>(*entry.record));
    puntos = std::move(copies);
}

bool CVoronoi::CrearLINEAS()
{
    const Sites sites(puntos);
    const auto edges = delaunayEdges(sites);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // The far ends come in no order that the processor could foresee.
        __builtin_prefetch(&sites.points[edges[std::min(i + 32, edges.size() - 1)].to]->punto);
        _PUNTOS* const from = sites.points[edges[i].from];
        _PUNTOS* const to = sites.points[edges[i].to];
        if (hasPosition(from) && hasPosition(to) && !IncluyeDato(lineas, from, to))
            return false;
    }
    return !edges.empty();
}
