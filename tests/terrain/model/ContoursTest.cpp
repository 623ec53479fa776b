/*
 * Traces contour lines on triangulated terrain with CalcularCurvasDeNivel2 and checks levels,
 * shapes, messages and point marks. Small models have results worked out by hand; larger and
 * random ones are compared with a plain tracer through tracesAsThePlainAlgorithm, and one grid is
 * compared with GDAL. A model must be triangulated before it is traced. Several cases place points
 * exactly on a level, where a tracer has to settle which side the point belongs to.
 */
#include "core/geometry/CGeoUTM.h"
#include "core/geometry/CGeometria.h"
#include "platform/base/NumberText.h"
#include "tests/support/TestSupport.h"
#include "tests/terrain/model/ModelChecks.h"
#include "tests/terrain/model/PlainTerrain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <map>
#include <random>
#include <set>

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

std::vector<double> levelsOf(const CMDT& model)
{
    std::vector<double> levels;
    for (const _CURVASNIVEL& line : model.curvasNivel)
        levels.push_back(line.cota);
    return levels;
}

// Needs at least one point, and compares the ends exactly, elevation included.
bool isClosed(const _CURVASNIVEL& line)
{
    return line.inicio.first()->punto == line.inicio.last()->punto;
}

/// Random elevations, each a multiple of `step`, of either sign.
Points roughened(Points points, double step)
{
    // The fixed seed gives the same terrain on every run. The cast comes before the subtraction
    // because the generator is unsigned: 0 - 3 would wrap round instead of giving -3.
    std::mt19937 random(7);
    for (Point3& point : points)
        point[kZ] = step * (int(random() % 7) - 3);
    return points;
}

/// The vertices, in UTM and by level, of the lines that GDAL draws over tileGrid(side, side).
std::map<double, Points> gdalContours(const Points& grid, int side, int equidistance)
{
    std::string raster = formatUtf8("ncols %d\nnrows %d\nxllcenter -4.5\nyllcenter 40\ncellsize %.17g\n",
                                    side, side, 1 / 1200.0);
    // An ASCII grid starts with its northern row, while the samples are stored column by column
    // from the south, hence the descending row and the index column * side + row.
    for (int row = side - 1; row >= 0; --row) {
        for (int column = 0; column < side; ++column)
            raster += formatUtf8("%.2f ", grid[column * side + row][kZ]);
        raster += '\n';
    }
    const QTemporaryDir folder;
    const QString output = folder.filePath("lines.geojson");
    writeFile(folder.filePath("tile.asc"), QByteArray::fromStdString(raster));
    runTool("gdal_contour", {"-q", "-a", "z", "-i", QString::number(equidistance), "-f", "GeoJSON",
                             folder.filePath("tile.asc"), output});

    const CGeoUTM utm;
    std::int16_t zone = 30;
    std::map<double, Points> vertices;
    for (const QJsonValue feature : QJsonDocument::fromJson(readFile(output))["features"].toArray()) {
        for (const QJsonValue position : feature["geometry"]["coordinates"].toArray()) {
            // Only X and Y are filled in; the level is the key of the map. GeoJSON gives the
            // longitude first, so the indices are swapped for the conversion.
            Point3& vertex = vertices[feature["properties"]["z"].toDouble()].emplace_back();
            utm.GeograficasUTM(position[1].toDouble(), position[0].toDouble(), vertex[kX], vertex[kY], zone,
                               true);
        }
    }
    return vertices;
}

/// Traces both ways and checks that the fast tracer gives the plain one's lines, none with a point twice in
/// a row unless `mayRepeat`.
testing::AssertionResult tracesAsThePlainAlgorithm(const Points& points, double equidistance,
                                                   bool mayRepeat = false)
{
    // Each tracer gets a triangulation of its own, because tracing fills the model's list of lines
    // and changes the marks on its points.
    CVoronoi model, expected;
    if (!triangulate(model, points) || !triangulate(expected, points))
        return testing::AssertionFailure() << "not triangulated";
    if (!model.CalcularCurvasDeNivel2(equidistance, nullptr))
        return testing::AssertionFailure() << "not traced";
    plain::traceContours(expected, equidistance);
    for (const _CURVASNIVEL& line : model.curvasNivel) {
        const Points positions = positionsOf(line.inicio);
        // Only exact repeats of neighbouring points count. A closed line may still end on the
        // point where it began.
        if (!mayRepeat && std::ranges::adjacent_find(positions) != positions.end())
            return testing::AssertionFailure() << "a line at " << line.cota << " repeats a point";
    }
    return sameContours(model, expected);
}

} // namespace

TEST(Contours, LevelsOfOneTriangle)
{
    // A level is drawn if it is at or above the lowest corner and below the highest. From 20 to 40
    // only 20 is drawn, and from -40 to -20 only -40. A flat triangle has no line, even when it
    // lies on a level.
    const struct {
        double low, high;
        std::vector<double> levels;
    } cases[] = {
        {-35, 25, {-20, 0, 20}}, {-5, 5, {0}},     {0.5, 41, {20, 40}}, {3, 17, {}}, {7, 7, {}}, {20, 20, {}},
        {20, 40, {20}},          {-40, -20, {-40}}};
    for (const auto& c : cases) {
        CVoronoi model;
        ASSERT_TRUE(triangulate(model, {{1, 1, c.low}, {90, 2, c.high}, {50, 80, c.high}}));
        // A line left from before must be gone after tracing.
        CMDT::IncluyeDato(model.curvasNivel, 999.0);
        EXPECT_TRUE(model.CalcularCurvasDeNivel2(20, nullptr));
        EXPECT_EQ(levelsOf(model), c.levels) << c.low << ' ' << c.high;
    }
}

TEST(Contours, AConeGivesOneClosedLineAtEachLevel)
{
    // The cone peaks at 95 in the middle of a grid from 500 to 700 and falls by 1 per unit. Level
    // 20 has a radius of 75, which fits inside the grid, so every line closes. The floor of 1
    // keeps level 0 out.
    const auto cone = [](double x, double y) { return std::max(1.0, 95 - std::hypot(x - 600, y - 600)); };
    CVoronoi model;
    ASSERT_TRUE(triangulate(model, squareGrid(41, 41, {500, 500}, 5, cone)));
    RecordedProgress progress;
    ASSERT_TRUE(model.CalcularCurvasDeNivel2(20, &progress));

    EXPECT_THAT(levelsOf(model), ElementsAre(20, 40, 60, 80));
    for (const _CURVASNIVEL& line : model.curvasNivel) {
        EXPECT_TRUE(isClosed(line));
        for (const auto& [x, y, z] : positionsOf(line.inicio)) {
            EXPECT_EQ(z, line.cota);
            // The lines follow flat triangles and not the round surface, so they are a little off
            // the true circle.
            EXPECT_NEAR(cone(x, y), z, 0.5);
        }
    }
    EXPECT_EQ(progress.steps,
              "Proceso de creación de las curvas de nivel:\n     Preparando la triangulación..."
              "\n     Calculando curvas de nivel...");
    EXPECT_EQ(progress.counts.last(),
              formatText("Se han procesado 10 triangulos de %d", model.triangulos.size()));
}

TEST(Contours, ASaddleOnALevelIsPassedOnItsHighSides)
{
    // High in the west and the east, low in the south and the north.
    CVoronoi model;
    ASSERT_TRUE(triangulate(model, {{10, 20, 11}, {19, 10, 9}, {20, 20, 10}, {21, 30, 9}, {30, 20, 11}}));
    ASSERT_TRUE(model.CalcularCurvasDeNivel2(10, nullptr));
    ASSERT_THAT(levelsOf(model), ElementsAre(10, 10));

    // The centre, on the level itself, is treated as 0.0001 lower. On the 10 unit edge to a corner
    // at 11 the crossing then falls 10 * 0.0001 = 0.001 from the centre, at 19.999 or 20.001. The
    // outer points are edge midpoints, halfway between 11 and 9.
    const Points expected[] = {{{14.5, 15, 10}, {19.999, 20, 10}, {15.5, 25, 10}},
                               {{24.5, 15, 10}, {20.001, 20, 10}, {25.5, 25, 10}}};
    for (int i = 0; i < 2; ++i) {
        const Points line = positionsOf(model.curvasNivel.at(i)->inicio);
        ASSERT_EQ(line.size(), 3u);
        for (int j = 0; j < 3; ++j)
            EXPECT_THAT(line[j], Pointwise(DoubleNear(1e-6), expected[i][j])) << i << ' ' << j;
    }
}

TEST(Contours, PointsOnALevelAreMarkedAndKeepEveryBitOfTheirElevation)
{
    // Subtracting and adding 0.0001 does not give 1e-12 back.
    CVoronoi model;
    ASSERT_TRUE(triangulate(model, {{1, 1, 1e-12}, {50, 80, 0.25}, {90, 2, 0.3}}));
    // Set beforehand to show that tracing clears the mark of a point that is on no level; 0.25
    // lies between 0.2 and 0.3.
    model.puntos.at(1)->marcado = true;
    const Points before = positionsOf(model.puntos);
    ASSERT_TRUE(model.CalcularCurvasDeNivel2(0.1, nullptr));
    EXPECT_EQ(positionsOf(model.puntos), before);
    // 0.3 / 0.1 is slightly less than 3 in floating point, so the point is recognised as on its
    // level only with a tolerance.
    EXPECT_TRUE(model.puntos.at(0)->marcado && !model.puntos.at(1)->marcado && model.puntos.at(2)->marcado);
}

TEST(Contours, ARepeatedPointOfAThreePointLineGivesWayToTheMiddle)
{
    // The line at 10 crosses the two edges from the point on that level half a millimetre from it.
    CVoronoi model;
    ASSERT_TRUE(triangulate(model, {{10, 10, 10}, {12, 10, 11}, {11, 12, 11}, {13, 8, 9}}));
    ASSERT_TRUE(model.CalcularCurvasDeNivel2(10, nullptr));
    ASSERT_EQ(model.curvasNivel.size(), 1);
    const Points line = positionsOf(model.curvasNivel.first()->inicio);
    ASSERT_EQ(line.size(), 3u);
    // The edge from (12, 10, 11) to (13, 8, 9) is crossed halfway, at (12.5, 9). The other end is
    // next to (10, 10), and midway between the two lies (11.25, 9.5).
    EXPECT_THAT(line[1], Pointwise(DoubleNear(0.001), Point3{11.25, 9.5, 10}));
}

TEST(Contours, AreThoseOfThePlainAlgorithm)
{
    // On steep ground the lines beside a point on a level come nearer to each other than the tolerance that
    // decides whether a crossing has been traced.
    const struct {
        const char* what;
        Points points;
        double equidistance;
        bool mayRepeat = false;
    } cases[] = {
        {"hills", tileGrid(50, 50), 5},
        {"scattered hills", uniformPoints(2000), 7.3},
        {"gentle steps", roughened(tileGrid(20, 20), 1), 0.5},
        {"cliffs", roughened(tileGrid(30, 30), 100), 100},
        {"scattered cliffs", roughened(uniformPoints(1000), 100), 100},
        // The west column of a square grid differs in X by multiples of 1e-10, so its border triangles have
        // no area. Where the slope runs along the column both crossings of such a triangle are one point.
        {"cliffs with slivers", roughened(squareGrid(30, 30, {400'000, 4'400'000}, 2), 5), 5, true},
    };
    // In the roughened cases every elevation is a multiple of the interval, so every vertex lies
    // on a level. The hills mix such points with ordinary crossings at most.
    for (const auto& c : cases)
        EXPECT_TRUE(tracesAsThePlainAlgorithm(c.points, c.equidistance, c.mayRepeat)) << c.what;
}

TEST(Contours, ALineThatStartsOnTheBorderCrossesToTheOtherBorderSide)
{
    // Each order of three elevations puts the start on another side, beside or opposite the middle corner.
    const Point3 corners[] = {{10, 10, 0}, {40, 12, 0}, {22, 35, 0}};
    // Must start in ascending order, because next_permutation reports the end when it returns to
    // that order; the loop then covers all six.
    std::array<double, 3> heights{3, 13, 27};
    do {
        Points points(std::begin(corners), std::end(corners));
        for (int i = 0; i < 3; ++i)
            points[i][kZ] = heights[i];
        EXPECT_TRUE(tracesAsThePlainAlgorithm(points, 10))
            << heights[0] << ' ' << heights[1] << ' ' << heights[2];

        CVoronoi model;
        ASSERT_TRUE(triangulate(model, points) && model.CalcularCurvasDeNivel2(10, nullptr));
        // Between 3 and 27 lie the levels 10 and 20. Each crosses two sides of the single
        // triangle, so each line has two points.
        ASSERT_EQ(model.curvasNivel.size(), 2);
        for (const _CURVASNIVEL& line : model.curvasNivel)
            EXPECT_EQ(line.inicio.size(), 2) << line.cota;
    } while (std::ranges::next_permutation(heights).found);
}

TEST(Contours, SmallRandomModelsAreThoseOfThePlainAlgorithm)
{
    // With a fixed seed the number in the failure message identifies the same model on the next
    // run.
    std::mt19937 random(11);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    for (int model = 0; model < 3000; ++model) {
        // Between 3 and 8 points, from a single triangle upwards.
        Points points(3 + model % 6);
        for (auto& [x, y, z] : points) {
            x = uniform(1000, 1100);
            y = uniform(2000, 2100);
            // Every third elevation lies on a level.
            z = random() % 3 == 0 ? 10.0 * int(random() % 5) : uniform(0, 45);
        }
        EXPECT_TRUE(tracesAsThePlainAlgorithm(points, 10)) << "model " << model;
    }
}

TEST(Contours, InconsistentNeighboursFailWithAReport)
{
    CVoronoi model;
    ASSERT_TRUE(triangulate(model, {{1, 2, 1}, {3, 1, 19}, {4, 4, 19}, {7, 2, 19}}));
    _TRIANGULOS* const crossed = model.triangulos.first();
    // Two sides of the first triangle now lead to the same neighbour, which cannot happen in a
    // triangulation of plane points. The tracer must notice this, report it and stop.
    crossed->t1 = crossed->t2 = model.triangulos.last();
    CapturedCommandLine commandLine;
    EXPECT_FALSE(model.CalcularCurvasDeNivel2(10, nullptr));
    EXPECT_TRUE(commandLine.text.startsWith("\nSegundo Ttr1 -> numero= 0. Imposible\nzeta= 10.000\n"));
    EXPECT_TRUE(commandLine.text.contains("\ne3->p1[Z]= 19.000000  e3->p2[Z]= 19.000000\n----------"));
    EXPECT_EQ(model.curvasNivel.size(), 1) << "what was made stays";
    // An interval of zero defines no levels and is refused.
    EXPECT_FALSE(model.CalcularCurvasDeNivel2(0, nullptr));
}

TEST(Contours, AgreeWithGdal)
{
    if (QStandardPaths::findExecutable("gdal_contour").isEmpty())
        GTEST_SKIP() << "gdal_contour is not installed";
    constexpr int kSide = 80;
    // Used as the tolerance below: the grid cells may be split differently, but a line should not
    // stray from GDAL's by a whole cell.
    constexpr double kSpacing = 71.0; // The shorter side of a cell.
    Points grid = tileGrid(kSide, kSide);
    for (Point3& sample : grid)
        sample[kZ] += 0.25; // The two settle a sample on a level in opposite directions.
    CVoronoi model;
    ASSERT_TRUE(triangulate(model, grid) && model.BorrarLineasDistanciaMaxima(100, true));
    ASSERT_TRUE(model.CalcularCurvasDeNivel2(20, nullptr));

    const auto expected = gdalContours(grid, kSide, 20);
    std::set<double> levels;
    for (const _CURVASNIVEL& line : model.curvasNivel) {
        levels.insert(line.cota);
        ASSERT_TRUE(expected.contains(line.cota));
        for (const _PUNTOS& point : line.inicio) {
            // The distance is taken to GDAL's vertices and not to its segments. A pointer to a
            // missing level cannot occur here, since the level was asserted just before.
            ASSERT_TRUE(std::ranges::any_of(expected.at(line.cota), [&](const Point3& vertex) {
                return CGeometria::distancia_reducida(vertex, point.punto) < kSpacing;
            })) << line.cota;
        }
    }
    // Guards against a pass on terrain with hardly any lines.
    EXPECT_GT(levels.size(), 10u);
    // Every traced level is already known to be among the expected ones, so equal counts mean that
    // the two sets are the same.
    EXPECT_EQ(levels.size(), expected.size());
}
