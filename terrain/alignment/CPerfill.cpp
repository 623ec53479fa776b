/*
 * Adds, removes and sorts points in a linked list that owns them. Every insertion goes through
 * IncluyeDato(), and sorting rearranges the list before repeated points are dropped, because only
 * neighbours are compared.
 */
#include "terrain/alignment/CPerfill.h"

#include "platform/arx/CommandLine.h"
#include "platform/arx/ResultCodes.h"
#include "terrain/alignment/Tolerance.h"

#include <algorithm>
#include <vector>

namespace {

using SortKey = CPerfill::SortKey;

// The coordinate keys double as indices into `punto`; Chainage does not, so it is handled apart.
double valueOf(const _PERFILL& point, SortKey key)
{
    return key == SortKey::Chainage ? point.pk : point.punto[std::size_t(key)];
}

// By chainage, two points repeat when they coincide in plan, whatever their elevations. By a
// coordinate, that coordinate and the elevation must agree: X 10.0000 and 10.0005 with Z 5.000 and
// 5.004 repeat, whatever their Y.
bool repeats(const _PERFILL& point, const _PERFILL& previous, SortKey key)
{
    constexpr double kSamePlace = 0.0009;
    constexpr double kSameElevation = 0.005;
    if (key == SortKey::Chainage)
        return isWithinInPlan(point.punto, previous.punto, kSamePlace);
    return isWithin(valueOf(point, key), valueOf(previous, key), kSamePlace) &&
           isWithin(point.punto[kZ], previous.punto[kZ], kSameElevation);
}

} // namespace

_PERFILL* CPerfill::IncluyeDato(LinkedList<_PERFILL>& perfil, _PERFILL* after, bool insertar,
                                const Point3& punto, double pk)
{
    // The nothrow form turns a lack of memory into the null that callers test for.
    std::unique_ptr<_PERFILL> point(new (std::nothrow) _PERFILL);
    if (!point)
        return nullptr;
    point->punto = punto;
    point->pk = pk;
    // Only the last point is special: with `insertar` off the new point goes behind it, with
    // `insertar` on before it.
    const bool atEnd = perfil.empty() || (after == perfil.last() && !insertar);
    return perfil.insertBefore(atEnd ? nullptr : after, std::move(point));
}

_PERFILL* CPerfill::IncluyeDatoPERFILL(LinkedList<_PERFILL>& perfil, const Point3& punto, double pk)
{
    _PERFILL* const point = IncluyeDato(perfil, nullptr, false, punto, pk);
    if (!point)
        acutPrintf("\nfalta memoria");
    return point;
}

_PERFILL* CPerfill::BorrarPERFILL(LinkedList<_PERFILL>& perfil, _PERFILL* punto)
{
    return perfil.erase(punto);
}

int CPerfill::BorrarBufferPERFILL(LinkedList<_PERFILL>& perfil)
{
    perfil.clear();
    return RTNORM;
}

int CPerfill::OrdenarPERFILL(LinkedList<_PERFILL>& perfil, bool quitarDobles, SortKey EnBase)
{
    if (perfil.empty())
        return RTERROR;

    std::vector<_PERFILL*> order;
    order.reserve(perfil.size());
    for (_PERFILL& point : perfil)
        order.push_back(&point);
    std::ranges::stable_sort(order, {}, [EnBase](const _PERFILL* point) { return valueOf(*point, EnBase); });
    perfil.reorder(order);

    if (quitarDobles) {
        // After an erasure `anterior` is still the point that was kept, so small steps do not add
        // up: of X 0, 0.0008 and 0.0016 at one elevation the second goes, and the third, compared
        // with the first, stays.
        for (_PERFILL* point = perfil.first()->siguiente; point;)
            point = repeats(*point, *point->anterior, EnBase) ? perfil.erase(point) : point->siguiente;
    }
    return RTNORM;
}
