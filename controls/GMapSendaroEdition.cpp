// The map edition: trails and way points drawn and changed on the map objects of "Rutas" and "WayPoints".
// The trail library is not touched here; GMapSendaroCommit.cpp writes the result into it.

#include "controls/GMapSendaro.h"

#include "controls/TrackPointIndex.h"
#include "core/geometry/CGeometria.h"
#include "core/settings/CDefectoSendaro.h"
#include "platform/base/NumberText.h"
#include "trail/CLibreriaSendaro.h"

#include <algorithm>
#include <limits>

namespace {

// The band is made without a trail record, so isTrail skips it in picking, numbering and way point
// searches.
const QString kRubberBand = "crearRutaGoma";
const QString kNewWayPoint = "New WayPoint";
const QString kNextPoint = "Click in the next point to insert/move vertex...";
const QString kSelect = "Select WayPoint or Trail/TrackPoint to edit...";

Point3 plan(LatLng position)
{
    return {position.lng, position.lat, 0.0};
}

/// In degrees, longitude as X.
double degreesBetween(LatLng a, LatLng b)
{
    return CGeometria::distancia_reducida(plan(a), plan(b));
}

/// A route of a trail, shown or new; the rubber band is none.
bool isTrail(const MapRoute& route)
{
    return route.Record.kind == MapRecord::Kind::Trail || route.Record.kind == MapRecord::Kind::NewTrail;
}

/// The number that ties a route to its cross, and at the commit to a trail.
std::int32_t numberOf(const MapRoute& route)
{
    return route.Record.trailId;
}

// A red pin is a selected way point. The marker kind is the only record of the selection; moving,
// deleting and asking all go by it.
bool isRedPin(const std::shared_ptr<MapMarker>& marker)
{
    return marker->Kind == MarkerKind::RedPin;
}

} // namespace

// Needs mode 1, a first point already placed and a route in hand; the functions that change
// vertices rely on the last.
bool GMapSendaro::trailStarted() const
{
    return modoEdicion == 1 && !pincharPuntoInicial && crearRuta;
}

// Forgets the edit state but leaves the overlays as they are, unlike FinalizarEdicionRuta, which
// also takes routes off the map. The mode and moverVertice keep their values.
void GMapSendaro::dropEditObjects()
{
    pincharPuntoInicial = true;
    crearRuta.reset();
    crearRutaGoma.reset();
    nPuntoActivo = 0;
    moverRuta = unirRuta = botonIzquierdoPulsandolo = false;
    shownTrails_.clear();
    markedPoints_.reset();
}

// ---- Mouse

bool GMapSendaro::EdicionMouseDown(const MapMouseEvent& event)
{
    // Freehand drawing starts only when a click would insert a vertex; a pending move, join or
    // vertex change needs the click for itself.
    if (event.button != Qt::LeftButton || !trailStarted() || moverRuta || unirRuta || moverVertice)
        return false;
    botonIzquierdoPulsandolo = true;
    return true;
}

void GMapSendaro::EdicionMouseMove(const MapMouseEvent& event)
{
    // Recorded in every mode, before the checks, because followWithRubberBand may later run
    // without a new mouse move.
    mouse_ = event.position;
    if (!trailStarted() || !crearRutaGoma || !dft)
        return;
    if (botonIzquierdoPulsandolo) {
        std::vector<LatLng>& band = crearRutaGoma->EditPoints();
        band.resize(3);
        band[1] = band[2] = mouse_;
        // The band runs from the active vertex to the mouse and back to it: its length is that distance.
        // The route measures kilometres, the setting metres.
        if (crearRutaGoma->Distance() * 1000.0 >= dft->edicionLongitudTramo) {
            // The new vertex becomes the active one, so the next stretch is measured from it. With
            // a setting of 5, a mouse 4 m away adds nothing and one 6 m away adds a vertex.
            insertVertex(mouse_);
            gMapControl1.UpdateRouteLocalPosition(*crearRuta);
            band[0] = mouse_;
            renewCross(*crearRuta, mouse_);
        }
    }
    // Measuring folded the band's last point onto the mouse; this restores the leg to the next
    // vertex.
    followWithRubberBand();
    gMapControl1.Refresh();
}

void GMapSendaro::EdicionMarkerClick(const std::shared_ptr<MapMarker>& marker, const MapMouseEvent&)
{
    if (modoEdicion == 2)
        seleccionarWayPoint(marker);
}

void GMapSendaro::EdicionClickIzquierdo(const MapMouseEvent& event)
{
    botonIzquierdoPulsandolo = false;
    // The click itself, not the last move: after an operation `rx` and `ry` hold the active vertex.
    mouse_ = event.position;
    // rx is the longitude and ry the latitude, while LatLng takes the latitude first, hence {ry,
    // rx} below.
    rx = event.position.lng;
    ry = event.position.lat;
    // Mode 3 stays on, so each click adds a way point. Modes 2 and 4 stay on after a miss, so the
    // next click tries again.
    switch (modoEdicion) {
    case 1:
        clickWhileEditing();
        break;
    case 2:
        ActivarRutaTrackPointParaEditar();
        break;
    case 3:
        CrearWayPoint();
        break;
    case 4:
        BorrarRuta();
        break;
    case 5:
        MoverWaypoint();
        break;
    default:
        break;
    }
}

void GMapSendaro::EdicionClickCentral(const MapMouseEvent&)
{
    if (modoEdicion == 0)
        return;
    // This sets mode 0 and its own status text, so the mode and the text for selecting must be set
    // after it.
    FinalizarEdicionRuta();
    modoEdicion = 2;
    EscribirEstado(kSelect);
}

// The first click creates a trail of one vertex. Later clicks serve one pending operation, tested
// in this order: move the trail, join, insert a vertex, move the active vertex.
void GMapSendaro::clickWhileEditing()
{
    if (!routeOverlay || !dft)
        return;
    if (pincharPuntoInicial || !crearRuta) {
        const int number = numeroNuevaRuta();
        crearRuta = newTrailRoute(number, {LatLng{ry, rx}});
        routeOverlay->Routes.push_back(crearRuta);
        nPuntoActivo = 0;
        CrearRutaGomaYMarcaParaEdicion(number);
        return;
    }

    if (moverRuta) {
        moveEditedTrail();
    } else if (unirRuta) {
        // A failed join leaves unirRuta set, so the next click can pick another trail.
        if (!UnirRutaConOtra())
            return;
        unirRuta = false;
        EscribirEstado(kNextPoint);
    } else if (!moverVertice) {
        insertVertex({ry, rx});
    } else {
        std::vector<LatLng>& points = crearRuta->EditPoints();
        nPuntoActivo = std::clamp(nPuntoActivo, 0, int(points.size()) - 1);
        points[nPuntoActivo] = {ry, rx};
        // Goes on to the next vertex, so repeated clicks reshape the trail in order. With three
        // vertices and vertex 1 active, the first click moves 1, the second moves 2, and 2 then
        // stays active.
        if (nPuntoActivo < int(points.size()) - 1) {
            ++nPuntoActivo;
            setActivePosition();
        }
    }
    // After a join crearRuta may be the trail that was clicked, so it is read again here.
    gMapControl1.UpdateRouteLocalPosition(*crearRuta);
    followWithRubberBand();
    // In each branch above rx and ry now hold the active vertex: either it was put at the click,
    // or setActivePosition has run.
    renewCross(*crearRuta, LatLng{ry, rx});
}

// Inserts after the active vertex and makes the new one active. With four vertices and vertex 1
// active, the new vertex gets index 2. crearRuta must be set.
void GMapSendaro::insertVertex(LatLng position)
{
    std::vector<LatLng>& points = crearRuta->EditPoints();
    // Appends when the last vertex is active, and also when the index is out of range.
    if (nPuntoActivo < 0 || nPuntoActivo >= int(points.size()) - 1) {
        points.push_back(position);
        nPuntoActivo = int(points.size()) - 1;
    } else {
        points.insert(points.begin() + nPuntoActivo + 1, position);
        ++nPuntoActivo;
    }
}

// Shifts the trail, in degrees, so that its active vertex lands on the click. An active vertex at
// latitude 40, longitude -3 and a click at 40.5, -2 add 0.5 and 1 to each vertex.
void GMapSendaro::moveEditedTrail()
{
    const LatLng active = activeVertex();
    const double east = rx - active.lng;
    const double north = ry - active.lat;
    const auto& routes = routeOverlay->Routes;
    // DameRutaSegunWayPoint answers with an index into Routes, so the edited trail is compared by
    // index too.
    const int edited = int(std::ranges::find(routes, crearRuta) - routes.begin());
    // Way points whose nearest trail is this one move along, however far off they are. This must
    // come before the vertices move, since the nearest trail is judged by the old ones.
    if (markOverlay) {
        for (const auto& marker : markOverlay->Markers) {
            if (DameRutaSegunWayPoint(marker->Position.lng, marker->Position.lat) == edited)
                marker->Position = {marker->Position.lat + north, marker->Position.lng + east};
        }
    }
    for (LatLng& point : crearRuta->EditPoints())
        point = {point.lat + north, point.lng + east};
    setActivePosition();
    moverRuta = false;
    EscribirEstado(kNextPoint);
}

// ---- Edit objects

void GMapSendaro::CrearRutaGomaYMarcaParaEdicion(int Id)
{
    // Expects rx and ry to hold the active vertex, because the band and the cross both start
    // there.
    if (!routeOverlay || !dft)
        return;
    // The old band goes first, so the overlay holds one at most.
    if (crearRutaGoma)
        removeRoute(*crearRutaGoma);
    const LatLng at{ry, rx};
    crearRutaGoma = std::make_shared<MapRoute>(std::vector<LatLng>{at, at, at}, kRubberBand,
                                               pen(dft->edicionColorArrastre, dft->edicionAnchoArrastre));
    routeOverlay->Routes.push_back(crearRutaGoma);

    // The cross takes the kind of the route with this number, or NewTrail when the overlay has
    // none.
    const auto owner = std::ranges::find_if(
        routeOverlay->Routes, [Id](const auto& route) { return isTrail(*route) && numberOf(*route) == Id; });
    addCross({owner == routeOverlay->Routes.end() ? MapRecord::Kind::NewTrail : (*owner)->Record.kind, Id},
             at);

    // In mode 1 this is what makes trailStarted true; until then a click would begin another
    // trail.
    pincharPuntoInicial = false;
    gMapControl1.Refresh();
    EscribirEstado(kNextPoint);
}

void GMapSendaro::DameEtiquetaRuta(QString& str, int id) const
{
    const bool length = dft && dft->edicionEtiquetaLongitud;
    const bool elevation = dft && dft->edicionEtiquetaCota;
    if (!length && !elevation) {
        str = formatText("%1d", id);
        return;
    }
    // Trail 7 of 1.25 km with only the length switched on reads "7 - 1250.000m".
    str = formatText("%1d -", id);
    if (length) {
        // Stays zero when the overlay has no trail of this number, so a route must be added before
        // its label is made.
        double metres = 0.0;
        if (routeOverlay) {
            const auto route = std::ranges::find_if(routeOverlay->Routes, [id](const auto& candidate) {
                return isTrail(*candidate) && numberOf(*candidate) == id;
            });
            if (route != routeOverlay->Routes.end())
                metres = (*route)->Distance() * 1000.0;
        }
        str += formatText(" %1.3lfm", metres);
    }
    if (elevation)
        str += formatText(" z= %1.3lfm", rz);
}

// Continues from the last new trail in the overlay, else from the library's highest id: with 12 as
// the highest, the first new trail is 13 and the next 14. New numbers thus stay clear of the
// library's, as crossOf needs.
int GMapSendaro::numeroNuevaRuta() const
{
    if (routeOverlay) {
        const auto& routes = routeOverlay->Routes;
        const auto last = std::ranges::find_if(routes.rbegin(), routes.rend(), [](const auto& route) {
            return route->Record.kind == MapRecord::Kind::NewTrail;
        });
        // The sum is made in 64 bits, so the largest 32-bit number cannot overflow and is returned
        // again. A last number of -1 would give 0 and falls through to the library.
        if (last != routes.rend() && std::int64_t(numberOf(**last)) + 1 != 0)
            return int(std::min<std::int64_t>(std::int64_t(numberOf(**last)) + 1,
                                              std::numeric_limits<std::int32_t>::max()));
    }
    const std::int64_t highest = lib ? lib->DameMaxIdRuta() : 0;
    return int(std::min<std::int64_t>(highest + 1, std::numeric_limits<std::int32_t>::max()));
}

// Only builds the route; the caller adds it to the overlay. dft must be set.
std::shared_ptr<MapRoute> GMapSendaro::newTrailRoute(int number, std::vector<LatLng> points) const
{
    return std::make_shared<MapRoute>(std::move(points), formatText("%1dnewTrail", number),
                                      pen(dft->edicionColorRuta, dft->edicionAnchoRuta),
                                      MapRecord{MapRecord::Kind::NewTrail, number});
}

// Matches by number alone, whether the kind is Trail or NewTrail, so the two kinds must not share
// numbers. Null when the route has no cross or is the rubber band.
std::shared_ptr<MapMarker> GMapSendaro::crossOf(const MapRoute& route) const
{
    if (!routeOverlay || !isTrail(route))
        return nullptr;
    const auto cross = std::ranges::find_if(routeOverlay->Markers, [&](const auto& marker) {
        return (marker->Record.kind == MapRecord::Kind::Trail ||
                marker->Record.kind == MapRecord::Kind::NewTrail) &&
               marker->Record.trailId == numberOf(route);
    });
    return cross == routeOverlay->Markers.end() ? nullptr : *cross;
}

// Does not look for an earlier cross of the same trail; callers remove or rule that out first. dft
// must be set.
void GMapSendaro::addCross(const MapRecord& trail, LatLng position)
{
    auto cross = std::make_shared<MapMarker>();
    cross->Kind = MarkerKind::Cross;
    cross->Position = position;
    cross->Pen = pen(dft->edicionColorCruz, dft->edicionAnchoCruz);
    cross->Record = {trail.kind, trail.trailId};
    cross->ToolTipShown = dft->edicionVerEtiqueta;
    DameEtiquetaRuta(cross->ToolTipText, trail.trailId);
    routeOverlay->Markers.push_back(std::move(cross));
}

void GMapSendaro::removeCross(const MapRoute& route)
{
    if (const auto cross = crossOf(route))
        std::erase(routeOverlay->Markers, cross);
}

// Without a position the cross stays where it is and only its label is made anew. Does nothing for
// a route without a cross.
void GMapSendaro::renewCross(const MapRoute& route, std::optional<LatLng> position)
{
    const auto cross = crossOf(route);
    if (!cross)
        return;
    if (position)
        cross->Position = *position;
    cross->ToolTipShown = dft && dft->edicionVerEtiqueta;
    DameEtiquetaRuta(cross->ToolTipText, numberOf(route));
    gMapControl1.Refresh();
}

// Compares by address, not by number. The caller must hold its own pointer if it uses the route
// afterwards, since the overlay's may be the last other one.
void GMapSendaro::removeRoute(const MapRoute& route)
{
    if (routeOverlay)
        std::erase_if(routeOverlay->Routes, [&](const auto& candidate) { return candidate.get() == &route; });
}

// The index is clamped, so one left over from a longer trail gives the last vertex. Without
// vertices the answer is rx and ry themselves.
LatLng GMapSendaro::activeVertex() const
{
    if (!crearRuta || crearRuta->Points().empty())
        return {ry, rx};
    const auto& points = crearRuta->Points();
    return points[std::clamp(nPuntoActivo, 0, int(points.size()) - 1)];
}

// Overwrites the click kept in rx and ry, so whatever needs the click must read it before.
void GMapSendaro::setActivePosition()
{
    const LatLng active = activeVertex();
    rx = active.lng;
    ry = active.lat;
}

// Shows what an insertion at the mouse would give: active vertex, mouse, next vertex. At the last
// vertex the third point falls on the mouse and a single leg is seen.
void GMapSendaro::followWithRubberBand()
{
    if (!crearRutaGoma || !crearRuta || crearRuta->Points().empty())
        return;
    const auto& points = crearRuta->Points();
    const int active = std::clamp(nPuntoActivo, 0, int(points.size()) - 1);
    std::vector<LatLng>& band = crearRutaGoma->EditPoints();
    band.resize(3);
    band[0] = points[active];
    band[1] = mouse_;
    band[2] = active + 1 < int(points.size()) ? points[active + 1] : mouse_;
    gMapControl1.Refresh();
}

// ---- Picking

std::shared_ptr<MapRoute> GMapSendaro::routeUnderClick(bool withTwoPoints, int& nearerEnd) const
{
    if (!routeOverlay || !dft)
        return nullptr;
    // Scaled by unPixelGeograficas to the degrees that the points are in: a setting of 4 with
    // 0.0005 gives 0.002.
    const double tolerance = dft->edicionDistanciaSeleccion * unPixelGeograficas;
    const LatLng click{ry, rx};
    // The first trail in overlay order within the tolerance wins, not the nearest. nearerEnd is
    // written only on a hit.
    for (const auto& route : routeOverlay->Routes) {
        const auto& points = route->Points();
        if (!isTrail(*route) || (withTwoPoints && points.size() < 2))
            continue;
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (CGeometria::PerteneceATramo(plan(points[i - 1]), plan(points[i]), plan(click), tolerance)) {
                // An index of a vertex: on the stretch from 3 to 4 it is 3 when the click is
                // closer to 3, and 4 otherwise, a tie included.
                nearerEnd =
                    int(degreesBetween(click, points[i - 1]) < degreesBetween(click, points[i]) ? i - 1 : i);
                return route;
            }
        }
    }
    return nullptr;
}

void GMapSendaro::ActivarRutaTrackPointParaEditar()
{
    int nearerEnd = 0;
    const auto hit = routeUnderClick(true, nearerEnd);
    if (!hit)
        return;
    crearRuta = hit;
    nPuntoActivo = nearerEnd;
    modoEdicion = 1;
    // Moves rx and ry from the click to the picked vertex, where the band and the cross are then
    // placed.
    setActivePosition();
    // A trail edited before still has its cross, and the next call adds one without checking.
    removeCross(*hit);
    CrearRutaGomaYMarcaParaEdicion(numberOf(*hit));
}

void GMapSendaro::BorrarRuta()
{
    int nearerEnd = 0;
    const auto hit = routeUnderClick(false, nearerEnd);
    if (!hit)
        return;
    removeCross(*hit);
    removeRoute(*hit);
    // Otherwise crearRuta would keep the deleted route alive and open to further editing.
    if (hit == crearRuta)
        crearRuta.reset();
    modoEdicion = 2;
    gMapControl1.Refresh();
    EscribirEstado(kSelect);
}

// Returns the index in Routes of the trail with the nearest vertex, or -1 without trails.
// Distances go to vertices, not to the stretches between them. The index holds only until Routes
// changes.
int GMapSendaro::DameRutaSegunWayPoint(double x, double y) const
{
    if (!routeOverlay)
        return -1;
    const LatLng position{y, x};
    int nearest = -1;
    double distance = std::numeric_limits<double>::infinity();
    const auto& routes = routeOverlay->Routes;
    for (int i = 0; i < int(routes.size()); ++i) {
        if (!isTrail(*routes[i]))
            continue;
        for (const LatLng point : routes[i]->Points()) {
            const double candidate = degreesBetween(position, point);
            if (candidate < distance) {
                distance = candidate;
                nearest = i;
            }
        }
    }
    return nearest;
}

// ---- Operations of the host

void GMapSendaro::FinalizarEdicionRuta()
{
    modoEdicion = 0;
    pincharPuntoInicial = true;
    moverRuta = unirRuta = botonIzquierdoPulsandolo = false;
    if (routeOverlay) {
        if (crearRutaGoma)
            removeRoute(*crearRutaGoma);
        auto& routes = routeOverlay->Routes;
        for (auto route = routes.begin(); route != routes.end();) {
            // Drops trails that never got a second vertex. The cross goes first, because finding
            // it needs the route; longer trails keep theirs.
            if ((*route)->Points().size() < 2) {
                removeCross(**route);
                route = routes.erase(route);
            } else {
                ++route;
            }
        }
    }
    crearRutaGoma.reset();
    crearRuta.reset();
    nPuntoActivo = 0;
    gMapControl1.Refresh();
    EscribirEstado("Edition finished...");
}

void GMapSendaro::BorrarVertice()
{
    if (!trailStarted())
        return;
    const int count = int(crearRuta->Points().size());
    // The first vertex cannot be deleted, as the one before it becomes active. Two vertices may
    // shrink to one, which FinalizarEdicionRuta drops unless more are added.
    if (count <= 1 || nPuntoActivo <= 0 || nPuntoActivo >= count)
        return;
    std::vector<LatLng>& points = crearRuta->EditPoints();
    points.erase(points.begin() + nPuntoActivo);
    --nPuntoActivo;
    gMapControl1.UpdateRouteLocalPosition(*crearRuta);
    setActivePosition();
    followWithRubberBand();
    renewCross(*crearRuta, activeVertex());
}

// Wraps round at both ends: with vertices 0 to 3, the next after 3 is 0 and the one before 0 is 3.
void GMapSendaro::AnteriorSiguienteVertice(bool siguiente)
{
    if (!trailStarted())
        return;
    const int last = int(crearRuta->Points().size()) - 1;
    if (last < 1)
        return;
    const int active = std::clamp(nPuntoActivo, 0, last);
    if (siguiente)
        nPuntoActivo = active == last ? 0 : active + 1;
    else
        nPuntoActivo = active == 0 ? last : active - 1;
    setActivePosition();
    followWithRubberBand();
    renewCross(*crearRuta, activeVertex());
}

void GMapSendaro::InvertirRuta()
{
    if (!trailStarted() || crearRuta->Points().empty())
        return;
    std::vector<LatLng>& points = crearRuta->EditPoints();
    // Mirrors the index so that the same vertex stays active: of five vertices, 1 becomes 5 - 1 -
    // 1 = 3. Its place is unchanged, so the cross need not move.
    nPuntoActivo = int(points.size()) - std::clamp(nPuntoActivo, 0, int(points.size()) - 1) - 1;
    std::ranges::reverse(points);
    gMapControl1.UpdateRouteLocalPosition(*crearRuta);
}

// Cuts after the active vertex: of six vertices with 2 active, the trail keeps 0 to 2 and a new
// trail gets 3 to 5.
void GMapSendaro::romperRuta()
{
    if (!trailStarted() || !routeOverlay)
        return;
    const int count = int(crearRuta->Points().size());
    // Both parts keep at least two vertices.
    if (nPuntoActivo <= 0 || nPuntoActivo >= count - 2)
        return;
    std::vector<LatLng>& points = crearRuta->EditPoints();
    const auto rest = points.begin() + nPuntoActivo + 1;
    // Copies the vertices before they are erased below, and takes its number before it is in the
    // overlay itself.
    const auto part = newTrailRoute(numeroNuevaRuta(), {rest, points.end()});
    points.erase(rest, points.end());
    // Must come before addCross, whose label finds the length through the overlay.
    routeOverlay->Routes.push_back(part);
    addCross(part->Record, part->Points().front());
    renewCross(*crearRuta, std::nullopt);
    gMapControl1.UpdateRouteLocalPosition(*part);
    gMapControl1.UpdateRouteLocalPosition(*crearRuta);
    setActivePosition();
    followWithRubberBand();
}

bool GMapSendaro::UnirRutaConOtra()
{
    if (!crearRuta || !routeOverlay)
        return false;
    int nearerEnd = 0;
    const auto hit = routeUnderClick(true, nearerEnd);
    // A miss or a click on the edited trail itself changes no route; rx and ry go back to the
    // active vertex.
    if (!hit || hit == crearRuta) {
        setActivePosition();
        return false;
    }

    // An existing trail always keeps its id in a join with a new one.
    std::shared_ptr<MapRoute> survivor = crearRuta;
    std::shared_ptr<MapRoute> absorbed = hit;
    int selected = nearerEnd;
    if (hit->Record.kind == MapRecord::Kind::Trail && crearRuta->Record.kind == MapRecord::Kind::NewTrail) {
        std::swap(survivor, absorbed);
        // The edited trail becomes the absorbed one, so its active vertex is the selected one.
        // This must be read before nPuntoActivo is set for the survivor.
        selected = std::clamp(nPuntoActivo, 0, int(absorbed->Points().size()) - 1);
        crearRuta = survivor;
        nPuntoActivo = nearerEnd;
    }
    removeCross(*absorbed);
    // The survivor may never have been edited and so have no cross. activeVertex already refers to
    // it here.
    if (!crossOf(*survivor))
        addCross(survivor->Record, activeVertex());

    // The active vertex ends up nearer the end of the survivor, and the absorbed trail continues from its
    // selected vertex's nearer end.
    std::vector<LatLng>& kept = survivor->EditPoints();
    nPuntoActivo = std::clamp(nPuntoActivo, 0, int(kept.size()) - 1);
    if (degreesBetween(kept.front(), kept[nPuntoActivo]) < degreesBetween(kept[nPuntoActivo], kept.back())) {
        std::ranges::reverse(kept);
        nPuntoActivo = int(kept.size()) - nPuntoActivo - 1;
    }
    std::vector<LatLng>& added = absorbed->EditPoints();
    if (degreesBetween(added.front(), added[selected]) > degreesBetween(added[selected], added.back()))
        std::ranges::reverse(added);
    // A, B, C with C active, joined to D, E, F clicked near F, gives A, B, C, F, E, D.
    kept.insert(kept.end(), added.begin(), added.end());
    removeRoute(*absorbed);
    gMapControl1.UpdateRouteLocalPosition(*survivor);
    // The caller places the cross by rx and ry, which still hold the click until now.
    setActivePosition();
    return true;
}

// ---- Way points

void GMapSendaro::seleccionarWayPoint(const std::shared_ptr<MapMarker>& marker)
{
    if (!markOverlay || !marker || marker->Kind == MarkerKind::Cross)
        return;
    auto& markers = markOverlay->Markers;
    const auto found = std::ranges::find(markers, marker);
    if (found == markers.end())
        return;
    auto swapped = std::make_shared<MapMarker>(*marker);
    swapped->Kind = marker->Kind == MarkerKind::RedPin ? MarkerKind::GreenPin : MarkerKind::RedPin;
    markers.erase(found);
    // Appended at the end, so the way point selected last is the last red pin, the one that
    // MoverWaypoint takes.
    markers.push_back(std::move(swapped));
    gMapControl1.Refresh();
}

void GMapSendaro::CrearWayPoint()
{
    if (!markOverlay)
        return;
    auto marker = std::make_shared<MapMarker>();
    marker->Kind = MarkerKind::GreenPin;
    marker->Position = {ry, rx};
    marker->ToolTipText = kNewWayPoint;
    marker->Record = {MapRecord::Kind::NewWayPoint};
    markOverlay->Markers.push_back(std::move(marker));
    gMapControl1.Refresh();
}

void GMapSendaro::MoverWaypoint()
{
    if (markOverlay) {
        auto& markers = markOverlay->Markers;
        // Searched from the end: with several selected, only the one selected last moves.
        const auto last = std::ranges::find_if(markers.rbegin(), markers.rend(), isRedPin);
        if (last != markers.rend()) {
            // The copy keeps its record and its place in the list, and turns green, so it is no
            // longer selected.
            auto moved = std::make_shared<MapMarker>(**last);
            moved->Kind = MarkerKind::GreenPin;
            moved->Position = {ry, rx};
            *last = std::move(moved);
        }
    }
    // Back to selecting even when nothing was selected to move.
    modoEdicion = 2;
    gMapControl1.Refresh();
    EscribirEstado(kSelect);
}

void GMapSendaro::BorrarWaypointsSelected()
{
    if (markOverlay)
        std::erase_if(markOverlay->Markers, isRedPin);
    gMapControl1.Refresh();
}

bool GMapSendaro::hayWayPointsSeleccionados() const
{
    return markOverlay && std::ranges::any_of(markOverlay->Markers, isRedPin);
}
