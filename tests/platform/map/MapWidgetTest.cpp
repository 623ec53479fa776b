/*
 * Drives the map widget with synthetic mouse and wheel events and checks the view, the callbacks
 * and the fitting of routes. The fixture's callbacks append a line of text to events, so a test
 * can compare what was reported, and in which order, with one list. Positions are checked by
 * converting between pixels and coordinates through the widget itself. The tests start from zoom
 * 12 at latitude 40, longitude -3. A last group measures route lengths without a widget.
 */
#include "tests/platform/map/MapFixture.h"

#include <QApplication>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct MapWidgetTest : MapFixture {
    MapWidgetTest()
    {
        // Reads the zoom back from the map, so the new value must be in place before the callback
        // runs.
        map.OnMapZoomChanged = [this] { events.append(QString("zoom %1").arg(map.Zoom())); };
        map.OnMapTypeChanged = [this] { events.append("provider"); };
        map.OnMouseClick = [this](const MapMouseEvent& click) {
            // Holds for each click in these tests: its position and its pixel must name the same
            // point.
            EXPECT_EQ(map.FromLatLngToLocal(click.position), click.local);
            events.append(QString("click %1 at %2").arg(click.button).arg(click.local.x()));
        };
    }

    // `button` is the one that changed and `held` those down afterwards, as Qt has it: a press
    // includes its own button, a release does not, and a move has no changed button.
    void send(QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, local, map.mapToGlobal(local), button, held, {});
        QApplication::sendEvent(&map, &event);
    }

    // Stops once halfway, so a stroke from 100 to 300 produces moves at 200 and 300.
    void stroke(Qt::MouseButton button, QPoint from, QPoint to)
    {
        send(QEvent::MouseButtonPress, from, button, button);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
        send(QEvent::MouseMove, to, Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, to, button, {});
    }

    // Asks the system each time, because the widget itself may move the pointer while zooming.
    QPoint pointer() const { return map.mapFromGlobal(QCursor::pos()); }

    // Qt counts 120 units of angle for one notch of a common wheel.
    void turnWheel(int angle)
    {
        QWheelEvent event(pointer(), QCursor::pos(), {}, {0, angle}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&map, &event);
    }

    QStringList events;
};

TEST_F(MapWidgetTest, TheViewAreaIsTheWidgetsPixels)
{
    map.resize(641, 479);
    for (const int zoom : {5, 22}) {
        map.SetZoom(zoom);
        EXPECT_EQ(map.Position(), (LatLng{40, -3}));
        // The middle of an odd size is rounded down: 641 / 2 = 320 and 479 / 2 = 239.
        EXPECT_EQ(map.FromLatLngToLocal(map.Position()), QPoint(320, 239));
        const LatLngRect area = map.CurrentViewArea();
        EXPECT_EQ(map.FromLatLngToLocal(area.topLeft()), QPoint(0, 0));
        // The far corner lies one step beyond the last pixel, 640, 478.
        EXPECT_EQ(map.FromLatLngToLocal(area.bottomRight()), QPoint(641, 479));
        EXPECT_TRUE(area.contains(area.middle()));
        EXPECT_FALSE(area.contains(map.FromLocalToLatLng({100, -1})));
    }

    // At zoom 1 the whole map is 512 pixels wide, less than the widget, so the area has to stop at
    // the map's edge.
    map.SetZoom(1);
    EXPECT_EQ(map.CurrentViewArea().left, -180);

    map.resize(640, 0);
    EXPECT_EQ(map.CurrentViewArea().height(), 0);
    EXPECT_TRUE(map.GrabImage().isNull());
}

TEST_F(MapWidgetTest, SettingsStayInRangeAndOnlyChangesAreReported)
{
    // The map starts at 12, so the first call changes nothing. Then 0 becomes 1, the 1 after it is
    // no change, and 99 becomes 22.
    for (const int zoom : {12, 0, 1, 99})
        map.SetZoom(zoom);
    map.SetProvider(map.Provider());
    map.SetProvider(MapProvider::localFolder(folder.path(), 5));
    EXPECT_THAT(events, ElementsAre("zoom 1", "zoom 22", "provider"));

    // Latitude is cut off at the edge of the map while longitude wraps around: 357 - 360 = -3.
    map.SetPosition({90, 357});
    EXPECT_EQ(map.Position(), (LatLng{85.05112878, -3}));
}

TEST_F(MapWidgetTest, TheWheelKeepsThePositionUnderThePointer)
{
    map.show();
    for (const bool pointerMoves : {true, false}) {
        map.pointerMoves = pointerMoves;
        // The turns add up to zero, through zooms 13, 16, 15 and 12, so both rounds start from the
        // same level.
        for (const int notches : {1, 3, -1, -3}) {
            QCursor::setPos(map.mapToGlobal(QPoint(100, 400)));
            const LatLng underPointer = map.FromLocalToLatLng(pointer());
            const int zoom = map.Zoom();
            turnWheel(notches * 120);
            EXPECT_EQ(map.Zoom(), zoom + notches);
            // With pointerMoves set, the point under the pointer goes to the middle of the view
            // and takes the pointer along; otherwise both stay where they were.
            EXPECT_EQ(pointer(), pointerMoves ? QPoint(320, 240) : QPoint(100, 400));
            EXPECT_EQ(map.FromLatLngToLocal(underPointer), pointer());
        }
    }
}

// Seven turns of 30 make 210, one notch with 90 left over, hence a single step to 13. The huge
// turns end at 1 and 22 with one report each.
TEST_F(MapWidgetTest, TheWheelAddsUpSmallTurnsAndStopsAtTheLimits)
{
    QCursor::setPos(map.mapToGlobal(QPoint(320, 240)));
    for (int i = 0; i < 7; ++i)
        turnWheel(30);
    turnWheel(-50 * 120);
    turnWheel(50 * 120);
    // Away from the middle a zoom step would shift the map, so this also shows that a turn at the
    // limit leaves the position alone.
    QCursor::setPos(map.mapToGlobal(QPoint(10, 10)));
    turnWheel(120);
    EXPECT_THAT(events, ElementsAre("zoom 13", "zoom 1", "zoom 22"));
    EXPECT_EQ(map.Position(), (LatLng{40, -3}));
}

TEST_F(MapWidgetTest, ADragCarriesTheMapAndIsNoClick)
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        const LatLng grabbed = map.FromLocalToLatLng({100, 100});
        stroke(button, {100, 100}, {400, 30});
        EXPECT_EQ(map.FromLatLngToLocal(grabbed), QPoint(400, 30));
    }
    EXPECT_THAT(events, IsEmpty());

    // Neither a trembling hand, the middle button nor a press whose release went elsewhere drags.
    const LatLng position = map.Position();
    stroke(Qt::LeftButton, {100, 100}, {102, 101});
    stroke(Qt::MiddleButton, {100, 100}, {200, 100});
    send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    // No button is held any more, so the press has to be forgotten instead of dragging the map by
    // 200 pixels.
    send(QEvent::MouseMove, {300, 300}, Qt::NoButton, {});
    EXPECT_EQ(map.Position(), position);
    EXPECT_THAT(events, ElementsAre("click 1 at 102", "click 4 at 200"));
}

TEST_F(MapWidgetTest, AClaimedPressDrawsFreehandAndEndsInAClick)
{
    // Returning true claims the press: the map then stays put, and the stroke still ends in a
    // click despite its length.
    map.OnMouseDown = [](const MapMouseEvent& press) { return press.button == Qt::LeftButton; };
    map.OnMouseMove = [&](const MapMouseEvent& move) {
        events.append(QString("move %1").arg(move.local.x()));
    };
    stroke(Qt::LeftButton, {100, 100}, {300, 100});
    EXPECT_THAT(events, ElementsAre("move 200", "move 300", "click 1 at 300"));
    EXPECT_EQ(map.Position(), (LatLng{40, -3}));
}

TEST_F(MapWidgetTest, TheTopmostMarkerIsClickedBeforeTheMapEvenIfItsHandlerRemovesIt)
{
    addMarker(MarkerKind::GreenPin, {200, 200}, "below");
    addMarker(MarkerKind::RedPin, {204, 200}, "above")->Record = {MapRecord::Kind::WayPoint, 7, 2};
    // The parameter is a reference and the handler clears the list of markers, so the caller must
    // hold its own pointer for as long as the handler runs.
    map.OnMarkerClick = [&](const std::shared_ptr<MapMarker>& marker, const MapMouseEvent& click) {
        overlay->Markers.clear();
        map.Overlays.clear();
        events.append(QString("%1 %2, button %3")
                          .arg(marker->ToolTipText)
                          .arg(marker->Record.wayPointId)
                          .arg(click.button));
    };
    QTest::mouseClick(&map, Qt::LeftButton, {}, {201, 210}); // under the tips
    // Lies two pixels beside both tips, within both pins; the one added later wins. The map's own
    // click follows, even though a marker took it first.
    QTest::mouseClick(&map, Qt::RightButton, {}, {202, 180});
    EXPECT_THAT(events, ElementsAre("click 1 at 201", "above 2, button 2", "click 2 at 202"));
}

// In a view of 640 by 480 an extent of 638 fits but 640 does not, as it spans 641 pixels. Each
// zoom level doubles the size: 78 by 58 becomes 624 by 464 at zoom 15 and would be too large at
// 16, while 200,000 shrinks to about 391 at zoom 3.
TEST_F(MapWidgetTest, FitsTheRoutesAtTheLargestZoomThatShowsThemAll)
{
    const struct {
        QPoint extent; // in pixels at zoom 12
        int zoom;
    } cases[] = {{{638, 10}, 12}, {{640, 10}, 11}, {{10, 478}, 12},   {{10, 480}, 11},
                 {{78, 58}, 15},  {{0, 0}, 22},    {{10, 200'000}, 3}};
    for (const auto& [extent, zoom] : cases) {
        SCOPED_TRACE(testing::PrintToString(extent));
        // The routes are laid out in pixels of the current view, so the view that the previous
        // case left behind must be reset first.
        map.SetZoom(12);
        map.SetPosition({40, -3});
        overlay->Routes.clear();
        const QPoint start(5000, -150'000);
        const LatLng first = addRoute({start})->Points().front();
        // An empty route between the others must neither disturb the bounds nor end the search.
        addRoute({});
        const LatLng last = addRoute({start + extent / 2, start + extent})->Points().back();

        EXPECT_TRUE(map.ZoomAndCenterRoutes("trails"));
        EXPECT_EQ(map.Zoom(), zoom);
        // The sum of both ends minus twice the middle is double the error, so 2 allows one pixel.
        // Averaging latitudes would miss this for the tall extent, because the projection
        // stretches towards the poles.
        const QPoint offCentre =
            map.FromLatLngToLocal(first) + map.FromLatLngToLocal(last) - QPoint(640, 480);
        EXPECT_LE(offCentre.manhattanLength(), 2);
    }
}

TEST_F(MapWidgetTest, WithNothingToFitTheViewStays)
{
    addRoute({});
    // A marker does not count as something to fit.
    addMarker(MarkerKind::Cross, {5, 5});
    EXPECT_FALSE(map.ZoomAndCenterRoutes("trails"));
    EXPECT_FALSE(map.ZoomAndCenterRoutes("missing"));
    EXPECT_EQ(map.Zoom(), 12);
    EXPECT_EQ(map.Position(), (LatLng{40, -3}));
}

TEST(MapRoute, MeasuresGreatCirclesInKilometres)
{
    const LatLng madrid{40.4168, -3.7038};
    const LatLng barcelona{41.3874, 2.1686};
    // The legs are added up, so going there and back is twice the way and not zero. The last pair
    // is one degree apart across the date line, not 359.
    const std::pair<std::vector<LatLng>, double> cases[] = {
        {{}, 0},
        {{madrid, madrid}, 0},
        {{madrid, barcelona, madrid}, 2 * 505.096362}, // by PROJ's geod on the mean sphere
        {{{40, -3}, {40.00009, -3}}, 0.0100076},
        {{{0, 179.5}, {0, -179.5}}, 111.195080},
    };
    // The tolerance is two millimetres.
    for (const auto& [points, kilometres] : cases)
        EXPECT_NEAR(MapRoute(points, "route").Distance(), kilometres, 2e-6);
}

} // namespace
