// Saving a map edition into the trail library, after edits made with the mouse and the edition codes.

#include "tests/controls/MapEditionFixture.h"

#include "core/base/WorkerThreads.h"
#include "core/language/CFicheroIdioma.h"
#include "core/settings/CDirIni.h"
#include "platform/base/NumberText.h"
#include "tests/terrain/support/SampleTerrain.h"
#include "trail/TrailPoints.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Lets a test compare one field of a whole list at once. An empty list is fine, since first()
// stands only inside decltype and is never called there.
template <class List, class Field>
auto column(const List& list, Field field)
{
    std::vector<std::remove_cvref_t<decltype(list.first()->*field)>> values;
    for (const auto& record : list)
        values.push_back(record.*field);
    return values;
}

std::vector<QString> names(const PointList<_WAYPOINT>& points)
{
    std::vector<QString> result;
    for (const _WAYPOINT& point : points)
        result.push_back(point.nombre.toQString());
    return result;
}

// The sequence in most tests is to fill the library, choose the active trail, redraw, edit with
// mouse and codes, save, and then read the library. The redraw must come before the editing, as
// the edition works on the routes and markers on the map.
struct MapEditionCommitTest : MapEditionFixture {
    /// A trail whose points carry GPS elevations 100, 110, ... and times a minute apart.
    _RUTA* recordedTrail(const std::vector<QPoint>& pixels, bool selected = true)
    {
        // Each point gets values of its own, so a test can tell from a time or an elevation which
        // recorded point it came from. The third point has 120 and 10:02:00.
        _RUTA* ruta = trailAt(pixels, selected);
        int i = 0;
        for (_TRACKPOINT& point : ruta->trackPoints) {
            point.zGPS = 100.0 + 10.0 * i;
            point.fecha = u"03/05/2021";
            point.hora = formatText("10:%02d:00", i++);
        }
        return ruta;
    }

    // Fills the fields with values unlike the defaults, so that a copy which lost one of them
    // would show.
    _WAYPOINT* wayPointAt(_RUTA* ruta, QPoint pixel, const QString& name)
    {
        _WAYPOINT* point = addWayPoint(ruta, position(pixel), name);
        std::int16_t huso = ruta->huso;
        // The zone is passed by reference, so a copy protects the trail's own. With true at the
        // end the given zone is used; with false, as in the long edit below, the zone found is
        // written back.
        lib.utm.GeograficasUTM(point->latitud, point->longitud, point->x, point->y, huso, true);
        point->zGPS = 900.0 + point->id;
        point->fecha = u"04/05/2021";
        point->hora = u"11:00:00";
        point->fotos[0] = u"photo_min.jpg";
        point->numero = point->id;
        return point;
    }

    void redraw()
    {
        map.DibujarGMapRutas(false);
        map.CalculaUnPixelGeograficas();
    }

    /// What the main window does after the edition was saved: no trail is marked, and the map shows the
    /// library again.
    void afterTheEdition()
    {
        for (_RUTA& ruta : lib.rutas)
            ruta.marcada = false;
        map.rutaActiva = nullptr;
        redraw();
    }

    // Looks up by id, because a pointer to a trail that the commit deleted may no longer be used.
    // Null means that the trail is gone.
    _RUTA* trail(std::int32_t id) const
    {
        const auto found = std::ranges::find(lib.rutas, id, &_RUTA::id);
        return found == lib.rutas.end() ? nullptr : &*found;
    }
};

/// The language of the texts while it lives.
struct Language {
    // Loads the texts of one language and frees them when it goes out of scope, so that later
    // tests see the built-in texts again.
    explicit Language(int language)
    {
        EXPECT_EQ(FicheroIdioma.LeerFicheroIdioma(CDirIni::languageFile(), language), 0);
    }
    ~Language() { FicheroIdioma.LiberarMemoriaCadenas(); }
};

// The picked point is nearest to the second vertex, so the new one goes in after it. At (240, 230)
// it is 50 pixels from (200, 200) and about 67 from (300, 200), a share of 0.43, which gives an
// elevation near 114.3 between 110 and 120; the time is that of the vertex before. On a vertex of
// another edited trail it takes that vertex's elevation and time instead.
TEST_F(MapEditionCommitTest, OldVerticesKeepWhatTheGpsRecordedAndInsertedOnesAreInterpolated)
{
    const struct {
        const char* what;
        QPoint inserted;
        double zGPS; ///< negative: interpolated between 110 and 120
        const char16_t* hora;
        bool neighbourReplaced = false; ///< after the edition began: the commit reads the trails anew
    } cases[] = {
        {"in the open", {240, 230}, -1.0, u"10:01:00"},
        {"on a vertex of another edited trail", {150, 300}, 555.0, u"09:59:59"},
        {"on a vertex of a trail that replaced it during the edition", {150, 300}, 777.0, u"09:58:00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lib.InicializarMemoria();
        _RUTA* edited = recordedTrail({{100, 200}, {200, 200}, {300, 200}, {400, 200}});
        _RUTA* neighbour = recordedTrail({{150, 300}, {250, 300}});
        neighbour->trackPoints.first()->zGPS = 555.0;
        neighbour->trackPoints.first()->hora = u"09:59:59";
        activeTrail = edited;
        redraw();
        const std::int32_t id = edited->id;
        pick({180, 200});
        if (c.neighbourReplaced) {
            // Created while the old trail still exists, so the two cannot share an address and a
            // pointer kept from the start of the edition could not lead to the new one by chance.
            _RUTA* replacement = recordedTrail({{150, 300}, {250, 300}});
            CLibreriaSendaro::Borrar(lib.rutas, std::exchange(neighbour, replacement));
            // The edition marked its trails when it began. This one came later, so the mark is set
            // by hand to make it count as edited.
            neighbour->marcada = true;
            neighbour->trackPoints.first()->zGPS = 777.0;
            neighbour->trackPoints.first()->hora = u"09:58:00";
        }
        click(c.inserted);
        saveTheEdition();

        ASSERT_EQ(trail(id), edited);
        // Asserted, as the indexes up to 4 below depend on it.
        ASSERT_EQ(edited->trackPoints.size(), 5);
        EXPECT_THAT(column(edited->trackPoints, &_TRACKPOINT::hora),
                    ElementsAre(u"10:00:00", u"10:01:00", c.hora, u"10:02:00", u"10:03:00"));
        const std::vector<double> z = column(edited->trackPoints, &_TRACKPOINT::zGPS);
        EXPECT_THAT(std::vector({z[0], z[1], z[3], z[4]}), ElementsAre(100.0, 110.0, 120.0, 130.0));
        if (c.zGPS >= 0.0) {
            EXPECT_EQ(z[2], c.zGPS);
        } else {
            const _TRACKPOINT& before = *edited->trackPoints.at(1);
            const _TRACKPOINT& inserted = *edited->trackPoints.at(2);
            const _TRACKPOINT& after = *edited->trackPoints.at(3);
            const double share = planDistance(before, inserted) /
                                 (planDistance(before, inserted) + planDistance(inserted, after));
            // The distances come from the saved coordinates, so the expected share does not depend
            // on how pixels were turned into positions.
            EXPECT_NEAR(z[2], 110.0 + 10.0 * share, 1e-9);
            // Keeps the case meaningful: with a share near 0 a plain copy of the earlier elevation
            // would pass as well.
            EXPECT_GT(share, 0.2);
        }
        // UTM in the trail's zone, and the marks of the edited trails.
        const _TRACKPOINT& inserted = *edited->trackPoints.at(2);
        double x = 0.0, y = 0.0;
        std::int16_t huso = 30;
        // Forced into zone 30 and compared exactly, since the same conversion from the same
        // position must give the same numbers.
        lib.utm.GeograficasUTM(inserted.latitud, inserted.longitud, x, y, huso, true);
        EXPECT_EQ(edited->huso, 30);
        EXPECT_EQ(inserted.x, x);
        EXPECT_EQ(inserted.y, y);
        EXPECT_TRUE(edited->marcada);
        EXPECT_FALSE(edited->marcaEdicion);
        EXPECT_EQ(neighbour->trackPoints.first()->zGPS, c.neighbourReplaced ? 777.0 : 555.0);
    }
}

// The height is linear in x and y, so interpolating within any triangle gives the plane back up to
// rounding. At (500,000, 4,428,000) it is 200 + 560 = 760. Old and new points, of the track and of
// the way points, must all lie on it.
TEST_F(MapEditionCommitTest, PointsTakeTheirElevationFromTheTerrainModel)
{
    // A plane over UTM zone 30 around the view.
    const auto plane = [](double x, double y) { return 0.01 * (x - 480'000.0) + 0.02 * (y - 4'400'000.0); };
    lib.mdt.configuracion.huso = 30;
    // Steps of 1 km from a corner south-west of the view, so that the edited points fall inside
    // the model.
    ASSERT_TRUE(triangulate(lib.mdt, squareGrid(30, 30, {480'000.0, 4'410'000.0, 0.0}, 1000.0, plane)));
    _RUTA* ruta = recordedTrail({{100, 200}, {300, 200}});
    wayPointAt(ruta, {200, 260}, "Fuente");
    activeTrail = ruta;
    redraw();
    pick({300, 200});
    click({400, 300});
    press(EDIT_WAYPOINT);
    click({350, 350});
    saveTheEdition();

    ASSERT_EQ(ruta->trackPoints.size(), 3);
    for (const _TRACKPOINT& point : ruta->trackPoints)
        EXPECT_NEAR(point.zMDT, plane(point.x, point.y), 1e-6);
    ASSERT_EQ(ruta->wayPoints.size(), 2);
    for (const _WAYPOINT& point : ruta->wayPoints)
        EXPECT_NEAR(point.zMDT, plane(point.x, point.y), 1e-6);
    EXPECT_THAT(names(ruta->wayPoints), ElementsAre("Fuente", "New WayPoint"));
}

// The trail in the middle is deleted. Its way point at (150, 130) is 30 pixels from the northern
// track and 170 from the southern; the one at (450, 280) is 20 from the southern and 180 from the
// northern.
TEST_F(MapEditionCommitTest, ADeletedTrailGoesAndItsWayPointsMoveToTheNearestTrack)
{
    _RUTA* north = recordedTrail({{100, 100}, {500, 100}});
    _RUTA* middle = recordedTrail({{100, 200}, {500, 200}});
    _RUTA* south = recordedTrail({{100, 300}, {500, 300}});
    wayPointAt(north, {300, 90}, "North");
    // Copied by value, because the original is deleted with its trail and is needed afterwards for
    // the comparison.
    const _WAYPOINT nearNorth = *wayPointAt(middle, {150, 130}, "Near the north");
    wayPointAt(middle, {450, 280}, "Near the south");
    activeTrail = middle;
    redraw();
    // Kept now, since the pointer is of no use once the trail has been deleted.
    const std::int32_t deleted = middle->id;

    press(EDIT_DELETE);
    click({300, 200});
    saveTheEdition();

    EXPECT_FALSE(trail(deleted));
    // The deleted trail was the active one, so the control must not go on pointing at it.
    EXPECT_EQ(map.rutaActiva, nullptr);
    EXPECT_THAT(column(lib.rutas, &_RUTA::id), ElementsAre(north->id, south->id));
    EXPECT_THAT(names(north->wayPoints), ElementsAre("North", "Near the north"));
    EXPECT_THAT(names(south->wayPoints), ElementsAre("Near the south"));
    // A copy: the same data at the same place, numbered after the trail's own.
    const _WAYPOINT& moved = *north->wayPoints.last();
    EXPECT_EQ(moved.numero, 2);
    EXPECT_EQ(moved.id, 2);
    EXPECT_EQ(moved.zGPS, nearNorth.zGPS);
    EXPECT_EQ(moved.fecha, nearNorth.fecha);
    EXPECT_EQ(moved.hora, nearNorth.hora);
    EXPECT_EQ(moved.fotos[0], nearNorth.fotos[0]);
    EXPECT_EQ(moved.latitud, nearNorth.latitud);
    EXPECT_EQ(moved.x, nearNorth.x);

    // With no route left, the way points go with their trail.
    afterTheEdition();
    press(EDIT_DELETE);
    click({300, 100});
    press(EDIT_DELETE);
    click({300, 300});
    saveTheEdition();
    EXPECT_THAT(lib.rutas, IsEmpty());
}

// The trail is cut behind its third vertex: 100, 110 and 120 stay, 130 and 140 go to the new
// trail, and the vertex at the cut is not doubled. The new trail copies the user, place,
// difficulty, activity, dates, address and photos, but not the description or the active photo.
TEST_F(MapEditionCommitTest, ABreakGivesANewTrailWithTheActiveTrailsAttributes)
{
    // The name given to a new trail comes from the language file, so the language must be loaded
    // before the save.
    const Language spanish(2);
    _RUTA* ruta = recordedTrail({{100, 200}, {180, 240}, {260, 200}, {340, 240}, {420, 200}});
    ruta->nombre = u"Sierra";
    ruta->descripcion = u"Por la cuerda";
    ruta->usuario = u"ana";
    ruta->dificultad = 3;
    ruta->actividad = 5;
    ruta->localizacion = u"Madrid";
    ruta->fechaGrabacion = u"01/05/2021";
    ruta->fechaSubida = u"02/05/2021";
    ruta->url = u"http://127.0.0.1/ruta";
    ruta->fotos[0] = u"a_min.jpg";
    ruta->fotos[1] = u"b_min.jpg";
    ruta->fotoActiva = 1;
    ruta->numero = 7;
    // Takes only the plain record, without the lists of points, which is the part that must come
    // through the break unchanged.
    const _RUTA32 before = *ruta;
    activeTrail = ruta;
    redraw();
    pick({260, 200});
    press(EDIT_BREAK);
    saveTheEdition();

    ASSERT_EQ(lib.rutas.size(), 2);
    EXPECT_EQ(lib.rutas.first(), ruta);
    // Everything in the record must be as before except the mark, so the expectation is the old
    // record with that one field set.
    EXPECT_EQ(static_cast<const _RUTA32&>(*ruta), [&] {
        _RUTA32 expected = before;
        expected.marcada = true;
        return expected;
    }());
    EXPECT_THAT(column(ruta->trackPoints, &_TRACKPOINT::zGPS), ElementsAre(100.0, 110.0, 120.0));

    const _RUTA& added = *lib.rutas.last();
    EXPECT_EQ(added.nombre, u"Nueva ruta");
    EXPECT_EQ(added.id, 2);
    // One above the highest number in the library, which is the 7 given to the broken trail.
    EXPECT_EQ(added.numero, 8);
    EXPECT_EQ(added.huso, 30);
    EXPECT_TRUE(added.marcada);
    for (const auto field : {&_RUTA32::usuario, &_RUTA32::localizacion, &_RUTA32::url})
        EXPECT_EQ(added.*field, before.*field);
    for (const auto field : {&_RUTA32::fechaGrabacion, &_RUTA32::fechaSubida})
        EXPECT_EQ(added.*field, before.*field);
    EXPECT_EQ(added.dificultad, 3);
    EXPECT_EQ(added.actividad, 5);
    EXPECT_EQ(added.fotos, before.fotos);
    EXPECT_TRUE(added.descripcion.empty());
    EXPECT_EQ(added.fotoActiva, 0);
    // The points of the second part keep what was recorded there.
    EXPECT_THAT(column(added.trackPoints, &_TRACKPOINT::zGPS), ElementsAre(130.0, 140.0));
    EXPECT_THAT(column(added.trackPoints, &_TRACKPOINT::hora), ElementsAre(u"10:03:00", u"10:04:00"));
}

// The last vertex of one trail is joined to the last vertex of the other, so the absorbed points
// follow in reverse: 120, 110, 100 after the 120 of the surviving trail. The way point of the
// absorbed trail moves along.
TEST_F(MapEditionCommitTest, JoiningTwoTrailsDeletesTheAbsorbedOne)
{
    const struct {
        const char* what;
        bool activeIsAbsorbed;
    } cases[] = {{"the surviving trail active", false}, {"the absorbed trail active", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lib.InicializarMemoria();
        _RUTA* kept = recordedTrail({{100, 200}, {200, 200}, {300, 200}});
        _RUTA* absorbed = recordedTrail({{100, 300}, {200, 300}, {300, 300}});
        wayPointAt(absorbed, {200, 320}, "Fuente");
        activeTrail = c.activeIsAbsorbed ? absorbed : kept;
        redraw();
        pick({300, 200});
        press(EDIT_JOIN);
        click({300, 300});
        saveTheEdition();

        EXPECT_THAT(column(lib.rutas, &_RUTA::id), ElementsAre(kept->id));
        // If the active trail was the absorbed one, no trail is active afterwards; the survivor
        // does not take its place.
        EXPECT_EQ(map.rutaActiva, c.activeIsAbsorbed ? nullptr : kept);
        EXPECT_THAT(column(kept->trackPoints, &_TRACKPOINT::zGPS),
                    ElementsAre(100.0, 110.0, 120.0, 120.0, 110.0, 100.0));
        EXPECT_THAT(names(kept->wayPoints), ElementsAre("Fuente"));
    }
}

// Two of the three markers, at 30 and 20 pixels from the northern track, go to that trail. The one
// at (300, 260) is 40 from the southern track and becomes its first way point.
TEST_F(MapEditionCommitTest, NewMarkersBecomeWayPointsOfTheNearestTrailWithTheNextNumber)
{
    _RUTA* north = recordedTrail({{100, 100}, {500, 100}});
    _RUTA* south = recordedTrail({{100, 300}, {500, 300}});
    // A number out of sequence, so that the renumbering from 1 can be seen.
    wayPointAt(north, {200, 80}, "Fuente")->numero = 4;
    activeTrail = north;
    redraw();
    press(EDIT_WAYPOINT);
    click({300, 130});
    click({300, 260});
    click({400, 120});
    saveTheEdition();

    // The way points are numbered anew, in the order of their markers.
    ASSERT_EQ(north->wayPoints.size(), 3);
    EXPECT_THAT(column(north->wayPoints, &_WAYPOINT::numero), ElementsAre(1, 2, 3));
    EXPECT_THAT(names(north->wayPoints), ElementsAre("Fuente", "New WayPoint", "New WayPoint"));
    const _WAYPOINT& added = *north->wayPoints.at(1);
    EXPECT_EQ(added.latitud, position({300, 130}).lat);
    EXPECT_EQ(added.longitud, position({300, 130}).lng);
    double x = 0.0, y = 0.0;
    std::int16_t huso = north->huso;
    lib.utm.GeograficasUTM(added.latitud, added.longitud, x, y, huso, true);
    EXPECT_EQ(added.x, x);
    EXPECT_EQ(added.y, y);
    // No GPS recorded this place, and a new way point does not borrow an elevation from the track.
    EXPECT_EQ(added.zGPS, 0.0);
    EXPECT_THAT(column(south->wayPoints, &_WAYPOINT::numero), ElementsAre(1));
}

// While the way points are shown, a marker that is missing at the save means a deletion. While
// they are hidden there are no markers at all, and that must not be taken for the deletion of all
// three.
TEST_F(MapEditionCommitTest, WayPointsDeletedOnTheMapGoAndHiddenOnesStay)
{
    const struct {
        bool shown;
        std::vector<QString> left;
    } cases[] = {{true, {"Collado"}}, {false, {"Fuente", "Collado", "Refugio"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        lib.InicializarMemoria();
        dft.verWayPoints = c.shown;
        _RUTA* ruta = recordedTrail({{100, 200}, {300, 200}});
        // The list grows with each call, so the way points land at x = 120, 180 and 240.
        for (const char* name : {"Fuente", "Collado", "Refugio"})
            wayPointAt(ruta, {120 + 60 * int(ruta->wayPoints.size()), 250}, name);
        const std::vector<std::int32_t> ids = column(ruta->wayPoints, &_WAYPOINT::id);
        activeTrail = ruta;
        redraw();
        if (c.shown) {
            press(EDIT_SELECT);
            // Selecting moves the marker to the end, so the order becomes Collado, Refugio, Fuente
            // and index 1 is then Refugio.
            click(on(*map.markOverlay->Markers[0]));
            click(on(*map.markOverlay->Markers[1])); // Refugio, after Fuente moved to the end
            press(EDIT_DELETE_WAYPOINT);
        }
        // Edits the track as well, so there is a change to save in the hidden case too.
        pick({150, 200});
        click({250, 150});
        saveTheEdition();
        EXPECT_EQ(ruta->trackPoints.size(), 3);
        EXPECT_EQ(names(ruta->wayPoints), c.left);
        if (!c.shown) {
            // The same ids show that the hidden way points were kept and not created anew.
            EXPECT_EQ(column(ruta->wayPoints, &_WAYPOINT::id), ids);
        }
    }
}

// The view lies in zone 30, so saving in zone 29 shows that the setting wins. The case with hidden
// way points checks that their coordinates are converted too: otherwise the trail would say 29
// while its way points still held zone 30 values.
TEST_F(MapEditionCommitTest, TheZoneIsTheConfiguredOneWhenItIsForced)
{
    const struct {
        bool forced;
        bool wayPointsShown;
        std::int16_t zone;
    } cases[] = {{false, true, 30}, {true, true, 29}, {true, false, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "forced " << c.forced << ", way points shown " << c.wayPointsShown);
        lib.InicializarMemoria();
        lib.configuracion.forzarHuso = c.forced;
        lib.configuracion.huso = 29;
        dft.verWayPoints = c.wayPointsShown;
        _RUTA* ruta = recordedTrail({{100, 200}, {300, 200}});
        wayPointAt(ruta, {200, 250}, "Fuente");
        ASSERT_EQ(ruta->huso, 30);
        activeTrail = ruta;
        redraw();
        pick({150, 200});
        click({250, 150});
        // Draws a second trail, as a new one has to follow the same rule as an edited one.
        draw({{400, 300}, {500, 350}});
        saveTheEdition();

        ASSERT_EQ(lib.rutas.size(), 2);
        for (const _RUTA& edited : lib.rutas) {
            EXPECT_EQ(edited.huso, c.zone);
            // Generic, because track points and way points are different types with the same
            // coordinate fields.
            const auto expectInZone = [&](const auto& point) {
                double x = 0.0, y = 0.0;
                std::int16_t huso = c.zone;
                lib.utm.GeograficasUTM(point.latitud, point.longitud, x, y, huso, true);
                EXPECT_EQ(point.x, x);
                EXPECT_EQ(point.y, y);
            };
            for (const _TRACKPOINT& point : edited.trackPoints)
                expectInZone(point);
            for (const _WAYPOINT& point : edited.wayPoints)
                expectInZone(point);
        }
        EXPECT_EQ(ruta->wayPoints.size(), 1);
    }
}

// Beginning the edition marks every trail here, also the single-point one and the unselected one,
// which have no route on the map. The save must not read the missing route as a deletion; only the
// trail clicked at (400, 200) goes.
TEST_F(MapEditionCommitTest, MarkedTrailsThatTheMapDidNotShowStayAsTheyWere)
{
    _RUTA* single = recordedTrail({{100, 100}});
    wayPointAt(single, {110, 110}, "Fuente");
    _RUTA* unselected = recordedTrail({{100, 400}, {200, 400}}, false);
    wayPointAt(unselected, {150, 420}, "Collado");
    _RUTA* shown = recordedTrail({{300, 200}, {500, 200}});
    activeTrail = unselected;
    redraw();
    const _RUTA32 singleBefore = *single;
    const _RUTA32 unselectedBefore = *unselected;
    press(EDIT_DELETE); // the edition starts and marks them
    ASSERT_TRUE(single->marcada && unselected->marcada && shown->marcada);
    click({400, 200});
    saveTheEdition();

    EXPECT_THAT(column(lib.rutas, &_RUTA::id), ElementsAre(single->id, unselected->id));
    for (const auto& [ruta, before] :
         {std::pair{single, singleBefore}, std::pair{unselected, unselectedBefore}}) {
        _RUTA32 now = *ruta;
        // The mark is the one field allowed to differ, so it is evened out before the whole
        // records are compared.
        now.marcada = before.marcada;
        EXPECT_EQ(now, before);
        EXPECT_EQ(ruta->wayPoints.size(), 1);
    }
    EXPECT_EQ(single->trackPoints.size(), 1);
    EXPECT_EQ(unselected->trackPoints.size(), 2);
    // The active trail had no route either, and it stays active because it was not deleted.
    EXPECT_EQ(map.rutaActiva, unselected);
}

// Place and distance to the track are the same for both way points, so neither can tell which
// trail owns which. Only the record in each marker can.
TEST_F(MapEditionCommitTest, CoincidentWayPointsOfTwoCopiesOfATrailStayWithTheirOwn)
{
    // As after importing one file twice: the same track, a way point at the same place.
    const std::vector<QPoint> track{{100, 200}, {300, 200}, {500, 200}};
    _RUTA* first = recordedTrail(track);
    _RUTA* second = recordedTrail(track);
    wayPointAt(first, {300, 240}, "First copy");
    wayPointAt(second, {300, 240}, "Second copy");
    activeTrail = first;
    redraw();
    // Starts the edition without changing anything.
    press(EDIT_SELECT);
    saveTheEdition();

    EXPECT_THAT(names(first->wayPoints), ElementsAre("First copy"));
    EXPECT_THAT(names(second->wayPoints), ElementsAre("Second copy"));
}

// Each way point is placed 20 pixels from the other trail's track. Without a record the name still
// comes through, read from the tool tip, but the trail is chosen by distance, so the two change
// places.
TEST_F(MapEditionCommitTest, MarkersWithoutARecordAreReadFromTheirToolTips)
{
    _RUTA* north = recordedTrail({{100, 100}, {500, 100}});
    _RUTA* south = recordedTrail({{100, 300}, {500, 300}});
    wayPointAt(north, {200, 280}, "Fuente");
    wayPointAt(south, {200, 120}, "Collado");
    activeTrail = north;
    redraw();
    press(EDIT_WAYPOINT);
    click({400, 290});
    // Cleared only after the edition has begun and the new marker exists, so that the save meets
    // no record at all.
    for (const auto& marker : map.markOverlay->Markers)
        marker->Record = {};
    saveTheEdition();

    EXPECT_THAT(names(north->wayPoints), ElementsAre("Collado"));
    EXPECT_THAT(names(south->wayPoints), ElementsAre("Fuente", "New WayPoint"));
}

// With trails 1 and 2 in the library the next id is 3, and the route drawn on the map already
// carries it. If a model file for 3 is still there, the saved trail takes 4, so as not to pick up
// a model that belongs to another trail. Its number stays 3 in both cases, as only the id is tied
// to the file.
TEST_F(MapEditionCommitTest, ANewTrailNeverTakesTheIdOfAnotherTrailsModelFile)
{
    const struct {
        bool modelFileLeft;
        std::int32_t id;
    } cases[] = {{false, 3}, {true, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modelFileLeft);
        lib.InicializarMemoria();
        lib.modelFileExists = [&](std::int32_t id) { return c.modelFileLeft && id == 3; };
        recordedTrail({{100, 100}, {300, 100}});
        recordedTrail({{100, 200}, {300, 200}});
        redraw();
        draw({{100, 400}, {300, 400}});
        // Shows that the id on the map is provisional: it is 3 even when the save ends up with 4.
        ASSERT_TRUE(route(3));
        saveTheEdition();
        EXPECT_EQ(lib.rutas.last()->id, c.id);
        EXPECT_EQ(lib.rutas.last()->numero, 3);
    }
}

// Runs the same edit with a limit of one thread and of four and compares the results record by
// record, so a value that depended on how the points were shared out would show.
TEST_F(MapEditionCommitTest, ALongEditIsSavedAlikeOnOneThreadAndOnSeveral)
{
    /// What the library holds after the commit, record by record.
    struct Saved {
        std::vector<_RUTA32> trails;
        std::vector<std::vector<_TRACKPOINT32>> trackPoints;
        std::vector<std::vector<_WAYPOINT32>> wayPoints;
        bool operator==(const Saved&) const = default;
    };
    std::vector<Saved> saved;
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        lib.InicializarMemoria();
        // Two recorded walks of some 3 m a step, long enough to be split between threads.
        for (int trail = 0; trail < 2; ++trail) {
            std::vector<LatLng> walk;
            for (int i = 0; i < 9'000 + 1'000 * trail; ++i)
                walk.push_back({40.0 + 3e-5 * i, -3.0 + 0.004 * trail + 0.001 * std::sin(1e-2 * i)});
            // Added by position and not by pixel: the walks reach about 0.3 degrees north, beyond
            // the view, and steps this short would be lost in whole pixels.
            _RUTA* ruta = addTrail(walk);
            int i = 0;
            for (_TRACKPOINT& point : ruta->trackPoints) {
                // The 0 is only a start value. As the zone is not forced, the call writes back the
                // one it finds, and the trail takes that.
                std::int16_t huso = 0;
                lib.utm.GeograficasUTM(point.latitud, point.longitud, point.x, point.y, huso, false);
                ruta->huso = huso;
                point.zGPS = 600.0 + 0.01 * i;
                point.fecha = u"03/05/2021";
                point.hora = formatText("%02d:%02d:%02d", i / 3600, i / 60 % 60, i % 60);
                ++i;
            }
            wayPointAt(ruta, local(walk[walk.size() / 2]), "Fuente");
        }
        activeTrail = lib.rutas.first();
        redraw();
        // The edition must have started before the points of the routes are shifted below.
        press(EDIT_SELECT);
        // Points where they were, 0.5 m and 5 m to the north: the first and the second inherit.
        for (const auto& route : map.routeOverlay->Routes) {
            std::vector<LatLng>& points = route->EditPoints();
            // A degree of latitude is about 111 km, so 4.5e-6 is 0.5 m and 4.5e-5 is 5 m. By the
            // remainder of the index, points 0, 3, 6 stay, 1, 4, 7 move the short way and 2, 5, 8
            // the long one.
            for (std::size_t i = 0; i < points.size(); ++i)
                points[i].lat += i % 3 == 1 ? 4.5e-6 : i % 3 == 2 ? 4.5e-5 : 0.0;
        }
        WorkerThreads::setLimit(threads);
        saveTheEdition();
        // Set back straight after the save, so that the limit covers only the commit.
        WorkerThreads::setLimit(0);

        Saved now;
        for (const _RUTA& ruta : lib.rutas) {
            now.trails.push_back(ruta);
            // Copies just the plain records, which can be compared with ==, and so they outlive
            // the clearing of the library in the next round.
            now.trackPoints.emplace_back(ruta.trackPoints.begin(), ruta.trackPoints.end());
            now.wayPoints.emplace_back(ruta.wayPoints.begin(), ruta.wayPoints.end());
        }
        ASSERT_EQ(now.trails.size(), 2);
        ASSERT_EQ(now.trackPoints[1].size(), 10'000);
        // Index 3001 leaves remainder 1, so this point was moved by 0.5 m and must still have its
        // own elevation, 600 + 30.01. This ties the comparison to a right value, as two equally
        // wrong results would also be equal.
        EXPECT_EQ(now.trackPoints[1][3'001].zGPS, 630.01);
        saved.push_back(std::move(now));
    }
    // Compared as a plain truth value, so a failure does not print thousands of records.
    EXPECT_TRUE(saved[0] == saved[1]);
}

} // namespace
