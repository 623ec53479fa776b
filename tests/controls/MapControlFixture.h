#pragma once

#include "controls/ControlEvents.h"
#include "controls/GMapSendaro.h"
#include "core/settings/CDefectoSendaro.h"
#include "tests/support/TestSupport.h"
#include "trail/CLibreriaSendaro.h"

#include <QEvent>
#include <QTemporaryDir>

/// What a main window would see of the map, and what the map showed at that moment.
struct MapEvent {
    int code;
    void* record;
    double rx;
    double ry;
    int localX;
    int localY;
    QString status;
};

struct RecordingReceiver : ControlEventReceiver {
    void onControlEvent(unsigned message, int code, void* record) override;

    const GMapSendaro* map = nullptr;
    std::vector<MapEvent> events;
    /// Runs inside each event, as a main window's handler would.
    std::function<void(const MapEvent&)> handler;

    /// The codes, leaving out the mouse moves.
    std::vector<int> codes() const;
};

/// A 640 x 480 map control of central Spain at zoom 12, shown on the offscreen screen, over a local tile
/// folder that pictures fill as they need, with a library, the default settings and a recording receiver.
struct MapControlFixture : testing::Test {
    MapControlFixture();

    /// Gives a control this fixture's library, settings, status text and receiver, and the view of `map`.
    void attach(GMapSendaro& control);

    /// A trail of the library at these positions; selected as given.
    _RUTA* addTrail(const std::vector<LatLng>& positions, bool selected = true);
    _WAYPOINT* addWayPoint(_RUTA* ruta, LatLng position, const QString& name = {}, bool selected = false);

    /// The overlays on the map, by identifier, in drawing order.
    QStringList overlayIds() const;
    /// The named overlay on the map; fails the test when it is not there.
    const MapOverlay& overlay(const QString& id) const;

    /// The picture of the control once every tile of its view has been made and has arrived.
    QImage settledPicture();

    /// Local pixels of the map widget.
    QPoint local(LatLng position) const { return map.gMapControl1.FromLatLngToLocal(position); }
    LatLng position(QPoint local) const { return map.gMapControl1.FromLocalToLatLng(local); }

    // The mouse on the map widget of `target`.
    void send(QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held);
    void click(QPoint local, Qt::MouseButton button = Qt::LeftButton);
    /// Where a click hits a marker of the map.
    QPoint on(const MapMarker& marker) const;

    QTemporaryDir tiles;
    CDefectoSendaro dft;
    CLibreriaSendaro lib;
    QString status;
    RecordingReceiver receiver;
    GMapSendaro map;
    /// The control that the mouse works on.
    GMapSendaro* target = &map;
};
