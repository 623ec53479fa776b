/*
 * Queries finished triangulations for the elevation at a position, with and without a starting
 * triangle as hint, and for their total area. The heights are simple enough to work out the
 * expected values by hand. A successful lookup moves the hint, so the queries of a loop go on from
 * the previous result. Peeling the border opens the bays and leaves enclosed voids bridged.
 */
#include "tests/support/TestSupport.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <cmath>

TEST(Elevation, IsExactOnAPlaneEverywhereInsideTheHull)
{
    // Interpolating inside a triangle reproduces a plane exactly, whichever diagonals the
    // triangulation picked.
    const auto plane = [](double x, double y) { return 500 + 0.3 * (x - 372'000) - 0.2 * (y - 4'429'000); };
    Points points = tileGrid(40, 40);
    for (auto& [x, y, z] : points)
        z = plane(x, y);
    CVoronoi model;
    ASSERT_TRUE(triangulate(model, points));

    _TRIANGULOS* hint = model.triangulos.last();
    for (const _TRIANGULOS& triangle : model.triangulos) {
        const auto [a, b, c] = triangle.vertices();
        // The weights sum to 1 and give a point inside, the middle of side b-c and the corner c,
        // so shared and border positions are queried too.
        for (const Point3& w : {Point3{0.2, 0.3, 0.5}, Point3{0, 0.5, 0.5}, Point3{0, 0, 1}}) {
            const double x = w[0] * a->punto[kX] + w[1] * b->punto[kX] + w[2] * c->punto[kX];
            const double y = w[0] * a->punto[kY] + w[1] * b->punto[kY] + w[2] * c->punto[kY];
            ASSERT_NEAR(model.DameCotaModelo(x, y, hint), plane(x, y), 0.01);
            ASSERT_NEAR(model.DameCotaModelo(x, y), plane(x, y), 0.01);
        }
    }
}

TEST(Elevation, NoValueCodesComeBackOutsideAndInHoles)
{
    // Two bays, cut from the north into the west and the east half of a 200 x 100 m grid.
    Points points = squareGrid(21, 11, {1000, 1000}, 10, [](double, double) { return 50.0; });
    std::erase_if(points,
                  [](const Point3& p) { return p[kY] > 1040 && std::abs(std::abs(p[kX] - 1100) - 50) < 25; });
    CVoronoi model;
    _TRIANGULOS* hint = nullptr;
    EXPECT_EQ(model.DameCotaModelo(0, 0), -1.0);
    ASSERT_TRUE(triangulate(model, points) && model.BorrarLineasDistanciaMaxima(15, true));
    EXPECT_EQ(model.DameCotaModelo(1005, 1005, hint), -1.0) << "no hint";

    const struct {
        // The code for "no value" varies: (1050, 1080) in the west bay gives -2 with a hint and -3
        // without.
        double x, y, hinted, unhinted;
    } cases[] = {{1005, 1003, 50, 50}, {1199, 1099, 50, 50}, {999, 1050, -1, -1},  {1201, 1050, -1, -2},
                 {1050, 999, -1, -2},  {1050, 1101, -1, -2}, {1050, 1080, -2, -3}, {1150, 1080, -2, -2}};
    _TRIANGULOS* const start = model.triangulos.at(100);
    for (const auto& c : cases) {
        hint = start;
        EXPECT_EQ(model.DameCotaModelo(c.x, c.y, hint), c.hinted) << c.x << ' ' << c.y;
        EXPECT_EQ(hint != start, c.hinted == 50) << "the hint follows only what was found";
        EXPECT_EQ(model.DameCotaModelo(c.x, c.y), c.unhinted) << c.x << ' ' << c.y;
    }
}

TEST(Elevation, IsFoundAtTheFarEndOfTheWideTrianglesOverAVoid)
{
    Points points = squareGrid(60, 60, {1000, 1000}, 10, [](double x, double) { return x; });
    std::erase_if(points, [](const Point3& p) { return std::hypot(p[kX] - 1300, p[kY] - 1300) < 250; });
    CVoronoi model;
    // Grid surrounds the void on all sides, so peeling from the border never reaches the wide
    // triangles across it.
    ASSERT_TRUE(triangulate(model, points) && model.BorrarLineasDistanciaMaxima(15, true));
    _TRIANGULOS* hint = model.triangulos.last();
    for (double x = 1003; x < 1590; x += 7)
        ASSERT_NEAR(model.DameCotaModelo(x, 1303, hint), x, 0.01);
}

TEST(Elevation, SliversAlongTheBorderAreSkipped)
{
    // The three western points lie in a line but for a width that leaves their plane upright.
    for (const double width : {1e-9, 1e-7}) {
        CVoronoi model;
        ASSERT_TRUE(
            triangulate(model, {{100, 100, 0}, {110 + width, 110, 80}, {120, 120, 0}, {130, 100, 0}}));
        for (_TRIANGULOS& triangle : model.triangulos) {
            _TRIANGULOS* hint = &triangle;
            // Halfway between heights 0 and 80 gives 40. The position lies 0.00001 above the
            // hull's side y = x and must still get a value.
            EXPECT_NEAR(model.DameCotaModelo(105, 105.00001, hint), 40, 0.01);
        }
        EXPECT_NEAR(model.DameCotaModelo(105, 105.00001), 40, 0.01);
        EXPECT_NEAR(model.DameCotaModelo(115, 115.00001), 40, 0.01);
    }
}

TEST(Area, SumsTheTrianglesInPlanAndInSpace)
{
    CVoronoi model;
    // A slope of 0.75 stretches the area by sqrt(1 + 0.75²) = 1.25, so 100 in plan becomes 125 in
    // space.
    ASSERT_TRUE(
        triangulate(model, squareGrid(2, 2, {10, 10}, 10, [](double x, double) { return 0.75 * x; })));
    double plan = -1, space = -1;
    EXPECT_TRUE(model.CalculaAreaTriangulacion(plan, space));
    EXPECT_NEAR(plan, 100.0, 1e-6);
    EXPECT_NEAR(space, 125.0, 1e-6);
}
