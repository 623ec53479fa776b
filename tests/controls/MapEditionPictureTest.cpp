// The edition mode driven by the mouse alone over the offscreen map, and a picture of an edition in progress
// in build/artefacts/map-edition/.

#include "tests/controls/MapEditionFixture.h"

#include "platform/win/Color.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

void PrintTo(const LatLng& position, std::ostream* out);

namespace {

struct MapEditionPictureTest : MapEditionFixture {
    /// The positions of a route moved by the step from one pixel to another, as the map moves it.
    static std::vector<LatLng> shifted(const std::vector<LatLng>& points, LatLng from, LatLng to)
    {
        std::vector<LatLng> result;
        for (const LatLng point : points)
            result.push_back({point.lat + (to.lat - from.lat), point.lng + (to.lng - from.lng)});
        return result;
    }
};

TEST_F(MapEditionPictureTest, ATrailIsDrawnPickedMovedBrokenAndJoinedWithTheMouse)
{
    // Four clicks, then a drag that draws freehand: at this zoom each step of the mouse is over 10 m.
    press(EDIT_CREATE);
    const std::vector<QPoint> clicks{{100, 300}, {160, 260}, {220, 300}, {280, 260}};
    for (const QPoint pixel : clicks)
        click(pixel);
    const LatLng centre = map.gMapControl1.Position();
    const std::vector<QPoint> dragged{{300, 270}, {320, 280}, {340, 290}};
    send(QEvent::MouseButtonPress, clicks.back(), Qt::LeftButton, Qt::LeftButton);
    for (const QPoint pixel : dragged)
        send(QEvent::MouseMove, pixel, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {350, 300}, Qt::LeftButton, {});
    EXPECT_EQ(map.gMapControl1.Position(), centre);
    std::vector<QPoint> drawn = clicks;
    drawn.insert(drawn.end(), dragged.begin(), dragged.end());
    drawn.push_back({350, 300});
    ASSERT_TRUE(route(1));
    EXPECT_THAT(route(1)->Points(), ElementsAreArray(positions(drawn)));
    EXPECT_EQ(cross(1)->Position, position({350, 300}));

    // Picked on its first segment, nearer its first vertex.
    press(EDIT_SELECT);
    EXPECT_EQ(map.crearRutaGoma, nullptr);
    click({120, 287});
    ASSERT_EQ(map.modoEdicion, 1);
    EXPECT_EQ(map.crearRuta, route(1));
    EXPECT_EQ(map.nPuntoActivo, 0);
    EXPECT_EQ(cross(1)->Position, position(clicks[0]));

    // Moved 50 pixels south.
    press(EDIT_MOVE);
    click({100, 350});
    const std::vector<LatLng> moved = shifted(positions(drawn), position(clicks[0]), position({100, 350}));
    EXPECT_THAT(route(1)->Points(), ElementsAreArray(moved));
    EXPECT_EQ(cross(1)->Position, moved[0]);

    // Broken after its fourth vertex.
    for (int i = 0; i < 3; ++i)
        press(EDIT_NEXT);
    press(EDIT_BREAK);
    EXPECT_THAT(routeNumbers(), ElementsAre(1, 2));
    EXPECT_THAT(route(1)->Points(), ElementsAreArray(moved.begin(), moved.begin() + 4));
    EXPECT_THAT(route(2)->Points(), ElementsAreArray(moved.begin() + 4, moved.end()));
    EXPECT_EQ(route(2)->Name, "2newTrail");
    EXPECT_EQ(cross(2)->Position, moved[4]);

    // Joined again by a click on the start of the second part, which the first continues into.
    press(EDIT_JOIN);
    click(map.gMapControl1.FromLatLngToLocal(moved[4]));
    EXPECT_THAT(routeNumbers(), ElementsAre(1));
    EXPECT_THAT(route(1)->Points(), ElementsAreArray(moved));
    EXPECT_EQ(cross(2), nullptr);
    EXPECT_EQ(map.nPuntoActivo, 3);
}

TEST_F(MapEditionPictureTest, AnEditionInProgressShowsItsRubberBandCrossLabelAndPins)
{
    _RUTA* ruta = trailAt({{80, 380}, {180, 300}, {280, 340}, {380, 260}});
    addWayPoint(ruta, position({150, 400}), "Fuente");
    addWayPoint(ruta, position({300, 400}), "Collado", true);
    map.DibujarGMapRutas(false);
    map.rz = 812.5;

    // A new trail of three vertices, and the shown trail picked at its third vertex with a vertex added.
    draw({{420, 120}, {520, 80}, {600, 150}});
    press(EDIT_WAYPOINT);
    click({470, 330});
    pick({280, 340});
    click({330, 200});
    moveTo({470, 420});

    const QImage picture = settledPicture();
    EXPECT_TRUE(picture.save(artefactPath("map-edition/edition.png")));

    // The band runs from the active vertex to the mouse and back to the next vertex.
    const QColor band = toQColor(dft.edicionColorArrastre);
    const QPoint active(330, 200);
    EXPECT_EQ(picture.pixelColor((active + QPoint(470, 420)) / 2), band);
    EXPECT_EQ(picture.pixelColor((QPoint(470, 420) + QPoint(380, 260)) / 2), band);
    // The new trail in the edition colour, the shown one in its own.
    EXPECT_EQ(picture.pixelColor({520, 80}), toQColor(dft.edicionColorRuta));
    EXPECT_EQ(picture.pixelColor({180, 300}), toQColor(dft.coloresRuta[0]));
    // The crosses of both trails, with labels of length and elevation.
    EXPECT_EQ(picture.pixelColor(active + QPoint(0, 8)), toQColor(dft.edicionColorCruz));
    ASSERT_TRUE(cross(1) && cross(2));
    EXPECT_TRUE(cross(1)->ToolTipText.endsWith("m z= 812.500m"));
    EXPECT_TRUE(cross(1)->ToolTipShown);
    EXPECT_EQ(picture.pixelColor(local(cross(2)->Position) + QPoint(-8, 0)), toQColor(dft.edicionColorCruz));
    // A green pin, a red one and the new green one.
    const auto& markers = map.markOverlay->Markers;
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_THAT(std::vector({markers[0]->Kind, markers[1]->Kind, markers[2]->Kind}),
                ElementsAre(MarkerKind::GreenPin, MarkerKind::RedPin, MarkerKind::GreenPin));
    for (const auto& marker : markers) {
        const QColor body = picture.pixelColor(local(marker->Position) - QPoint(0, 5));
        if (marker->Kind == MarkerKind::RedPin)
            EXPECT_GT(body.red(), body.green() + 100);
        else
            EXPECT_GT(body.green(), body.red() + 80);
    }
}

} // namespace
