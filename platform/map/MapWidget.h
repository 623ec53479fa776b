#pragma once

#include "platform/map/MapOverlay.h"
#include "platform/map/RouteLayer.h"
#include "platform/map/tiles/TileLoader.h"

#include <QWidget>

struct MapMouseEvent {
    QPoint local;
    LatLng position;
    /// Qt::NoButton in a move.
    Qt::MouseButton button;
};

/// A web map with overlays of routes and markers. The left or the right button drags it. The wheel zooms on
/// the position under the pointer and takes both to the middle; where the window system does not let a
/// program move the pointer, both stay where they are.
class MapWidget : public QWidget {
public:
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = MercatorProjection::kMaxZoom;

    explicit MapWidget(QWidget* parent = nullptr);

    /// At first the default one of MapProviderTable. No tile is loaded before the map is drawn.
    const MapProvider& Provider() const { return provider_; }
    void SetProvider(const MapProvider& provider);
    void SetTileAccess(const TileAccess& access);
    bool ShowTileGridLines() const { return showTileGridLines_; }
    void SetShowTileGridLines(bool show);

    int Zoom() const { return zoom_; }
    /// Keeps the position; a level beyond the limits gives the nearest limit.
    void SetZoom(int zoom);
    /// The position at the middle of the widget.
    LatLng Position() const { return position_; }
    /// A longitude beyond 180 degrees goes round the globe; the latitude is clipped to the map.
    void SetPosition(LatLng position);
    /// Centres the routes of an overlay at the largest zoom at which they fit the widget's present size.
    /// False, with the view unchanged, when the overlay is not on the map or has no route points.
    bool ZoomAndCenterRoutes(const QString& overlayId);

    /// From local (0, 0) to (width, height), or to the edge of the world where that comes first.
    LatLngRect CurrentViewArea() const;
    /// The same in map pixels and not cut at the edge of the world: the exact frame of GrabImage().
    MapView View() const { return MapView::centredOn(position_, zoom_, size()); }
    LatLng FromLocalToLatLng(QPoint local) const { return View().toLatLng(local); }
    QPoint FromLatLngToLocal(LatLng position) const { return View().toLocal(position); }

    /// Later overlays are drawn on top. Call Refresh() after changing them or anything in them.
    MapOverlays Overlays;
    /// The first overlay with this identifier, or null.
    std::shared_ptr<MapOverlay> FindOverlay(const QString& id) const;
    /// Projects a route's points anew and refreshes.
    void UpdateRouteLocalPosition(MapRoute& route);
    void Refresh() { update(); }

    /// The map as it is now, one image pixel for each local pixel, also when it is hidden or covered.
    QImage GrabImage();
    /// Blocks, running no event loop, until each tile of the view has arrived or failed; false when the time
    /// runs out first.
    bool WaitForTiles(std::chrono::milliseconds limit);

    // Events. They are called at once on the user-interface thread, and may change the view and the overlays.
    std::function<void()> OnMapZoomChanged;
    std::function<void()> OnMapTypeChanged;
    /// Returning true claims the press: it does not drag the map, and its release is a click however far the
    /// mouse has moved.
    std::function<bool(const MapMouseEvent&)> OnMouseDown;
    std::function<void(const MapMouseEvent&)> OnMouseMove;
    /// The topmost marker under a click, before OnMouseClick.
    std::function<void(const std::shared_ptr<MapMarker>&, const MapMouseEvent&)> OnMarkerClick;
    /// The release of any button that has not dragged the map.
    std::function<void(const MapMouseEvent&)> OnMouseClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    /// Asks the window system to move the mouse pointer, which it may refuse.
    virtual void movePointer(QPoint local);

private:
    struct Press {
        Qt::MouseButton button;
        QPoint last; ///< where it began, or where the drag last moved the map
        bool mayDrag;
        bool dragging = false;
    };

    void setView(LatLng position, int zoom);
    void dragTo(QPoint local);
    std::optional<Press> endPress();
    MapMouseEvent toMapEvent(const QMouseEvent& event) const;
    std::shared_ptr<MapMarker> markerAt(QPoint local) const;
    std::vector<TileId> requestTiles();
    void paintMap(QPainter& painter);
    void paintOverlays(QPainter& painter, const MapView& view);

    MapProvider provider_;
    TileAccess access_;
    bool showTileGridLines_ = false;
    int zoom_ = 12;
    LatLng position_;
    std::optional<Press> press_;
    int wheelAngle_ = 0;                  ///< turned and not yet worth a zoom level
    std::vector<RouteLayer> routeLayers_; ///< one for each overlay
    std::optional<TileLoader> loader_;
};
