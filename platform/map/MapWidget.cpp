/*
 * Shows map tiles, routes and markers around a position at a zoom level, and turns mouse input
 * into changes of both. Setters, dragging and the wheel go through setView(), which keeps the
 * values in range and schedules a repaint. Painting asks the tile loader for what the view needs;
 * requestTiles() creates the loader on demand, and a new provider or access drops it. The state of
 * a mouse press lives in press_ until its release, and decides between a drag and a click.
 */
#include "platform/map/MapWidget.h"

#include "platform/map/MarkerPainter.h"
#include "platform/map/RouteShape.h"
#include "platform/map/TilePainter.h"
#include "platform/map/tiles/MapProviderTable.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor kEmptyColor(222, 222, 218);

template <class Handler, class... Arguments>
void notify(const Handler& handler, const Arguments&... arguments)
{
    if (handler)
        handler(arguments...);
}

} // namespace

MapWidget::MapWidget(QWidget* parent)
    : QWidget(parent), provider_(MapProviderTable().at(MapProviderTable::kDefaultIndex))
{
    // Qt does not clear the background then, so paintMap() has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Right-button events then reach the mouse handlers, which let that button drag too.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Without tracking, OnMouseMove would be called only while a button is down.
    setMouseTracking(true);
}

void MapWidget::SetProvider(const MapProvider& provider)
{
    if (provider == provider_)
        return;
    provider_ = provider;
    // The loader was made with the old provider; the next requestTiles() makes another.
    loader_.reset();
    update();
    notify(OnMapTypeChanged);
}

void MapWidget::SetTileAccess(const TileAccess& access)
{
    access_ = access;
    loader_.reset();
    update();
}

void MapWidget::SetShowTileGridLines(bool show)
{
    showTileGridLines_ = show;
    update();
}

void MapWidget::SetZoom(int zoom)
{
    setView(position_, zoom);
}

void MapWidget::SetPosition(LatLng position)
{
    // Wraps the longitude into -180 to 180 degrees: 190 becomes -170.
    setView({position.lat, std::remainder(position.lng, 360.0)}, zoom_);
}

void MapWidget::setView(LatLng position, int zoom)
{
    position_ = MercatorProjection::Clip(position);
    // Compares zoom levels after clamping, so a request beyond the limit that changes nothing is
    // not reported. The handler below runs when position and zoom are both set.
    const int previous = std::exchange(zoom_, std::clamp(zoom, MinZoom, MaxZoom));
    update();
    if (zoom_ != previous)
        notify(OnMapZoomChanged);
}

bool MapWidget::ZoomAndCenterRoutes(const QString& overlayId)
{
    const auto overlay = FindOverlay(overlayId);
    if (!overlay)
        return false;
    UnitBox box;
    for (const auto& route : overlay->Routes)
        box.add(route->Shape()->bounds());
    if (box.isEmpty())
        return false;

    // The middle is taken in projected units, because Mercator stretches latitudes and their mean
    // would not lie in the middle of the screen.
    const LatLng centre =
        MercatorProjection::FromUnitToLatLng({(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2});
    const auto fits = [&](int zoom) {
        const MapView view = MapView::centredOn(centre, zoom, size());
        return rect().contains(view.toLocal(box.min)) && rect().contains(view.toLocal(box.max));
    };
    // Takes the closest zoom at which both corners of the box are inside the widget. MinZoom is
    // used even when the box does not fit there.
    int zoom = MaxZoom;
    while (zoom > MinZoom && !fits(zoom))
        --zoom;
    setView(centre, zoom);
    return true;
}

LatLngRect MapWidget::CurrentViewArea() const
{
    const LatLng topLeft = FromLocalToLatLng({0, 0});
    const LatLng bottomRight = FromLocalToLatLng({width(), height()});
    return {topLeft.lng, topLeft.lat, bottomRight.lng, bottomRight.lat};
}

std::shared_ptr<MapOverlay> MapWidget::FindOverlay(const QString& id) const
{
    const auto found = std::ranges::find(Overlays, id, &MapOverlay::Id);
    return found == Overlays.end() ? nullptr : *found;
}

void MapWidget::UpdateRouteLocalPosition(MapRoute& route)
{
    // Called only for its side effect of dropping the projected shape; the returned points are not
    // needed.
    route.EditPoints();
    update();
}

QImage MapWidget::GrabImage()
{
    // A widget without area gives a null image, on which no painter may start. Call WaitForTiles()
    // first to give the tiles time to load.
    QImage image(size(), QImage::Format_RGB32);
    if (!image.isNull()) {
        QPainter painter(&image);
        painter.setFont(font());
        paintMap(painter);
    }
    return image;
}

bool MapWidget::WaitForTiles(std::chrono::milliseconds limit)
{
    // Must come first, as it creates loader_ when there is none.
    requestTiles();
    return loader_->wait(limit);
}

std::vector<TileId> MapWidget::requestTiles()
{
    if (!loader_) {
        // The queued call runs update() in the widget's own thread, whichever thread the loader
        // calls from.
        loader_.emplace(provider_, access_, [this] {
            QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
        });
    }
    std::vector<TileId> tiles = tilesOfView(View(), provider_.maxZoom);
    loader_->request(tiles);
    return tiles;
}

void MapWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintMap(painter);
}

void MapWidget::paintMap(QPainter& painter)
{
    const MapView view = View();
    const std::vector<TileId> tiles = requestTiles();
    painter.fillRect(rect(), kEmptyColor);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintTiles(painter, view, tiles, *loader_);
    if (showTileGridLines_)
        paintTileGrid(painter, view);
    painter.setRenderHint(QPainter::Antialiasing);
    paintOverlays(painter, view);
}

void MapWidget::paintOverlays(QPainter& painter, const MapView& view)
{
    MarkerPainter markers(painter, view);
    // Route layers belong to overlays by index, so there must be one for each before the loop.
    routeLayers_.resize(Overlays.size());
    for (std::size_t i = 0; i < Overlays.size(); ++i) {
        routeLayers_[i].paint(painter, view, Overlays[i]->Routes);
        for (const auto& marker : Overlays[i]->Markers)
            markers.paint(*marker);
    }
    // A second pass, so that tool tips lie above the routes and markers of all overlays.
    for (const auto& overlay : Overlays) {
        for (const auto& marker : overlay->Markers)
            markers.paintToolTip(*marker);
    }
}

void MapWidget::mousePressEvent(QMouseEvent* event)
{
    const MapMouseEvent press = toMapEvent(*event);
    // One press at a time: a second button is ignored while the first is still down.
    if (press_ && press_->button != press.button && event->buttons().testFlag(press_->button))
        return;
    // Clears a press whose release did not arrive, before the handler runs.
    endPress();
    const bool claimed = OnMouseDown && OnMouseDown(press);
    const bool dragButton = press.button == Qt::LeftButton || press.button == Qt::RightButton;
    // A press that the handler claimed is still recorded, so its release counts as a click, but it
    // cannot drag the map.
    press_ = Press{press.button, press.local, dragButton && !claimed};
}

void MapWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A window that opens during a press takes the release with it.
    if (press_ && !event->buttons().testFlag(press_->button))
        endPress();
    if (press_ && press_->mayDrag)
        dragTo(event->position().toPoint());
    notify(OnMouseMove, toMapEvent(*event));
}

void MapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The order matters: endPress() runs only for the button that was pressed, and the press it
    // returns tells whether this was a drag, which is no click.
    if (!press_ || press_->button != event->button() || endPress()->dragging)
        return;
    const MapMouseEvent click = toMapEvent(*event);
    // A click on a marker is reported twice, first for the marker and then for the map.
    if (const auto marker = markerAt(click.local))
        notify(OnMarkerClick, marker, click);
    notify(OnMouseClick, click);
}

void MapWidget::wheelEvent(QWheelEvent* event)
{
    // Fine wheels send parts of a step of 120, so the rest is carried over: three turns of 50 add
    // up to 150, which zooms once and leaves 30. At a zoom limit whole steps are dropped, not
    // saved up.
    wheelAngle_ += event->angleDelta().y();
    const int zoom = std::clamp(zoom_ + wheelAngle_ / QWheelEvent::DefaultDeltasPerStep, MinZoom, MaxZoom);
    wheelAngle_ %= QWheelEvent::DefaultDeltasPerStep;
    if (zoom == zoom_)
        return;

    // Not the event's position: events of a fast turn were queued before the pointer was moved.
    const auto pointer = [this] { return mapFromGlobal(QCursor::pos(screen())); };
    const QPoint middle = View().middle();
    // The exact position, so that zooming far out and in again returns to the same place.
    const LatLng target = pointer() == middle ? position_ : FromLocalToLatLng(pointer());
    movePointer(middle);
    // The pointer is read back because the system may not have moved it. If it is still 100 pixels
    // right of the middle, the new centre is taken 100 pixels left of the target, which puts the
    // target under the pointer.
    const QPoint offset = pointer() - middle;
    setView(offset.isNull() ? target : MapView::centredOn(target, zoom, size()).toLatLng(middle - offset),
            zoom);
}

void MapWidget::movePointer(QPoint local)
{
    QCursor::setPos(screen(), mapToGlobal(local));
}

void MapWidget::dragTo(QPoint local)
{
    const QPoint moved = local - press_->last;
    // Until the drag starts, `last` stays at the press, so small moves add up to the start
    // distance and a shaky click is not taken for a drag.
    if (!press_->dragging) {
        if (moved.manhattanLength() < QApplication::startDragDistance())
            return;
        press_->dragging = true;
        setCursor(Qt::ClosedHandCursor);
    }
    press_->last = local;
    // The map follows the pointer: a move of 10 pixels to the right centres the place that was 10
    // pixels left of the middle.
    setView(FromLocalToLatLng(View().middle() - moved), zoom_);
}

// Returns the press it ended, or nothing, so that the caller can still see whether it was a drag.
std::optional<MapWidget::Press> MapWidget::endPress()
{
    if (press_ && press_->dragging)
        unsetCursor();
    return std::exchange(press_, std::nullopt);
}

MapMouseEvent MapWidget::toMapEvent(const QMouseEvent& event) const
{
    const QPoint local = event.position().toPoint();
    return {local, FromLocalToLatLng(local), event.button()};
}

// Goes through the markers in painting order and keeps the last hit, which is the one drawn on
// top; stopping at the first would pick a covered one.
std::shared_ptr<MapMarker> MapWidget::markerAt(QPoint local) const
{
    const MapView view = View();
    std::shared_ptr<MapMarker> topmost;
    for (const auto& overlay : Overlays) {
        for (const auto& marker : overlay->Markers) {
            if (MarkerPainter::area(*marker, view).contains(local))
                topmost = marker;
        }
    }
    return topmost;
}
