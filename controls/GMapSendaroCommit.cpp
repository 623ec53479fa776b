// Saving a map edition: the routes of "Rutas" become the track points of trails, the markers of "WayPoints"
// their way points. Points that did not move keep their GPS elevation, date and time.

#include "controls/GMapSendaro.h"

#include "controls/TrackPointIndex.h"
#include "core/base/WorkerThreads.h"
#include "core/language/LeeString.h"
#include "core/settings/CDefectoSendaro.h"
#include "platform/base/NumberText.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/TerrainSampler.h"
#include "trail/TrailPoints.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>

namespace {

/// Below this many points a search stays on one thread: starting threads would cost more than they save.
constexpr std::size_t kPointsPerThread = 4000;

/// What a way-point marker stands for: a new way point, or the way point of a trail by their ids.
struct MarkerTarget {
    bool isNew = false;
    std::optional<std::int32_t> trailId;
    std::optional<std::int32_t> wayPointId;
};

MarkerTarget targetOf(const MapMarker& marker)
{
    MarkerTarget target;
    const QString& text = marker.ToolTipText;
    if (marker.Record.kind == MapRecord::Kind::WayPoint) {
        target.trailId = marker.Record.trailId;
        target.wayPointId = marker.Record.wayPointId;
        return target;
    }
    // A marker drawn without a record has its tool tip to tell: "%1d, %1d (...", or "New WayPoint".
    target.isNew = marker.Record.kind == MapRecord::Kind::NewWayPoint || text.startsWith('N');
    if (target.isNew)
        return target;
    target.trailId = parseInt(QStringView(text));
    const qsizetype comma = text.indexOf(", ");
    if (comma >= 0)
        target.wayPointId = parseInt(QStringView(text).mid(comma + 2));
    return target;
}

_RUTA* trailWithId(const LinkedList<_RUTA>& trails, std::int32_t id)
{
    const auto found = std::ranges::find(trails, id, &_RUTA::id);
    return found == trails.end() ? nullptr : &*found;
}

std::int32_t successor(std::int32_t value)
{
    return value < std::numeric_limits<std::int32_t>::max() ? value + 1 : value;
}

void copyAttributes(_RUTA& to, const _RUTA& from)
{
    to.usuario = from.usuario;
    to.dificultad = from.dificultad;
    to.actividad = from.actividad;
    to.localizacion = from.localizacion;
    to.fechaGrabacion = from.fechaGrabacion;
    to.fechaSubida = from.fechaSubida;
    to.url = from.url;
    to.fotos = from.fotos;
}

} // namespace

void GMapSendaro::beginEdition()
{
    markedPoints_.reset();
    // Without a search radius no point inherits anything, and the commit searches nothing.
    if (lib && dft && dft->radioBusquedaCota >= 0.0)
        markedPoints_ = std::make_unique<TrackPointIndex>(lib->rutas, TrackPointIndex::Coordinates::Utm);
}

void GMapSendaro::saveEdition()
{
    if (!lib || !dft || !routeOverlay)
        return;
    const bool wayPointsShown = dft->verWayPoints;
    const CMDT& model = lib->mdt;
    TerrainSampler terrain(model);
    const auto modelElevation = [&](auto& point) {
        if (!model.triangulos.empty())
            point.zMDT = terrain.elevation(point.x, point.y);
    };
    // Trails marked for the edition that the map did not show (too short, or not selected) had no route
    // to change: they stay as they are.
    const auto edited = [this](const _RUTA& ruta) {
        return ruta.marcada && std::ranges::find(shownTrails_, ruta.id) != shownTrails_.end();
    };
    std::vector<std::pair<std::shared_ptr<MapMarker>, MarkerTarget>> markers;
    if (markOverlay) {
        for (const auto& marker : markOverlay->Markers)
            markers.emplace_back(marker, targetOf(*marker));
    }

    // Way points whose markers were deleted on the map.
    if (wayPointsShown) {
        std::vector<std::pair<std::int32_t, std::int32_t>> named; // trail and way point ids, sorted
        for (const auto& [marker, target] : markers) {
            if (!target.isNew && target.trailId && target.wayPointId)
                named.emplace_back(*target.trailId, *target.wayPointId);
        }
        std::ranges::sort(named);
        for (_RUTA& ruta : lib->rutas) {
            if (!edited(ruta))
                continue;
            for (_WAYPOINT& point : ruta.wayPoints)
                point.marcado = std::ranges::binary_search(named, std::pair(ruta.id, point.id));
            for (_WAYPOINT* point = ruta.wayPoints.first(); point;)
                point = point->marcado ? point->siguiente : CLibreriaSendaro::Borrar(ruta.wayPoints, point);
            for (_WAYPOINT& point : ruta.wayPoints)
                point.marcado = false;
        }
    }

    // One record per route, in a list of its own until the merge.
    std::int32_t displayNumber = lib->rutas.empty() ? 1 : successor(lib->rutas.last()->numero);
    const QString newTrailName = LeeString("New Trail");
    LinkedList<_RUTA> records;
    std::vector<TrackPointIndex::Route> recordPositions; // what their track points are made from
    for (const auto& route : routeOverlay->Routes) {
        const MapRecord::Kind kind = route->Record.kind;
        if (kind != MapRecord::Kind::Trail && kind != MapRecord::Kind::NewTrail)
            continue; // the rubber band
        _RUTA* record = nullptr;
        if (kind == MapRecord::Kind::NewTrail) {
            // The id that the library hands out, which is the route's number unless a trail deleted before
            // the edition held it or left its terrain-model file.
            record = lib->IncluyeDato(records);
            record->numero = std::exchange(displayNumber, successor(displayNumber));
        } else if (trailWithId(lib->rutas, route->Record.trailId)) {
            // Only its points and zone go into the trail, so it takes no id of its own.
            record = records.append(std::make_unique<_RUTA>());
            record->id = route->Record.trailId;
        } else {
            record = lib->IncluyeDato(records);
            record->id = route->Record.trailId;
        }
        record->nombre = newTrailName;
        record->marcaEdicion = true;
        if (rutaActiva)
            copyAttributes(*record, *rutaActiva);

        const auto& points = route->Points();
        if (lib->configuracion.forzarHuso || points.empty())
            record->huso = lib->configuracion.huso;
        else
            record->huso = CGeoUTM::DameHuso(points.front().lng);
        recordPositions.push_back({record, points});
    }

    // New points take what the GPS recorded at an old point that lies within the search radius.
    const double radius = dft->radioBusquedaCota;
    std::unique_ptr<TrackPointIndex> old = std::move(markedPoints_);
    const bool searchNow = radius >= 0.0 && old && old->builtFrom(lib->rutas);
    const auto inherit = [&](_TRACKPOINT& point) {
        if (const _TRACKPOINT* nearest = old->nearest(point.x, point.y, radius)) {
            point.zGPS = nearest->zGPS;
            copyDateTime(point, *nearest);
        }
    };
    // The markers' search needs only the positions that the records are made from, so its index is built
    // beside their points.
    std::optional<TrackPointIndex> byPosition;
    const auto indexPositions = [&] {
        if (!markers.empty())
            byPosition.emplace(recordPositions);
    };
    WorkerThreads::together(indexPositions, [&] {
        for (const auto& [record, positions] : recordPositions) {
            // Each point is its own: its position, and what it inherits when the old points are indexed.
            const std::int16_t zone = record->huso;
            CLibreriaSendaro::appendTrackPoints(
                record->trackPoints, positions.size(), [&](_TRACKPOINT& point, std::size_t i) {
                    point.longitud = positions[i].lng;
                    point.latitud = positions[i].lat;
                    std::int16_t huso = zone;
                    lib->utm.GeograficasUTM(point.latitud, point.longitud, point.x, point.y, huso, true);
                    if (searchNow)
                        inherit(point);
                });
        }
    });
    // The model's search goes on from the triangle of its last answer: one thread, in the points' order.
    if (!model.triangulos.empty()) {
        for (_RUTA& record : records) {
            for (_TRACKPOINT& point : record.trackPoints)
                modelElevation(point);
        }
    }

    if (radius >= 0.0 && !searchNow) {
        // The edition began without an index, or the trails changed since: only the points that may lie
        // within the radius of a new one.
        TrackPointIndex::Box reach{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                                   -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
        std::vector<_TRACKPOINT*> made;
        for (const _RUTA& record : records) {
            for (_TRACKPOINT& point : record.trackPoints) {
                reach.minX = std::min(reach.minX, point.x);
                reach.minY = std::min(reach.minY, point.y);
                reach.maxX = std::max(reach.maxX, point.x);
                reach.maxY = std::max(reach.maxY, point.y);
                made.push_back(&point);
            }
        }
        // A little more than the radius, so that no rounding leaves out a point that lies within it.
        const double margin = radius * 1.000001 + 1e-6;
        reach = {reach.minX - margin, reach.minY - margin, reach.maxX + margin, reach.maxY + margin};
        old = std::make_unique<TrackPointIndex>(lib->rutas, TrackPointIndex::Coordinates::Utm, reach);
        WorkerThreads::forSlices(made.size(), kPointsPerThread, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                inherit(*made[i]);
        });
    }
    old.reset(); // it points at track points that the merge frees

    // Each marker becomes a way point of the record with the nearest track point.
    for (_RUTA& record : records)
        record.marcada = true;
    if (!markers.empty()) {
        const QString newWayPointName = LeeString("New WayPoint");
        // The highest display number of each record's way points, to which only this loop adds.
        std::unordered_map<const _RUTA*, std::int32_t> highestNumbers;
        for (const auto& [marker, target] : markers) {
            // Where tracks are equally near, as two copies of one trail are, a way point stays with its own.
            const _RUTA* own = target.trailId ? trailWithId(records, *target.trailId) : nullptr;
            _RUTA* to = byPosition->nearestTrail(marker->Position.lng, marker->Position.lat, own);
            if (!to)
                continue;
            _WAYPOINT* point = nullptr;
            auto highest = highestNumbers.find(to);
            if (highest == highestNumbers.end())
                highest = highestNumbers.emplace(to, CLibreriaSendaro::MaxNumeroWayPoint(to)).first;
            const std::int32_t numero = successor(highest->second);
            if (target.isNew) {
                point = CLibreriaSendaro::IncluyeDato(to->wayPoints);
                point->nombre = newWayPointName;
            } else {
                _RUTA* from = target.trailId ? trailWithId(lib->rutas, *target.trailId) : nullptr;
                if (!from || !target.wayPointId)
                    continue;
                const auto source = std::ranges::find(from->wayPoints, *target.wayPointId, &_WAYPOINT::id);
                if (source == from->wayPoints.end())
                    continue;
                const std::int32_t id = successor(to->wayPoints.highestId());
                point = CLibreriaSendaro::IncluyeDato(to->wayPoints, nullptr, false, false, &*source);
                point->id = id;
                copyDateTime(*point, *source);
                CLibreriaSendaro::Borrar(from->wayPoints, &*source);
            }
            point->numero = highest->second = numero;
            point->longitud = marker->Position.lng;
            point->latitud = marker->Position.lat;
            lib->utm.GeograficasUTM(point->latitud, point->longitud, point->x, point->y, to->huso, true);
            modelElevation(*point);
        }
    }
    for (_RUTA& record : records)
        record.marcada = false;

    // The records go into the trails of the same id, or at the end of the library.
    for (_RUTA* record = records.first(); record;) {
        _RUTA* const next = record->siguiente;
        if (_RUTA* ruta = trailWithId(lib->rutas, record->id)) {
            ruta->marcada = false;
            ruta->marcaEdicion = true;
            ruta->trackPoints = std::move(record->trackPoints);
            const bool zoneChanged = ruta->huso != record->huso;
            ruta->huso = record->huso;
            if (wayPointsShown) {
                ruta->wayPoints = std::move(record->wayPoints);
            } else if (zoneChanged) {
                for (_WAYPOINT& point : ruta->wayPoints)
                    lib->utm.GeograficasUTM(point.latitud, point.longitud, point.x, point.y, ruta->huso,
                                            true);
            }
            records.erase(record);
        } else {
            lib->rutas.append(records.take(record));
        }
        record = next;
    }

    // Trails of the edition left without a route were deleted on the map.
    for (_RUTA* ruta = lib->rutas.first(); ruta;) {
        if (!edited(*ruta)) {
            ruta = ruta->siguiente;
            continue;
        }
        if (ruta == rutaActiva)
            rutaActiva = nullptr;
        ruta = CLibreriaSendaro::Borrar(lib->rutas, ruta);
    }
    records.clear();

    // The edited and the new trails are the marked ones.
    for (_RUTA& ruta : lib->rutas) {
        ruta.marcada = ruta.marcaEdicion;
        ruta.marcaEdicion = false;
    }
    lib->CalcularCotasRutasMarcadas(true);
}
