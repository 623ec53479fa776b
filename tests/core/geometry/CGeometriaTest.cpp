/*
 * Checks the plane and space geometry of CGeometria on small figures whose results can be worked
 * out by hand. Several functions write to an output point, and the tests also fix what it holds
 * when there is no result or when a coordinate takes no part. The longest table pairs segments to
 * cover how their ends count, how a near miss is tolerated and what collinear segments give.
 */
#include "core/geometry/CGeometria.h"
#include "tests/support/TestSupport.h"

#include <optional>

using testing::DoubleNear;
using testing::Pointwise;
using G = CGeometria;

TEST(CGeometria, AzimuthRunsClockwiseFromNorthAndCoordenadasFollowsIt)
{
    const Point3 from{10, 20, 0};
    // Angles are in gons, 400 to the turn. A dx of -1e-11 would give just under 400 but counts as
    // due north, and coinciding points give 100.
    const struct {
        double dx, dy, azimuth;
    } cases[] = {{0, 1, 0},     {1, 1, 50},   {1, 0, 100},  {1, -1, 150},   {0, -1, 200},
                 {-1, -1, 250}, {-1, 0, 300}, {-1, 1, 350}, {-1e-11, 1, 0}, {0, 0, 100}};
    for (const auto& c : cases) {
        const Point3 to{from[kX] + c.dx, from[kY] + c.dy, 7};
        EXPECT_NEAR(G::azimut(from, to), c.azimuth, 1e-12) << c.dx << ' ' << c.dy;

        // coordenadas reaches `to` with the distance negated. It leaves z alone, so `reached`
        // starts with the 7 that `to` has.
        Point3 reached{0, 0, 7};
        G::coordenadas(reached, from, -G::distancia_reducida(from, to), c.azimuth);
        EXPECT_THAT(reached, Pointwise(DoubleNear(1e-9), to));
    }
}

TEST(CGeometria, DistancesAndPointTests)
{
    EXPECT_EQ(G::distancia_geometrica({1, 1, 1}, {3, 4, 7}), 7.0);
    // Positive means right of the direction of travel: going north along x = 0, the point (1, 0)
    // gives 1, and going south -1. A line without length gives 0.
    EXPECT_EQ(G::distancia_a_recta({0, 0}, {0, 5}, 1, 0), 1.0);
    EXPECT_EQ(G::distancia_a_recta({0, 5}, {0, 0}, 1, 0), -1.0);
    EXPECT_EQ(G::distancia_a_recta({2, 2}, {2, 2}, 1, 0), 0.0);

    // Taken as length times offset, 1 * 0.0005 stays within 0.001, while the same offset from a
    // line of length 10 gives 0.005 and fails.
    EXPECT_TRUE(G::PerteneceATramo({0, 0}, {1, 0}, {0.5, 0.0005}, 0.001));
    EXPECT_TRUE(G::PerteneceARecta({0, 0}, {1, 0}, {2, 0}, 0.001));
    EXPECT_FALSE(G::PerteneceATramo({0, 0}, {1, 0}, {2, 0}, 0.001));
    EXPECT_FALSE(G::PerteneceARecta({0, 0}, {10, 0}, {5, 0.0005}, 0.001)) << "the tolerance is an area";
}

TEST(CGeometria, PlaneElevation)
{
    Point3 p{440'010, 4'470'020, -9};
    // The plane rises 0.1 per unit of x and 0.5 per unit of y, so p gets 600 + 1 + 10 = 611.
    ASSERT_EQ(
        G::DameZPlano({440'000, 4'470'000, 600}, {440'100, 4'470'000, 610}, {440'000, 4'470'100, 650}, p),
        5100);
    EXPECT_NEAR(p[kZ], 611.0, 1e-9);

    // Three points on one line in plan fix no height: the result is -5001 and z stays -9.
    p = {1, 0, -9};
    EXPECT_EQ(G::DameZPlano({0, 0, 1}, {1, 1, 2}, {2, 2, 7}, p), -5001);
    // 0.1, 0.3 and 0.9 have no exact binary form, so the check for a common line has to allow for
    // rounding.
    EXPECT_EQ(G::DameZPlano({0, 0, 1}, {0.1, 0.3, 2}, {0.3, 0.9, 7}, p), -5001);
    EXPECT_EQ(p[kZ], -9);
}

TEST(CGeometria, LinesMeetUnlessNearlyParallel)
{
    Point3 out{9, 9, 9};
    // The lines y = x and x + y = 10 meet at (5, 5), beyond the points that define them.
    EXPECT_TRUE(G::Intersecta2D({0, 0}, {1, 1}, {10, 0}, {9, 1}, out));
    EXPECT_EQ(out, (Point3{5, 5, 0}));
    // Directions that differ by 0.0005 count as parallel, and the output is reset to zeros instead
    // of keeping its old values.
    EXPECT_FALSE(G::Intersecta2D({0, 0}, {1, 0}, {0, 1}, {1, 1.0005}, out));
    EXPECT_EQ(out, Point3{});
}

TEST(CGeometria, SegmentIntersections)
{
    // As the rows show, end rule 0 leaves ends out, 1 counts them, 2 leaves out the start, 3 the
    // end, and 4 extends the segment to a line. Collinear pairs have results of their own: a
    // shared end gives nothing on the slanted lines but counts on the horizontal one, even with
    // rule 0. Where C or D lies inside AB, that end is the result, with its z.
    const struct {
        const char* name;
        Point3 a, b, c, d;
        int ruleAB, ruleCD;
        std::optional<Point3> expected;
    } cases[] = {
        {"crossing", {0, 0}, {4, 4}, {0, 4}, {4, 0}, 0, 0, {{2, 2}}},
        {"at A, excluded", {2, 2}, {4, 4}, {0, 4}, {4, 0}, 0, 1, {}},
        {"at A, included", {2, 2}, {4, 4}, {0, 4}, {4, 0}, 1, 0, {{2, 2}}},
        {"at A, start excluded", {2, 2}, {4, 4}, {0, 4}, {4, 0}, 2, 1, {}},
        {"at A, end excluded", {2, 2}, {4, 4}, {0, 4}, {4, 0}, 3, 1, {{2, 2}}},
        {"at D, start excluded", {0, 0}, {4, 4}, {0, 4}, {2, 2}, 0, 2, {{2, 2}}},
        {"at D, end excluded", {0, 0}, {4, 4}, {0, 4}, {2, 2}, 1, 3, {}},
        {"short of it", {0, 0}, {1, 1}, {0, 4}, {4, 0}, 1, 1, {}},
        {"short within tolerance", {0, 0}, {1.9995, 0}, {2, -1}, {2, 1}, 1, 1, {{2, 0}}},
        {"short but infinite", {0, 0}, {1, 1}, {0, 4}, {4, 0}, 4, 1, {{2, 2}}},
        {"parallel", {0, 0}, {4, 4}, {0, 1}, {4, 5}, 1, 1, {}},
        {"collinear, continuing", {0, 0}, {2, 2}, {2, 2}, {4, 4}, 1, 1, {}},
        {"collinear, continuing backwards", {0, 0}, {2, 2}, {-2, -2}, {0, 0}, 1, 1, {}},
        {"collinear, C inside", {0, 0}, {2, 2}, {1, 1, 7}, {4, 4}, 0, 0, {{1, 1, 7}}},
        {"collinear, D inside", {0, 0}, {2, 2}, {4, 4}, {1, 1, 8}, 0, 0, {{1, 1, 8}}},
        {"collinear, apart", {0, 0}, {1, 1}, {3, 3}, {4, 4}, 1, 1, {}},
        {"collinear, AB infinite", {0, 0}, {1, 1}, {3, 3}, {4, 4}, 4, 1, {{4, 4}}},
        {"collinear, CD infinite, B on C", {0, 0}, {1, 1}, {1, 1}, {4, 4}, 1, 4, {{0, 0}}},
        {"horizontal, apart", {0, 1}, {4, 1}, {0, 2}, {4, 2}, 1, 1, {}},
        {"horizontal, touching", {0, 1}, {2, 1}, {2, 1}, {4, 1}, 0, 0, {{2, 1}}},
        {"horizontal, AB inside", {3, 1}, {2, 1}, {0, 1}, {9, 1}, 1, 1, {{2, 1}}},
        {"horizontal, AB infinite, D on B", {0, 1}, {2, 1}, {7, 1}, {2, 1}, 4, 1, {{7, 1}}},
        {"vertical, D inside", {1, 0}, {1, 4}, {1, 9}, {1, 3}, 1, 1, {{1, 3}}},
        {"vertical, disjoint", {1, 0}, {1, 4}, {1, 9}, {1, 5}, 1, 1, {}},
        {"vertical, CD infinite", {1, 0}, {1, 4}, {1, 9}, {1, 5}, 1, 4, {{1, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Point3 out;
        const bool found =
            G::IntersectaTramo2D(c.a, c.b, c.c, c.d, out, EndRule(c.ruleAB), EndRule(c.ruleCD), 0.001);
        EXPECT_EQ(found, c.expected.has_value());
        // Tests both, so that a wrong `found`, already reported above, does not lead to reading an
        // empty optional.
        if (found && c.expected) {
            EXPECT_THAT(out, Pointwise(DoubleNear(1e-9), *c.expected));
        }
    }
}

TEST(CGeometria, BoxOfTheFirstPoints)
{
    Point3 min{0, 0, 9}, max{0, 0, 9};
    // The last argument limits the box to three points, so (99, -99) plays no part. Neither does
    // the 0 that `min` starts with, as its y becomes 1, and z keeps its 9.
    G::MinMax({3, 1}, {3, 5}, {-1, 5}, {99, -99}, min, max, 3);
    EXPECT_EQ(min, (Point3{-1, 1, 9}));
    EXPECT_EQ(max, (Point3{3, 5, 9}));
}
