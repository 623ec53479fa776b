/*
 * Checks the map control from outside: what it draws from a trail library and settings, and what
 * it reports when the mouse moves or clicks on it. Most tests fill the fixture's library, set
 * flags in its settings, call a redraw and compare the overlays, routes and markers that result,
 * including their order. The mouse tests send Qt events to the map widget and read the log that
 * the fixture's receiver keeps. Changes to the library or the settings show only after a redraw,
 * so a test must call one before it looks. The last part swaps in a subclass that logs its edition
 * hooks beside the events, which makes the order of both visible.
 */
#include "tests/controls/MapControlFixture.h"

#include "core/geometry/CGeoUTM.h"
#include "platform/map/MarkerPainter.h"
#include "platform/win/Color.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// GoogleTest finds this through argument-dependent lookup, so it has to stand beside LatLng and
// not in the anonymous namespace below. With it a failed comparison prints (40, -3) and not the
// raw bytes of the struct.
void PrintTo(const LatLng& position, std::ostream* out)
{
    *out << '(' << position.lat << ", " << position.lng << ')';
}

namespace {

// Goes through the same colour type as the drawn pens, so that an expected pen can be compared
// whole, colour and width together.
MapPen pen(COLORREF color, int width)
{
    return {toQColor(color), width};
}

/// Positions a few pixels apart around the middle of the fixture's view.
std::vector<LatLng> shortWalk(int points, double lat = 40.0, double lng = -3.0)
{
    // With the default start, three points are (40, -3), (40.002, -2.997) and (40.004, -2.994).
    // The walk runs north-east, so no two of its points coincide and a wrong order shows in a
    // comparison.
    std::vector<LatLng> positions;
    for (int i = 0; i < points; ++i)
        positions.push_back({lat + 0.002 * i, lng + 0.003 * i});
    return positions;
}

// Names in the order the routes were added, which is what the contour test compares.
QStringList routeNames(const MapOverlay& overlay)
{
    QStringList names;
    for (const auto& route : overlay.Routes)
        names.append(route->Name);
    return names;
}

using GMapSendaroTest = MapControlFixture;

// Uses no fixture, because attaching a control fills in the very pointers that must be null here.
// The suite also needs a name of its own: GoogleTest does not let TEST and TEST_F share one.
TEST(GMapSendaro, StartsAtTheInitialValuesAndReadsTheUsersProviders)
{
    const QString path = MapProviderTable::userFile();
    // The providers are read while the control is constructed, so the file has to exist before
    // that. One entry names no known provider and must only be reported; the other must still take
    // effect, at index 3 of the table.
    writeFile(path, R"({"Atlantis": {"url": "http://h/{z}/{x}/{y}"},
                        "BingMapProvider": {"url": "file:///maps/{z}/{x}/{y}.png"}})");
    // Must live before the control does, or the message written during construction would be
    // missed.
    const CapturedCommandLine commandLine;
    const GMapSendaro map;
    // Removed at once, so that controls constructed by later tests do not read these providers.
    QFile::remove(path);

    EXPECT_EQ(commandLine.text, "\n" + path + ": Atlantis: there is no such provider");
    EXPECT_EQ(map.DameProveedor(3).urlTemplate, "file:///maps/{z}/{x}/{y}.png");
    EXPECT_EQ(map.Papa, nullptr);
    EXPECT_EQ(map.lib, nullptr);
    EXPECT_EQ(map.dft, nullptr);
    EXPECT_EQ(map.stringEstado, nullptr);
    EXPECT_EQ(map.modoEdicion, 0);
    EXPECT_EQ(map.unPixelGeograficas, 0.0);
    for (const double value : {map.rx, map.ry, map.rz})
        EXPECT_EQ(value, 0.0);
    EXPECT_EQ(map.localX, 0);
    EXPECT_EQ(map.localY, 0);
    EXPECT_FALSE(map.cancelarBotonIzquierdo);
    EXPECT_EQ(map.routeOverlay, nullptr);
    EXPECT_EQ(map.markOverlay, nullptr);
    EXPECT_EQ(map.gMapControl1.Zoom(), 12);
    EXPECT_FALSE(map.gMapControl1.ShowTileGridLines());
    EXPECT_THAT(map.gMapControl1.Overlays, IsEmpty());
}

// The table runs from 0 to 16. Both 17, just past its end, and -1 must give the entry at index 2.
TEST(GMapSendaro, DameProveedorGivesTheDefaultOutsideTheTable)
{
    const GMapSendaro map;
    const struct {
        int index;
        QString name;
    } cases[] = {
        {0, "ArcGIS_StreetMap_World_2D_MapProvider"},
        {2, "BingHybridMapProvider"},
        {16, "YandexMapProvider"},
        {17, "BingHybridMapProvider"},
        {-1, "BingHybridMapProvider"},
    };
    for (const auto& [index, name] : cases)
        EXPECT_EQ(map.DameProveedor(index).name, name) << index;
    // Compares addresses: the fallback is the table's own entry and not an equal copy.
    EXPECT_EQ(&map.DameProveedor(17), &map.DameProveedor(2));
}

// The expected value is worked out apart from the control: the centre becomes a world pixel, half
// the view (320, 240) is taken off to reach the top left corner, and the degrees between opposite
// corners are divided by 480 or 640 pixels. Latitude is measured from top to bottom and longitude
// from left to right, so both results are positive.
TEST_F(GMapSendaroTest, DegreesPerPixelFollowTheProjectionOnEveryChange)
{
    const auto expected = [&](bool alongLatitude) {
        // Position and zoom are read from the widget at each call, so the expectation follows
        // whatever zoom the widget has settled on.
        const MapWidget& widget = map.gMapControl1;
        const MapPixel middle = MercatorProjection::FromLatLngToPixel(widget.Position(), widget.Zoom());
        const MapPixel corner{middle.x - 320, middle.y - 240};
        const LatLng topLeft = MercatorProjection::FromPixelToLatLng(corner, widget.Zoom());
        const LatLng bottomRight =
            MercatorProjection::FromPixelToLatLng({corner.x + 640, corner.y + 480}, widget.Zoom());
        return alongLatitude ? (topLeft.lat - bottomRight.lat) / 480 : (bottomRight.lng - topLeft.lng) / 640;
    };
    for (const bool alongLatitude : {true, false}) {
        // Setting the flag recomputes nothing by itself; the next change of zoom does. The zooms
        // run 12 to 4, 12, 22 and then again 4, 12, 22, so that each SetZoom is a real change.
        dft.medirPixelEnY = alongLatitude;
        for (const int zoom : {4, 12, 22}) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << " along latitude " << alongLatitude);
            map.gMapControl1.SetZoom(zoom); // recomputes on its own
            EXPECT_DOUBLE_EQ(map.unPixelGeograficas, expected(alongLatitude));
            // Cleared first, so that the check below can pass only if the direct call computes the
            // value itself.
            map.unPixelGeograficas = 0.0;
            map.CalculaUnPixelGeograficas();
            EXPECT_DOUBLE_EQ(map.unPixelGeograficas, expected(alongLatitude));
        }
    }

    // The loop ended with degrees of longitude. Switching to latitude just before the provider
    // changes means that a value left over from the loop would not match, so this proves that a
    // new provider triggers the calculation.
    dft.medirPixelEnY = true;
    map.gMapControl1.SetProvider(MapProvider::localFolder(tiles.filePath("other"), 19));
    EXPECT_DOUBLE_EQ(map.unPixelGeograficas, expected(true));

    // A view without width or without height gives 0.0 and no division by zero. That holds for a
    // zero width too, although latitude is being measured and only the height would be the
    // divisor.
    for (const QSize size : {QSize(640, 0), QSize(0, 480), QSize(0, 0)}) {
        map.resize(size);
        map.CalculaUnPixelGeograficas();
        EXPECT_EQ(map.unPixelGeograficas, 0.0) << size.width() << " x " << size.height();
    }
}

// Library order is three drawn trails, an unselected one, two drawn, one of a single point, then
// two drawn. The skipped ones must not use up a colour: the fourth drawn trail is fifth in the
// library and still takes colour 3. The seventh drawn trail starts the colours again.
TEST_F(GMapSendaroTest, SelectedTrailsTakeTheSixColoursInTurn)
{
    std::vector<_RUTA*> drawn;
    for (int i = 0; i < 7; ++i) {
        drawn.push_back(addTrail(shortWalk(3, 40.0 + 0.001 * i)));
        if (i == 2)
            addTrail(shortWalk(3), false);
        if (i == 4)
            addWayPoint(addTrail(shortWalk(1)), {40, -3}); // one track point: neither route nor marker
    }
    // False draws without fitting the view to the trails.
    map.DibujarGMapRutas(false);

    EXPECT_THAT(overlayIds(), ElementsAre("Rutas", "WayPoints"));
    EXPECT_EQ(map.routeOverlay, map.gMapControl1.FindOverlay("Rutas"));
    EXPECT_EQ(map.markOverlay, map.gMapControl1.FindOverlay("WayPoints"));
    const auto& routes = map.routeOverlay->Routes;
    // Asserted and not just expected, because the loop below indexes the routes by the number of
    // drawn trails.
    ASSERT_EQ(routes.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(routes[i]->Name, QString::number(drawn[i]->id));
        EXPECT_EQ(routes[i]->Record, (MapRecord{MapRecord::Kind::Trail, drawn[i]->id}));
        EXPECT_EQ(routes[i]->Pen, pen(dft.coloresRuta[i % 6], dft.anchoRuta));
        EXPECT_THAT(routes[i]->Points(), ElementsAreArray(shortWalk(3, 40.0 + 0.001 * int(i))));
    }
    EXPECT_EQ(routes[6]->Pen.color, routes[0]->Pen.color);
    EXPECT_THAT(map.markOverlay->Markers, IsEmpty());
}

// A tool tip holds the trail's id, the way point's id, the number of its photos in brackets and
// its name after two spaces. The text matters beyond display, as saving an edition falls back on
// it for markers that carry no record.
TEST_F(GMapSendaroTest, WayPointMarkersNameTheirTrailAndWayPoint)
{
    _RUTA* ruta = addTrail(shortWalk(4));
    const _WAYPOINT* plain = addWayPoint(ruta, {40.001, -3.001}, "Fuente del Ñu");
    _WAYPOINT* selected = addWayPoint(ruta, {40.002, -3.002}, "Collado", true);
    // Two filled photo slots make the (2) in the tool tip expected below; the other way point has
    // none and shows (0).
    selected->fotos[0] = u"a_min.jpg";
    selected->fotos[1] = u"b_min.jpg";

    map.DibujarGMapRutas(false);
    const auto& markers = map.markOverlay->Markers;
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->Kind, MarkerKind::GreenPin);
    EXPECT_EQ(markers[1]->Kind, MarkerKind::RedPin);
    EXPECT_EQ(markers[1]->Position, (LatLng{40.002, -3.002}));
    EXPECT_EQ(markers[0]->ToolTipText, QString("%1, %2 (0) ->  Fuente del Ñu").arg(ruta->id).arg(plain->id));
    EXPECT_EQ(markers[1]->ToolTipText, QString("%1, %2 (2) ->  Collado").arg(ruta->id).arg(selected->id));
    EXPECT_EQ(markers[1]->Record, (MapRecord{MapRecord::Kind::WayPoint, ruta->id, selected->id}));
    EXPECT_FALSE(markers[1]->ToolTipShown);

    // Hiding the way points empties their overlay but leaves the trail's route drawn.
    dft.verWayPoints = false;
    map.DibujarGMapRutas(false);
    EXPECT_EQ(map.routeOverlay->Routes.size(), 1u);
    EXPECT_THAT(map.markOverlay->Markers, IsEmpty());
}

// Whole hundreds come out as master lines, also below zero. The level -199.9999999 must count as
// -200 in spite of its rounding error and be named \"-200.0\"; 120 and -80 are normal lines.
TEST_F(GMapSendaroTest, ContourLinesAreMasterLinesByTheSharedRule)
{
    lib.mdt.configuracion.huso = 30;
    // One entry in the triangle list is enough for the contour lines to be drawn. Clearing the
    // list at the end of the test hides them, though the lines themselves are still there.
    CMDT::IncluyeDato(lib.mdt.triangulos, nullptr, nullptr, nullptr);
    const double levels[] = {100.0, 200.0, -100.0, -199.9999999, 120.0, -80.0};
    for (int i = 0; i < std::ssize(levels); ++i) {
        _CURVASNIVEL* line = CMDT::IncluyeDato(lib.mdt.curvasNivel, levels[i]);
        // Easting 500,000 is the central meridian of a UTM zone, which is 3 degrees west for zone
        // 30. The lines therefore lie close to the middle of the view, each 100 m east of the one
        // before.
        CMDT::IncluyeDato(line->inicio, 500'000.0 + 100 * i, 4'428'000.0, levels[i]);
        CMDT::IncluyeDato(line->inicio, 500'050.0 + 100 * i, 4'428'100.0, levels[i]);
    }
    const MapPen masterPen = pen(dft.colorDirectoras, dft.anchoDirectoras);
    const MapPen normalPen = pen(dft.colorInterpoladas, dft.anchoInterpoladas);
    const QStringList masterNames{"100.0", "200.0", "-100.0", "-200.0"};

    // The model's own flag overrules the two line flags, as the last case shows. When nothing is
    // left to draw, the overlay itself must be absent and not just empty.
    const struct {
        bool modelShown, normalShown, masterShown;
        QStringList names; ///< none: no overlay
    } cases[] = {
        {true, false, true, masterNames},
        {true, true, false, {"120.0", "-80.0"}},
        {true, true, true, {"100.0", "200.0", "-100.0", "-200.0", "120.0", "-80.0"}},
        {true, false, false, {}},
        {false, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.join(' ').toStdString());
        dft.verDatosMDT = c.modelShown;
        dft.verCurvasInterpoladas = c.normalShown;
        dft.verCurvasDirectoras = c.masterShown;
        map.DibujarGMapRutas(false);
        // The two cases without names follow one that drew lines, so this also checks that a
        // redraw takes the old overlay away.
        if (c.names.isEmpty()) {
            EXPECT_THAT(overlayIds(), ElementsAre("Rutas", "WayPoints"));
            continue;
        }
        // The contour overlay comes first, so the lines lie beneath the trails and the markers.
        EXPECT_THAT(overlayIds(), ElementsAre("Curvas", "Rutas", "WayPoints"));
        const MapOverlay& curvas = overlay("Curvas");
        EXPECT_EQ(routeNames(curvas), c.names);
        for (const auto& route : curvas.Routes)
            EXPECT_EQ(route->Pen, masterNames.contains(route->Name) ? masterPen : normalPen);
    }

    // The points, in the model's zone.
    dft.verDatosMDT = true;
    // The last case switched the model off and left both kinds of line on, so the flag is all that
    // has to be restored.
    map.DibujarGMapRutas(false);
    ASSERT_THAT(overlayIds(), ElementsAre("Curvas", "Rutas", "WayPoints"));
    const auto& route = *overlay("Curvas").Routes.front();
    const CGeoUTM utm;
    LatLng expected;
    utm.UTMGeograficas(500'050.0, 4'428'100.0, 30, expected.lat, expected.lng);
    ASSERT_EQ(route.Points().size(), 2u);
    EXPECT_EQ(route.Points()[1], expected);
    // Guards the expectation itself: read in zone 29 or 31, the same easting would lie near -9 or
    // 3 degrees.
    EXPECT_NEAR(expected.lng, -3.0, 0.01);

    // A model without triangles shows none.
    lib.mdt.triangulos.clear();
    map.DibujarGMapRutas(false);
    EXPECT_THAT(overlayIds(), ElementsAre("Rutas", "WayPoints"));
}

// Only the first unbroken run of selected points counts. With 1, 2 and 4 selected, 1 and 2 are
// drawn as a line and 4 is ignored. With 0, 2 and 3 the first run is the single point 0, which
// gets a cross, and the longer run after it is not drawn.
TEST_F(GMapSendaroTest, TheSelectionShowsItsFirstRunOrACross)
{
    // Neither an unselected trail nor one of a single point is the first shown trail.
    _RUTA* hidden = addTrail(shortWalk(5), false);
    _RUTA* single = addTrail(shortWalk(1));
    // Both trails have a selected point and stand earlier in the library, so a search that failed
    // to skip them would put the cross on the wrong trail.
    hidden->trackPoints.first()->seleccionado = single->trackPoints.first()->seleccionado = true;
    _RUTA* ruta = addTrail(shortWalk(5));
    const std::vector<LatLng> positions = shortWalk(5);

    // The order matters, because the overlays live on from case to case: a cross is followed by a
    // run, and the empty selections come after a run and after a cross, so that both must be
    // cleared.
    const struct {
        std::vector<int> selected;
        std::vector<int> run; ///< empty: no run
        int cross;            ///< -1: no cross
    } cases[] = {
        {{1}, {}, 1},       {{1, 2}, {1, 2}, -1},
        {{}, {}, -1},       {{1, 2, 4}, {1, 2}, -1},
        {{0, 2, 3}, {}, 0}, {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, -1},
        {{4}, {}, 4},       {{}, {}, -1},
    };
    // Redrawing just the selection has to give the same picture as a full redraw. It works on
    // trails already drawn, hence the full redraw before the cases.
    for (const bool onlyTheSelection : {false, true}) {
        map.DibujarGMapRutas(false);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.selected.size() << " selected from "
                                            << (c.selected.empty() ? -1 : c.selected[0])
                                            << ", only the selection " << onlyTheSelection);
            for (_TRACKPOINT& point : ruta->trackPoints)
                point.seleccionado = std::ranges::count(c.selected, ruta->trackPoints.indexOf(&point)) > 0;
            if (onlyTheSelection)
                map.DibujarGMapTramos();
            else
                map.DibujarGMapRutas(false);

            std::vector<LatLng> run;
            for (const int index : c.run)
                run.push_back(positions[index]);
            const auto tramos = map.gMapControl1.FindOverlay("tramos");
            const auto cursor = map.gMapControl1.FindOverlay("cursor");
            // An overlay that was never added and one that is there but empty are equally good
            // when nothing should show.
            if (run.empty()) {
                EXPECT_TRUE(!tramos || tramos->Routes.empty());
            } else {
                ASSERT_TRUE(tramos);
                ASSERT_EQ(tramos->Routes.size(), 1u);
                EXPECT_THAT(tramos->Routes[0]->Points(), ElementsAreArray(run));
                EXPECT_EQ(tramos->Routes[0]->Name, QString::number(ruta->id));
                EXPECT_EQ(tramos->Routes[0]->Pen, pen(dft.colorSeleccion, dft.anchoSeleccion));
            }
            if (c.cross < 0) {
                EXPECT_TRUE(!cursor || cursor->Markers.empty());
            } else {
                ASSERT_TRUE(cursor);
                ASSERT_EQ(cursor->Markers.size(), 1u);
                EXPECT_EQ(cursor->Markers[0]->Kind, MarkerKind::Cross);
                EXPECT_EQ(cursor->Markers[0]->Position, positions[c.cross]);
                EXPECT_EQ(cursor->Markers[0]->Pen, pen(dft.colorCruz, dft.anchoCruz));
                // The record names the trail and no way point, although the cross is a marker like
                // the pins. A click on it therefore has to find its way point by another route,
                // which a later test checks.
                EXPECT_EQ(cursor->Markers[0]->Record, (MapRecord{MapRecord::Kind::Trail, ruta->id}));
            }
            // On top of the trails.
            EXPECT_EQ(overlayIds().mid(0, 2), QStringList({"Rutas", "WayPoints"}));
        }
    }
}

// The map recentres only when exactly one way point is selected and it lies outside the view. Two
// selected ones leave the view alone, even when both are outside. With the usual 256-pixel tiles,
// zoom 12 shows about 0.11 degrees to each side of the centre and 0.06 above and below, so (40.2,
// -3.4) is well outside.
TEST_F(GMapSendaroTest, ASelectionOutsideTheViewRecentresTheMap)
{
    const LatLng outside{40.2, -3.4};
    const LatLng inside{40.01, -3.01};
    const LatLng middle{40, -3};
    const struct {
        std::vector<LatLng> selectedWayPoints;
        LatLng centre;
    } wayPointCases[] = {
        {{outside}, outside},         {{inside}, middle}, {{outside, inside}, middle},
        {{outside, outside}, middle}, {{}, middle},
    };
    for (const auto& [selected, centre] : wayPointCases) {
        SCOPED_TRACE(selected.size());
        lib.rutas.clear();
        _RUTA* ruta = addTrail(shortWalk(3));
        // Also outside the view but not selected, so it must not move the map in any of the cases.
        addWayPoint(ruta, {40.1, -3.1});
        for (const LatLng position : selected)
            addWayPoint(addTrail(shortWalk(2)), position, "", true);
        // Put back each time, since the case before may have left the map at the outside position.
        map.gMapControl1.SetPosition(middle);
        map.DibujarGMapRutas(false);
        EXPECT_EQ(map.gMapControl1.Position(), centre);
    }

    // The cross of a single selected track point.
    for (const auto& [point, centre] : {std::pair{outside, outside}, std::pair{inside, middle}}) {
        lib.rutas.clear();
        // Starts and ends at the middle, so only the selected point between them can pull the map
        // away.
        _RUTA* ruta = addTrail({middle, point, middle});
        ruta->trackPoints.at(1)->seleccionado = true;
        map.gMapControl1.SetPosition(middle);
        map.DibujarGMapRutas(false);
        EXPECT_EQ(map.gMapControl1.Position(), centre);
    }

    // Fitting the trails comes before both.
    map.DibujarGMapRutas(true);
    // The library still holds the last trail of the loop, which spans just 0.01 degrees from
    // middle to inside. Fitting it must therefore zoom in past 12, and the cross then lies within
    // the view and moves nothing.
    const LatLngRect area = map.gMapControl1.CurrentViewArea();
    EXPECT_TRUE(area.contains(middle) && area.contains(inside));
    EXPECT_GT(map.gMapControl1.Zoom(), 12);
}

// An empty library still gives the two standard overlays, and fitting has nothing to fit, so the
// zoom stays at 12.
TEST_F(GMapSendaroTest, OnlyTheTilesShowUntilTheNextFullRedraw)
{
    map.DibujarGMapRutas(true);
    EXPECT_THAT(overlayIds(), ElementsAre("Rutas", "WayPoints"));
    EXPECT_THAT(map.routeOverlay->Routes, IsEmpty());
    EXPECT_THAT(map.markOverlay->Markers, IsEmpty());
    EXPECT_EQ(map.gMapControl1.Zoom(), 12);

    _RUTA* ruta = addTrail(shortWalk(3));
    addWayPoint(ruta, {40, -3});
    ruta->trackPoints.first()->seleccionado = true;
    map.DibujarGMapRutas(false);
    EXPECT_THAT(overlayIds(), ElementsAre("Rutas", "WayPoints", "cursor"));

    // Any state but 0 will do: showing only the tiles must also end the edition.
    map.modoEdicion = 3;
    map.DibujarSoloMapa();
    EXPECT_EQ(map.modoEdicion, 0);
    EXPECT_THAT(map.gMapControl1.Overlays, IsEmpty());
    // The overlays are off the map, yet both pointers still lead to empty ones with the usual
    // identifiers, so code that reads them meets no null.
    EXPECT_EQ(map.routeOverlay->Id, "Rutas");
    EXPECT_EQ(map.markOverlay->Id, "WayPoints");
    EXPECT_THAT(map.routeOverlay->Routes, IsEmpty());

    // A full redraw ends the edition as well, and brings back the selection's cross along with the
    // trails.
    map.modoEdicion = 1;
    map.DibujarGMapRutas(false);
    EXPECT_EQ(map.modoEdicion, 0);
    EXPECT_THAT(overlayIds(), ElementsAre("Rutas", "WayPoints", "cursor"));
    EXPECT_EQ(map.routeOverlay->Routes.size(), 1u);
    EXPECT_EQ(map.markOverlay->Markers.size(), 1u);
}

// The left click beside the marker gives MAP_CLICK without a record, and the one on it a single
// MAP_WAYPOINT_CLICK with the way point, with no MAP_CLICK besides. The two right clicks together
// add another MAP_WAYPOINT_CLICK with the way point and a MAP_WAYPOINT_RIGHT_CLICK with a null
// record. The middle button sends no event.
TEST_F(GMapSendaroTest, ReportsMovesAndClicksInOrderWithTheirRecords)
{
    _RUTA* ruta = addTrail(shortWalk(3));
    // Placed by pixel, so that the marker lies well away from the clicks at (500, 100).
    _WAYPOINT* wayPoint = addWayPoint(ruta, position({200, 300}), "Fuente");
    map.DibujarGMapRutas(false);
    const MapMarker& marker = *map.markOverlay->Markers.at(0);

    send(QEvent::MouseMove, {100, 50}, Qt::NoButton, {});
    ASSERT_EQ(receiver.events.size(), 1u);
    const MapEvent& move = receiver.events[0];
    EXPECT_EQ(move.code, MAP_MOUSE_MOVE);
    EXPECT_EQ(move.record, nullptr);
    EXPECT_EQ(QPoint(move.localX, move.localY), QPoint(100, 50));
    // rx holds the longitude and ry the latitude, so the pair is turned round to make a LatLng.
    EXPECT_EQ((LatLng{move.ry, move.rx}), position({100, 50}));

    click({500, 100});
    click(on(marker));
    EXPECT_FALSE(map.cancelarBotonIzquierdo);
    click(on(marker), Qt::RightButton);
    click({500, 100}, Qt::RightButton);
    click({500, 100}, Qt::MiddleButton);
    EXPECT_THAT(receiver.codes(),
                ElementsAre(MAP_CLICK, MAP_WAYPOINT_CLICK, MAP_WAYPOINT_CLICK, MAP_WAYPOINT_RIGHT_CLICK));
    std::vector<void*> records;
    for (const MapEvent& event : receiver.events)
        records.push_back(event.record);
    EXPECT_THAT(records, ElementsAre(nullptr, nullptr, wayPoint, wayPoint, nullptr));
}

// The lookup by coordinates finds the copy in the hidden first trail, so only the record kept in
// the marker can lead to the copy that was clicked. The handler redraws in the middle of the
// click, which replaces the markers while one of them is still being reported.
TEST_F(GMapSendaroTest, AMarkerReportsItsOwnWayPoint)
{
    // The same place in two trails, as after importing a trail twice; only the second is shown.
    const LatLng place = position({200, 300});
    _RUTA* first = addTrail(shortWalk(3), false);
    _WAYPOINT* firstCopy = addWayPoint(first, place);
    _RUTA* second = addTrail(shortWalk(3));
    _WAYPOINT* secondCopy = addWayPoint(second, place);
    second->trackPoints.first()->seleccionado = true;
    // Like the main window, which selects the way point's row and redraws the map before the click ends.
    receiver.handler = [&](const MapEvent& event) {
        if (event.code == MAP_WAYPOINT_CLICK)
            map.DibujarGMapRutas(false);
    };
    map.DibujarGMapRutas(false);
    // Makes sure that the trap is set: going by place alone gives the wrong copy.
    ASSERT_EQ(lib.DameWayPointSegunCoordenadas(place.lng, place.lat, false), firstCopy);

    click(on(*map.markOverlay->Markers.at(0)));
    // The cross stands for no way point: the nearest one of any trail answers.
    click(on(*overlay("cursor").Markers.at(0)));
    // A marker whose way point has gone since it was drawn.
    const auto stale = map.markOverlay->Markers.at(0);
    // The shared pointer keeps the marker alive after its trail has gone. Its record still names
    // the erased way point, so the click is reported with null and does not fall back on the other
    // copy at the same place.
    lib.rutas.erase(second);
    click(on(*stale));

    EXPECT_THAT(receiver.codes(), ElementsAre(MAP_WAYPOINT_CLICK, MAP_WAYPOINT_CLICK, MAP_WAYPOINT_CLICK));
    std::vector<void*> records;
    for (const MapEvent& event : receiver.events) {
        if (event.code == MAP_WAYPOINT_CLICK)
            records.push_back(event.record);
    }
    EXPECT_THAT(records, ElementsAre(secondCopy, firstCopy, nullptr));
}

/// Records what reaches the edition mode, in one log with the events.
struct HookedMap : GMapSendaro {
    // The hooks use this without a check, so it must be set before the first mouse event reaches
    // the control.
    QStringList* log = nullptr;
    bool claimPresses = false;

    using GMapSendaro::EscribirEstado;

    // Returning true claims the press, and the map is then not dragged by the moves that follow.
    bool EdicionMouseDown(const MapMouseEvent& event) override
    {
        log->append(QString("down %1").arg(event.button));
        return claimPresses;
    }
    // Logs the control's own localX and not the event's, which shows that the position is stored
    // before the hook is called.
    void EdicionMouseMove(const MapMouseEvent&) override { log->append(QString("move %1").arg(localX)); }
    void EdicionMarkerClick(const std::shared_ptr<MapMarker>& marker, const MapMouseEvent&) override
    {
        EXPECT_EQ(marker->Record.kind, MapRecord::Kind::WayPoint);
        log->append("marker");
    }
    void EdicionClickIzquierdo(const MapMouseEvent& event) override
    {
        log->append(QString("left %1").arg(event.local.x()));
    }
    void EdicionClickCentral(const MapMouseEvent&) override { log->append("middle"); }
};

// Directs the fixture's mouse and receiver to the hooked control, while the plain one of the base
// stays idle. Hook calls and events land in one list, so their relative order can be compared.
struct EditionHooksTest : GMapSendaroTest {
    EditionHooksTest()
    {
        // Before attach, which shows the control and so may already set it working.
        hooked.log = &log;
        attach(hooked);
        target = &hooked;
        receiver.handler = [this](const MapEvent& event) {
            log.append(QString("event %1").arg(event.code) +
                       (event.status.isEmpty() ? "" : " " + event.status));
        };
        addWayPoint(addTrail(shortWalk(3)), hooked.gMapControl1.FromLocalToLatLng({200, 300}));
        hooked.DibujarGMapRutas(false);
    }

    // Declared before the control, so that it is destroyed after it and the hooks never hold a
    // dangling pointer.
    QStringList log;
    HookedMap hooked;
};

// In state 0 the move and left-click hooks stay silent and the events go out. In states 1 to 5 the
// move reaches the hook first and is still sent as an event, but clicks go to the hooks alone.
// State 2 is the one that tells a marker apart; elsewhere a click on it is a plain left click at
// its position.
TEST_F(EditionHooksTest, EditionStatesGoToTheHooksAndSendNoClicks)
{
    const QPoint marker =
        MarkerPainter::area(*hooked.markOverlay->Markers.at(0), hooked.gMapControl1.View()).center();
    // The expected log contains \"left 200\", so the marker's centre must really fall on that
    // column.
    ASSERT_EQ(marker.x(), 200);
    // A move, a left click beside the marker, a left click on it and a middle click.
    const QStringList editing{"move 50", "event 0",  "down 1", "left 500",
                              "down 1",  "left 200", "down 4", "middle"};
    // The numbers after \"down\" are Qt's button values, 1 for left and 4 for middle.
    const struct {
        int state;
        QStringList expected;
    } cases[] = {
        {0, {"event 0", "event 2", "event 1", "middle"}},
        {1, editing},
        {2, {"move 50", "event 0", "down 1", "left 500", "down 1", "marker", "down 4", "middle"}},
        {3, editing},
        {4, editing},
        {5, editing},
    };
    for (const auto& [state, expected] : cases) {
        SCOPED_TRACE(state);
        log.clear();
        hooked.modoEdicion = state;
        send(QEvent::MouseMove, {50, 60}, Qt::NoButton, {});
        click({500, 100});
        click(marker);
        click({500, 100}, Qt::MiddleButton);
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(hooked.cancelarBotonIzquierdo);
    }
}

// The pointer travels from (100, 100) to (220, 160) with the button held, which would be a drag.
// As the press was claimed, the centre must stay exactly where it was and the release must count
// as a click at the place of release, not of the press.
TEST_F(EditionHooksTest, AClaimedPressDoesNotDragAndEndsInAClick)
{
    hooked.modoEdicion = 1;
    hooked.claimPresses = true;
    const LatLng centre = hooked.gMapControl1.Position();
    send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {160, 130}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, {220, 160}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {220, 160}, Qt::LeftButton, {});
    EXPECT_EQ(hooked.gMapControl1.Position(), centre);
    EXPECT_EQ(log, QStringList({"down 1", "move 160", "event 0", "move 220", "event 0", "left 220"}));

    log.clear();
    // A status text travels as an event with code 100, and the receiver reads it through the
    // shared status string while the event is being handled.
    hooked.EscribirEstado("Edition finished...");
    EXPECT_EQ(log, QStringList({"event 100 Edition finished..."}));
}

} // namespace
