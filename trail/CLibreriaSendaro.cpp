// Lists, numbering and editing. The other topics of the class have files of their own.

#include "trail/CLibreriaSendaro.h"

#include "core/base/WorkerThreads.h"
#include "trail/TrailPoints.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <ranges>
#include <vector>

namespace {

constexpr std::int32_t kNoNumber = -10000000;

/// Below this many points a batch is made on one thread: starting threads would cost more than they save.
constexpr std::size_t kPointsPerThread = 4000;

/// The highest value of a field from `first` on; 0 when none is above `floor`.
template <class Record, class Stored>
int highest(const Record* first, std::int32_t Stored::*field, std::int32_t floor)
{
    std::int32_t value = floor;
    for (const Record* record = first; record; record = record->siguiente)
        value = std::max(value, record->*field);
    return value == floor ? 0 : value;
}

/// A file may hold any number, so the step must not overflow.
std::int32_t successor(std::int32_t value)
{
    return value < std::numeric_limits<std::int32_t>::max() ? value + 1 : value;
}

template <class List, class Record>
Record* insertAtAnchor(List& list, Record* anchor, bool insertar, std::unique_ptr<Record> record)
{
    if (!anchor || list.empty())
        anchor = list.last();
    const bool appends = !insertar && anchor == list.last();
    return list.insertBefore(appends ? nullptr : anchor, std::move(record));
}

template <class Point>
Point* createPoint(PointList<Point>& list, Point* anchor, bool insertar, bool marcado, const Point* copia)
{
    auto point = std::make_unique<Point>();
    point->marcado = marcado;
    if (copia)
        *point = *copia;
    CFechaHora::DameFechaHora(point->fecha, point->hora);
    point->id = successor(list.highestId());
    return insertAtAnchor(list, anchor, insertar, std::move(point));
}

/// Fills the points between two known ones in proportion to the distance along the trail. `remaining` is
/// scratch space, kept by the caller for the next run.
void interpolateElevations(const _TRACKPOINT& from, const _TRACKPOINT& to, std::vector<double>& remaining)
{
    remaining.assign(1, 0.0);
    for (const _TRACKPOINT* point = &to; point != &from; point = point->anterior)
        remaining.push_back(remaining.back() + planDistance(*point->anterior, *point));

    for (_TRACKPOINT* point = from.siguiente; point != &to; point = point->siguiente) {
        const _TRACKPOINT& previous = *point->anterior;
        const double share =
            remaining.back() == 0.0 ? 0.0 : planDistance(previous, *point) / remaining.back();
        point->zGPS = previous.zGPS + share * (to.zGPS - previous.zGPS);
        remaining.pop_back();
    }
}

/// Continues the slope of the two points before `point`; stays level when they give no slope.
double extrapolatedElevation(const _TRACKPOINT& point)
{
    const _TRACKPOINT& previous = *point.anterior;
    const _TRACKPOINT* earlier = previous.anterior;
    if (!earlier || atSamePlace(*earlier, previous))
        return previous.zGPS;
    const double base = planDistance(*earlier, previous);
    return earlier->zGPS + (base + planDistance(previous, point)) / base * (previous.zGPS - earlier->zGPS);
}

} // namespace

bool CLibreriaSendaro::InicializarMemoria()
{
    configuracion.InicializaConfigSendaro();
    rutas.clear();
    highestTrailId_ = kNoTrailId;
    mdt.InicializarTodaLaMemoria();
    return true;
}

_RUTA* CLibreriaSendaro::IncluyeDato(LinkedList<_RUTA>& list, _RUTA* anchor, bool insertar, bool /*marcado*/,
                                     const _RUTA* copia) const
{
    auto ruta = copia ? std::make_unique<_RUTA>(*copia) : std::make_unique<_RUTA>();
    DateTimeText unusedTime;
    CFechaHora::DameFechaHora(ruta->fechaGrabacion, unusedTime);
    ruta->fechaSubida = ruta->fechaGrabacion;
    // Trails are few and the grid edits their numbers in place, so these are looked up afresh.
    ruta->numero = successor(MaxNumeroRuta());
    std::int32_t id = successor(std::max(DameMaxIdRuta(), highestTrailId_));
    while (modelFileExists && id < std::numeric_limits<std::int32_t>::max() && modelFileExists(id))
        ++id;
    ruta->id = highestTrailId_ = id;
    return insertAtAnchor(list, anchor, insertar, std::move(ruta));
}

_TRACKPOINT* CLibreriaSendaro::IncluyeDato(PointList<_TRACKPOINT>& list, _TRACKPOINT* anchor, bool insertar,
                                           bool marcado, const _TRACKPOINT* copia)
{
    return createPoint(list, anchor, insertar, marcado, copia);
}

_WAYPOINT* CLibreriaSendaro::IncluyeDato(PointList<_WAYPOINT>& list, _WAYPOINT* anchor, bool insertar,
                                         bool marcado, const _WAYPOINT* copia)
{
    return createPoint(list, anchor, insertar, marcado, copia);
}

_TRACKPOINT* CLibreriaSendaro::appendTrackPoints(PointList<_TRACKPOINT>& list, int count)
{
    return appendTrackPoints(list, std::size_t(std::max(count, 0)), [](_TRACKPOINT&, std::size_t) {});
}

_TRACKPOINT* CLibreriaSendaro::appendTrackPoints(PointList<_TRACKPOINT>& list, std::size_t count,
                                                 const std::function<void(_TRACKPOINT&, std::size_t)>& fill)
{
    if (count == 0)
        return nullptr;
    DateTimeText fecha;
    DateTimeText hora;
    CFechaHora::DameFechaHora(fecha, hora);
    // The memory one record after another, as the list would take it; the records themselves are made where
    // the work is spread.
    std::vector<void*> memory;
    memory.reserve(count);
    try {
        while (memory.size() < count)
            memory.push_back(_TRACKPOINT::operator new(sizeof(_TRACKPOINT)));
    } catch (...) {
        for (void* record : memory)
            _TRACKPOINT::operator delete(record);
        throw;
    }
    const auto points = reinterpret_cast<_TRACKPOINT* const*>(memory.data());
    // The ids that appending them one by one would give.
    const std::int64_t highest = list.highestId();
    const auto idOf = [highest](std::size_t i) {
        return std::int32_t(
            std::min<std::int64_t>(highest + std::int64_t(i) + 1, std::numeric_limits<std::int32_t>::max()));
    };
    try {
        WorkerThreads::forSlices(count, kPointsPerThread, [&](std::size_t begin, std::size_t end) {
            // All of a slice's points are made before any is filled, so that each is made whatever throws.
            for (std::size_t i = begin; i < end; ++i) {
                _TRACKPOINT* const point = ::new (memory[i]) _TRACKPOINT();
                point->fecha = fecha;
                point->hora = hora;
                point->id = idOf(i);
            }
            for (std::size_t i = begin; i < end; ++i)
                fill(*points[i], i);
        });
    } catch (...) {
        for (std::size_t i = 0; i < count; ++i)
            delete points[i];
        throw;
    }
    list.append(std::span(points, count), [](std::size_t size, auto&& link) {
        WorkerThreads::forSlices(size, kPointsPerThread, link);
    });
    return points[0];
}

int CLibreriaSendaro::DameIndiceSegunRuta(const _RUTA* ruta) const
{
    return rutas.indexOf(ruta);
}

_RUTA* CLibreriaSendaro::DameRutaSegunIndice(int index) const
{
    return rutas.at(index);
}

_TRACKPOINT* CLibreriaSendaro::DameTrackPointSegunIndice(const _RUTA* ruta, int index)
{
    return ruta ? ruta->trackPoints.at(index) : nullptr;
}

_WAYPOINT* CLibreriaSendaro::DameWayPointSegunIndice(const _RUTA* ruta, int index)
{
    return ruta ? ruta->wayPoints.at(index) : nullptr;
}

int CLibreriaSendaro::DameIndiceSegunTrackPoint(const _RUTA* ruta, const _TRACKPOINT* point)
{
    return ruta ? ruta->trackPoints.indexOf(point) : -1;
}

int CLibreriaSendaro::DameIndiceSegunWayPoint(const _RUTA* ruta, const _WAYPOINT* point)
{
    return ruta ? ruta->wayPoints.indexOf(point) : -1;
}

int CLibreriaSendaro::MaxNumeroRuta() const
{
    return highest(rutas.first(), &_RUTA::numero, kNoNumber);
}

int CLibreriaSendaro::MaxNumeroWayPoint(const _RUTA* ruta)
{
    return ruta ? highest(ruta->wayPoints.first(), &_WAYPOINT::numero, kNoNumber) : 0;
}

int CLibreriaSendaro::DameMaxIdRuta() const
{
    return highest(rutas.first(), &_RUTA::id, kNoId);
}

int CLibreriaSendaro::DameMaxIdTrackPoint(const _TRACKPOINT* first)
{
    return highest(first, &_TRACKPOINT::id, kNoId);
}

int CLibreriaSendaro::DameMaxIdWayPoint(const _WAYPOINT* first)
{
    return highest(first, &_WAYPOINT::id, kNoId);
}

_RUTA* CLibreriaSendaro::DameRutaSegunWayPoint(const _WAYPOINT* point) const
{
    for (_RUTA& ruta : rutas) {
        if (ruta.wayPoints.indexOf(point) >= 0)
            return &ruta;
    }
    return nullptr;
}

void CLibreriaSendaro::CalcularCotasRutasMarcadas(bool tiemposTambien)
{
    for (_RUTA& ruta : rutas) {
        if (ruta.marcada)
            fillElevations(ruta, tiemposTambien);
    }
}

void CLibreriaSendaro::fillElevations(_RUTA& ruta, bool withTimes)
{
    const std::size_t count = std::size_t(ruta.trackPoints.size());
    if (count < 2 * kPointsPerThread || WorkerThreads::count() == 1) {
        std::vector<double> remaining;
        // Each turn takes one run of unknown points: from `first` up to `after`, the next known point.
        for (_TRACKPOINT* first = ruta.trackPoints.first(); first;) {
            _TRACKPOINT* after = first;
            while (after && after->zGPS == 0.0)
                after = after->siguiente;
            if (!fillRun(first, after, withTimes, remaining))
                return;
            first = after ? after->siguiente : nullptr;
        }
        return;
    }

    // The same runs, each filled by the slice where it begins: a run between two known points reads only
    // them and its own points, and the slices read which points were known before any was filled. The run
    // after the last known point continues the slope of the points before it, which the run before may have
    // filled, so it comes last, as it does in the walk.
    std::vector<_TRACKPOINT*> points;
    points.reserve(count);
    for (_TRACKPOINT& point : ruta.trackPoints)
        points.push_back(&point);
    std::vector<std::uint8_t> known(count);
    WorkerThreads::forSlices(count, kPointsPerThread, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            known[i] = points[i]->zGPS != 0.0;
    });
    const auto lastKnown = std::ranges::find(known | std::views::reverse, 1);
    if (lastKnown == known.rend())
        return;                                                         // nothing to fill from
    const std::size_t trailing = std::size_t(known.rend() - lastKnown); // the first point after it
    WorkerThreads::forSlices(count, kPointsPerThread, [&](std::size_t begin, std::size_t end) {
        std::vector<double> remaining;
        std::size_t i = begin;
        if (i > 0 && !known[i - 1]) {
            while (i < count && !known[i])
                ++i; // the end of a run that began before
        }
        while (i < end) {
            if (known[i]) {
                ++i;
                continue;
            }
            std::size_t after = i;
            while (after < count && !known[after])
                ++after;
            if (after < count)
                fillRun(points[i], points[after], withTimes, remaining);
            i = after;
        }
    });
    if (trailing < count) {
        std::vector<double> remaining;
        fillRun(points[trailing], nullptr, withTimes, remaining);
    }
}

bool CLibreriaSendaro::fillRun(_TRACKPOINT* first, const _TRACKPOINT* after, bool withTimes,
                               std::vector<double>& remaining)
{
    const _TRACKPOINT* before = first->anterior;
    if (!before && !after)
        return false;
    if (before && after && first != after)
        interpolateElevations(*before, *after, remaining);
    for (_TRACKPOINT* point = first; point != after; point = point->siguiente) {
        if (!before)
            point->zGPS = after->zGPS;
        else if (!after)
            point->zGPS = extrapolatedElevation(*point);
        if (withTimes)
            copyDateTime(*point, before ? *before : *after);
    }
    return true;
}

bool CLibreriaSendaro::InsertarNuevosWayPoints(_RUTA* ruta, const _WAYPOINT* first)
{
    if (!ruta || !first)
        return false;
    for (const _WAYPOINT* source = first; source; source = source->siguiente) {
        if (std::ranges::any_of(ruta->wayPoints,
                                [&](const _WAYPOINT& own) { return atSamePlace(own, *source); }))
            continue;
        _WAYPOINT* copy = IncluyeDato(ruta->wayPoints, nullptr, false, false, source);
        copy->numero = copy->id;
        // Photos are matched to way points by time, so the copy must not keep its creation stamp.
        copyDateTime(*copy, *source);
    }
    return true;
}

bool CLibreriaSendaro::InvertirRuta(_RUTA* ruta, bool sonTrackPoints)
{
    if (!ruta || (sonTrackPoints ? ruta->trackPoints.size() < 2 : ruta->wayPoints.empty()))
        return false;
    if (sonTrackPoints)
        ruta->trackPoints.reverse();
    else
        ruta->wayPoints.reverse();
    return true;
}
