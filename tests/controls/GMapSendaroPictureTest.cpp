// Pictures of the map control over tiles of a local folder, with pixel checks of where things land. The
// pictures go to build/artefacts/map/.

#include "tests/controls/MapControlFixture.h"

#include "platform/win/Color.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <cmath>

namespace {

struct GMapSendaroPictureTest : MapControlFixture {
    void save(const QImage& picture, const QString& name)
    {
        EXPECT_TRUE(picture.save(artefactPath("map/" + name)));
    }

    QColor colourAt(const QImage& picture, QPoint local) { return picture.pixelColor(local); }

    /// Something is drawn at the pixel, and nothing below it: it is the bottom of a pin over a tile.
    void expectTipAt(const QImage& picture, QPoint tip)
    {
        const QColor tile = colourAt(picture, tip + QPoint(0, 3));
        EXPECT_EQ(colourAt(picture, tip + QPoint(0, 1)), tile);
        EXPECT_GT(std::abs(colourAt(picture, tip).red() - tile.red()), 50);
    }
};

/// A zigzag of `points` vertices eastward from a start.
std::vector<LatLng> zigzag(LatLng start, int points)
{
    std::vector<LatLng> positions;
    for (int i = 0; i < points; ++i)
        positions.push_back({start.lat + (i % 2 ? 0.004 : -0.004) + 0.001 * i, start.lng + 0.006 * i});
    return positions;
}

LatLng positionOf(const _WAYPOINT& point)
{
    return {point.latitud, point.longitud};
}

bool isReddish(const QColor& colour)
{
    return colour.red() > colour.green() + 100 && colour.red() > colour.blue() + 100;
}

TEST_F(GMapSendaroPictureTest, TrailsWayPointsTheRunAndTheCrossLandWhereTheyAre)
{
    const std::vector<LatLng> starts{{40.02, -3.03}, {40.0, -3.03}, {39.98, -3.03}};
    std::vector<_RUTA*> trails;
    for (const LatLng start : starts) {
        trails.push_back(addTrail(zigzag(start, 8)));
        addWayPoint(trails.back(), {start.lat + 0.006, start.lng + 0.01}, "Fuente");
        addWayPoint(trails.back(), {start.lat + 0.006, start.lng + 0.03}, "Collado");
    }
    addTrail(zigzag({40.01, -3.0}, 8), false);
    _WAYPOINT* selected = trails[1]->wayPoints.last();
    selected->seleccionado = true;

    map.DibujarGMapRutas(true);
    const QImage trailsPicture = settledPicture();
    save(trailsPicture, "trails.png");
    for (std::size_t i = 0; i < trails.size(); ++i) {
        SCOPED_TRACE(i);
        const QPoint vertex = local(zigzag(starts[i], 8)[4]);
        EXPECT_EQ(colourAt(trailsPicture, vertex), toQColor(dft.coloresRuta[i]));
        // A green pin whose tip ends at its way point.
        const QPoint tip = local(positionOf(*trails[i]->wayPoints.first()));
        const QColor body = colourAt(trailsPicture, tip - QPoint(0, 5));
        EXPECT_GT(body.green(), body.red() + 80);
        expectTipAt(trailsPicture, tip);
    }
    const QPoint tip = local(positionOf(*selected));
    EXPECT_TRUE(isReddish(colourAt(trailsPicture, tip - QPoint(0, 5))));
    expectTipAt(trailsPicture, tip);

    // The run of the second, third and fourth track points of the first trail.
    _RUTA* first = trails[0];
    for (const int index : {1, 2, 3})
        first->trackPoints.at(index)->seleccionado = true;
    map.DibujarGMapTramos();
    const QImage runPicture = settledPicture();
    save(runPicture, "run.png");
    const std::vector<LatLng> positions = zigzag(starts[0], 8);
    EXPECT_EQ(colourAt(runPicture, local(positions[2])), toQColor(dft.colorSeleccion));
    EXPECT_EQ(colourAt(runPicture, local(positions[4])), toQColor(dft.coloresRuta[0]));

    // The cross at the seventh point alone.
    for (_TRACKPOINT& point : first->trackPoints)
        point.seleccionado = false;
    first->trackPoints.at(6)->seleccionado = true;
    map.DibujarGMapTramos();
    const QImage crossPicture = settledPicture();
    save(crossPicture, "cross.png");
    const QPoint centre = local(positions[6]);
    EXPECT_EQ(colourAt(crossPicture, centre), toQColor(dft.colorCruz));
    EXPECT_EQ(colourAt(crossPicture, centre + QPoint(8, 0)), toQColor(dft.colorCruz));
    EXPECT_EQ(colourAt(crossPicture, centre + QPoint(0, -8)), toQColor(dft.colorCruz));
    EXPECT_NE(colourAt(crossPicture, local(positions[2])), toQColor(dft.colorSeleccion));
}

TEST_F(GMapSendaroPictureTest, MasterContourLinesAreWiderAndInTheirColour)
{
    // A cone 1000 m high whose slope falls 25 m in 100 m, in UTM zone 30 around 40 N, 3 W.
    const double centreX = 500'000.0;
    const double centreY = 4'428'000.0;
    const auto cone = [&](double x, double y) {
        return 1000.0 - 0.25 * std::hypot(x - centreX, y - centreY);
    };
    lib.mdt.configuracion.huso = 30;
    ASSERT_TRUE(triangulate(lib.mdt, squareGrid(41, 41, {centreX - 2000, centreY - 2000, 0}, 100.0, cone)));
    ASSERT_TRUE(lib.mdt.CalcularCurvasDeNivel2(dft.equidistancia, nullptr));
    dft.verDatosMDT = dft.verCurvasInterpoladas = dft.verCurvasDirectoras = true;

    LatLng centre;
    lib.utm.UTMGeograficas(centreX, centreY, 30, centre.lat, centre.lng);
    map.gMapControl1.SetZoom(14);
    map.gMapControl1.SetPosition(centre);
    map.DibujarGMapRutas(false);
    const QImage picture = settledPicture();
    save(picture, "contours.png");

    const MapOverlay& curvas = overlay("Curvas");
    int masters = 0;
    int normals = 0;
    for (const auto& route : curvas.Routes) {
        const bool master = route->Pen.width == dft.anchoDirectoras;
        (master ? masters : normals) += 1;
        const QPoint vertex = local(route->Points()[route->Points().size() / 2]);
        if (!picture.rect().contains(vertex))
            continue;
        if (master) {
            EXPECT_EQ(colourAt(picture, vertex), toQColor(dft.colorDirectoras)) << qPrintable(route->Name);
            continue;
        }
        // A thin line is smoothed over the pixels beside it: yellow shows in one of them.
        int leastBlue = 255;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy)
                leastBlue = std::min(leastBlue, colourAt(picture, vertex + QPoint(dx, dy)).blue());
        }
        EXPECT_LT(leastBlue, 160) << qPrintable(route->Name);
    }
    EXPECT_GE(masters, 6);
    EXPECT_GE(normals, 4 * masters - 4);
}

} // namespace
