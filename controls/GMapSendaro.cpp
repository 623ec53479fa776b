/*
 * Shows the library's trails, way points, contour lines and current selection as overlays on a map
 * control, and turns the control's mouse events into messages to Papa. DibujarGMapRutas rebuilds
 * the overlays from lib and dft, while DibujarGMapTramos renews only the selected run or cross;
 * both leave the selection to drawRuns. The handlers set in the constructor pass events to the
 * Edicion methods while modoEdicion is not 0. Cursor fields and the status text are written before
 * the message that announces them, because the receiver reads them during the call.
 */
#include "controls/GMapSendaro.h"

#include "controls/ControlEvents.h"
#include "controls/TrackPointIndex.h"
#include "core/settings/CDefectoSendaro.h"
#include "platform/arx/CommandLine.h"
#include "platform/base/NumberText.h"
#include "platform/win/Color.h"
#include "terrain/model/MasterLevel.h"
#include "trail/CLibreriaSendaro.h"

#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

const QString kCurvas = "Curvas";
const QString kRutas = "Rutas";
const QString kWayPoints = "WayPoints";
const QString kTramos = "tramos";
const QString kCursor = "cursor";

LatLng positionOf(const _TRACKPOINT& point)
{
    return {point.latitud, point.longitud};
}

LatLng positionOf(const _WAYPOINT& point)
{
    return {point.latitud, point.longitud};
}

// A route needs two points to be a line. The full drawing and DibujarGMapTramos share this test,
// so both take the same trail as the first one shown.
bool isDrawn(const _RUTA& ruta)
{
    return ruta.seleccionada && ruta.trackPoints.size() >= 2;
}

/// The marker of a way point: red when it is selected. The tool tip names the trail and the way point for
/// those who read it back.
std::shared_ptr<MapMarker> wayPointMarker(const _RUTA& ruta, const _WAYPOINT& point)
{
    auto marker = std::make_shared<MapMarker>();
    marker->Kind = point.seleccionado ? MarkerKind::RedPin : MarkerKind::GreenPin;
    marker->Position = positionOf(point);
    // For trail 3, way point 2, a count of 1 and the name "Fuente" the text is "3, 2 (1) ->
    // Fuente".
    marker->ToolTipText = formatText("%1d, %1d (%1d) ->  %s", ruta.id, point.id,
                                     CLibreriaSendaro::CuantasFotosRutaWayPoint(&ruta, &point),
                                     qUtf8Printable(point.nombre.toQString()));
    // The marker keeps ids and no pointer, so wayPointOfMarker can look the way point up again
    // even if the lists have changed since the drawing.
    marker->Record = {MapRecord::Kind::WayPoint, ruta.id, point.id};
    return marker;
}

} // namespace

GMapSendaro::GMapSendaro(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&gMapControl1);

    gMapControl1.SetZoom(12);
    gMapControl1.SetShowTileGridLines(false);
    gMapControl1.SetTileAccess(TileAccess{.mode = TileAccessMode::ServerAndCache});
    for (const QString& problem : providers_.readOverrides())
        acutPrintf("\n%s", qUtf8Printable(problem));

    // The degrees per pixel depend on the zoom and the projection, so they are worked out again
    // when either may have changed.
    gMapControl1.OnMapZoomChanged = [this] { CalculaUnPixelGeograficas(); };
    gMapControl1.OnMapTypeChanged = [this] { CalculaUnPixelGeograficas(); };
    gMapControl1.OnMouseDown = [this](const MapMouseEvent& event) { return onMouseDown(event); };
    gMapControl1.OnMouseMove = [this](const MapMouseEvent& event) { onMouseMove(event); };
    gMapControl1.OnMarkerClick = [this](const std::shared_ptr<MapMarker>& marker,
                                        const MapMouseEvent& event) { onMarkerClick(marker, event); };
    gMapControl1.OnMouseClick = [this](const MapMouseEvent& event) { onMouseClick(event); };
}

GMapSendaro::~GMapSendaro() = default;

MapPen GMapSendaro::pen(COLORREF color, int width)
{
    return {toQColor(color), width};
}

const MapProvider& GMapSendaro::DameProveedor(int proveedor) const
{
    return providers_.at(proveedor);
}

// Degrees that one screen pixel covers, from the view's extent divided by its size in local
// pixels: 0.5 degrees over 500 pixels give 0.001. A view without extent gives 0.0, which avoids a
// division by zero. Without settings the latitude is measured.
void GMapSendaro::CalculaUnPixelGeograficas()
{
    const LatLngRect area = gMapControl1.CurrentViewArea();
    const QPoint topLeft = gMapControl1.FromLatLngToLocal(area.topLeft());
    const QPoint bottomRight = gMapControl1.FromLatLngToLocal(area.bottomRight());
    const int height = bottomRight.y() - topLeft.y();
    const int width = bottomRight.x() - topLeft.x();
    if (height == 0 || width == 0)
        unPixelGeograficas = 0.0;
    else if (!dft || dft->medirPixelEnY)
        unPixelGeograficas = (area.top - area.bottom) / height;
    else
        unPixelGeograficas = (area.right - area.left) / width;
}

// Ends any edit mode and builds the overlays from nothing. The order in which they are added is
// the stacking order: contour lines, trails, way points, then the selected run or cross.
void GMapSendaro::DibujarGMapRutas(bool zoomRutas)
{
    modoEdicion = 0;
    dropEditObjects();
    MapOverlays& overlays = gMapControl1.Overlays;
    overlays.clear();
    // Made before the early returns, so that both members refer to new, empty overlays even when
    // there is nothing to draw.
    routeOverlay = std::make_shared<MapOverlay>(kRutas);
    markOverlay = std::make_shared<MapOverlay>(kWayPoints);
    if (!lib || !dft) {
        gMapControl1.Refresh();
        return;
    }

    drawContours(overlays);

    if (lib->rutas.empty()) {
        overlays.push_back(routeOverlay);
        overlays.push_back(markOverlay);
        gMapControl1.Refresh();
        return;
    }

    int shown = 0;
    int selectedWayPoints = 0;
    std::optional<LatLng> selectedWayPoint;
    const _RUTA* firstShown = nullptr;
    const _TRACKPOINT* firstSelected = nullptr;
    for (const _RUTA& ruta : lib->rutas) {
        if (!isDrawn(ruta))
            continue;
        std::vector<LatLng> points;
        points.reserve(ruta.trackPoints.size());
        // Only the first trail shown can carry the selected run or cross, so its selected track
        // point is looked for while its positions are collected.
        if (!firstShown) {
            firstShown = &ruta;
            for (const _TRACKPOINT& point : ruta.trackPoints) {
                points.push_back(positionOf(point));
                if (point.seleccionado && !firstSelected)
                    firstSelected = &point;
            }
        } else {
            for (const _TRACKPOINT& point : ruta.trackPoints)
                points.push_back(positionOf(point));
        }
        // The colours go round by the number of trails shown, so hidden trails use none up; with
        // three colours the fourth trail shown takes the first again.
        routeOverlay->Routes.push_back(
            std::make_shared<MapRoute>(std::move(points), formatText("%1d", ruta.id),
                                       pen(dft->coloresRuta[shown % dft->coloresRuta.size()], dft->anchoRuta),
                                       MapRecord{MapRecord::Kind::Trail, ruta.id}));
        shownTrails_.push_back(ruta.id);
        ++shown;

        if (!dft->verWayPoints)
            continue;
        for (const _WAYPOINT& point : ruta.wayPoints) {
            markOverlay->Markers.push_back(wayPointMarker(ruta, point));
            // Each selected way point is counted but only the first position is kept, since the
            // map is centred on it only when it is the sole one.
            if (point.seleccionado && ++selectedWayPoints == 1)
                selectedWayPoint = positionOf(point);
        }
    }
    overlays.push_back(routeOverlay);
    overlays.push_back(markOverlay);

    // Runs after the other overlays are in the list, so that the ones it adds lie above them.
    if (shown > 0)
        drawRuns(firstShown, firstSelected);

    // drawRuns may already have moved the view to the cross, so the test is made against the view
    // as it is now; a single selected way point outside it has the last word.
    if (zoomRutas) {
        gMapControl1.ZoomAndCenterRoutes(kRutas);
    } else if (selectedWayPoints == 1 && !gMapControl1.CurrentViewArea().contains(*selectedWayPoint)) {
        gMapControl1.SetPosition(*selectedWayPoint);
    } else {
        gMapControl1.Refresh();
    }
}

// Adds nothing unless the model data and at least one kind of contour line are switched on and the
// model has both triangles and lines.
void GMapSendaro::drawContours(MapOverlays& overlays) const
{
    const CMDT& model = lib->mdt;
    const bool normalShown = dft->verCurvasInterpoladas;
    const bool masterShown = dft->verCurvasDirectoras;
    if (!dft->verDatosMDT || !(normalShown || masterShown) || model.triangulos.empty() ||
        model.curvasNivel.empty())
        return;

    auto contours = std::make_shared<MapOverlay>(kCurvas);
    // The lines are in UTM in the model's own zone, so that zone converts them and not the trail
    // file's.
    const auto zone = std::int16_t(model.configuracion.huso);
    const MapPen normalPen = pen(dft->colorInterpoladas, dft->anchoInterpoladas);
    const MapPen masterPen = pen(dft->colorDirectoras, dft->anchoDirectoras);
    for (const _CURVASNIVEL& line : model.curvasNivel) {
        // Each line obeys the switch and takes the pen of its own kind, so master lines can be
        // shown without the others.
        const bool master = isMasterLevel(line.cota, dft->equidistancia, dft->cadaMaestra);
        if (!(master ? masterShown : normalShown))
            continue;
        std::vector<LatLng> points;
        points.reserve(line.inicio.size());
        for (const _PUNTOS& point : line.inicio) {
            // The conversion writes latitude and longitude through references, straight into the
            // new element.
            LatLng& position = points.emplace_back();
            lib->utm.UTMGeograficas(point.punto[kX], point.punto[kY], zone, position.lat, position.lng);
        }
        contours->Routes.push_back(std::make_shared<MapRoute>(
            std::move(points), formatText("%1.1lf", line.cota), master ? masterPen : normalPen));
    }
    overlays.push_back(std::move(contours));
}

// Renews the selection without rebuilding trails, way points or contour lines, and leaves the edit
// mode alone. Where no trail or selected point is found, drawRuns gets null and only clears the
// old marks.
void GMapSendaro::DibujarGMapTramos()
{
    const _RUTA* ruta = nullptr;
    const _TRACKPOINT* first = nullptr;
    if (lib && dft) {
        if (const auto shown = std::ranges::find_if(lib->rutas, isDrawn); shown != lib->rutas.end()) {
            ruta = &*shown;
            if (const auto point = std::ranges::find_if(ruta->trackPoints, &_TRACKPOINT::seleccionado);
                point != ruta->trackPoints.end())
                first = &*point;
        }
    }
    drawRuns(ruta, first);
}

void GMapSendaro::drawRuns(const _RUTA* ruta, const _TRACKPOINT* first)
{
    // Emptied first, so that a selection that no longer holds a track point leaves neither run nor cross.
    if (const auto tramos = gMapControl1.FindOverlay(kTramos))
        tramos->Routes.clear();
    if (const auto cursor = gMapControl1.FindOverlay(kCursor))
        cursor->Markers.clear();
    // It repaints later, with what this leaves.
    gMapControl1.Refresh();
    if (!ruta || !first)
        return;

    const MapRecord record{MapRecord::Kind::Trail, ruta->id};
    // Two or more consecutive selected points make a run, a lone one a cross. With points 4, 5, 6
    // and 9 selected the run covers 4 to 6 and 9 is not marked; with 4 and 6 selected there is a
    // cross at 4.
    if (first->siguiente && first->siguiente->seleccionado) {
        std::vector<LatLng> run;
        for (const _TRACKPOINT* point = first; point && point->seleccionado; point = point->siguiente)
            run.push_back(positionOf(*point));
        overlayOnTop(kTramos)->Routes.push_back(
            std::make_shared<MapRoute>(std::move(run), formatText("%1d", ruta->id),
                                       pen(dft->colorSeleccion, dft->anchoSeleccion), record));
        return;
    }

    auto cross = std::make_shared<MapMarker>();
    cross->Kind = MarkerKind::Cross;
    cross->Position = positionOf(*first);
    cross->Pen = pen(dft->colorCruz, dft->anchoCruz);
    cross->Record = record;
    overlayOnTop(kCursor)->Markers.push_back(cross);
    // Only the cross brings the map along; a run outside the view leaves it where it is.
    if (!gMapControl1.CurrentViewArea().contains(cross->Position))
        gMapControl1.SetPosition(cross->Position);
}

// An overlay that exists keeps its place in the stack; a new one goes on top.
std::shared_ptr<MapOverlay> GMapSendaro::overlayOnTop(const QString& id)
{
    if (auto overlay = gMapControl1.FindOverlay(id))
        return overlay;
    return gMapControl1.Overlays.emplace_back(std::make_shared<MapOverlay>(id));
}

// Leaves the bare map without reading lib or dft, so it works when neither is set.
void GMapSendaro::DibujarSoloMapa()
{
    modoEdicion = 0;
    dropEditObjects();
    gMapControl1.Overlays.clear();
    routeOverlay = std::make_shared<MapOverlay>(kRutas);
    markOverlay = std::make_shared<MapOverlay>(kWayPoints);
    gMapControl1.Refresh();
}

void GMapSendaro::EnviarMensaje(int code, void* record)
{
    if (Papa)
        Papa->onControlEvent(WM_GMAPSENDARO, code, record);
}

void GMapSendaro::EscribirEstado(const QString& text)
{
    // The text must be in place before the message, since the receiver shows it during the call.
    if (stringEstado)
        *stringEstado = text;
    EnviarMensaje(MAP_STATUS_TEXT);
}

bool GMapSendaro::onMouseDown(const MapMouseEvent& event)
{
    // Outside edit mode the answer is false and the edit code is not called.
    return modoEdicion != 0 && EdicionMouseDown(event);
}

void GMapSendaro::onMouseMove(const MapMouseEvent& event)
{
    // The fields are set before the edit code and the receiver run, so that both find the current
    // position in them.
    localX = event.local.x();
    localY = event.local.y();
    ry = event.position.lat;
    rx = event.position.lng;
    if (modoEdicion != 0)
        EdicionMouseMove(event);
    EnviarMensaje(MAP_MOUSE_MOVE);
}

// The flag makes the next onMouseClick return at once, so that a click on a marker is not also
// taken for a click on the map. In edit modes other than 2 it stays unset, and the click is
// handled there like one on the bare map.
void GMapSendaro::onMarkerClick(const std::shared_ptr<MapMarker>& marker, const MapMouseEvent& event)
{
    if (modoEdicion == 2) {
        cancelarBotonIzquierdo = true;
        EdicionMarkerClick(marker, event);
    } else if (modoEdicion == 0) {
        cancelarBotonIzquierdo = true;
        // Sent for whichever button was clicked. A right click sends its second message afterwards
        // and without a record, so the receiver has to keep the way point from the first.
        EnviarMensaje(MAP_WAYPOINT_CLICK, wayPointOfMarker(*marker));
        if (event.button == Qt::RightButton)
            EnviarMensaje(MAP_WAYPOINT_RIGHT_CLICK);
    }
}

void GMapSendaro::onMouseClick(const MapMouseEvent& event)
{
    // Reading the flag also resets it, so it suppresses a single click, whatever its button.
    if (std::exchange(cancelarBotonIzquierdo, false))
        return;
    // The middle button goes to the edit code in every mode, even with modoEdicion at 0.
    if (event.button == Qt::MiddleButton)
        EdicionClickCentral(event);
    else if (event.button == Qt::LeftButton && modoEdicion != 0)
        EdicionClickIzquierdo(event);
    else if (event.button == Qt::LeftButton)
        EnviarMensaje(MAP_CLICK);
}

// Finds the way point in lib through the ids in the marker, trail first, as the way point is
// searched only within its trail. The result points into the library's list, or is null when
// either id is gone.
_WAYPOINT* GMapSendaro::wayPointOfMarker(const MapMarker& marker) const
{
    if (!lib)
        return nullptr;
    const MapRecord& record = marker.Record;
    // A marker without a way-point record is matched by its position instead; the longitude goes
    // first in this call.
    if (record.kind != MapRecord::Kind::WayPoint)
        return lib->DameWayPointSegunCoordenadas(marker.Position.lng, marker.Position.lat, false);
    const auto ruta = std::ranges::find(lib->rutas, record.trailId, &_RUTA::id);
    if (ruta == lib->rutas.end())
        return nullptr;
    const auto point = std::ranges::find(ruta->wayPoints, record.wayPointId, &_WAYPOINT::id);
    return point == ruta->wayPoints.end() ? nullptr : &*point;
}
