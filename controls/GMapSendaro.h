#pragma once

#include "platform/map/MapWidget.h"
#include "platform/map/tiles/MapProviderTable.h"

#include <QWidget>

#include <memory>

class CDefectoSendaro;
class CLibreriaSendaro;
class ControlEventReceiver;
struct _WAYPOINT;

/// The map of the main window: the trail library over web map tiles. It shows the contour lines of the
/// terrain model in use, the selected trails with their way points, and the selected run of track points or a
/// cross at the single selected track point, and reports mouse moves and clicks to `Papa`.
///
/// Every route and marker it draws carries a MapRecord that names its trail and way point; the names and tool
/// tips say the same for those who read them.
class GMapSendaro : public QWidget {
public:
    explicit GMapSendaro(QWidget* parent = nullptr);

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

protected:
    // The map edition mode works through these. Until it exists they do nothing.

    /// A press of any button in edition states 1 to 5. Returning true claims it: the map does not drag, and
    /// the release is a click however far the mouse has moved (freehand drawing).
    virtual bool EdicionMouseDown(const MapMouseEvent&) { return false; }
    /// A mouse move in any edition state, after `rx`, `ry`, `localX` and `localY` are updated and before
    /// MAP_MOUSE_MOVE is sent.
    virtual void EdicionMouseMove(const MapMouseEvent&) {}
    /// A marker click in edition state 2; the map click that follows is already swallowed.
    virtual void EdicionMarkerClick(const std::shared_ptr<MapMarker>&, const MapMouseEvent&) {}
    /// A left click, not swallowed by a marker, in edition states 1 to 5.
    virtual void EdicionClickIzquierdo(const MapMouseEvent&) {}
    /// A middle click, not swallowed by a marker, in any state (the edition ignores it in the view state).
    virtual void EdicionClickCentral(const MapMouseEvent&) {}

    /// Sends one event of the map to `Papa`, synchronously.
    void EnviarMensaje(int code, void* record = nullptr);
    /// Writes the host's status text and tells it so.
    void EscribirEstado(const QString& text);

private:
    bool onMouseDown(const MapMouseEvent& event);
    void onMouseMove(const MapMouseEvent& event);
    void onMarkerClick(const std::shared_ptr<MapMarker>& marker, const MapMouseEvent& event);
    void onMouseClick(const MapMouseEvent& event);

    void drawContours(MapOverlays& overlays) const;
    /// The way point that a marker stands for: by its record, or for a marker without one the nearest way
    /// point of any trail.
    _WAYPOINT* wayPointOfMarker(const MapMarker& marker) const;
    /// The overlay with this identifier, or a new one added on top.
    std::shared_ptr<MapOverlay> overlayOnTop(const QString& id);

    MapProviderTable providers_;
};
