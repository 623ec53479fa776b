/*
 * Cuts alignments, chains of straight elements in plan, against the edges of a model and checks
 * the resulting long profile. A polyline is turned into elements, `IntersectaPlantaMDT` lists
 * where they cross edges, and `DamePerfil` merges the crossings with the element ends by chainage
 * and gives each an elevation. On the small inclined plane the expected heights can be read off X.
 * The last test counts crossings by brute force on an irregular model.
 */
#include "terrain/profile/CTerrenoInterseccion.h"
#include "tests/support/TestSupport.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <cmath>

using testing::DoubleNear;
using testing::Pointwise;

namespace {

LinkedList<Planta> alignmentAlong(const Points& points, bool closed = false)
{
    _CONTORNOS polyline;
    polyline.cerrado = closed;
    for (const Point3& point : points)
        CMDT::IncluyeDato(polyline.inicio, point);
    return CMDT::DamePlantaSegunContorno(polyline);
}

/// Two square cells side by side, from (10, 10) to (30, 20), on the plane z = 100 + x. Their diagonals both
/// cross y = 15 at the middle of the cell.
struct Profile : testing::Test {
    CVoronoi model;
    Profile()
    {
        triangulate(model, squareGrid(3, 2, {10, 10}, 10, [](double x, double) { return 100 + x; }));
    }
};

} // namespace

TEST(Alignment, FollowsAPolylineAndClosesItWhenAsked)
{
    const Points corners{{0, 0, 5}, {3, 0, 5}, {3, 4, 5}};
    EXPECT_EQ(alignmentAlong(corners).size(), 2);
    EXPECT_TRUE(alignmentAlong({}, true).empty());

    const auto closed = alignmentAlong(corners, true);
    ASSERT_EQ(closed.size(), 3);
    // Azimuths are in gons from north, so an element running due east has 100.
    EXPECT_EQ(closed.first()->azimutInicial, 100.0);
    EXPECT_EQ(closed.first()->azimutFinal, 100.0);
    // The corners were given with height 5, but the elements carry 0, being plan geometry only.
    EXPECT_EQ(closed.last()->puntoInicial, (Point3{3, 4, 0}));
    EXPECT_EQ(closed.last()->puntoFinal, (Point3{0, 0, 0}));
    EXPECT_EQ(closed.last()->longitudElemento, 5.0);
}

TEST_F(Profile, AnElementCrossesAtItsEndButNotAtItsStart)
{
    LinkedList<_PERFILL> crossings;
    // The start lies on the edge x = 20 and does not count, while the same point as an end does. A
    // joint on an edge is thus crossed once, not twice.
    EXPECT_FALSE(model.IntersectaPlantaMDT(alignmentAlong({{20, 15}, {22, 15}}), crossings));
    ASSERT_TRUE(model.IntersectaPlantaMDT(alignmentAlong({{22, 15}, {20, 15}}), crossings));
    ASSERT_EQ(crossings.size(), 1);
    EXPECT_THAT(crossings.first()->punto, Pointwise(DoubleNear(1e-6), Point3{20, 15, 120}));

    CapturedCommandLine commandLine;
    EXPECT_FALSE(model.IntersectaPlantaMDT({}, crossings));
    EXPECT_EQ(commandLine.text, "\nNo existe planta");
}

TEST_F(Profile, ListsElementEndsAndCrossingsByChainage)
{
    // Ends outside take the nearest crossing's height, so x = 5 gets 110. A joint at 20.0005
    // merges with the crossing at 20. Of a long approach only the last joint before the model is
    // listed, and a long departure stops at the border, x = 30.
    const struct {
        const char* what;
        std::vector<double> trail, x, z; // All along y = 15.
    } cases[] = {
        {"three edges", {12, 28}, {12, 15, 20, 25, 28}, {112, 115, 120, 125, 128}},
        {"a joint all but on an edge", {18, 20.0005, 22}, {18, 20, 22}, {118, 120, 122}},
        {"a repeated point", {18, 18, 22}, {18, 20, 22}, {118, 120, 122}},
        {"there and back", {18, 22, 18}, {18, 20, 22, 20, 18}, {118, 120, 122, 120, 118}},
        {"both ends outside", {5, 35}, {5, 10, 15, 20, 25, 30, 35}, {110, 110, 115, 120, 125, 130, 130}},
        {"a long approach", {1, 3, 5, 12}, {5, 10, 12}, {110, 110, 112}},
        {"a long departure", {28, 33, 35, 37}, {28, 30}, {128, 130}},
    };
    for (const auto& c : cases) {
        Points trail;
        for (const double x : c.trail)
            trail.push_back({x, 15});
        const auto alignment = alignmentAlong(trail);
        CTerrenoInterseccion terrain(model, alignment);
        ASSERT_EQ(terrain.DamePerfil(), 0) << c.what;

        std::vector<double> x, z;
        double chainage = 0.0;
        for (const _PERFILL& point : terrain.perfil) {
            // The first point sets the origin with its own `pk`. Y is constant, so each step is
            // the change in X, made positive for the way back.
            chainage += x.empty() ? point.pk : std::abs(point.punto[kX] - x.back());
            EXPECT_NEAR(point.pk, chainage, 1e-6) << c.what;
            x.push_back(point.punto[kX]);
            z.push_back(point.punto[kZ]);
        }
        EXPECT_THAT(x, Pointwise(DoubleNear(1e-6), c.x)) << c.what;
        EXPECT_THAT(z, Pointwise(DoubleNear(1e-6), c.z)) << c.what;
    }
}

TEST_F(Profile, AJointOutsideTheModelIsInterpolatedByChainage)
{
    // Out through the north side at x = 12 and back in at x = 16, symmetrically.
    const auto alignment = alignmentAlong({{11.9, 19.8}, {14, 24}, {16.1, 19.8}});
    CTerrenoInterseccion terrain(model, alignment);
    ASSERT_EQ(terrain.DamePerfil(), 0);
    ASSERT_EQ(terrain.perfil.size(), 5);
    // The border is crossed at x = 12 and x = 16 with heights 112 and 116. The joint is midway by
    // chainage and gets 114.
    EXPECT_THAT(terrain.perfil.at(2)->punto, Pointwise(DoubleNear(1e-6), Point3{14, 24, 114}));
}

TEST_F(Profile, ReportsWhyThereIsNone)
{
    const struct {
        Points trail;
        int result;
    } cases[] = {{{{50, 50}, {60, 60}}, 11}, {{{11, 15}, {12, 15}}, 11}, {{{28, 15}}, 11}};
    CapturedCommandLine commandLine;
    for (const auto& c : cases) {
        const auto alignment = alignmentAlong(c.trail);
        EXPECT_EQ(CTerrenoInterseccion(model, alignment).DamePerfil(), c.result) << c.trail[0][kX];
    }

    // One crossing, and an elevation that reads as "none" everywhere.
    for (_PUNTOS& point : model.puntos)
        point.punto[kZ] = -1000.0;
    const auto alignment = alignmentAlong({{18, 15}, {22, 15}});
    EXPECT_EQ(CTerrenoInterseccion(model, alignment).DamePerfil(), 10);
}

TEST(LongProfile, MissesNoEdgeOfAnIrregularModel)
{
    CVoronoi model;
    ASSERT_TRUE(triangulate(model, uniformPoints(3000)));
    Points trail;
    // The radius grows by 15 a step to 2985, over about three and a half turns, so the elements
    // meet edges in every direction.
    for (int i = 0; i < 200; ++i) // A spiral that leaves the model.
        trail.push_back({402'400 + 15 * i * std::cos(i / 9.0), 4'402'400 + 15 * i * std::sin(i / 9.0)});
    const auto alignment = alignmentAlong(trail);

    const auto side = [](const Point3& a, const Point3& b, const Point3& c) {
        return (b[kX] - a[kX]) * (c[kY] - a[kY]) > (b[kY] - a[kY]) * (c[kX] - a[kX]);
    };
    int expected = 0;
    for (const Planta& element : alignment) {
        const Point3 &s = element.puntoInicial, &e = element.puntoFinal;
        for (const _LINEAS& edge : model.lineas) {
            const Point3 &p = edge.p1->punto, &q = edge.p2->punto;
            // Two segments cross when each has its ends on different sides of the other. Testing
            // every element against every edge needs no search structure that could miss one.
            expected += side(s, e, p) != side(s, e, q) && side(p, q, s) != side(p, q, e);
        }
    }
    LinkedList<_PERFILL> crossings;
    ASSERT_TRUE(model.IntersectaPlantaMDT(alignment, crossings));
    EXPECT_EQ(crossings.size(), expected);
}
