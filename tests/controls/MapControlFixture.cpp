/*
 * Builds the map control that the tests work on and the means to drive and observe it. Attaching
 * links a control to the fixture's library, settings, status and receiver; mouse events then go to
 * the target control, and what it reports comes back through the receiver as a list of snapshots.
 * Trails and way points go straight into the library and appear only after a redraw.
 */
#include "tests/controls/MapControlFixture.h"

#include "platform/map/MarkerPainter.h"
#include "tests/support/MapTiles.h"

#include <QApplication>
#include <QMouseEvent>

void RecordingReceiver::onControlEvent(unsigned message, int code, void* record)
{
    EXPECT_EQ(message, WM_GMAPSENDARO);
    // Position and status are copied at once, because the control overwrites them with the next
    // event.
    const MapEvent& event =
        events.emplace_back(MapEvent{code, record, map->rx, map->ry, map->localX, map->localY,
                                     map->stringEstado ? *map->stringEstado : ""});
    if (handler)
        handler(event);
}

std::vector<int> RecordingReceiver::codes() const
{
    std::vector<int> codes;
    for (const MapEvent& event : events) {
        // Moves would bury the clicks that most callers compare.
        if (event.code != MAP_MOUSE_MOVE)
            codes.push_back(event.code);
    }
    return codes;
}

MapControlFixture::MapControlFixture()
{
    attach(map);
}

void MapControlFixture::attach(GMapSendaro& control)
{
    // The local folder is set before the control is shown, so that its first picture already uses
    // these tiles.
    control.gMapControl1.SetProvider(MapProvider::localFolder(tiles.path(), 19));
    control.lib = &lib;
    control.dft = &dft;
    control.Papa = &receiver;
    control.stringEstado = &status;
    receiver.map = &control;
    control.resize(640, 480);
    control.show();
    control.gMapControl1.SetPosition({40, -3});
}

_RUTA* MapControlFixture::addTrail(const std::vector<LatLng>& positions, bool selected)
{
    _RUTA* ruta = lib.IncluyeDato(lib.rutas);
    ruta->seleccionada = selected;
    for (const LatLng position : positions) {
        _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
        point->latitud = position.lat;
        point->longitud = position.lng;
    }
    return ruta;
}

_WAYPOINT* MapControlFixture::addWayPoint(_RUTA* ruta, LatLng position, const QString& name, bool selected)
{
    _WAYPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->wayPoints);
    point->latitud = position.lat;
    point->longitud = position.lng;
    point->nombre = name;
    point->seleccionado = selected;
    return point;
}

QStringList MapControlFixture::overlayIds() const
{
    QStringList ids;
    for (const auto& overlay : map.gMapControl1.Overlays)
        ids.append(overlay->Id);
    return ids;
}

const MapOverlay& MapControlFixture::overlay(const QString& id) const
{
    // Static, so the reference returned after a failed lookup stays valid and the test can report
    // its failure and carry on.
    static const MapOverlay missing("missing");
    const auto found = map.gMapControl1.FindOverlay(id);
    EXPECT_TRUE(found) << qPrintable(id);
    return found ? *found : missing;
}

QImage MapControlFixture::settledPicture()
{
    return settledMapPicture(tiles.path(), map.gMapControl1);
}

void MapControlFixture::send(QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QWidget& widget = target->gMapControl1;
    QMouseEvent event(type, local, widget.mapToGlobal(local), button, held, {});
    // Delivered before the call returns, so the receiver's list can be read straight afterwards.
    QApplication::sendEvent(&widget, &event);
}

void MapControlFixture::click(QPoint local, Qt::MouseButton button)
{
    send(QEvent::MouseButtonPress, local, button, button);
    // On release no button is held any more, as Qt reports it for a real mouse.
    send(QEvent::MouseButtonRelease, local, button, {});
}

QPoint MapControlFixture::on(const MapMarker& marker) const
{
    return MarkerPainter::area(marker, target->gMapControl1.View()).center();
}
