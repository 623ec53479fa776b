#pragma once

#include "platform/map/MapWidget.h"
#include "platform/map/tiles/MapProviderTable.h"
#include "platform/win/Color.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class CDefectoSendaro;
class CLibreriaSendaro;
class ControlEventReceiver;
class TrackPointIndex;
struct _RUTA;
struct _TRACKPOINT;
struct _WAYPOINT;

/// The map of the main window: the trail library over web map tiles. It shows the contour lines of the
/// terrain model in use, the selected trails with their way points, and the selected run of track points or a
/// cross at the single selected track point, and reports mouse moves and clicks to `Papa`.
///
/// Every route and marker it draws carries a MapRecord that names its trail and way point; the names and tool
/// tips say the same for those who read them.
///
/// In its edition mode the user draws and changes trails and way points on the map objects alone; the trail
/// library changes only when the host saves the edition (saveEdition). The states of `modoEdicion`: 0 view,
/// 1 create or edit a trail, 2 select, 3 new way point, 4 delete trail, 5 move way point.
class GMapSendaro : public QWidget {
public:
    explicit GMapSendaro(QWidget* parent = nullptr);
    ~GMapSendaro() override;

    // Set by the host; none of them is owned.
    ControlEventReceiver* Papa = nullptr;
    CLibreriaSendaro* lib = nullptr;
    CDefectoSendaro* dft = nullptr;
    /// Written before a MAP_STATUS_TEXT event.
    QString* stringEstado = nullptr;

    /// The edition state; 0 is the view state. Every full redraw returns to it.
    int modoEdicion = 0;
    /// Degrees covered by one screen pixel in the current view; 0.0 for a view without extent.
    double unPixelGeograficas = 0.0;
    /// Longitude and latitude of the mouse.
    double rx = 0.0;
    double ry = 0.0;
    /// Terrain elevation under the mouse, written by the host on each mouse move.
    double rz = 0.0;
    /// Last mouse position in control pixels.
    int localX = 0;
    int localY = 0;
    /// A marker click swallows the map click that follows it.
    bool cancelarBotonIzquierdo = false;
    /// "Rutas" and "WayPoints" of the current drawing.
    std::shared_ptr<MapOverlay> routeOverlay;
    std::shared_ptr<MapOverlay> markOverlay;

    MapWidget gMapControl1;

    /// The provider of an index of the map setting; the default one for any index outside the table.
    const MapProvider& DameProveedor(int proveedor) const;

    /// Recomputes `unPixelGeograficas`, along the latitude or the longitude as the settings say.
    void CalculaUnPixelGeograficas();

    /// Rebuilds every overlay from the library; with `zoomRutas` the view then fits all trail routes.
    void DibujarGMapRutas(bool zoomRutas);

    /// Rebuilds only "tramos" and "cursor" from the selection flags.
    void DibujarGMapTramos();

    /// Removes every overlay so that only the tiles show; the next full redraw brings them back.
    void DibujarSoloMapa();

    // ---- The edition mode. The host writes `modoEdicion`, `moverVertice`, `moverRuta`, `unirRuta` and
    // `rutaActiva` directly; `rx` and `ry` hold the active vertex after an operation.

    /// The next left click in state 1 starts a new trail.
    bool pincharPuntoInicial = true;
    /// The trail being edited, a route of "Rutas".
    std::shared_ptr<MapRoute> crearRuta;
    /// The index of its active vertex.
    int nPuntoActivo = 0;
    /// The rubber band: the active vertex, the mouse, and the vertex after the active one (or the mouse).
    std::shared_ptr<MapRoute> crearRutaGoma;
    /// A click moves the active vertex instead of inserting one after it.
    bool moverVertice = false;
    /// The next click moves the edited trail, with the way points nearest to it.
    bool moverRuta = false;
    /// The next click joins the trail under it to the edited one.
    bool unirRuta = false;
    /// The left button is held while a trail is edited: freehand drawing.
    bool botonIzquierdoPulsandolo = false;
    /// The trail that was active when the edition began; the commit copies its attributes to new trails.
    _RUTA* rutaActiva = nullptr;

    /// Leaves state 1 for state 0: the rubber band goes, and so does every route of fewer than two points.
    void FinalizarEdicionRuta();
    /// Removes the active vertex, unless it is the first one; the previous one becomes active.
    void BorrarVertice();
    /// Steps the active vertex on or back, wrapping round at the ends.
    void AnteriorSiguienteVertice(bool siguiente);
    /// Reverses the edited trail; the active vertex stays the same point.
    void InvertirRuta();
    /// Breaks the edited trail after its active vertex into two trails of at least two vertices each.
    void romperRuta();
    /// Removes the selected (red) way-point markers; their records go at the commit.
    void BorrarWaypointsSelected();
    bool hayWayPointsSeleccionados() const;
    /// Called by the host when an edition begins, once it has marked the trails of the edition: takes their
    /// track points into the index that the commit searches, so that the commit need not read them all.
    /// The trails do not change while the edition lasts; the next full redraw or the commit lets it go.
    void beginEdition();
    /// Writes the routes and way-point markers of the edition into the trail library.
    void saveEdition();

protected:
    /// A left press in state 1 on a started trail, with no move, join or vertex move pending, starts
    /// freehand drawing and claims the press, so that the map does not drag.
    virtual bool EdicionMouseDown(const MapMouseEvent& event);
    /// Follows the mouse with the rubber band, adding freehand vertices at the configured spacing.
    virtual void EdicionMouseMove(const MapMouseEvent& event);
    /// In state 2 a way-point marker toggles its selection; the map click that follows is already swallowed.
    virtual void EdicionMarkerClick(const std::shared_ptr<MapMarker>& marker, const MapMouseEvent& event);
    /// A left click, not swallowed by a marker, in edition states 1 to 5.
    virtual void EdicionClickIzquierdo(const MapMouseEvent& event);
    /// A middle click, not swallowed by a marker, in any state: outside the view state it ends the trail
    /// edit and goes to state 2.
    virtual void EdicionClickCentral(const MapMouseEvent& event);

    /// Adds the rubber band and the cross of the trail numbered `Id` at (`ry`, `rx`); the trail is started.
    void CrearRutaGomaYMarcaParaEdicion(int Id);
    /// The cross label of the trail numbered `id`: its number, and as the settings say its length and `rz`.
    void DameEtiquetaRuta(QString& str, int id) const;
    /// Makes the trail under (`rx`, `ry`) the edited one, its nearer vertex active; state 1.
    void ActivarRutaTrackPointParaEditar();
    /// Removes the trail under (`rx`, `ry`) with its cross; state 2.
    void BorrarRuta();
    /// Joins the trail under (`rx`, `ry`) and the edited one; false when the click hits no other trail.
    bool UnirRutaConOtra();
    /// The index in "Rutas" of the route, rubber band aside, with the vertex nearest to a longitude `x` and
    /// latitude `y`; -1 when there is none.
    int DameRutaSegunWayPoint(double x, double y) const;
    /// Swaps a way-point marker between green (not selected) and red (selected), moving it to the end.
    void seleccionarWayPoint(const std::shared_ptr<MapMarker>& marker);
    /// A new green way-point marker at (`ry`, `rx`).
    void CrearWayPoint();
    /// Moves the most recently selected way-point marker to (`ry`, `rx`), green again; state 2.
    void MoverWaypoint();

    /// Sends one event of the map to `Papa`, synchronously.
    void EnviarMensaje(int code, void* record = nullptr);
    /// Writes the host's status text and tells it so.
    void EscribirEstado(const QString& text);

private:
    static MapPen pen(COLORREF color, int width);

    bool onMouseDown(const MapMouseEvent& event);
    void onMouseMove(const MapMouseEvent& event);
    void onMarkerClick(const std::shared_ptr<MapMarker>& marker, const MapMouseEvent& event);
    void onMouseClick(const MapMouseEvent& event);

    void drawContours(MapOverlays& overlays) const;
    /// "tramos" and "cursor" emptied, then drawn from `first`, the first selected track point of `ruta`, the
    /// first trail shown (null: none selected). A full redraw finds it on its own walk over the points.
    void drawRuns(const _RUTA* ruta, const _TRACKPOINT* first);
    /// The way point that a marker stands for: by its record, or for a marker without one the nearest way
    /// point of any trail.
    _WAYPOINT* wayPointOfMarker(const MapMarker& marker) const;
    /// The overlay with this identifier, or a new one added on top.
    std::shared_ptr<MapOverlay> overlayOnTop(const QString& id);

    // The edition.
    bool trailStarted() const;
    /// The edit objects go with the overlays of a full redraw.
    void dropEditObjects();
    /// A click in state 1: a new trail, or a vertex, a move or a join on the edited one.
    void clickWhileEditing();
    void insertVertex(LatLng position);
    void moveEditedTrail();
    /// The first route that the pick test hits at (`rx`, `ry`), and the end of its hit segment nearer to the
    /// click; null when none is hit.
    std::shared_ptr<MapRoute> routeUnderClick(bool withTwoPoints, int& nearerEnd) const;
    /// The number of the next new trail.
    int numeroNuevaRuta() const;
    std::shared_ptr<MapRoute> newTrailRoute(int number, std::vector<LatLng> points) const;
    std::shared_ptr<MapMarker> crossOf(const MapRoute& route) const;
    /// A cross for the trail of a route's record.
    void addCross(const MapRecord& trail, LatLng position);
    void removeCross(const MapRoute& route);
    /// Moves the cross of a route, when a position is given, and renews its label.
    void renewCross(const MapRoute& route, std::optional<LatLng> position);
    void removeRoute(const MapRoute& route);
    /// Rubber-band points 0 and 2 from the active vertex, point 1 at the mouse.
    void followWithRubberBand();
    LatLng activeVertex() const;
    void setActivePosition();

    /// The trails that the last full redraw showed, by id: those of an edition that have a route.
    std::vector<std::int32_t> shownTrails_;
    /// Where the mouse was last seen.
    LatLng mouse_;
    /// The track points of the trails of the edition, taken when it began.
    std::unique_ptr<TrackPointIndex> markedPoints_;

    MapProviderTable providers_;
};
