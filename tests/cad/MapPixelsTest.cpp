// Map-pixel coordinates against an independent Web-Mercator formula, and the metres per pixel against
// PROJ's geod.

#include "cad/MapPixels.h"
#include "terrain/model/CMDTVar.h"
#include "tests/support/TestSupport.h"
#include "tests/terrain/support/SampleTerrain.h"
#include "trail/CLibreriaSendaro.h"

#include <QRegularExpression>

#include <cmath>
#include <numbers>

using testing::ElementsAre;

namespace {

/// The global pixel of a position, straight from the spherical Mercator formula.
Point3 webMercator(LatLng position, int zoom)
{
    // The world is 256 pixels wide at zoom 0 and doubles with each step, so zoom 15 gives 256 *
    // 32768 = 8388608 pixels a side.
    const double size = 256.0 * std::exp2(zoom);
    const double phi = position.lat * std::numbers::pi / 180.0;
    const double x = (position.lng + 180.0) / 360.0 * size;
    // The logarithm is the Mercator ordinate of the latitude. It is 0 at the equator, which falls
    // on half the size, and grows northwards, so subtracting it from 1 makes the pixel's Y grow
    // southwards from the map's top edge.
    const double y = (1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / std::numbers::pi) / 2.0 * size;
    return {x, y, 0.0};
}

/// Whether a drawing point lies within one pixel of the position's pixel: (X, -Y).
testing::AssertionResult withinAPixel(const Point3& drawn, LatLng position, int zoom)
{
    const Point3 expected = webMercator(position, zoom);
    // The drawn Y is negated first because the drawing's Y runs north and the pixel's south. The
    // formula gives fractions of a pixel while the drawing holds whole ones, so a difference of up
    // to one pixel is accepted on each axis.
    if (std::fabs(drawn[kX] - expected[kX]) <= 1.0 && std::fabs(-drawn[kY] - expected[kY]) <= 1.0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "drawn at " << drawn[kX] << ", " << drawn[kY] << " for pixel "
                                       << expected[kX] << ", " << expected[kY];
}

TEST(MapPixels, APositionIsItsPixelWithYTurnedNorthAndTheLayerNamesTheZoom)
{
    // The positions cover both hemispheres, longitudes on either side of Greenwich, a low zoom and
    // the origin at zoom 22, where the pixel is exactly half of 2^30 on both axes.
    const struct {
        LatLng position;
        int zoom;
    } cases[] = {{{40.4168, -3.7038}, 15}, {{-33.86, 151.21}, 16}, {{64.1, -21.9}, 3}, {{0.0, 0.0}, 22}};
    for (const auto& [position, zoom] : cases) {
        const Point3 drawn = mapPixelPoint(position, zoom, 12.5);
        EXPECT_TRUE(withinAPixel(drawn, position, zoom)) << zoom;
        EXPECT_EQ(drawn[kX], std::floor(drawn[kX])) << "a whole pixel";
        EXPECT_EQ(drawn[kZ], 12.5);
    }
    // The name is the base, one blank, Z and the zoom without padding, which is a form that
    // zoomDeCapa reads back.
    EXPECT_EQ(mapPixelLayer("TRAILS", 15), "TRAILS Z15");
    EXPECT_EQ(mapPixelLayer("WAYPOINTS", 9), "WAYPOINTS Z9");
}

TEST(MapPixels, APointGoesBackToItsPixelsCornerAndAPointOffTheMapToItsEdge)
{
    // 1 and 22 are the lowest and highest zooms that zoomDeCapa accepts below.
    for (const int zoom : {1, 15, 22}) {
        const LatLng position{40.4168, -3.7038};
        const Point3 drawn = mapPixelPoint(position, zoom);
        // Anywhere inside the pixel: the drawing's Y runs north, so the pixel lies below its corner.
        const LatLng back = mapPixelPosition({drawn[kX] + 0.75, drawn[kY] - 0.75, 300.0}, zoom);
        // The round trip must be exact, since a position 0.75 right of and below the corner is
        // still in the same pixel. The elevation of 300 is lost on the way, as a LatLng has none,
        // and both points compared here take the default elevation.
        EXPECT_EQ(mapPixelPoint(back, zoom), drawn) << zoom;
    }
    // The side of the map at zoom 15. Pixels run from 0 to size - 1, that is 8388607.
    const double size = 256.0 * 32768;
    // A point at (-5, 10) lies left of the map and above it, because a positive drawing Y is north
    // of the top edge, so it goes to the top left corner. Huge coordinates go to the last pixel at
    // the bottom right, and a NaN on both axes ends at the top left corner like the first case.
    const struct {
        Point3 drawn;
        LatLng expected;
    } offTheMap[] = {
        {{-5.0, 10.0, 0.0}, {85.05112878, -180.0}},
        {{1e300, -1e300, 0.0}, mapPixelPosition({size - 1, -(size - 1), 0.0}, 15)},
        {{std::nan(""), std::nan(""), 0.0}, {85.05112878, -180.0}},
    };
    for (const auto& [drawn, expected] : offTheMap) {
        const LatLng back = mapPixelPosition(drawn, 15);
        EXPECT_NEAR(back.lat, expected.lat, 1e-6) << drawn[kX];
        EXPECT_NEAR(back.lng, expected.lng, 1e-6) << drawn[kX];
    }
}

TEST(MapPixels, OnlyZAndDigitsOfAZoomTheMapShowsAfterTheLastBlankNameAZoom)
{
    // Leading zeros are allowed, so Z015 is 15, but the value must be from 1 to 22, and a number
    // too big for an int gives no zoom. In "T Z14 " the last blank is the final character, so
    // nothing follows it to be read. The Z must be a capital.
    const struct {
        const char* layer;
        std::optional<int> zoom;
    } cases[] = {
        {"TRAILS Z14", 14},
        {"T Z22", 22},
        {"T Z1", 1},
        {"MY TRAILS Z15", 15},
        {"T Z015", 15},
        {"TRAILS", std::nullopt},
        {"TRAILSZ14", std::nullopt},
        {"0", std::nullopt},
        {"TRAILS Zabc", std::nullopt},
        {"ROADS Zone", std::nullopt},
        {"T Z0", std::nullopt},
        {"T Z23", std::nullopt},
        {"T Z99999999999", std::nullopt},
        {"T Z", std::nullopt},
        {"T Z-3", std::nullopt},
        {"T Z14 ", std::nullopt},
        {"T z14", std::nullopt},
        {"Z14 T", std::nullopt},
    };
    for (const auto& [layer, zoom] : cases)
        EXPECT_EQ(zoomDeCapa(layer), zoom) << layer;
}

TEST(MapPixels, APolylineInPixelsIsATrailInItsFirstPointsZoneUnlessTheFileForcesOne)
{
    constexpr int kZoom = 15;
    constexpr double kOffset = 100.0;
    // Across the border of zones 30 and 31, the first point in 31.
    const std::vector<LatLng> positions{{40.40, 0.02}, {40.41, -0.01}, {40.42, -0.03}};
    _CONTORNOS polyline;
    // The loop adds 10 before it stores, so the elevations are 660, 670 and 680.
    double z = 650.0;
    for (const LatLng position : positions)
        CMDTVar::IncluyeDato(polyline.inicio, mapPixelPoint(position, kZoom, z += 10));

    const CGeoUTM utm;
    for (const bool forced : {false, true}) {
        CLibreriaSendaro lib;
        // Zone 29 holds none of the points, so the trail's zone shows whether this setting was
        // used or the first point's longitude was.
        lib.configuracion.huso = 29;
        lib.configuracion.forzarHuso = forced;
        const std::unique_ptr<_RUTA> ruta = ContornoToRutaPixeles(lib, &polyline, kZoom, kOffset);
        ASSERT_TRUE(ruta);
        // The trail is only returned: the library's own list stays empty, and the caller owns the
        // result through the unique_ptr.
        EXPECT_TRUE(lib.rutas.empty());
        EXPECT_EQ(ruta->huso, forced ? 29 : 31);
        ASSERT_EQ(ruta->trackPoints.size(), 3);
        int n = 0;
        for (const _TRACKPOINT& point : ruta->trackPoints) {
            EXPECT_TRUE(
                withinAPixel(mapPixelPoint({point.latitud, point.longitud}, kZoom), positions[n], kZoom));
            // The offset is taken off again, the reverse of RutasToContornosPixeles, which adds
            // it: the first point drawn at 660 gets a GPS elevation of 560.
            EXPECT_EQ(point.zGPS, 660.0 + 10 * n - kOffset);
            // Orders count from 1. The increment stands after the checks that use n as an index
            // from 0, so it must stay below them.
            EXPECT_EQ(point.orden, ++n);
            double x = 0, y = 0;
            std::int16_t zone = ruta->huso;
            utm.GeograficasUTM(point.latitud, point.longitud, x, y, zone, true);
            // The comparison is exact because the expected values are computed from the point's
            // own latitude and longitude, not from the position before it was rounded to a pixel.
            EXPECT_EQ(std::pair(point.x, point.y), std::pair(x, y)) << "all in the trail's zone";
            EXPECT_EQ(point.zMDT, 0.0) << "no model";
        }
    }
    // A null polyline gives a null trail instead of an error.
    EXPECT_EQ(ContornoToRutaPixeles(CLibreriaSendaro(), nullptr, kZoom, 0.0), nullptr);
}

TEST(MapPixels, ATrailFromPixelsTakesTheModelsElevationsWhereItHasThem)
{
    // The model is built before the conversion, which looks up each point's elevation in lib.mdt.
    CLibreriaSendaro lib;
    ASSERT_TRUE(triangulate(lib.mdt, tileGrid(20, 20, -3.715, 40.412)));
    lib.configuracion.huso = 30;
    lib.configuracion.forzarHuso = true;
    _CONTORNOS polyline;
    // Inside the model, and far outside it.
    for (const LatLng position : {LatLng{40.4215, -3.7065}, LatLng{40.4225, -3.7055}, LatLng{41.5, -3.0}})
        CMDTVar::IncluyeDato(polyline.inicio, mapPixelPoint(position, 16));
    const std::unique_ptr<_RUTA> ruta = ContornoToRutaPixeles(lib, &polyline, 16, 0.0);
    ASSERT_EQ(ruta->trackPoints.size(), 3);
    for (const _TRACKPOINT& point : ruta->trackPoints) {
        // The last point is recognised by its address, as it is the only one placed outside the
        // model.
        if (&point == ruta->trackPoints.last()) {
            EXPECT_LT(point.zMDT, 0.0) << "the model's code for no elevation";
            continue;
        }
        // The height formula is only met within 30, but the elevation must equal exactly what the
        // model itself answers for the same X and Y.
        EXPECT_NEAR(point.zMDT, hills(point.x, point.y), 30.0);
        EXPECT_EQ(point.zMDT, lib.mdt.DameCotaModelo(point.x, point.y));
    }
}

class TrailsInPixels : public testing::Test {
protected:
    // Appends a trail to the library's list and returns it there, so a test can still mark its way
    // points. Track elevations go up by 10 from 510, and each way point is at 700.
    _RUTA& addTrail(bool marked, std::initializer_list<LatLng> track, std::initializer_list<LatLng> wayPoints)
    {
        _RUTA& ruta = *lib.IncluyeDato(rutas);
        ruta.marcada = marked;
        double z = 500.0;
        for (const LatLng position : track) {
            _TRACKPOINT& point = *CLibreriaSendaro::IncluyeDato(ruta.trackPoints);
            point.latitud = position.lat;
            point.longitud = position.lng;
            point.zGPS = z += 10.0;
            // A model elevation far from the GPS ones, so that a polyline which took the wrong
            // field would fail the elevation check.
            point.zMDT = -99.0;
        }
        for (const LatLng position : wayPoints) {
            _WAYPOINT& point = *CLibreriaSendaro::IncluyeDato(ruta.wayPoints);
            point.latitud = position.lat;
            point.longitud = position.lng;
            point.zGPS = 700.0;
        }
        return ruta;
    }

    // Copies the coordinates out of the linked list, so that tests can index them.
    static std::vector<Point3> points(const _CONTORNOS& polyline)
    {
        std::vector<Point3> all;
        for (const _PUNTOS& point : polyline.inicio)
            all.push_back(point.punto);
        return all;
    }

    // The marks in the same order as points(), so both vectors share their indices.
    static std::vector<bool> marks(const _CONTORNOS& polyline)
    {
        std::vector<bool> all;
        for (const _PUNTOS& point : polyline.inicio)
            all.push_back(point.marcado);
        return all;
    }

    static constexpr int kZoom = 15;
    static constexpr double kOffset = 100.0;
    CLibreriaSendaro lib;
    // Refers to the list inside lib, so it must be declared after lib.
    LinkedList<_RUTA>& rutas = lib.rutas;
};

TEST_F(TrailsInPixels, EachMarkedTrailGivesAPolylineOfItsTrackAtItsGpsElevationPlusTheOffset)
{
    const LatLng a{40.42, -3.70}, b{40.425, -3.69}, c{40.43, -3.68};
    // The way points given to these trails must not show up in the track polylines.
    addTrail(true, {a, b, c}, {b});
    addTrail(false, {c, a}, {});
    addTrail(true, {}, {a});
    addTrail(true, {b}, {});

    // The flag chooses the output: true gives a polyline for each marked trail's track, false the
    // single polyline of flags. Of the four trails the second is not marked, which leaves three.
    const LinkedList<_CONTORNOS> polylines = RutasToContornosPixeles(rutas, true, kZoom, kOffset);
    ASSERT_EQ(polylines.size(), 3);
    const _CONTORNOS& first = *polylines.first();
    EXPECT_TRUE(first.inclusion);
    EXPECT_FALSE(first.cerrado);
    EXPECT_EQ(first.descripcion.toQString(), "");
    const std::vector<Point3> track = points(first);
    ASSERT_EQ(track.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(withinAPixel(track[i], std::array{a, b, c}[i], kZoom)) << i;
        // The first point is at 510 + 100 = 610. With the model's elevation it would be at 1.
        EXPECT_EQ(track[i][kZ], 510.0 + 10 * i + kOffset) << "the GPS elevation, not the model's";
    }
    EXPECT_THAT(marks(first), ElementsAre(false, false, false));
    // A trail without track points gives an empty polyline.
    EXPECT_TRUE(polylines.at(1)->inicio.empty());
    EXPECT_EQ(polylines.at(2)->inicio.size(), 1);
}

TEST_F(TrailsInPixels, TheFlagsAreOnePolylineThroughTheEndsAndMarkedWayPointsOfTrailAfterTrail)
{
    const LatLng a{40.42, -3.70}, b{40.425, -3.69}, c{40.43, -3.68}, d{40.41, -3.72};
    _RUTA& first = addTrail(true, {a, b, c}, {d, b});
    first.wayPoints.last()->marcado = true;
    // This trail's way point is marked but the trail is not, so nothing of it may appear among the
    // flags.
    addTrail(false, {d}, {d}).wayPoints.first()->marcado = true;
    addTrail(true, {}, {a}).wayPoints.first()->marcado = true;
    addTrail(true, {d}, {c}).wayPoints.first()->marcado = true;

    const LinkedList<_CONTORNOS> flags = RutasToContornosPixeles(rutas, false, kZoom, kOffset);
    ASSERT_EQ(flags.size(), 1);
    const std::vector<Point3> at = points(*flags.first());
    // The first trail's start, its marked way point and its end; the way point of the trail without track
    // points; the one-point trail's start, way point and end at the same place.
    const std::vector<LatLng> expected{a, b, c, a, d, c, d};
    ASSERT_EQ(at.size(), expected.size());
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_TRUE(withinAPixel(at[i], expected[i], kZoom)) << i;
    // A mark here tells the ends of a track from way points: true for a start or an end, false for
    // a way point, although the way points were marked in their trails.
    EXPECT_THAT(marks(*flags.first()), ElementsAre(true, false, true, false, true, false, true));
    EXPECT_EQ(at[1][kZ], 700.0 + kOffset);
    // The single track point serves as start and as end, so it appears twice, with the same
    // elevation too.
    EXPECT_EQ(at[4], at[6]);
}

TEST_F(TrailsInPixels, NoMarkedTrailGivesNoPolyline)
{
    addTrail(false, {{40.0, -3.0}}, {});
    EXPECT_TRUE(RutasToContornosPixeles(rutas, true, kZoom, 0.0).empty());
    // Without marked trails the flags are an empty list, not a list with one empty polyline.
    EXPECT_TRUE(RutasToContornosPixeles(rutas, false, kZoom, 0.0).empty());
}

/// The ground distance between two positions, from PROJ's geod on WGS84.
double geodDistance(LatLng from, LatLng to)
{
    // Twelve decimals keep the step between the positions exact, as a view's pixel can be as small
    // as 2e-5 degrees.
    const QByteArray line = QString("%1 %2 %3 %4\n")
                                .arg(from.lat, 0, 'f', 12)
                                .arg(from.lng, 0, 'f', 12)
                                .arg(to.lat, 0, 'f', 12)
                                .arg(to.lng, 0, 'f', 12)
                                .toUtf8();
    // With -I geod solves the inverse problem: it reads two positions, latitude first, and prints
    // the forward azimuth, the back azimuth and the distance, hence the third field below.
    const QStringList fields =
        QString(runTool("/usr/bin/geod", {"+ellps=WGS84", "-I", "+units=m", "-f", "%.9f"}, line))
            .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    EXPECT_EQ(fields.size(), 3);
    // If the field is missing, value() gives an empty string and the distance is 0, so the test
    // fails without reading out of range.
    return fields.value(2).toDouble();
}

TEST(MetresPerPixel, AgreeWithTheGroundDistanceInEveryZoneUnlessTheFileForcesAFarOne)
{
    const CGeoUTM utm;
    const QSize area(800, 500);
    const struct {
        LatLng centre;
        double degreesPerPixel;
    } views[] = {
        {{40.4168, -3.7038}, 1e-4},  // zone 30, the default of a trail file
        {{39.9042, 116.4074}, 2e-5}, // zone 50, far from it
        {{-34.6037, -58.3816}, 5e-5},
    };
    for (const auto& [centre, degrees] : views) {
        // Builds the view around the centre so that one pixel is exactly the given degrees: 1e-4
        // over 800 pixels is 0.08 degrees, 0.04 to each side.
        const double halfWidth = degrees * area.width() / 2;
        const double halfHeight = degrees * area.height() / 2;
        const LatLngRect view{centre.lng - halfWidth, centre.lat + halfHeight, centre.lng + halfWidth,
                              centre.lat - halfHeight};
        for (const bool alongLatitude : {true, false}) {
            // The neighbour one pixel away, north or east. A degree of longitude shrinks with the
            // latitude, so the two directions have different lengths and are checked apart.
            const LatLng next = alongLatitude ? LatLng{centre.lat + degrees, centre.lng}
                                              : LatLng{centre.lat, centre.lng + degrees};
            const double ground = geodDistance(centre, next);
            const double ours = DameMetrosEnUnpixel(view, area, {}, alongLatitude, utm);
            // Half a percent leaves room for the UTM scale factor, which is 0.9996 on a zone's
            // central meridian.
            EXPECT_NEAR(ours, ground, 0.005 * ground)
                << centre.lng << (alongLatitude ? " along Y" : " along X");

            // A zone that the trail file forces is used, however far it lies.
            _SENDAROCONFIGURACION forced;
            forced.forzarHuso = true;
            forced.huso = 30;
            const double inZone30 = DameMetrosEnUnpixel(view, area, forced, alongLatitude, utm);
            // Forcing the zone that the view already lies in must change nothing. In the other
            // views the projection is used so far from its central meridian that the length is off
            // by more than a tenth.
            if (CGeoUTM::DameHuso(centre.lng) == 30)
                EXPECT_EQ(inZone30, ours);
            else
                EXPECT_GT(std::fabs(inZone30 - ground), 0.1 * ground) << centre.lng;
        }
    }
    // An area without pixels and a view without extent both give 0 instead of a division by zero.
    EXPECT_EQ(DameMetrosEnUnpixel({-4, 41, -3, 40}, {}, {}, true, utm), 0.0);
    EXPECT_EQ(DameMetrosEnUnpixel({-3, 40, -3, 40}, area, {}, true, utm), 0.0);
}

TEST(ContourLinesInPixels, AreCopiesAtTheirLevelsWithEachPointMovedFromUtmToItsPixel)
{
    const CGeoUTM utm;
    const std::vector<LatLng> positions{{40.40, -3.71}, {40.41, -3.70}, {40.40, -3.69}};
    LinkedList<_CURVASNIVEL> curvas;
    _CURVASNIVEL* curva = CMDTVar::IncluyeDato(curvas, 880.0, true);
    for (const LatLng position : positions) {
        Point3 point{0, 0, 880.0};
        // The points are put in zone 30, the same zone that is handed to curvasEnPixeles below.
        // The two must agree, because UTM coordinates alone do not tell their zone.
        std::int16_t zone = 30;
        utm.GeograficasUTM(position.lat, position.lng, point[kX], point[kY], zone, true);
        CMDTVar::IncluyeDato(curva->inicio, point);
    }
    // A contour line without points, which must still be copied with its level.
    CMDTVar::IncluyeDato(curvas, 900.0);

    const LinkedList<_CURVASNIVEL> copies = curvasEnPixeles(curvas, 30, 16, utm);
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(copies.first()->cota, 880.0);
    EXPECT_TRUE(copies.first()->unida);
    EXPECT_EQ(copies.last()->cota, 900.0);
    EXPECT_TRUE(copies.last()->inicio.empty());
    int i = 0;
    for (const _PUNTOS& point : copies.first()->inicio) {
        EXPECT_TRUE(withinAPixel(point.punto, positions[i++], 16));
        EXPECT_EQ(point.punto[kZ], 880.0);
    }
    // The model keeps its own.
    EXPECT_GT(curvas.first()->inicio.first()->punto[kX], 400'000.0);
}

} // namespace
