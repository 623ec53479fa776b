// The edition mode on the map objects, driven by the mouse over the real map widget and by the edition codes
// as the main window turns them into fields and calls.

#include "tests/controls/MapEditionFixture.h"

#include "platform/base/NumberText.h"
#include "platform/win/Color.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// GoogleTest finds this by argument type when it prints a LatLng in a failed check. It has to be
// visible before the matchers below are used with that type, or the message could fall back to a
// dump of bytes.
void PrintTo(const LatLng& position, std::ostream* out);

namespace {

/// Metres along great circles, as the map measures.
double metres(LatLng a, LatLng b)
{
    return MapRoute({a, b}, "").Distance() * 1000.0;
}

struct MapEditionTest : MapEditionFixture {
    // Works only during an edit, as crearRuta is dereferenced. at() checks the index, and a
    // negative nPuntoActivo turns into a huge std::size_t, so a wrong index throws instead of
    // reading outside the trail.
    LatLng active() const { return map.crearRuta->Points().at(std::size_t(map.nPuntoActivo)); }

    // A copy of the band's three points: the active vertex, the mouse, and then the next vertex of
    // the trail or, at its end, the mouse again. Being a copy, it does not follow later mouse
    // moves.
    std::vector<LatLng> band() const { return map.crearRutaGoma->Points(); }
};

TEST_F(MapEditionTest, StartsWithTheEditionFieldsAtTheirInitialValues)
{
    // A widget of its own, so that nothing the fixture does to its map can hide a wrong initial
    // value.
    const GMapSendaro fresh;
    EXPECT_TRUE(fresh.pincharPuntoInicial);
    EXPECT_EQ(fresh.crearRuta, nullptr);
    EXPECT_EQ(fresh.nPuntoActivo, 0);
    EXPECT_EQ(fresh.crearRutaGoma, nullptr);
    for (const bool flag :
         {fresh.moverVertice, fresh.moverRuta, fresh.unirRuta, fresh.botonIzquierdoPulsandolo})
        EXPECT_FALSE(flag);
    EXPECT_EQ(fresh.rutaActiva, nullptr);
    EXPECT_FALSE(fresh.hayWayPointsSeleccionados());
}

// A new trail gets one more than the highest number in use, in the library or on the map; there is
// no running counter. The library ends at 7, so the new trails are 8 and 9. If 8 absorbs 9, number
// 9 is free and is given again; if 9 absorbs 8, the next one is 10.
TEST_F(MapEditionTest, NewTrailsAreNumberedAboveTheLibraryAndEachOther)
{
    const struct {
        bool absorbNine; ///< else eight is absorbed into nine
        int survivor;
        int next;
    } cases[] = {{true, 8, 9}, {false, 9, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.absorbNine);
        lib.InicializarMemoria();
        // All seven go into the library, but the second argument lets just the first two onto the
        // map, as the route numbers checked further down show. Counting only the drawn trails
        // would give 3 instead of 8.
        for (int i = 0; i < 7; ++i)
            trailAt({{40, 20 + 10 * i}, {80, 20 + 10 * i}}, i < 2);
        ASSERT_EQ(lib.DameMaxIdRuta(), 7);
        map.DibujarGMapRutas(false);

        draw({{300, 300}});
        ASSERT_TRUE(route(8));
        EXPECT_EQ(route(8)->Name, "8newTrail");
        EXPECT_EQ(route(8)->Record.kind, MapRecord::Kind::NewTrail);
        EXPECT_EQ(route(8)->Pen, (MapPen{toQColor(dft.edicionColorRuta), dft.edicionAnchoRuta}));
        click({360, 300});
        draw({{300, 400}, {360, 400}});
        EXPECT_EQ(route(9)->Name, "9newTrail");
        EXPECT_THAT(routeNumbers(), ElementsAre(1, 2, 8, 9));

        // Without this pick trail 9 is still the edited one, since it was drawn last. Between two
        // new trails the edited one survives the join, so the pick decides which number is left.
        if (c.absorbNine)
            pick({340, 300});
        press(EDIT_JOIN);
        click(c.absorbNine ? QPoint(340, 400) : QPoint(340, 300));
        EXPECT_FALSE(map.unirRuta);
        EXPECT_THAT(routeNumbers(), ElementsAre(1, 2, c.survivor));
        EXPECT_EQ(route(c.survivor)->Points().size(), 4u);

        draw({{500, 100}});
        EXPECT_THAT(routeNumbers(), ElementsAre(1, 2, c.survivor, c.next));
        EXPECT_EQ(route(c.next)->Name, QString("%1newTrail").arg(c.next));
    }
}

TEST_F(MapEditionTest, TheFirstClickStartsATrailWithItsRubberBandAndCross)
{
    const QPoint start(200, 200);
    draw({start});
    EXPECT_FALSE(map.pincharPuntoInicial);
    ASSERT_TRUE(map.crearRuta);
    EXPECT_EQ(map.crearRuta, route(1));
    EXPECT_THAT(map.crearRuta->Points(), ElementsAre(position(start)));
    ASSERT_TRUE(map.crearRutaGoma);
    EXPECT_EQ(map.crearRutaGoma->Name, "crearRutaGoma");
    EXPECT_EQ(map.crearRutaGoma->Pen, (MapPen{toQColor(dft.edicionColorArrastre), dft.edicionAnchoArrastre}));
    // Until the mouse moves, all three points of the band lie on the vertex just set.
    EXPECT_THAT(band(), ElementsAre(position(start), position(start), position(start)));
    const auto mark = cross(1);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->Kind, MarkerKind::Cross);
    EXPECT_EQ(mark->Position, position(start));
    EXPECT_EQ(mark->Pen, (MapPen{toQColor(dft.edicionColorCruz), dft.edicionAnchoCruz}));
    EXPECT_EQ(status, "Click in the next point to insert/move vertex...");
    EXPECT_THAT(receiver.codes(), ElementsAre(MAP_STATUS_TEXT, MAP_STATUS_TEXT));

    // The band runs from the active vertex to the mouse, and on to the mouse again at the end of the trail.
    moveTo({260, 240});
    EXPECT_THAT(band(), ElementsAre(position(start), position({260, 240}), position({260, 240})));
    click({300, 200});
    moveTo({250, 300});
    EXPECT_THAT(band(), ElementsAre(position({300, 200}), position({250, 300}), position({250, 300})));
    // Stepping back makes the first vertex active without a mouse move, so the band keeps the last
    // mouse position, (250, 300), and its third point becomes the vertex that follows, (300, 200).
    press(EDIT_PREVIOUS);
    EXPECT_THAT(band(), ElementsAre(position(start), position({250, 300}), position({300, 200})));
    EXPECT_EQ(cross(1)->Position, position(start));
}

// The label is the trail number, then a dash and the parts that are switched on; with length and
// elevation both off the dash goes as well.
TEST_F(MapEditionTest, TheCrossLabelFollowsTheLabelSettings)
{
    map.rz = 712.25;
    const struct {
        bool shown, length, elevation;
        QString label; ///< %L stands for the length
    } cases[] = {
        {true, true, true, "1 - %L z= 712.250m"},
        {true, true, false, "1 - %L"},
        {false, false, true, "1 - z= 712.250m"},
        {true, false, false, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        dft.edicionVerEtiqueta = c.shown;
        dft.edicionEtiquetaLongitud = c.length;
        dft.edicionEtiquetaCota = c.elevation;
        // The redraw drops the trail drawn by the case before, which frees its number: the new one
        // is 1 again and cross(1) finds it. The settings are changed first, so that they hold when
        // the cross is made.
        map.DibujarGMapRutas(false);
        draw({{100, 100}, {300, 100}});
        const QString length = formatText("%1.3lfm", metres(position({100, 100}), position({300, 100})));
        // The text is built even when the label is hidden, as the third case shows. replace()
        // changes its string in place, hence the copy of the constant one.
        EXPECT_EQ(cross(1)->ToolTipText, QString(c.label).replace("%L", length));
        EXPECT_EQ(cross(1)->ToolTipShown, c.shown);
    }
}

// Inserting puts the point after the active vertex and makes it active, so active 1 gives a new
// vertex 2. Moving replaces the active vertex and steps to the next one, but stays at the last: in
// the four-click case a, b and c land on vertices 1, 2 and 3, and d then replaces c on vertex 3.
TEST_F(MapEditionTest, AClickInsertsAfterTheActiveVertexOrMovesIt)
{
    const std::vector<QPoint> vertices{{100, 200}, {200, 240}, {300, 200}, {400, 240}};
    const QPoint a(150, 400), b(250, 400), c(350, 400), d(450, 400);
    const struct {
        const char* what;
        int picked;
        bool moving;
        std::vector<QPoint> clicks;
        std::vector<QPoint> result;
        std::vector<int> activeAfterEach;
    } cases[] = {
        {"insert in the middle", 1, false, {a}, {vertices[0], vertices[1], a, vertices[2], vertices[3]}, {2}},
        {"insert twice",
         1,
         false,
         {a, b},
         {vertices[0], vertices[1], a, b, vertices[2], vertices[3]},
         {2, 3}},
        {"append at the end", 3, false, {a}, {vertices[0], vertices[1], vertices[2], vertices[3], a}, {4}},
        {"move up to the last vertex", 1, true, {a, b, c, d}, {vertices[0], a, b, d}, {2, 3, 3, 3}},
        {"move the first vertex", 0, true, {a}, {a, vertices[1], vertices[2], vertices[3]}, {1}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        lib.InicializarMemoria();
        trailAt(vertices);
        map.DibujarGMapRutas(false);
        // Clicks do not end a vertex move: four in a row all move. The flag would carry over from
        // a moving case, so each case starts with it off.
        map.moverVertice = false;
        pick(vertices[std::size_t(t.picked)]);
        EXPECT_EQ(map.nPuntoActivo, t.picked);
        if (t.moving)
            press(EDIT_MOVE_VERTEX);
        for (std::size_t i = 0; i < t.clicks.size(); ++i) {
            click(t.clicks[i]);
            EXPECT_EQ(map.nPuntoActivo, t.activeAfterEach[i]) << i;
            EXPECT_EQ((LatLng{map.ry, map.rx}), active());
            EXPECT_EQ(cross(1)->Position, active());
            EXPECT_EQ(band()[0], active());
        }
        EXPECT_THAT(map.crearRuta->Points(), ElementsAreArray(positions(t.result)));
    }
}

TEST_F(MapEditionTest, PickingTakesTheFirstTrailWithinThePickDistanceAndItsNearerVertex)
{
    trailAt({{100, 100}, {400, 100}});
    trailAt({{100, 101}, {400, 101}}); // under the first one
    trailAt({{100, 300}, {400, 300}});
    map.DibujarGMapRutas(false);
    const struct {
        QPoint click;
        int trail; ///< 0: none
        int active;
    } cases[] = {
        {{150, 100}, 1, 0}, {{350, 101}, 1, 1}, {{200, 304}, 3, 0},
        {{401, 300}, 3, 1}, {{403, 300}, 0, 0}, {{300, 200}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.click.x() << ", " << c.click.y());
        // A successful pick goes on to mode 1, so the selection is started afresh for each click.
        press(EDIT_SELECT);
        click(c.click);
        if (!c.trail) {
            EXPECT_EQ(map.modoEdicion, 2);
            continue;
        }
        ASSERT_EQ(map.modoEdicion, 1);
        EXPECT_EQ(map.crearRuta, route(c.trail));
        EXPECT_EQ(map.nPuntoActivo, c.active);
        EXPECT_EQ((LatLng{map.ry, map.rx}), active());
        EXPECT_EQ(cross(c.trail)->Record, (MapRecord{MapRecord::Kind::Trail, c.trail}));
    }
    // A trail picked again has one cross.
    EXPECT_EQ(std::ranges::count_if(map.routeOverlay->Markers,
                                    [](const auto& marker) { return marker->Record.trailId == 1; }),
              1);
}

// The cut comes right after the active vertex, which stays in the edited trail and is not repeated
// in the new one. Both parts need two vertices, so of five only 1 and 2 can be cut: at 3 the new
// trail would hold vertex 4 alone, and at 0 the edited one would keep vertex 0 alone.
TEST_F(MapEditionTest, BreakingLeavesTwoTrailsOfAtLeastTwoVertices)
{
    const std::vector<QPoint> vertices{{100, 200}, {180, 240}, {260, 200}, {340, 240}, {420, 200}};
    const struct {
        int active;
        std::vector<int> kept; ///< all five: nothing happens
        std::vector<int> split;
    } cases[] = {
        {2, {0, 1, 2}, {3, 4}},   {1, {0, 1}, {2, 3, 4}},   {3, {0, 1, 2, 3, 4}, {}},
        {0, {0, 1, 2, 3, 4}, {}}, {4, {0, 1, 2, 3, 4}, {}},
    };
    const auto pixelsOf = [&](const std::vector<int>& indexes) {
        std::vector<QPoint> pixels;
        for (const int index : indexes)
            pixels.push_back(vertices[std::size_t(index)]);
        return pixels;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active);
        lib.InicializarMemoria();
        trailAt(vertices);
        map.DibujarGMapRutas(false);
        pick(vertices[std::size_t(c.active)]);
        // Kept to show that the break shortens the edited route itself and puts no other object in
        // its place.
        const auto edited = map.crearRuta;
        press(EDIT_BREAK);
        EXPECT_EQ(map.crearRuta, edited);
        EXPECT_EQ(map.nPuntoActivo, c.active);
        EXPECT_EQ((LatLng{map.ry, map.rx}), position(vertices[std::size_t(c.active)]));
        EXPECT_THAT(edited->Points(), ElementsAreArray(positions(pixelsOf(c.kept))));
        if (c.split.empty()) {
            EXPECT_THAT(routeNumbers(), ElementsAre(1));
            continue;
        }
        EXPECT_THAT(routeNumbers(), ElementsAre(1, 2));
        EXPECT_EQ(route(2)->Name, "2newTrail");
        EXPECT_THAT(route(2)->Points(), ElementsAreArray(positions(pixelsOf(c.split))));
        ASSERT_TRUE(cross(2));
        EXPECT_EQ(cross(2)->Position, route(2)->Points().front());
        // Only the start is compared, because an elevation may follow the length. The two labels
        // show that both lengths are measured after the cut.
        EXPECT_TRUE(
            cross(2)->ToolTipText.startsWith(formatText("2 - %1.3lfm", route(2)->Distance() * 1000.0)));
        EXPECT_TRUE(cross(1)->ToolTipText.startsWith(formatText("1 - %1.3lfm", edited->Distance() * 1000.0)));
    }
}

// Trail 1, from the library, survives whichever of the two is being edited. Its part comes first,
// turned if needed so that its chosen end is last, and the new part follows from its own chosen
// end. In the second case both starts are chosen, so the existing trail is reversed and the new
// one kept as drawn.
TEST_F(MapEditionTest, AJoinKeepsAnExistingTrailAndOrientsBothParts)
{
    const std::vector<QPoint> existing{{100, 100}, {200, 100}, {300, 100}};
    const std::vector<QPoint> drawn{{100, 300}, {200, 300}, {300, 300}};
    const struct {
        const char* what;
        bool editTheExisting; ///< else the new trail, just drawn, with its last vertex active
        QPoint pickAt;        ///< the vertex of the existing trail made active
        QPoint joinAt;
        int survivor;
        std::vector<QPoint> result;
        QPoint active;
    } cases[] = {
        {"the existing trail clicked while the new one is edited",
         false,
         {},
         {300, 100},
         1,
         {{100, 100}, {200, 100}, {300, 100}, {300, 300}, {200, 300}, {100, 300}},
         {300, 100}},
        {"the new trail clicked at its start while the existing one is edited at its start",
         true,
         {100, 100},
         {100, 300},
         1,
         {{300, 100}, {200, 100}, {100, 100}, {100, 300}, {200, 300}, {300, 300}},
         {100, 100}},
        {"the new trail clicked at its end while the existing one is edited at its end",
         true,
         {300, 100},
         {300, 300},
         1,
         {{100, 100}, {200, 100}, {300, 100}, {300, 300}, {200, 300}, {100, 300}},
         {300, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lib.InicializarMemoria();
        trailAt(existing);
        map.DibujarGMapRutas(false);
        draw(drawn);
        if (c.editTheExisting)
            pick(c.pickAt);
        press(EDIT_JOIN);
        // Leaves out the events of the drawing and of the join press, so that the codes below are
        // those of the click alone.
        receiver.events.clear();
        click(c.joinAt);
        EXPECT_FALSE(map.unirRuta);
        EXPECT_THAT(routeNumbers(), ElementsAre(c.survivor));
        EXPECT_EQ(map.crearRuta, route(c.survivor));
        EXPECT_THAT(map.crearRuta->Points(), ElementsAreArray(positions(c.result)));
        EXPECT_EQ(active(), position(c.active));
        EXPECT_EQ((LatLng{map.ry, map.rx}), position(c.active));
        EXPECT_FALSE(cross(2));
        ASSERT_TRUE(cross(c.survivor));
        EXPECT_EQ(cross(c.survivor)->Position, position(c.active));
        EXPECT_THAT(receiver.codes(), ElementsAre(MAP_STATUS_TEXT));
        EXPECT_EQ(status, "Click in the next point to insert/move vertex...");
    }

    // Joining nothing, or the edited trail itself, leaves the join pending.
    for (const QPoint miss : {QPoint(200, 200), QPoint(150, 100)}) {
        // Trail 1 is still edited, with the six points of the last case. (200, 200) is 100 pixels
        // from its nearest legs, and (150, 100) lies on its first leg.
        const std::vector<LatLng> before = map.crearRuta->Points();
        press(EDIT_JOIN);
        click(miss);
        EXPECT_TRUE(map.unirRuta);
        EXPECT_EQ(map.crearRuta->Points(), before);
        EXPECT_EQ((LatLng{map.ry, map.rx}), active());
        // The join is still pending, so it is withdrawn here for the next round to start without
        // one.
        map.unirRuta = false;
    }
}

TEST_F(MapEditionTest, FreehandDrawingAddsAVertexAtEachSpacing)
{
    // Some 3 cm to a pixel, so that the spacing of 10 m is drawn finely.
    map.gMapControl1.SetZoom(22);
    const QPoint start(20, 20);
    draw({start});
    // The first pixel east, and then south, that lies 10 m or more from the last vertex.
    const auto reach = [&](QPoint from, QPoint step) {
        QPoint pixel = from;
        // Walks a step at a time until the spacing is reached. The step must lead away from the
        // starting pixel, or the loop would not end.
        while (metres(position(from), position(pixel)) < dft.edicionLongitudTramo)
            pixel += step;
        return pixel;
    };
    const QPoint east = reach(start, {1, 0});
    const QPoint south = reach(east, {0, 1});
    // One pixel earlier has to fall short by very little, so that the steps below test the limit
    // closely.
    ASSERT_GE(metres(position(start), position(east - QPoint(1, 0))), 9.9);
    ASSERT_LT(south.y(), 470);

    const LatLng centre = map.gMapControl1.Position();
    // A press without its release: it starts the freehand drawing and adds no vertex yet, as the
    // first step expects.
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(map.botonIzquierdoPulsandolo);
    // The distance counts from the last vertex set, not from the last mouse position. One pixel
    // short of 10 m adds nothing and the next pixel does; the last step, 5 pixels or about 15 cm
    // further on, adds nothing either.
    const struct {
        QPoint mouse;
        std::vector<QPoint> vertices;
    } steps[] = {
        {east - QPoint(1, 0), {start}},
        {east, {start, east}},
        {south - QPoint(0, 1), {start, east}},
        {south, {start, east, south}},
        {south + QPoint(5, 0), {start, east, south}},
    };
    for (const auto& [mouse, vertices] : steps) {
        SCOPED_TRACE(testing::Message() << mouse.x() << ", " << mouse.y());
        send(QEvent::MouseMove, mouse, Qt::NoButton, Qt::LeftButton);
        EXPECT_THAT(map.crearRuta->Points(), ElementsAreArray(positions(vertices)));
        EXPECT_EQ(band()[0], position(vertices.back()));
        EXPECT_EQ(band()[1], position(mouse));
        EXPECT_EQ(cross(1)->Position, position(vertices.back()));
    }
    // The release is a click, and is inserted too.
    send(QEvent::MouseButtonRelease, south + QPoint(5, 0), Qt::LeftButton, {});
    EXPECT_FALSE(map.botonIzquierdoPulsandolo);
    // The fourth point is only about 15 cm from the third: a click is not bound by the spacing.
    EXPECT_THAT(map.crearRuta->Points(),
                ElementsAreArray(positions({start, east, south, south + QPoint(5, 0)})));
    EXPECT_EQ(map.gMapControl1.Position(), centre);

    // Without the button held nothing is drawn.
    moveTo({600, 460});
    EXPECT_EQ(map.crearRuta->Points().size(), 4u);

    // Nor while a vertex move is pending: the press drags the map.
    press(EDIT_MOVE_VERTEX);
    send(QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(map.botonIzquierdoPulsandolo);
    send(QEvent::MouseMove, {340, 330}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {340, 330}, Qt::LeftButton, {});
    EXPECT_NE(map.gMapControl1.Position(), centre);
    EXPECT_EQ(map.crearRuta->Points().size(), 4u);
}

TEST_F(MapEditionTest, VertexOperationsThatDoNotApplyDoNothing)
{
    trailAt({{100, 100}, {200, 120}, {300, 100}, {400, 120}});
    map.DibujarGMapRutas(false);
    const std::vector<LatLng> original = positions({{100, 100}, {200, 120}, {300, 100}, {400, 120}});

    // Before the first click of a new trail nothing is started.
    press(EDIT_CREATE);
    // Until the first click there is no vertex for these codes to work on; they must neither fail
    // nor use up the pending first click.
    for (const int code : {EDIT_DELETE, EDIT_NEXT, EDIT_INVERT, EDIT_BREAK})
        press(code);
    EXPECT_THAT(routeNumbers(), ElementsAre(1));
    EXPECT_TRUE(map.pincharPuntoInicial);

    // The first vertex, and the only vertex of a trail, stay.
    pick({100, 100});
    press(EDIT_DELETE);
    EXPECT_EQ(route(1)->Points(), original);
    // In a trail of one point the active vertex is the first as well, so deletion cannot leave the
    // trail empty.
    draw({{500, 400}});
    press(EDIT_DELETE);
    EXPECT_EQ(route(2)->Points().size(), 1u);
}

// Steps wrap around, so next from 3 is 0 and previous from 0 is 3. Deleting vertex 2 makes vertex
// 1 active. Inversion keeps the place and changes the index to count - 1 - index: with three
// vertices 1 stays 1 and 2 becomes 0. The last deletion is at vertex 0 and is refused. Each step
// starts from the result of the one before.
TEST_F(MapEditionTest, StepsDeletionAndInversionMoveTheActiveVertex)
{
    const std::vector<QPoint> vertices{{100, 100}, {200, 120}, {300, 100}, {400, 120}};
    trailAt(vertices);
    map.DibujarGMapRutas(false);
    pick(vertices[3]);
    const struct {
        int code;
        int active;
        std::size_t count;
    } steps[] = {
        {EDIT_NEXT, 0, 4},   {EDIT_PREVIOUS, 3, 4}, {EDIT_PREVIOUS, 2, 4}, {EDIT_DELETE, 1, 3},
        {EDIT_INVERT, 1, 3}, {EDIT_NEXT, 2, 3},     {EDIT_INVERT, 0, 3},   {EDIT_DELETE, 0, 3},
    };
    for (const auto& [code, activeIndex, count] : steps) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        const LatLng before = active();
        press(code);
        EXPECT_EQ(map.nPuntoActivo, activeIndex);
        EXPECT_EQ(map.crearRuta->Points().size(), count);
        if (code == EDIT_INVERT) {
            EXPECT_EQ(active(), before);
            continue;
        }
        EXPECT_EQ(cross(1)->Position, active());
        EXPECT_EQ(band()[0], active());
    }
    // Turned twice, without the third vertex.
    EXPECT_THAT(map.crearRuta->Points(),
                ElementsAreArray(positions({vertices[0], vertices[1], vertices[3]})));
}

// A way point goes with the moved trail if that trail has the nearest vertex. (150, 140) is about
// 64 pixels from the vertices of trail 1 and 168 from those of trail 2; (150, 220) is about 130
// from the first and 94 from the second, so it stays.
TEST_F(MapEditionTest, MovingATrailTakesTheWayPointsNearestToIt)
{
    _RUTA* moved = trailAt({{100, 100}, {200, 100}});
    _RUTA* other = trailAt({{100, 300}, {200, 300}});
    addWayPoint(moved, position({150, 140}));
    addWayPoint(other, position({150, 220})); // nearer to the other trail's vertices
    addWayPoint(other, position({150, 340}));
    map.DibujarGMapRutas(false);
    pick({200, 100});
    press(EDIT_MOVE);
    EXPECT_TRUE(map.moverRuta);
    click({230, 150});
    // One click completes the move and clears the flag, unlike a vertex move, which goes on.
    EXPECT_FALSE(map.moverRuta);
    const LatLng to = position({230, 150});
    const LatLng from = position({200, 100});
    // The whole trail shifts by one offset, the way from the active vertex to the click. It is
    // added in degrees and not in pixels, as a pixel need not span the same degrees of latitude
    // all over the map.
    const auto shifted = [&](QPoint pixel) {
        const LatLng start = position(pixel);
        return LatLng{start.lat + (to.lat - from.lat), start.lng + (to.lng - from.lng)};
    };
    EXPECT_THAT(route(1)->Points(), ElementsAre(shifted({100, 100}), shifted({200, 100})));
    EXPECT_EQ((LatLng{map.ry, map.rx}), shifted({200, 100}));
    EXPECT_EQ(cross(1)->Position, shifted({200, 100}));
    const auto& markers = map.markOverlay->Markers;
    EXPECT_EQ(markers[0]->Position, shifted({150, 140}));
    EXPECT_EQ(markers[1]->Position, position({150, 220}));
    EXPECT_EQ(markers[2]->Position, position({150, 340}));
}

// Selecting or unselecting moves a marker to the end, so the indexes shift. With F for Fuente, C
// for Collado and N1, N2 for the new ones, the order goes from F C N1 N2 to C N1 N2 F, then N1 N2
// F C, then N2 F C N1, and N1 clicked again stays last. F and C are then the red ones, at 1 and 2.
TEST_F(MapEditionTest, WayPointMarkersAreCreatedSelectedMovedAndDeleted)
{
    _RUTA* ruta = trailAt({{100, 100}, {300, 100}});
    addWayPoint(ruta, position({150, 200}), "Fuente");
    addWayPoint(ruta, position({250, 200}), "Collado");
    map.DibujarGMapRutas(false);
    // A reference, so that it shows the present order after each click. The first label is copied
    // instead, because markers[0] is soon another marker.
    auto& markers = map.markOverlay->Markers;
    const QString firstTip = markers[0]->ToolTipText;

    press(EDIT_WAYPOINT);
    click({400, 300});
    click({450, 300});
    EXPECT_EQ(map.modoEdicion, 3);
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(markers[2]->ToolTipText, "New WayPoint");
    EXPECT_EQ(markers[2]->Kind, MarkerKind::GreenPin);
    EXPECT_EQ(markers[3]->Position, position({450, 300}));
    EXPECT_FALSE(map.hayWayPointsSeleccionados());

    // Selecting swaps the colour and moves the marker to the end; the click that follows is swallowed.
    press(EDIT_SELECT);
    click(on(*markers[0]));
    EXPECT_EQ(map.modoEdicion, 2);
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(markers[3]->Kind, MarkerKind::RedPin);
    EXPECT_EQ(markers[3]->ToolTipText, firstTip);
    click(on(*markers[0])); // Collado
    click(on(*markers[0])); // the first new one
    click(on(*markers[3])); // the first new one again: green
    EXPECT_THAT(
        std::vector({markers[0]->Kind, markers[1]->Kind, markers[2]->Kind, markers[3]->Kind}),
        ElementsAre(MarkerKind::GreenPin, MarkerKind::RedPin, MarkerKind::RedPin, MarkerKind::GreenPin));
    EXPECT_TRUE(map.hayWayPointsSeleccionados());

    // The move takes the last selected one, Collado.
    press(EDIT_MOVE);
    EXPECT_EQ(map.modoEdicion, 5);
    click({500, 400});
    EXPECT_EQ(map.modoEdicion, 2);
    EXPECT_EQ(status, "Select WayPoint or Trail/TrackPoint to edit...");
    EXPECT_EQ(markers[2]->Kind, MarkerKind::GreenPin);
    EXPECT_EQ(markers[2]->Position, position({500, 400}));
    EXPECT_TRUE(markers[2]->ToolTipText.endsWith("Collado"));

    // Only selected markers go. Collado turned green with its move, which leaves Fuente, so 4
    // markers become 3.
    press(EDIT_DELETE_WAYPOINT);
    EXPECT_EQ(markers.size(), 3u);
    EXPECT_FALSE(map.hayWayPointsSeleccionados());
}

TEST_F(MapEditionTest, DeletingATrailRemovesItsRouteAndCross)
{
    trailAt({{100, 100}, {300, 100}});
    trailAt({{100, 300}, {300, 300}});
    map.DibujarGMapRutas(false);
    pick({300, 100});
    press(EDIT_SELECT);
    // The code that removes a vertex during a trail edit asks here for a trail to remove, because
    // the selection was started before it. The mode stays 4 until a click meets a trail.
    press(EDIT_DELETE);
    EXPECT_EQ(map.modoEdicion, 4);
    click({200, 200});
    EXPECT_EQ(map.modoEdicion, 4);
    EXPECT_THAT(routeNumbers(), ElementsAre(1, 2));
    click({200, 100});
    EXPECT_EQ(map.modoEdicion, 2);
    EXPECT_THAT(routeNumbers(), ElementsAre(2));
    EXPECT_THAT(map.routeOverlay->Markers, IsEmpty());
    EXPECT_EQ(status, "Select WayPoint or Trail/TrackPoint to edit...");
}

// A middle click goes back to the selection, mode 2, and sends its prompt as well;
// FinalizarEdicionRuta() by itself ends in mode 0 with one text. Both remove trail 2, which has a
// single point, and keep trail 1.
TEST_F(MapEditionTest, EndingAnEditDropsTheRubberBandAndTrailsOfOnePoint)
{
    trailAt({{100, 100}, {300, 100}});
    map.DibujarGMapRutas(false);
    const struct {
        const char* what;
        bool middleClick;
    } cases[] = {{"a middle click", true}, {"the end of the trail edit", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Not on the cross of an earlier edit, whose click a marker would swallow.
        pick({250, 100});
        draw({{200, 300}});
        EXPECT_THAT(routeNumbers(), ElementsAre(1, 2));
        receiver.events.clear();
        QStringList texts;
        // The texts are gathered as they arrive, since two may come from one click. The handler
        // refers to the local list, so it has to be taken off before the list goes out of scope.
        receiver.handler = [&](const MapEvent& event) {
            if (event.code == MAP_STATUS_TEXT)
                texts << event.status;
        };
        if (c.middleClick)
            click({400, 400}, Qt::MiddleButton);
        else
            map.FinalizarEdicionRuta();
        receiver.handler = nullptr;
        EXPECT_THAT(routeNumbers(), ElementsAre(1));
        EXPECT_FALSE(map.crearRutaGoma);
        EXPECT_EQ(map.routeOverlay->Routes.size(), 1u);
        EXPECT_TRUE(map.pincharPuntoInicial);
        // The cross of the edited trail stays; that of the removed one goes.
        ASSERT_EQ(map.routeOverlay->Markers.size(), 1u);
        EXPECT_EQ(map.routeOverlay->Markers[0]->Record.trailId, 1);
        if (c.middleClick) {
            EXPECT_EQ(map.modoEdicion, 2);
            EXPECT_EQ(texts,
                      QStringList({"Edition finished...", "Select WayPoint or Trail/TrackPoint to edit..."}));
        } else {
            EXPECT_EQ(map.modoEdicion, 0);
            EXPECT_EQ(texts, QStringList({"Edition finished..."}));
        }
        map.modoEdicion = 2;
    }

    // In the view state the middle button does nothing, and a full redraw drops the edit.
    map.modoEdicion = 0;
    click({400, 400}, Qt::MiddleButton);
    EXPECT_EQ(map.modoEdicion, 0);
    pick({250, 100});
    map.DibujarGMapRutas(false);
    EXPECT_TRUE(map.pincharPuntoInicial);
    EXPECT_FALSE(map.crearRuta);
    EXPECT_THAT(map.routeOverlay->Markers, IsEmpty());
}

} // namespace
