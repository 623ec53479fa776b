/*
 * Holds the triangulation against three references: geometric rules for a tiled hull, the slow
 * algorithms in `plain`, and an exact Delaunay triangulation. The parameterised tests do so for
 * each terrain sample, while the small ones give exact results for degenerate input. The rest
 * rebuild triangles from the edges and peel the border. Building sorts the points, shifts close X
 * values and drops duplicates, so the exact reference takes its positions from the model and not
 * from the input.
 */
#include "terrain/model/DelaunayTriangulator.h"
#include "tests/support/TestSupport.h"
#include "tests/terrain/model/ModelChecks.h"
#include "tests/terrain/model/PlainTerrain.h"
#include "tests/terrain/support/CgalDelaunay.h"

#include <set>

using testing::Contains;

namespace {

using Edges = std::vector<CgalDelaunay::Edge>;

struct Sample {
    const char* name;
    Points (*make)(int side); ///< About side x side points.
};

void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.name;
}

Points gridWithVoids(int side)
{
    Points points = tileGrid(side, side);
    // Removes one band of heights in four, each 40 high: 170 / 40 is 4 and 4 % 4 is 0, so that
    // point goes, while 130 gives 3 and stays.
    std::erase_if(points, [](const Point3& p) { return int(p[kZ]) / 40 % 4 == 0; });
    return points;
}

const Sample kSamples[] = {
    {"Uniform", [](int side) { return uniformPoints(side * side); }},
    {"Tile", [](int side) { return tileGrid(side, side); }},
    {"TileWithVoids", gridWithVoids},
    {"TileFromCentralMeridian", [](int side) { return tileGrid(side, side, -3.0, 40.0); }},
    {"TileAcrossEquator", [](int side) { return tileGrid(side, side, -2.0, -0.025); }},
    {"Square",
     [](int side) {
         return squareGrid(side, side, {400'000, 4'400'000}, 90);
     }},
    // Beyond X = 2^19 a step of 1e-10 is finer than a double, and some X values stay equal.
    {"SquareFarEast",
     [](int side) {
         return squareGrid(side, side, {600'000, 4'400'000}, 90);
     }},
};

class Triangulation : public testing::TestWithParam<Sample> {};

/// The edges as sorted pairs of positions in the point list.
Edges edgesOf(CMDT& model)
{
    // Overwrites `numero`, which is why the model is not const. The numbers then match the indices
    // of an exact triangulation built from the same list.
    for (int i = 0; _PUNTOS & point : model.puntos)
        point.numero = i++;
    Edges edges;
    for (const _LINEAS& edge : model.lineas)
        edges.push_back(std::minmax(edge.p1->numero, edge.p2->numero));
    std::ranges::sort(edges);
    return edges;
}

const Point3& oppositeVertex(const _TRIANGULOS& triangle, const _LINEAS* edge)
{
    // `e1` and `e2` start at vertex 0 and end at vertices 1 and 2, and `e3` joins those two, so
    // each edge faces the vertex it lacks. The edge must belong to the triangle, as any other
    // falls through to vertex 0.
    return triangle.vertices()[edge == triangle.e1 ? 2 : edge == triangle.e2 ? 1 : 0]->punto;
}

int sideOf(const _LINEAS* edge, const Point3& point)
{
    // The sign depends on the direction from `p1` to `p2`, so results can be compared only for the
    // same edge.
    return CgalDelaunay::orientation(edge->p1->punto, edge->p2->punto, point);
}

/// Triangles that lie on opposite sides of every edge they share, inside a convex border and in the numbers
/// of Euler's formula, cover the hull exactly once: no two edges cross and no triangle is there twice.
void expectHullIsTiled(const CMDT& model)
{
    std::vector<std::pair<const _LINEAS*, int>> border;
    std::set<const _LINEAS*> used;
    for (const _TRIANGULOS& t : model.triangulos) {
        ASSERT_EQ(t.e1->p1, t.e2->p1);
        ASSERT_LE(t.leftmostX(), t.e3->p1->punto[kX]);
        // The third edge may run either way, hence the comparison of unordered pairs.
        ASSERT_EQ(std::minmax(t.e3->p1, t.e3->p2), std::minmax(t.e1->p2, t.e2->p2));
        for (int k = 0; k < 3; ++k) {
            const _LINEAS* const edge = t.edge(k);
            const int side = sideOf(edge, oppositeVertex(t, edge));
            // Zero would mean three corners in a line, a triangle without area.
            ASSERT_NE(side, 0);
            used.insert(edge);
            const _TRIANGULOS* const n = t.neighbour(k);
            if (!n) {
                border.emplace_back(edge, side);
                continue;
            }
            // The neighbour has to point back, and through the slot of this same edge. If the edge
            // is none of its three, the null fails the comparison.
            ASSERT_EQ(n->e1 == edge ? n->t1 : n->e2 == edge ? n->t2 : n->e3 == edge ? n->t3 : nullptr, &t);
            ASSERT_EQ(sideOf(edge, oppositeVertex(*n, edge)), -side);
        }
    }
    for (const auto& [edge, inside] : border) {
        // No border point may lie beyond another border edge, which makes the outline convex.
        // Points in line with the edge are allowed, since hull sides may hold several.
        for (const auto& other : border)
            ASSERT_NE(sideOf(edge, other.first->p1->punto), -inside);
    }
    const int hull = int(border.size());
    // Equal counts show that no edge is left without a triangle.
    EXPECT_EQ(int(used.size()), model.lineas.size());
    EXPECT_EQ(model.lineas.size(), 3 * model.puntos.size() - 3 - hull);
    EXPECT_EQ(model.triangulos.size(), 2 * model.puntos.size() - 2 - hull);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, Triangulation, testing::ValuesIn(kSamples), testing::PrintToStringParamName());

TEST_P(Triangulation, TilesTheHull)
{
    for (const int side : {3, 10, 316}) {
        SCOPED_TRACE(side);
        CVoronoi model;
        ASSERT_TRUE(triangulate(model, GetParam().make(side)));
        expectHullIsTiled(model);
    }
}

TEST_P(Triangulation, GivesTheListsOfThePlainAlgorithms)
{
    for (const int side : {5, 18, 70}) {
        const Points points = GetParam().make(side);
        CVoronoi model;
        ASSERT_TRUE(triangulate(model, points));
        CMDT expected;
        addPoints(expected, points);
        plain::triangulate(expected);
        // `plain::makeTriangles` works from sorted edges, so this must come before it.
        CMDT::Ordenar(expected.lineas, kX);
        plain::makeTriangles(expected);
        ASSERT_TRUE(sameMesh(model, expected)) << side;

        // The limits fall and each peels what the previous one left, so a difference would carry
        // on into the later rounds.
        for (const double limit : {180.0, 100.0, 80.0}) {
            model.BorrarLineasDistanciaMaxima(limit, true);
            plain::peelBorder(expected, limit);
            ASSERT_TRUE(sameMesh(model, expected)) << side << ' ' << limit;
        }
    }
}

TEST_P(Triangulation, DiffersFromAnExactOneOnlyInCellsOnACircle)
{
    CVoronoi model;
    ASSERT_TRUE(triangulate(model, GetParam().make(150)));
    CgalDelaunay exact(positionsOf(model.puntos));
    exact.triangulate();
    const Edges expected = exact.edges();
    // This also numbers the points by position, which the lookups in the loop below rely on.
    const Edges actual = edgesOf(model);
    ASSERT_EQ(actual.size(), expected.size());
    if (GetParam().name == std::string_view("Uniform")) {
        EXPECT_TRUE(actual == expected);
    }

    for (const _TRIANGULOS& t : model.triangulos) {
        for (int k = 0; k < 3; ++k) {
            const _LINEAS* const edge = t.edge(k);
            if (std::ranges::binary_search(
                    expected, CgalDelaunay::Edge(std::minmax(edge->p1->numero, edge->p2->numero))))
                continue;
            // An edge that the exact mesh lacks must be the diagonal of two triangles. The far
            // corner may not lie inside the circle through the near one and the edge's ends, so
            // only ties between diagonals pass.
            ASSERT_TRUE(t.neighbour(k));
            ASSERT_FALSE(CgalDelaunay::liesInsideCircle(edge->p1->punto, edge->p2->punto,
                                                        oppositeVertex(t, edge),
                                                        oppositeVertex(*t.neighbour(k), edge), 1e-9));
        }
    }
}

TEST(SmallTriangulation, CountsOfPointsEdgesAndTriangles)
{
    // A result of 0 means fewer than three distinct points. Points in a line succeed with edges
    // and no triangle. A point at (0, 0) is kept but gets no edges, whereas one zero coordinate,
    // as in (-1, 0), is an ordinary position.
    const struct {
        const char* what;
        Points points;
        int result, kept, edges, triangles;
    } cases[] = {
        {"nothing", {}, 0, 0, 0, 0},
        {"two distinct points", {{1, 1}, {5, 5}, {5.0005, 5.0005}}, 0, 2, 0, 0},
        {"a line", {{1, 1}, {3, 3}, {2, 2}}, 1, 3, 2, 0},
        {"a longer line", {{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}}, 1, 5, 4, 0},
        {"a left turn", {{1, 1}, {2, 1}, {3, 4}}, 1, 3, 3, 1},
        {"a right turn", {{1, 1}, {2, 4}, {3, 1}}, 1, 3, 3, 1},
        {"convex four", {{1, 2}, {3, 1}, {4, 4}, {7, 2}}, 1, 4, 5, 2},
        {"a point inside a triangle", {{1, 1}, {9, 2}, {5, 9}, {5, 4}}, 1, 4, 6, 3},
        {"points on the axes", {{-1, 0}, {0, -3}, {0, 3}, {1, 0}}, 1, 4, 5, 2},
        {"a point without position", {{0, 0}, {5, 5}, {6, 2}, {8, 6}}, 1, 4, 3, 1},
        {"two points without position", {{0, 0}, {0, 0}, {5, 5}, {6, 2}, {8, 6}}, 1, 4, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CVoronoi model;
        addPoints(model, c.points);
        EXPECT_EQ(model.EmpezarVoronoi(), c.result);
        QString text;
        EXPECT_TRUE(model.RellenarTRIANGULOS(nullptr, text));
        // False here means that there are no triangles, not that the model is broken.
        EXPECT_EQ(model.BorrarTriangulosIguales(), c.triangles > 0);
        EXPECT_EQ(model.numeroPuntos, c.kept);
        EXPECT_EQ(model.puntos.size(), c.kept);
        EXPECT_EQ(model.lineas.size(), c.edges);
        EXPECT_EQ(model.triangulos.size(), c.triangles);
        // The counts in the check need every point to have edges. With a point at (0, 0), four
        // points and three border edges would call for 6 edges where there are 3.
        if (c.triangles > 1)
            expectHullIsTiled(model);
    }
}

TEST(SmallTriangulation, FourPointsOnACircleTakeTheLeftCandidate)
{
    // On the circle of radius 5 about (10, 10). The merge starts from the edge 1-2, and 0 and 3 tie.
    CVoronoi model;
    ASSERT_TRUE(triangulate(model, {{6, 13}, {7, 6}, {13, 6}, {14, 13}}));
    // Both diagonals satisfy the circle rule, so only the choice of 0-2 over 1-3 shows how the tie
    // was settled.
    EXPECT_EQ(edgesOf(model), (Edges{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}}));
}

TEST(SmallTriangulation, SurvivesPointsThatTheSeparationMovesPastEachOther)
{
    CVoronoi model;
    ASSERT_TRUE(
        triangulate(model, {{1, 1}, {5, 2}, {5.001 - 1.5e-10, 4}, {5.001 + 1e-11, 7}, {9, 3}, {4, 9}}));
    // Makes sure that the input does what the test is about: the shifts of 1e-10 have put the X
    // values near 5.001 out of order.
    ASSERT_FALSE(std::ranges::is_sorted(positionsOf(model.puntos)));
    expectHullIsTiled(model);
}

TEST(SmallTriangulation, RoundingNoiseInObliqueRowsDoesNotTearTheMesh)
{
    for (double angle = 0.05; angle < 1.5; angle += 0.1) {
        SCOPED_TRACE(angle);
        Points points = squareGrid(25, 25, {0.3, -3.7}, 90);
        // Both new coordinates are computed before either is stored, so the formula for y still
        // sees the old x.
        for (auto& [x, y, z] : points)
            std::tie(x, y) = std::pair(x * std::cos(angle) - y * std::sin(angle),
                                       x * std::sin(angle) + y * std::cos(angle));
        CVoronoi model;
        ASSERT_TRUE(triangulate(model, points));
        expectHullIsTiled(model);
    }
}

TEST(SmallTriangulation, AnExhaustedPoolIsAnError)
{
    CapturedCommandLine commandLine;
    // These four points end with five edges in the table above, more than a pool of 4 can serve.
    EXPECT_FALSE(DelaunayTriangulator({{1, 2}, {3, 1}, {4, 4}, {7, 2}}, 4).triangulate());
    EXPECT_EQ(commandLine.text, "\nError muy grave");
}

TEST(Triangles, CanBeRebuiltAndReportTheirProgress)
{
    CVoronoi model, expected;
    ASSERT_TRUE(triangulate(model, tileGrid(5, 5)) && triangulate(expected, tileGrid(5, 5)));
    // The rebuild must leave this number as it finds it, whatever numbering it needs for itself.
    model.puntos.first()->numero = 77;
    RecordedProgress progress;
    QString text = "Build:";
    ASSERT_TRUE(model.RellenarTRIANGULOS(&progress, text) && model.BorrarTriangulosIguales());

    EXPECT_TRUE(sameMesh(model, expected));
    EXPECT_EQ(model.puntos.first()->numero, 77);
    // The stages are appended to the caller's text and do not replace it.
    EXPECT_EQ(text, "Build:\n     Creando haces de líneas...\n     Creando triángulos...");
    EXPECT_EQ(progress.steps, text);
    // Bundles are reported at 10 but not at 11, so a long build does not send a message for every
    // point.
    EXPECT_THAT(progress.counts, Contains("Formando haz 10 de 25"));
    EXPECT_THAT(progress.counts, testing::Not(Contains("Formando haz 11 de 25")));
    EXPECT_EQ(progress.counts.last(), "Procesando punto 25 de 25");
}

TEST(Triangles, AnEdgeToAForeignPointIsAnError)
{
    CVoronoi model;
    ASSERT_TRUE(triangulate(model, tileGrid(2, 2)));
    _PUNTOS foreign;
    model.lineas.last()->p2 = &foreign;
    CapturedCommandLine commandLine;
    QString text;
    // An edge end that is not in the point list fails the whole call, and the edge is not just
    // skipped.
    EXPECT_FALSE(model.RellenarTRIANGULOS(nullptr, text));
    EXPECT_EQ(commandLine.text, "\nError -2");
}

TEST(BorderCleanUp, PeelsAnOutlierAndKeepsWhatItIsToldTo)
{
    // The limit applies to the span along X or Y. Edge 1-3 spans 200 in X, so it stays at 200 and
    // goes at 180 with its triangle. Edge 1-2, then on the border, spans 130 and 150, so it stays
    // at 180 though about 198 long, and goes at 149. Point 3 is then without edges and is erased,
    // unless told otherwise or on a breakline.
    const struct {
        double limit;
        bool erasePoints, onBreakline;
        int points, triangles;
    } cases[] = {{200, true, false, 4, 2},
                 {180, true, false, 3, 1},
                 {180, false, false, 4, 1},
                 {180, true, true, 4, 1},
                 {149, true, false, 0, 0}};
    for (const auto& c : cases) {
        // The edge between points 1 and 2 spans 150 m in Y, but is longer than 180 m.
        CVoronoi model;
        addPoints(model, {{100, 100}, {110, 230}, {240, 80}, {310, 240}});
        _LINEASROTURA* const breakline = CMDT::IncluyeDato(model.lineasRotura, "wall", true, false);
        const _LINEAS* const segment =
            CMDT::IncluyeDato(breakline->inicio, model.puntos.at(2), model.puntos.at(3));
        segment->p1->rotura = segment->p2->rotura = c.onBreakline;
        EXPECT_FALSE(model.BorrarLineasDistanciaMaxima(c.limit, c.erasePoints)) << "nothing built yet";
        // Adds no points of its own and builds from the four already in the model.
        ASSERT_TRUE(triangulate(model, {}));

        EXPECT_TRUE(model.BorrarLineasDistanciaMaxima(c.limit, c.erasePoints));
        EXPECT_EQ(model.puntos.size(), c.points) << c.limit;
        EXPECT_EQ(model.triangulos.size(), c.triangles) << c.limit;
        EXPECT_EQ(model.lineas.size(), c.triangles ? 2 * c.triangles + 1 : 0);
        // The header keeps the count from the build, even after points were erased.
        EXPECT_EQ(model.numeroPuntos, 4);
        // Wherever the points are marked as breakline points in this table, edge 2-3 is peeled
        // away. The segment is then flagged and its breakline is no longer respected.
        EXPECT_EQ(segment->error, c.onBreakline);
        EXPECT_EQ(breakline->respetar, !c.onBreakline);
    }
}
