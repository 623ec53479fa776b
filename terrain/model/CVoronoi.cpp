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

bool hasPosition(const _PUNTOS* point)
{
    return point->punto[kX] != 0.0 || point->punto[kY] != 0.0;
}

} // namespace

int CVoronoi::EmpezarVoronoi()
try {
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

/// Triangulates, and lists each edge under the end that comes first in the point list.
bool CVoronoi::CrearLINEAS()
{
    const Sites sites(puntos);
    DelaunayTriangulator triangulator(sites.positions(), 3 * sites.points.size());
    if (!triangulator.triangulate())
        return false;

    bool complete = true;
    for (Index i = 0; complete && i < sites.points.size(); ++i) {
        if (!hasPosition(sites.points[i]))
            continue;
        triangulator.forEachNeighbour(sites.siteAt[i], [&](Index site) {
            const Index j = sites.listPosition[site];
            if (i < j && hasPosition(sites.points[j]))
                complete = complete && IncluyeDato(lineas, sites.points[i], sites.points[j]);
        });
    }
    return complete;
}
