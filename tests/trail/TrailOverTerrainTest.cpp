/*
 * Checks how trails and a terrain model work together, using a small triangulated plane whose
 * height has a closed form, so each expected elevation can be worked out by hand. A test adds
 * trails through the TrailTest helpers, builds the model where it needs one, calls the library and
 * compares the points' fields. Two tests call the library before and after building the model,
 * because a missing model and a point outside the model give different values. Coordinates are
 * written relative to the model's corner and become absolute in at().
 */
#include "tests/trail/TrailTest.h"

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

constexpr double kEast = 440'000;
constexpr double kNorth = 4'470'000;

/// A position relative to the corner of the model.
Point3 at(double x, double y, double z = 0)
{
    return {kEast + x, kNorth + y, z};
}

// Takes absolute coordinates, unlike at(): the point at(350, 20) gives 600 + 35 + 4 = 639. Because
// the height is linear in x and y, interpolation inside a triangle gives the same value whichever
// way the squares are split.
double slope(double x, double y)
{
    return 600 + 0.1 * (x - kEast) + 0.2 * (y - kNorth);
}

class TrailOverTerrain : public TrailTest {
protected:
    /// A 400 m square of the plane slope().
    void buildModel()
    {
        // Five by five points, 100 m apart. The projection test counts on this spacing for its
        // crossings.
        for (int x = 0; x <= 400; x += 100) {
            for (int y = 0; y <= 400; y += 100)
                lib.mdt.IncluyeDato(lib.mdt.puntos, at(x, y, slope(kEast + x, kNorth + y)));
        }
        ASSERT_TRUE(lib.mdt.EmpezarVoronoi());
        lib.mdt.Ordenar(lib.mdt.lineas, kX);
        QString steps;
        ASSERT_TRUE(lib.mdt.RellenarTRIANGULOS(nullptr, steps));
        lib.mdt.BorrarTriangulosIguales();
        lib.mdt.Ordenar(lib.mdt.triangulos, kX);
    }
};

} // namespace

TEST_F(TrailOverTerrain, PointsTakeTheModelsElevationOrItsNoValueCode)
{
    buildModel();
    _RUTA* ruta = addTrail({at(350, 20), at(-5, 20), at(10, 330)});
    addWayPoint(ruta, at(250, 250));
    lib.PonerCotaUTMRuta(ruta);
    // The second point lies 5 m west of the model and gets the code -1; the third gives 600 + 1 +
    // 66 = 667.
    EXPECT_THAT(column(ruta->trackPoints, &_TRACKPOINT::zMDT), Pointwise(DoubleNear(1e-6), {639, -1, 667}));
    EXPECT_NEAR(ruta->wayPoints.first()->zMDT, 675, 1e-6);

    // The reset empties the list of trails along with the model, so `ruta` must not be used from
    // here on.
    lib.InicializarMemoria();
    EXPECT_TRUE(lib.mdt.triangulos.empty());
}

TEST_F(TrailOverTerrain, AnImportTakesElevationsOnlyWhenThereIsAModel)
{
    writeFile(folder.filePath("a.gpx"), R"(<gpx><wpt lat="40.3805" lon="-3.7045"/></gpx>)");
    ASSERT_TRUE(lib.ImportarFicheroGPX(folder.filePath("a.gpx")));
    // Without a model the field keeps 0; the code -1 is for points that a model does not cover.
    EXPECT_EQ(lib.rutas.last()->wayPoints.first()->zMDT, 0);

    buildModel();
    ASSERT_TRUE(lib.ImportarFicheroGPX(folder.filePath("a.gpx")));
    const _WAYPOINT& point = *lib.rutas.last()->wayPoints.first();
    // The import computes x and y from the latitude and longitude, so the expected height is taken
    // from the point's own position.
    EXPECT_NEAR(point.zMDT, slope(point.x, point.y), 1e-6);
}

TEST_F(TrailOverTerrain, ProjectionAddsTheCrossingsAndKeepsWhatWasRecorded)
{
    buildModel();
    // An L of 300 m east and 240 m north. Elevation rises 1 m per metre on the first leg and stays
    // at 1300 on the second, so 990 + x, counted from the corner, holds on both.
    _RUTA* ruta = addTrail({at(10, 30, 1000), at(310, 30, 1300), at(310, 270, 1300)});
    ruta->marcada = false;
    dated(ruta->trackPoints.at(0), u"10:00:00");
    dated(ruta->trackPoints.at(1), u"11:00:00");
    dated(ruta->trackPoints.at(2), u"12:00:00");
    // The 0 in the last point means an unknown elevation. This trail is marked and `ruta` is not,
    // so a projection that filled the gaps of marked trails, or changed the marks to do its work,
    // would show up below.
    const _RUTA* bystander = addTrail({at(0, 0, 5), at(1, 1, 0)});

    ASSERT_TRUE(lib.ProjectTrailOverDTM(ruta));
    // The first leg crosses the grid lines at x = 100, 200 and 300, the second those at y = 100
    // and 200. The diagonals of the triangles may add more, hence a lower bound.
    EXPECT_GE(ruta->trackPoints.size(), 3 + 5);
    EXPECT_NEAR(lib.DameDatosRuta(ruta, TrailStatistic::Length, true), 540, 1e-3);
    for (_TRACKPOINT& point : ruta->trackPoints) {
        SCOPED_TRACE(point.id);
        EXPECT_NEAR(point.zMDT, slope(point.x, point.y), 1e-3);
        EXPECT_NEAR(point.zGPS, 990 + point.x - kEast, 1e-3);
        // An added point takes the time of the recorded point before it. The limit of 309.9 leaves
        // room for rounding at the corner, x = 310, where the second leg and its 11:00 begin.
        EXPECT_EQ(point.hora, !point.siguiente          ? u"12:00:00"
                              : point.x < kEast + 309.9 ? u"10:00:00"
                                                        : u"11:00:00");

        double x = 0, y = 0;
        // addTrail() put plain x and y into longitude and latitude, so this holds only if the
        // projection computes real ones for the recorded points too.
        lib.utm.GeograficasUTM(point.latitud, point.longitud, x, y, ruta->huso, true);
        EXPECT_NEAR(std::hypot(x - point.x, y - point.y), 0, 1e-3);
    }
    EXPECT_FALSE(ruta->marcada);
    EXPECT_EQ(bystander->trackPoints.last()->zGPS, 0);
}

TEST_F(TrailOverTerrain, ATrailThatComesBackKeepsItsLengthAndDuration)
{
    buildModel();
    _RUTA* ruta = addTrail({at(10, 30), at(310, 30), at(310, 270), at(310, 30), at(10, 30)});
    // Consecutive ids become consecutive full hours, so the five points span 4 hours. The way back
    // passes the same places as the way out: 2 * (300 + 240) = 1080 m.
    for (_TRACKPOINT& point : ruta->trackPoints)
        dated(&point, u"")->hora = QString("%1:00:00").arg(point.id);

    ASSERT_TRUE(lib.ProjectTrailOverDTM(ruta));
    EXPECT_NEAR(lib.DameDatosRuta(ruta, TrailStatistic::Length, true), 1080, 1e-3);
    EXPECT_EQ(lib.DameDatosRuta(ruta, TrailStatistic::DurationHours, true), 4);
}

TEST_F(TrailOverTerrain, AFailedProjectionLeavesTheTrailAlone)
{
    buildModel();
    _RUTA* outside = addTrail({at(-50, 0), at(-10, 300)});
    const CapturedCommandLine commandLine;
    EXPECT_FALSE(lib.ProjectTrailOverDTM(outside));
    // Compared before the second failing call, which runs under the same capture.
    EXPECT_EQ(commandLine.text, "\nError= 11");
    EXPECT_THAT(column(outside->trackPoints, &_TRACKPOINT::x), ElementsAre(kEast - 50, kEast - 10));
    EXPECT_FALSE(lib.ProjectTrailOverDTM(addTrail()));
}

TEST_F(TrailOverTerrain, APolylineBecomesATrail)
{
    _CONTORNOS polyline;
    lib.mdt.IncluyeDato(polyline.inicio, at(100, 50, 7));
    lib.mdt.IncluyeDato(polyline.inicio, Point3{500'000, 0, 8});
    // The trail is a temporary that lives to the end of this statement, which is enough because
    // column() returns copies of the values.
    EXPECT_THAT(column(lib.ContornoToRutaUTMXYZ(&polyline, 31)->trackPoints, &_TRACKPOINT::zMDT),
                ElementsAre(0, 0));

    buildModel();
    const std::unique_ptr<_RUTA> ruta = lib.ContornoToRutaUTMXYZ(&polyline, 31);
    // The new trail belongs to the caller and is not added to the library's list.
    EXPECT_TRUE(lib.rutas.empty());
    EXPECT_EQ(ruta->huso, 31);
    EXPECT_THAT(column(ruta->trackPoints, &_TRACKPOINT::orden), ElementsAre(1, 2));
    EXPECT_THAT(column(ruta->trackPoints, &_TRACKPOINT::zGPS), ElementsAre(7, 8));
    EXPECT_THAT(column(ruta->trackPoints, &_TRACKPOINT::zMDT), Pointwise(DoubleNear(1e-6), {620, -1}));
    // An easting of 500,000 lies on the central meridian of its zone, which for zone 31 is 31 * 6
    // - 183 = 3 degrees.
    EXPECT_EQ(ruta->trackPoints.last()->longitud, 3);
}

TEST_F(TrailOverTerrain, MarkedTrailsBecomePolylines)
{
    _RUTA* first = addTrail({{1}, {2}, {3}});
    addWayPoint(first, {4});
    addWayPoint(first, {5})->marcado = true;
    addTrail({{9}})->marcada = false;
    addWayPoint(addTrail(), {6})->marcado = true;
    addTrail({{7}, {8}});

    // The X of each point, starred when it is marked; a bar closes each polyline.
    const auto spell = [](const LinkedList<_CONTORNOS>& polylines) {
        QString text;
        for (const _CONTORNOS& polyline : polylines) {
            for (const _PUNTOS& point : polyline.inicio)
                text += QString::number(point.punto[kX]) + (point.marcado ? "*" : "");
            text += '|';
        }
        return text;
    };
    // With true, each marked trail gives a polyline of its track points; the one without any gives
    // an empty polyline, and the unmarked 9 is left out.
    EXPECT_EQ(spell(lib.RutasToContornos(true)), "123||78|");
    // With false, all goes into one polyline: the starred ends of each track, with the marked way
    // points between them. The inner track point 2 and the unmarked way point 4 are dropped.
    EXPECT_EQ(spell(lib.RutasToContornos(false)), "1*53*67*8*|");
}
