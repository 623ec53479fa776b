/*
 * Turns edition codes and view pixels into mode changes, flags and operations on the map control,
 * so a test can run a whole editing session without a main window. The mode in `modoEdicion`
 * decides what a code does, and the first code given in mode 0 also begins the edition. Some codes
 * act at once, while others only set a flag or mode that a later click acts on. Results are read
 * back from the route overlay by trail number.
 */
#include "tests/controls/MapEditionFixture.h"

MapEditionFixture::MapEditionFixture()
{
    map.CalculaUnPixelGeograficas();
    map.DibujarGMapRutas(false);
}

std::vector<LatLng> MapEditionFixture::positions(const std::vector<QPoint>& pixels) const
{
    std::vector<LatLng> result;
    for (const QPoint pixel : pixels)
        result.push_back(position(pixel));
    return result;
}

_RUTA* MapEditionFixture::trailAt(const std::vector<QPoint>& pixels, bool selected)
{
    _RUTA* ruta = addTrail(positions(pixels), selected);
    // Every pass overwrites the trail's `huso`, so it ends with the value of the last point; a
    // trail with no points keeps the one it had.
    for (_TRACKPOINT& point : ruta->trackPoints) {
        std::int16_t huso = 0;
        lib.utm.GeograficasUTM(point.latitud, point.longitud, point.x, point.y, huso, false);
        ruta->huso = huso;
    }
    return ruta;
}

void MapEditionFixture::press(int code)
{
    // The range test relies on the edition codes being consecutive from EDIT_CREATE to EDIT_JOIN.
    if (map.modoEdicion == 0 && code >= EDIT_CREATE && code <= EDIT_JOIN) {
        if (activeTrail) {
            activeTrail->marcada = true;
            map.rutaActiva = activeTrail;
        }
        // The "or" keeps marks already set, including the one just given to an active trail that
        // is not selected.
        for (_RUTA& ruta : lib.rutas)
            ruta.marcada = ruta.marcada || ruta.seleccionada;
        map.beginEdition();
    }
    // Both flags are read after `beginEdition` and before the switch, so they describe the state
    // the code meets, not the one it leaves.
    const bool editing = map.modoEdicion == 1;
    const bool started = editing && !map.pincharPuntoInicial;
    // A refused code changes only mode 0, to 2; in any other mode it leaves everything as it was.
    const auto refuse = [this] {
        if (map.modoEdicion == 0)
            map.modoEdicion = 2;
    };
    switch (code) {
    case EDIT_CREATE:
        map.FinalizarEdicionRuta();
        map.modoEdicion = 1;
        break;
    case EDIT_SELECT:
        if (editing)
            map.FinalizarEdicionRuta();
        map.modoEdicion = 2;
        break;
    case EDIT_MOVE_VERTEX:
        if (!editing)
            return refuse();
        map.moverRuta = map.unirRuta = false;
        // A toggle: pressing the code a second time turns vertex moving off again.
        map.moverVertice = !map.moverVertice;
        break;
    case EDIT_WAYPOINT:
        if (!dft.verWayPoints)
            return;
        if (editing)
            map.FinalizarEdicionRuta();
        map.moverRuta = map.unirRuta = false;
        map.modoEdicion = 3;
        break;
    case EDIT_DELETE_WAYPOINT:
        if (editing)
            map.FinalizarEdicionRuta();
        map.BorrarWaypointsSelected();
        map.modoEdicion = 2;
        break;
    case EDIT_DELETE:
        map.moverRuta = map.unirRuta = false;
        if (editing)
            map.BorrarVertice();
        else
            map.modoEdicion = 4;
        break;
    case EDIT_PREVIOUS:
    case EDIT_NEXT:
        if (!editing)
            return refuse();
        map.moverRuta = map.unirRuta = false;
        map.AnteriorSiguienteVertice(code == EDIT_NEXT);
        break;
    case EDIT_MOVE:
        // A started trail takes precedence over selected waypoints. Here the move is only armed;
        // the next click gives the destination.
        if (started) {
            map.moverRuta = true;
            map.unirRuta = false;
        } else if (map.hayWayPointsSeleccionados()) {
            map.moverRuta = map.unirRuta = false;
            map.modoEdicion = 5;
        } else {
            refuse();
        }
        break;
    case EDIT_INVERT:
        if (!editing)
            return refuse();
        map.moverRuta = map.unirRuta = false;
        map.InvertirRuta();
        break;
    case EDIT_BREAK:
        if (!started)
            return refuse();
        map.moverRuta = map.unirRuta = false;
        map.romperRuta();
        break;
    case EDIT_JOIN:
        if (!started)
            return refuse();
        // Unlike the break, which acts at once, the join waits for a click on the other trail.
        map.moverRuta = false;
        map.unirRuta = true;
        break;
    default:
        ADD_FAILURE() << "no such edition code " << code;
    }
}

void MapEditionFixture::draw(const std::vector<QPoint>& pixels)
{
    press(EDIT_CREATE);
    for (const QPoint pixel : pixels)
        click(pixel);
}

void MapEditionFixture::pick(QPoint pixel)
{
    press(EDIT_SELECT);
    click(pixel);
    // A fatal assertion leaves only this helper, so the calling test carries on after a failed
    // pick.
    ASSERT_EQ(map.modoEdicion, 1);
}

void MapEditionFixture::saveTheEdition()
{
    ASSERT_NE(map.modoEdicion, 0);
    map.FinalizarEdicionRuta();
    map.saveEdition();
    // The main window's active trail is the map's, which the commit clears when it deletes that trail.
    activeTrail = map.rutaActiva;
}

std::shared_ptr<MapRoute> MapEditionFixture::route(int number) const
{
    for (const auto& candidate : map.routeOverlay->Routes) {
        // Routes of kind None are passed over even when their `trailId` matches.
        if (candidate->Record.kind != MapRecord::Kind::None && candidate->Record.trailId == number)
            return candidate;
    }
    return nullptr;
}

std::shared_ptr<MapMarker> MapEditionFixture::cross(int number) const
{
    for (const auto& candidate : map.routeOverlay->Markers) {
        if (candidate->Record.trailId == number)
            return candidate;
    }
    return nullptr;
}

std::vector<int> MapEditionFixture::routeNumbers() const
{
    std::vector<int> numbers;
    for (const auto& candidate : map.routeOverlay->Routes) {
        if (candidate->Record.kind != MapRecord::Kind::None)
            numbers.push_back(candidate->Record.trailId);
    }
    return numbers;
}

void MapEditionFixture::moveTo(QPoint local)
{
    send(QEvent::MouseMove, local, Qt::NoButton, {});
}
