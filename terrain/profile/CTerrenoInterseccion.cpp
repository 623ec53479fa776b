/*
 * Builds the profile in a single list that goes through fixed stages: crossings with the model,
 * element ends and chainages, sorting, missing elevations, clean-up. Filling elevations relies on
 * the order by chainage, and the clean-up comes last because filling can still leave points
 * without an elevation.
 */
#include "terrain/profile/CTerrenoInterseccion.h"

#include "core/geometry/CGeometria.h"
#include "terrain/alignment/Tolerance.h"

namespace {

constexpr double kNoElevation = -1000.0;

bool hasElevation(const _PERFILL* point)
{
    return point && point->punto[kZ] != kNoElevation;
}

/// The elevation that its neighbours give a point; `ahead` is the first later point that has one, or null.
double elevationFromNeighbours(const _PERFILL& point, const _PERFILL* ahead)
{
    const _PERFILL* const before = point.anterior;
    // With no elevation before it, the point copies the next one's, which may itself be missing.
    if (!hasElevation(before))
        return point.siguiente ? point.siguiente->punto[kZ] : kNoElevation;
    if (!point.siguiente)
        return before->punto[kZ];
    if (!ahead)
        return kNoElevation;
    // A point at 105, between 100 with elevation 50 and 120 with 60, gets 50 + 5 * 10 / 20 = 52.5.
    // The tiny span avoids a division by zero when both chainages are equal.
    const double span = ahead->pk == before->pk ? 1e-6 : ahead->pk - before->pk;
    return before->punto[kZ] + (point.pk - before->pk) * (ahead->punto[kZ] - before->punto[kZ]) / span;
}

} // namespace

int CTerrenoInterseccion::DamePerfil()
{
    CPerfill::BorrarBufferPERFILL(perfil);
    if (!mdtExterno.IntersectaPlantaMDT(planta, perfil))
        return kNoCrossing;

    addElementEndsAndChainages();
    CPerfill::OrdenarPERFILL(perfil, false, CPerfill::SortKey::Chainage);
    fillElevations();
    removeUselessPoints();
    return perfil.size() < 2 ? kTooFewPoints : kDone;
}

/// Each point is measured along its own element, not looked up by position: a trail that returns to its
/// start, or comes back the way it went, passes the same position at two chainages.
void CTerrenoInterseccion::addElementEndsAndChainages()
{
    const auto addEnd = [this](const Point3& end, double chainage) {
        CPerfill::IncluyeDatoPERFILL(perfil, {end[kX], end[kY], kNoElevation}, chainage);
    };
    double chainage = 0.0;
    _PERFILL* crossing = perfil.first();
    for (const Planta& element : planta) {
        // Crossings must be grouped by element in the order of `planta`, as this pointer only
        // moves forward. With elements 100 and 50 long, a crossing 20 into the second gets
        // chainage 120.
        for (; crossing && crossing->elemento == &element; crossing = crossing->siguiente)
            crossing->pk = chainage + CGeometria::distancia_reducida(element.puntoInicial, crossing->punto);
        addEnd(element.puntoInicial, chainage);
        chainage += std::abs(element.longitudElemento);
    }
    addEnd(planta.last()->puntoFinal, chainage);
}

void CTerrenoInterseccion::fillElevations()
{
    _TRIANGULOS* hint = mdtExterno.triangulos.last();
    const _PERFILL* ahead = perfil.first();
    for (_PERFILL& point : perfil) {
        // Stays strictly after `point`, so the list is walked once for all gaps.
        while (ahead && (ahead == &point || !hasElevation(ahead)))
            ahead = ahead->siguiente;
        if (hasElevation(&point))
            continue;
        const double z = mdtExterno.DameCotaModelo(point.punto[kX], point.punto[kY], hint);
        point.punto[kZ] = CMDT::isNoValue(z) ? elevationFromNeighbours(point, ahead) : z;
    }
}

void CTerrenoInterseccion::removeUselessPoints()
{
    for (_PERFILL* point = perfil.first(); point;) {
        // The distance is taken to the last point kept, since those dropped have already left the
        // list.
        const bool useless =
            isWithin(point->punto[kZ], kNoElevation, 0.0001) ||
            (point->anterior && isWithinInPlan(point->punto, point->anterior->punto, 0.0009));
        point = useless ? CPerfill::BorrarPERFILL(perfil, point) : point->siguiente;
    }
}
