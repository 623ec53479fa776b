/*
 * Exercises the trail library in memory: how records enter, leave and move between lists, which
 * ids they get, and what is computed from a trail's points. Trails are built through the fixture
 * and the results compared with hand-worked values or with a simpler way of doing the same, such
 * as adding points one by one. A recurring rule is that a new id follows the highest one, also
 * after deletions, moves and reloads. Tests that limit the worker threads set the limit back to 0,
 * since it is shared by the whole process.
 */
#include "tests/trail/TrailTest.h"

#include "core/base/WorkerThreads.h"
#include "platform/base/NumberText.h"

#include <QDir>

#include <functional>
#include <limits>
#include <random>
#include <stdexcept>

using testing::ElementsAre;
using testing::ElementsAreArray;
using TrailLibrary = TrailTest;

TEST_F(TrailLibrary, TheAnchorDecidesWhereANewRecordGoes)
{
    constexpr int none = -1;
    // A new record goes before its anchor, except that the last record as anchor puts it after,
    // unless insertar is set. No anchor acts like the last one: with insertar, 1 2 3 becomes 1 2 4
    // 3. The id is 4 wherever the record lands.
    const struct {
        int anchor;
        bool insertar;
        std::array<int, 4> ids;
    } cases[] = {
        {none, false, {1, 2, 3, 4}}, {none, true, {1, 2, 4, 3}}, {2, false, {1, 2, 3, 4}},
        {2, true, {1, 2, 4, 3}},     {1, false, {1, 4, 2, 3}},   {0, false, {4, 1, 2, 3}},
        {0, true, {4, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        _RUTA* ruta = addTrail({{}, {}, {}});
        lib.IncluyeDato(ruta->trackPoints, lib.DameTrackPointSegunIndice(ruta, c.anchor), c.insertar);
        EXPECT_THAT(column(ruta->trackPoints, &_TRACKPOINT::id), ElementsAreArray(c.ids))
            << c.anchor << ' ' << c.insertar;
    }

    // In an empty list the anchor has no meaning, even if it belongs to another list; the new
    // record must not be linked to it.
    PointList<_TRACKPOINT> empty;
    const _TRACKPOINT* head = lib.IncluyeDato(empty, lib.rutas.first()->trackPoints.last(), true);
    EXPECT_EQ(head, empty.first());
    EXPECT_EQ(head->siguiente, nullptr);
}

TEST_F(TrailLibrary, StampsReplaceWhatACopyBrings)
{
    // Midnight today, because the trail's stamps hold a date without a time. Comparing with "not
    // before" also holds if the day changes during the test.
    const auto start = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    _RUTA* source = addTrail({{}});
    source->nombre = u"Loop";
    source->numero = 7;
    source->id = 40;
    source->fechaGrabacion = source->fechaSubida = u"3/5/2011";

    LinkedList<_RUTA> outside;
    // The list it enters is empty, yet the number and id go on from 7 and 40. The two dates are
    // replaced and the points stay behind.
    const _RUTA* copy = lib.IncluyeDato(outside, nullptr, false, false, source);
    EXPECT_EQ(copy->nombre, u"Loop");
    EXPECT_EQ(copy->numero, 8);
    EXPECT_EQ(copy->id, 41);
    EXPECT_GE(CFechaHora::DameDateTime(copy->fechaGrabacion.view(), {}), start);
    EXPECT_EQ(copy->fechaSubida, copy->fechaGrabacion);
    EXPECT_TRUE(copy->trackPoints.empty());

    _WAYPOINT* original = dated(addWayPoint(source), u"10:00:00");
    original->numero = 5;
    // Unlike a trail, a copied way point keeps its number. Its id follows the original's 1, and
    // today's stamp replaces the date of 2011. It comes out unmarked, while one made without a
    // copy is marked.
    const _WAYPOINT* twin = lib.IncluyeDato(source->wayPoints, nullptr, false, true, original);
    EXPECT_EQ(twin->numero, 5);
    EXPECT_EQ(twin->id, 2);
    EXPECT_FALSE(twin->marcado);
    EXPECT_GE(CFechaHora::DameDateTime(twin->fecha.view(), twin->hora.view()), start);
    EXPECT_TRUE(lib.IncluyeDato(source->wayPoints, nullptr, false, true)->marcado);
}

TEST_F(TrailLibrary, ANewIdAlwaysFollowsTheHighestInTheList)
{
    // The list is driven through a fixed random sequence of deletions, clearings, moves and
    // insertions, and before each insertion the highest id is looked up separately for comparison.
    std::mt19937 random(1);
    PointList<_TRACKPOINT> list;
    for (int step = 0; step < 5000; ++step) {
        _TRACKPOINT* somewhere = list.empty() ? nullptr : list.at(random() % list.size());
        // Out of 100, 48 delete, 1 clears, 3 move the list away and back, and 48 insert. Deletions
        // and insertions balance, so the list keeps returning to few or no points, where the edge
        // cases are.
        const auto action = random() % 100;
        if (action < 48) {
            lib.Borrar(list, somewhere);
        } else if (action == 48) {
            lib.LiberarMemoria(list);
        } else if (action < 52) {
            PointList<_TRACKPOINT> moved = std::move(list);
            list = std::move(moved);
        } else {
            const int expected = lib.DameMaxIdTrackPoint(list.first()) + 1;
            _TRACKPOINT* point = lib.IncluyeDato(list, somewhere, action % 2);
            ASSERT_EQ(point->id, expected) << step;
            // Overwrites the new id with one from -20 to 19 in 18 of the 48 insertions. Ids may
            // thus repeat, be negative or drop below earlier ones, and a highest id noted at
            // insertion would be out of date.
            if (action < 70)
                point->id = static_cast<int>(random() % 40) - 20;
        }
    }
}

TEST_F(TrailLibrary, ABatchOfPointsIsWhatAppendingThemOneByOneGives)
{
    // After 4, 9, 2 the ten new points get 10 to 19. Starting from two below the largest id, only
    // two new ids are left, and the remaining points repeat the largest.
    const struct {
        std::vector<std::int32_t> ids; ///< of the points already in the list
        std::size_t count;
        int threads;
    } cases[] = {
        {{}, 3, 4},                                                 // a few, on the calling thread
        {{4, 9, 2}, 10, 4},                                         // after the highest id, not the last
        {{5}, 30'000, 4},                                           // made on several threads
        {{5}, 30'000, 1},                                           // and on one
        {{std::numeric_limits<std::int32_t>::max() - 2}, 9'000, 4}, // ids stop at the top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ids.size() << " + " << c.count << " on " << c.threads);
        WorkerThreads::setLimit(c.threads);
        PointList<_TRACKPOINT> batch;
        PointList<_TRACKPOINT> single;
        for (const std::int32_t id : c.ids) {
            lib.IncluyeDato(batch)->id = id;
            lib.IncluyeDato(single)->id = id;
        }
        // The filling function may run on several threads at once, so it touches only the point it
        // is given and needs no lock.
        _TRACKPOINT* first = lib.appendTrackPoints(batch, c.count, [](_TRACKPOINT& point, std::size_t i) {
            point.x = double(i);
            point.marcado = true;
        });
        for (std::size_t i = 0; i < c.count; ++i)
            lib.IncluyeDato(single);
        WorkerThreads::setLimit(0);

        ASSERT_EQ(batch.size(), single.size());
        // The returned point is the first new one, which sits right after those already present.
        ASSERT_EQ(first, batch.at(int(c.ids.size())));
        EXPECT_EQ(column(batch, &_TRACKPOINT::id), column(single, &_TRACKPOINT::id));
        std::size_t i = 0;
        for (const _TRACKPOINT* point = first; point; point = point->siguiente, ++i) {
            ASSERT_EQ(point->x, double(i)) << i;
            ASSERT_TRUE(point->marcado);
            // One stamp serves the whole batch, even when it was made on several threads.
            ASSERT_EQ(point->fecha, first->fecha);
            ASSERT_EQ(point->hora, first->hora);
        }
        EXPECT_EQ(i, c.count);
        // The list knows its highest id as if they had come one by one, the last one's id still free to
        // change.
        batch.last()->id = single.last()->id = 1;
        EXPECT_EQ(lib.IncluyeDato(batch)->id, lib.IncluyeDato(single)->id);
    }
}

TEST_F(TrailLibrary, ABatchWhoseFillingFailsAddsNothing)
{
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        WorkerThreads::setLimit(threads);
        PointList<_TRACKPOINT> list;
        lib.IncluyeDato(list);
        // With four threads the exception may arise on a worker and still has to reach the caller.
        // By then other points have been filled, but none may appear in the list, and the next id
        // is 2 as if the batch had not been tried.
        EXPECT_THROW(lib.appendTrackPoints(list, 20'000,
                                           [](_TRACKPOINT&, std::size_t i) {
                                               if (i == 15'000)
                                                   throw std::runtime_error("no position");
                                           }),
                     std::runtime_error);
        WorkerThreads::setLimit(0);
        EXPECT_EQ(list.size(), 1);
        EXPECT_EQ(lib.IncluyeDato(list)->id, 2);
    }
}

TEST_F(TrailLibrary, MovedPointsKeepTheirIdsAndANewPointFollowsTheHighest)
{
    constexpr int end = -1;
    // Moved points are not renumbered, so ids may occur twice, as in 1 2 3 1 2. The next id
    // follows the higher maximum of both lists: 20 in the target and 5 in the moved points give
    // 21.
    const struct {
        const char* what;
        std::vector<int> target, moved;
        int before; ///< position in the target
        std::vector<int> ids;
        int next;
    } cases[] = {
        {"into an empty list", {}, {5, 2, 9}, end, {5, 2, 9}, 10},
        {"before the first", {1, 2}, {7, 8}, 0, {7, 8, 1, 2}, 9},
        {"before a middle point", {1, 20, 3}, {4, 5}, 1, {1, 4, 5, 20, 3}, 21},
        {"at the end", {1, 2, 3}, {1, 2}, end, {1, 2, 3, 1, 2}, 4},
        {"nothing", {1, 2}, {}, 0, {1, 2}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PointList<_TRACKPOINT> target, moved;
        for (const auto& [list, ids] : {std::pair{&target, &c.target}, std::pair{&moved, &c.moved}}) {
            for (const int id : *ids)
                lib.IncluyeDato(*list)->id = id;
        }
        // Position -1 yields no point, which moveBefore takes as the end of the list.
        target.moveBefore(target.at(c.before), moved);
        EXPECT_THAT(column(target, &_TRACKPOINT::id), ElementsAreArray(c.ids));
        EXPECT_EQ(target.size(), int(c.ids.size()));
        EXPECT_TRUE(moved.empty());
        EXPECT_EQ(lib.IncluyeDato(target)->id, c.next);
        EXPECT_EQ(lib.IncluyeDato(moved)->id, 1) << "the emptied list starts again";
        // Joining two chains changes the links at both seams, so each point is checked against its
        // successor. The points just added are part of the walk.
        for (_TRACKPOINT& point : target) {
            if (point.siguiente) {
                EXPECT_EQ(point.siguiente->anterior, &point);
            }
        }
        EXPECT_EQ(target.last()->siguiente, nullptr);
    }

    // The highest ids of both lists are looked for again where their points were erased.
    PointList<_TRACKPOINT> target, moved;
    for (const int id : {1, 30})
        lib.IncluyeDato(target)->id = id;
    for (const int id : {4, 50})
        lib.IncluyeDato(moved)->id = id;
    // The moved list becomes 40, 4, 50 and loses its 50, while the target loses its 30. The maxima
    // left are 40 and 1, hence 41 after the move. Once 40 and 41 are erased too, only 1 and 4
    // remain and 5 comes next.
    lib.IncluyeDato(moved, moved.first(), true)->id = 40;
    lib.Borrar(moved, moved.last());
    lib.Borrar(target, target.last());
    target.moveBefore(nullptr, moved);
    EXPECT_THAT(column(target, &_TRACKPOINT::id), ElementsAre(1, 40, 4));
    EXPECT_EQ(lib.IncluyeDato(target)->id, 41);
    lib.Borrar(target, target.at(1));
    lib.Borrar(target, target.last());
    EXPECT_EQ(lib.IncluyeDato(target)->id, 5);
}

TEST_F(TrailLibrary, TrailsMadeOutsideTheLibraryGetIdsOfTheirOwn)
{
    _CONTORNOS polyline;
    lib.mdt.IncluyeDato(polyline.inicio, Point3{440'000, 4'470'000, 7});
    // Makes the trail in a temporary list and takes it out, so that the caller owns it when the
    // list is destroyed.
    const auto inOwnList = [&](const _RUTA* copia) {
        LinkedList<_RUTA> own;
        return own.take(lib.IncluyeDato(own, nullptr, false, false, copia));
    };
    const std::pair<const char*, std::function<std::unique_ptr<_RUTA>()>> makers[] = {
        {"from a polyline", [&] { return lib.ContornoToRutaUTMXYZ(&polyline, 30); }},
        {"in a list of the caller's", [&] { return inOwnList(nullptr); }},
        {"as a copy", [&] { return inOwnList(lib.rutas.first()); }},
    };
    addTrail();
    addTrail();
    for (const auto& [how, make] : makers) {
        // The second trail is made while the first is in no library list. Numbering by the
        // library's highest id alone would give both the same one.
        SCOPED_TRACE(how);
        // Both are made before either is appended.
        std::unique_ptr<_RUTA> first = make();
        std::unique_ptr<_RUTA> second = make();
        lib.rutas.append(std::move(first));
        lib.rutas.append(std::move(second));
    }
    EXPECT_THAT(column(lib.rutas, &_RUTA::id), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(TrailLibrary, ANewTrailNeverTakesTheModelFileOfADeletedOne)
{
    // Model files carry the trail's id in their name, so reusing id 3 would attach the deleted
    // trail's model to a new one. Within a session 3 stays used up. After a reload only the model
    // file still tells that it was taken; without that file, 3 may be given out again.
    const struct {
        const char* what;
        bool readAgain;
        bool modelLeft;
        int id;
    } cases[] = {
        {"in the same session", false, true, 4},
        {"after saving and reading the file again", true, true, 4},
        {"the same, with no model file left behind", true, false, 3},
    };
    const QDir models(folder.filePath("DTMs"));
    models.mkpath(".");
    const auto modelFile = [&](int id) { return models.filePath(QString("Walks.trl_%1.mdt").arg(id)); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CLibreriaSendaro first, second;
        first.IncluyeDato(first.rutas);
        first.IncluyeDato(first.rutas);
        first.IncluyeDato(first.rutas);
        first.mdt.IncluyeDato(first.mdt.puntos, Point3{1, 2, 3});
        // The cases share one folder, so a file left by the previous case has to go first.
        QFile::remove(modelFile(3));
        ASSERT_TRUE(!c.modelLeft || first.mdt.EscribirArchivoMDT(modelFile(3), nullptr));
        first.Borrar(first.rutas, first.rutas.last());

        CLibreriaSendaro* library = &first;
        if (c.readAgain) {
            ASSERT_TRUE(first.EscribirFicheroRutas(folder.filePath("Walks.trl")));
            ASSERT_TRUE(second.LeerFicheroRutas(folder.filePath("Walks.trl")));
            // The reloaded library learns about model files only through this function, which
            // therefore has to be set before the new trail is added.
            second.modelFileExists = [&](int id) { return QFile::exists(modelFile(id)); };
            library = &second;
        }
        // Empties the model in memory, so that points found at the end could only have come from a
        // file.
        library->mdt.InicializarTodaLaMemoria();
        const _RUTA* ruta = library->IncluyeDato(library->rutas);
        EXPECT_EQ(ruta->id, c.id);
        EXPECT_FALSE(library->mdt.LeerArchivoMDT(modelFile(ruta->id), nullptr));
        EXPECT_TRUE(library->mdt.puntos.empty());
    }
}

TEST_F(TrailLibrary, PositionsAndOwners)
{
    _RUTA* first = addTrail({{}});
    _RUTA* second = addTrail({{}, {}});
    _WAYPOINT* wayPoint = addWayPoint(second);
    wayPoint->numero = -4;

    EXPECT_EQ(lib.DameIndiceSegunRuta(second), 1);
    EXPECT_EQ(lib.DameRutaSegunIndice(2), nullptr);
    EXPECT_EQ(lib.DameIndiceSegunTrackPoint(second, second->trackPoints.last()), 1);
    // A record looked for in a trail that does not hold it gives -1, just as the search for an
    // owner gives null when there is none.
    EXPECT_EQ(lib.DameIndiceSegunWayPoint(first, wayPoint), -1);
    EXPECT_EQ(lib.DameWayPointSegunIndice(nullptr, 0), nullptr);
    EXPECT_EQ(lib.DameRutaSegunWayPoint(wayPoint), second);
    EXPECT_EQ(lib.DameRutaSegunWayPoint(nullptr), nullptr);
    // The highest number may be negative; 0 is returned only for the trail without way points.
    EXPECT_EQ(lib.MaxNumeroWayPoint(second), -4);
    EXPECT_EQ(lib.MaxNumeroWayPoint(first), 0);
    // Deleting returns the record that followed. The pointer to the deleted trail must not be used
    // from here on.
    EXPECT_EQ(lib.Borrar(lib.rutas, first), second);
    EXPECT_EQ(lib.Cuantos(lib.rutas.first()), 1);
    EXPECT_EQ(lib.DameUltimo(second), second);
}

TEST_F(TrailLibrary, Statistics)
{
    // The legs are 50, 40 and 24 long, together 114. The heights climb 50 and 5 and descend 30.
    // The model heights of -2 and 9 at the ends give 11 of climb and no descent.
    _RUTA* ruta = addTrail({{0, 0, 100}, {30, 40, 150}, {30, 0, 120}, {6, 0, 125}});
    dated(ruta->trackPoints.first(), u"23:00:00")->zMDT = -2;
    // Ends on the next day, so the 2.5 hours come out right only if the date is included. The
    // blanks in the time and the date must be readable too.
    dated(ruta->trackPoints.last(), u" 1:30: 0", u" 4/ 5/2011")->zMDT = 9;
    const _RUTA* single = addTrail({{1, 1, 7}});
    const _RUTA* empty = addTrail();

    const struct {
        double gps, model, single;
    } byCode[] = {{6, 6, -1},  {114, 114, 0}, {150, 9, 7},   {100, -2, 7},
                  {55, 11, 0}, {30, 0, 0},    {2.5, 2.5, 0}, {0, 0, 0}};
    for (int code = 0; code < std::ssize(byCode); ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(lib.DameDatosRuta(ruta, TrailStatistic(code), false), byCode[code].gps);
        EXPECT_EQ(lib.DameDatosRuta(ruta, TrailStatistic(code), true), byCode[code].model);
        EXPECT_EQ(lib.DameDatosRuta(single, TrailStatistic(code), false), byCode[code].single);
        EXPECT_EQ(lib.DameDatosRuta(empty, TrailStatistic(code), false), 0.0);
    }

    // Way points widen the box as well: this one sets the lowest x and the greatest height.
    addWayPoint(ruta, {-5, 10, 900});
    Point3 min{}, max{};
    EXPECT_FALSE(lib.MinMaxRuta(empty, min, max));
    EXPECT_TRUE(lib.MinMaxRuta(ruta, min, max));
    EXPECT_EQ(min, (Point3{-5, 0, 100}));
    EXPECT_EQ(max, (Point3{30, 40, 900}));
}

TEST_F(TrailLibrary, SearchesByDistanceAlongTheTrail)
{
    _RUTA* ruta = addTrail({{0, 0, 1}, {10, 0, 2}, {10, 20, 3}});
    // The track points lie at 0, 10 and 30 along the trail, and the nearest one is returned. At 5,
    // halfway, the later point wins; distances before the start or past the end give the first or
    // last point.
    const std::pair<double, int> cases[] = {{-1, 0},      {0, 0},  {4.9, 0}, {5, 1},
                                            {10.0005, 1}, {19, 1}, {21, 2},  {99, 2}};
    for (const auto& [distance, index] : cases)
        EXPECT_EQ(ruta->trackPoints.indexOf(lib.DameTrackPointSegunDistancia(ruta, distance)), index)
            << distance;

    // A way point takes its distance from the track point nearest to it, here (10, 20) at 30. The
    // second one lies equally near to the first two and takes the first, at 0.
    _WAYPOINT* atEnd = addWayPoint(ruta, {12, 19});
    _WAYPOINT* betweenFirstTwo = addWayPoint(ruta, {5, 1});
    // At 14 the way point at 0 is nearer than the one at 30, by 14 to 16. At 15 both are equally
    // far and the one at 30 is returned.
    EXPECT_EQ(lib.DameWayPointSegunDistancia(ruta, 14), betweenFirstTwo);
    EXPECT_EQ(lib.DameWayPointSegunDistancia(ruta, 15), atEnd);

    double elevation = 0;
    EXPECT_EQ(lib.DameDistanciaCotaSegunWaypoint(ruta, atEnd, elevation, false), 30);
    // The height is the track point's, not the way point's own.
    EXPECT_EQ(elevation, 3);
    EXPECT_EQ(lib.dameCotaSegunWayPoint(ruta, betweenFirstTwo), 1);

    // All of a trail's way points at once, as each one alone; of two track points equally near, the first.
    const auto along = lib.wayPointsAlong(ruta);
    // Results keep the order of the trail's way point list, so the one at distance 30 comes before
    // the one at 0.
    ASSERT_EQ(along.size(), 2u);
    EXPECT_EQ(along[0].wayPoint, atEnd);
    EXPECT_EQ(along[0].distance, 30);
    EXPECT_EQ(along[1].nearest, ruta->trackPoints.first());
    for (const auto& place : along) {
        EXPECT_EQ(place.distance, lib.DameDistanciaCotaSegunWaypoint(ruta, place.wayPoint, elevation, false));
        EXPECT_EQ(place.nearest->zGPS, elevation);
    }

    const _RUTA* empty = addTrail();
    EXPECT_EQ(lib.DameTrackPointSegunDistancia(empty, 0), nullptr);
    // With no track point the height is set to 0 instead of keeping the 3 from before.
    EXPECT_EQ(lib.DameDistanciaCotaSegunWaypoint(empty, atEnd, elevation, false), 0);
    EXPECT_EQ(elevation, 0);
    EXPECT_FALSE(lib.DameFechaHoraWayPointsSegunTrackPoints(empty, atEnd));
    _RUTA* onlyWayPoints = addTrail();
    addWayPoint(onlyWayPoints, {1, 2});
    // A way point still gets its entry when the trail has no track points, so nearest can be null
    // and must be checked before use.
    const auto nowhere = lib.wayPointsAlong(onlyWayPoints);
    ASSERT_EQ(nowhere.size(), 1u);
    EXPECT_EQ(nowhere[0].nearest, nullptr);
    EXPECT_EQ(nowhere[0].distance, 0);
    EXPECT_TRUE(lib.wayPointsAlong(nullptr).empty());
}

TEST_F(TrailLibrary, SearchesByPosition)
{
    _RUTA* unmarked = addTrail({{0, 0}, {10, 0}});
    unmarked->marcada = false;
    // The repeated first point makes a segment of zero length, which the distance to a line has to
    // cope with.
    _RUTA* near = addTrail({{0, 1}, {0, 1}, {10, 1}});
    _RUTA* far = addTrail({{0, 5}, {10, 5}});

    _RUTA* ruta = nullptr;
    _TRACKPOINT* point = nullptr;
    // The vertical coordinate comes first here, then the horizontal one. This position lies
    // exactly on the unmarked trail, which is skipped.
    EXPECT_FALSE(lib.SeleccionarRutaTrackPoint(ruta, point, 0, 7, 0.5));
    EXPECT_FALSE(lib.SeleccionarRutaTrackPoint(ruta, point, 1, 11, 0.5)) << "on the line, past the end";
    // At a height of 1.4 the line at 1 is 0.4 away, within the tolerance of 0.5. The point
    // returned is the nearer end of the segment, x = 10 for a position of 7.
    EXPECT_TRUE(lib.SeleccionarRutaTrackPoint(ruta, point, 1.4, 7, 0.5));
    EXPECT_EQ(ruta, near);
    EXPECT_EQ(point, near->trackPoints.last());

    // An unmarked trail passed in is passed over for the nearest marked one. The marked trail
    // passed in two lines below is returned although another is closer, at 1 against 5.
    EXPECT_EQ(lib.SeleccionarRutaSegunPunto(unmarked, {0, 0}, true), near);
    EXPECT_EQ(lib.SeleccionarRutaSegunPunto(unmarked, {0, 3}, false), near);
    EXPECT_EQ(lib.SeleccionarRutaSegunPunto(far, {0, 0}, true), far);
    EXPECT_EQ(lib.SeleccionarRutaSegunPunto(unmarked, {0, 2e8}, true), nullptr);

    EXPECT_EQ(lib.DameWayPointSegunCoordenadas(0, 0, true), nullptr);
    // Way points are found on an unmarked trail too. The longitude of 50 puts this one far off in
    // degrees while it stays the nearest in metres, so the two searches must give different
    // answers.
    _WAYPOINT* nearInUtm = addWayPoint(unmarked, {1, 1});
    nearInUtm->longitud = 50;
    const _WAYPOINT* nearInDegrees = addWayPoint(far, {2, 2});
    EXPECT_EQ(lib.DameWayPointSegunCoordenadas(0, 0, true), nearInUtm);
    EXPECT_EQ(lib.DameWayPointSegunCoordenadas(0, 0, false), nearInDegrees);
}

TEST_F(TrailLibrary, FillsUnknownElevations)
{
    // A height of 0 stands for unknown. Inner runs are interpolated by distance: between 100 at x
    // = 0 and 140 at x = 40, the point at 10 gets 110. A leading run copies the first known
    // height, and a trailing run continues the last slope, here 1 per unit, so x = 30 gets 130.
    // Where two points coincide there is no slope and the earlier height is kept.
    const struct {
        const char* name;
        std::vector<double> x, before, after;
    } cases[] = {
        {"none known", {0, 1, 2}, {0, 0, 0}, {0, 0, 0}},
        {"leading run", {0, 1, 2, 3}, {0, 0, 5, 6}, {5, 5, 5, 6}},
        {"two inner runs", {0, 10, 30, 40, 50, 60}, {100, 0, 0, 140, 0, 100}, {100, 110, 130, 140, 120, 100}},
        {"inner run standing still", {0, 0, 0}, {10, 0, 20}, {10, 10, 20}},
        {"trailing run", {0, 10, 30, 40}, {100, 110, 0, 0}, {100, 110, 130, 140}},
        {"trailing run after one point", {0, 10, 20}, {7, 0, 0}, {7, 7, 7}},
        {"trailing run after a standstill", {0, 0, 10}, {100, 101, 0}, {100, 101, 101}},
    };
    for (const auto& c : cases) {
        std::vector<Point3> positions;
        for (std::size_t i = 0; i < c.x.size(); ++i)
            positions.push_back({c.x[i], 0, c.before[i]});
        const _RUTA* marked = addTrail(positions);
        _RUTA* unmarked = addTrail(positions);
        // The same positions in an unmarked trail must come out unchanged.
        unmarked->marcada = false;

        lib.CalcularCotasRutasMarcadas(false);
        EXPECT_THAT(column(marked->trackPoints, &_TRACKPOINT::zGPS),
                    testing::Pointwise(testing::DoubleNear(1e-9), c.after))
            << c.name;
        EXPECT_EQ(column(unmarked->trackPoints, &_TRACKPOINT::zGPS), c.before) << c.name;
    }
}

TEST_F(TrailLibrary, LongTrailsAreFilledAlikeOnOneThreadAndOnSeveral)
{
    // Which points are unknown, by their place in a trail of 20,000.
    const struct {
        const char* what;
        std::function<bool(int)> unknown;
    } cases[] = {
        {"runs of every length, across any slice",
         [](int i) { return (i * 7919 % 1000) < 300 || (i / 500) % 9 == 4; }},
        {"an unknown start and end", [](int i) { return i < 4100 || i > 15'000; }},
        // The last run continues the slope of a point that the run before it fills, in another slice.
        {"the last run after a point filled before it", [](int i) { return i == 15'998 || i >= 16'000; }},
        {"every other point", [](int i) { return i % 2 == 0; }},
        {"all unknown", [](int) { return true; }},
        {"all known", [](int) { return false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<_TRACKPOINT32>> filled;
        for (const int threads : {1, 4}) {
            // Each run starts from an emptied library with the same trail. Otherwise the second
            // would find its points filled already, or numbered differently.
            lib.InicializarMemoria();
            _RUTA* ruta = addTrail();
            for (int i = 0; i < 20'000; ++i) {
                _TRACKPOINT* point = lib.IncluyeDato(ruta->trackPoints);
                // The uneven spacing makes the interpolated heights depend on the exact distances,
                // so a slice that starts its sum at the wrong place shows up.
                point->x = 3.0 * i + std::sin(0.01 * i);
                point->y = 2.0 * std::cos(0.003 * i) * i;
                point->zGPS = c.unknown(i) ? 0.0 : 500.0 + 0.1 * (i % 777);
                // A different text for each point reveals a time copied from the wrong neighbour.
                point->hora = formatText("%1d", i);
            }
            WorkerThreads::setLimit(threads);
            lib.CalcularCotasRutasMarcadas(true);
            WorkerThreads::setLimit(0);
            // Keeps copies of the points, as the trail itself is gone after the next clearing.
            filled.emplace_back(ruta->trackPoints.begin(), ruta->trackPoints.end());
        }
        // The comparison is exact: the number of threads may not change even the last digit.
        EXPECT_TRUE(filled[0] == filled[1]);
        bool anyKnown = false;
        for (int i = 0; i < 20'000; ++i)
            anyKnown = anyKnown || !c.unknown(i);
        // Once a single height is known no zero may remain; with none known, all of them stay.
        EXPECT_EQ(std::ranges::count(filled[0], 0.0, &_TRACKPOINT32::zGPS), anyKnown ? 0 : 20'000);
    }
}

TEST_F(TrailLibrary, FilledPointsTakeANeighboursTimeOnlyWhenAsked)
{
    for (const bool withTimes : {false, true}) {
        const _RUTA* ruta = addTrail({{0, 0, 0}, {1, 0, 5}, {2, 0, 0}, {3, 0, 6}, {4, 0, 0}});
        for (_TRACKPOINT& point : ruta->trackPoints)
            point.hora = QString::number(point.id);
        lib.CalcularCotasRutasMarcadas(withTimes);

        QString times;
        for (const _TRACKPOINT& point : ruta->trackPoints)
            times += point.hora.toQString();
        EXPECT_EQ(times, withTimes ? "22244" : "12345");
    }
}

TEST_F(TrailLibrary, MergedWayPointsSkipTakenPlacesAndKeepTheirTime)
{
    _RUTA* target = addTrail();
    addWayPoint(target, {5, 5})->id = 20;
    _RUTA* source = addTrail();
    // The first lies within the tolerance of the target's (5, 5) and is skipped. The second, 0.002
    // away, is added and thereby blocks its own duplicate, so added points count as taken places
    // too.
    for (const Point3& position : {Point3{5.0005, 4.9995}, {5.002, 5}, {5.002, 5}, {9, 9}})
        dated(addWayPoint(source, position), u"10:11:12");

    EXPECT_FALSE(lib.InsertarNuevosWayPoints(target, nullptr));
    EXPECT_TRUE(lib.InsertarNuevosWayPoints(target, source->wayPoints.first()));
    EXPECT_THAT(column(target->wayPoints, &_WAYPOINT::x), ElementsAre(5, 5.002, 9));
    // Numbers of the added way points follow the highest id, 20, although the highest number in
    // the target was 0.
    EXPECT_THAT(column(target->wayPoints, &_WAYPOINT::numero), ElementsAre(0, 21, 22));
    // The recorded moment survives the merge; an ordinary insertion would have replaced it with
    // today's.
    EXPECT_EQ(target->wayPoints.last()->fecha, u"3/5/2011");
    EXPECT_EQ(target->wayPoints.last()->hora, u"10:11:12");
}

TEST_F(TrailLibrary, Inversion)
{
    _RUTA* ruta = addTrail({{}});
    // The flag selects the list: true turns the track points round, false the way points. One
    // track point is too few to invert, whereas a single way point is accepted below.
    EXPECT_FALSE(lib.InvertirRuta(ruta, true));
    EXPECT_FALSE(lib.InvertirRuta(ruta, false));
    addWayPoint(ruta);
    EXPECT_TRUE(lib.InvertirRuta(ruta, false));

    addWayPoint(ruta);
    lib.IncluyeDato(ruta->trackPoints);
    EXPECT_TRUE(lib.InvertirRuta(ruta, true));
    // Adding a point after the inversion shows that the list knows its new end: 3 must follow 1,
    // the former first point. The way points keep their order, as only the track points were
    // inverted.
    lib.IncluyeDato(ruta->trackPoints);
    EXPECT_THAT(column(ruta->trackPoints, &_TRACKPOINT::id), ElementsAre(2, 1, 3));
    EXPECT_THAT(column(ruta->wayPoints, &_WAYPOINT::id), ElementsAre(1, 2));
}
