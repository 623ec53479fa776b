/*
 * Exercises the record lists under the model: inserting, freeing, sorting, removing duplicates,
 * the bounding box and the arena that supplies record memory. Many tests number the points on
 * insertion, run one operation and read the numbers back, which shows the records that are left
 * and their order, not just how many there are. Edges point to points and triangles to edges, so
 * the lists they refer to must outlive them.
 */
#include "terrain/model/CVoronoi.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <fstream>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// Points whose `numero` is their position in the argument.
LinkedList<_PUNTOS> numbered(const std::vector<Point3>& positions)
{
    // The size is read before the record goes in, so the numbers start at 0.
    LinkedList<_PUNTOS> list;
    for (const Point3& position : positions)
        CMDT::IncluyeDato(list, position, false, false, list.size());
    return list;
}

template <class Record>
std::vector<int> numbersOf(const LinkedList<Record>& list)
{
    std::vector<int> numbers;
    for (const Record& record : list)
        numbers.push_back(record.numero);
    return numbers;
}

} // namespace

TEST(TerrainRecords, EdgesStartAtTheSmallerX)
{
    const auto points = numbered({{5, 0}, {3, 0}, {5, -1}});
    LinkedList<_LINEAS> edges;
    EXPECT_EQ(CMDT::IncluyeDato(edges, points.at(0), points.at(1))->p1, points.at(1));
    // With both X at 5 the given order stands, although the second point has the smaller Y.
    EXPECT_EQ(CMDT::IncluyeDato(edges, points.at(0), points.at(2))->p1, points.at(0)) << "equal X";
}

TEST(TerrainRecords, TrianglesAreNormalisedFromEveryEdgeOrder)
{
    const auto points = numbered({{0, 0}, {1, 1}, {2, 0}});
    LinkedList<_LINEAS> edges;
    _LINEAS* const ab = CMDT::IncluyeDato(edges, points.at(0), points.at(1));
    _LINEAS* const ac = CMDT::IncluyeDato(edges, points.at(0), points.at(2));
    _LINEAS* const bc = CMDT::IncluyeDato(edges, points.at(1), points.at(2));
    // The two edges that share the leftmost point come first, in the order given, and the opposite
    // edge comes last: bc, ac, ab is stored as ac, ab, bc. With an edge missing nothing is moved.
    const struct {
        std::array<_LINEAS*, 3> given, stored;
    } cases[] = {{{ab, ac, bc}, {ab, ac, bc}},          {{ab, bc, ac}, {ab, ac, bc}},
                 {{ac, ab, bc}, {ac, ab, bc}},          {{ac, bc, ab}, {ac, ab, bc}},
                 {{bc, ab, ac}, {ab, ac, bc}},          {{bc, ac, ab}, {ac, ab, bc}},
                 {{bc, nullptr, ab}, {bc, nullptr, ab}}};
    LinkedList<_TRIANGULOS> triangles;
    for (const auto& c : cases) {
        _TRIANGULOS* const neighbour = triangles.last();
        const _TRIANGULOS* made = CMDT::IncluyeDato(triangles, c.given[0], c.given[1], c.given[2], neighbour);
        EXPECT_EQ((std::array{made->e1, made->e2, made->e3}), c.stored) << triangles.size();
        // The neighbour stays in `t1` even when another edge takes the place of `e1`, so it does
        // not follow the edge it was passed with.
        EXPECT_EQ(made->t1, neighbour);
    }
}

TEST(TerrainRecords, FreeingPointsCanKeepBreaklinePointsAndResetsOnlyItsOwnHeader)
{
    CMDT model;
    // A count set by hand reveals whether freeing a list that is not the model's own touches the
    // model's header.
    model.numeroPuntos = 4;
    auto foreign = numbered({{1, 1}});
    model.LiberarMemoria(foreign, true);
    EXPECT_TRUE(foreign.empty());
    EXPECT_EQ(model.numeroPuntos, 4);

    model.puntos = numbered({{}, {}, {}, {}});
    model.puntos.at(1)->rotura = model.puntos.at(3)->rotura = true;
    model.LiberarMemoria(model.puntos, false);
    EXPECT_THAT(numbersOf(model.puntos), ElementsAre(1, 3));
    // After a partial release the header is 0 although two breakline points remain, so it must not
    // be read as the list's size.
    EXPECT_EQ(model.numeroPuntos, 0);

    // Only breakline points are left by now, so this call frees nothing and must leave the header
    // alone.
    model.numeroPuntos = 2;
    model.LiberarMemoria(model.puntos, false);
    EXPECT_EQ(model.numeroPuntos, 2) << "nothing was freed";
}

TEST(TerrainRecords, BoxCoversPointsPolygonsAndContourLines)
{
    CMDT model;
    model.puntos = numbered({{1, 2, 3}});
    CMDT::IncluyeDato(model.contornos, nullptr, true, false, false, numbered({{-4, 2, 3}}));
    CMDT::IncluyeDato(model.curvasNivel, 9.0, false, numbered({{1, 7, 9}}));

    EXPECT_TRUE(model.MaximosCoordenadas(&model.puntos));
    EXPECT_EQ(model.minimo, model.maximo);
    // The polygon supplies the smallest X, -4, and the contour line the largest Y and Z, 7 and 9,
    // so leaving out either list would change the box.
    EXPECT_TRUE(model.MaximosCoordenadas(&model.puntos, &model.contornos, &model.curvasNivel));
    EXPECT_EQ(model.minimo, (Point3{-4, 2, 3}));
    EXPECT_EQ(model.maximo, (Point3{1, 7, 9}));
    // Without a list the call fails and also resets both corners, so the box of the previous call
    // does not linger.
    EXPECT_FALSE(model.MaximosCoordenadas(nullptr));
    EXPECT_EQ(model.minimo, Point3{});
    EXPECT_EQ(model.maximo, Point3{});
}

TEST(TerrainOrder, SortingByXSeparatesEqualValues)
{
    auto points = numbered({{2, 0}, {1, 0}, {2, 5}, {2.0005, 1}, {2.0012, 0}, {2.0012, 1}});
    ASSERT_TRUE(CMDT::Ordenar(points, kX));
    EXPECT_THAT(numbersOf(points), ElementsAre(1, 0, 2, 3, 4, 5));
    std::vector<double> xs;
    for (const _PUNTOS& point : points)
        xs.push_back(point.punto[kX]);
    // The second 2 is raised by 1e-10, and 2.0005, which still counts as equal, by 2e-10. The
    // first 2.0012 keeps its value and the steps start again from it.
    EXPECT_THAT(xs, ElementsAre(1, 2, 2 + 1e-10, 2.0005 + 2e-10, 2.0012, 2.0012 + 1e-10));
}

TEST(TerrainOrder, SortsAreStableForEveryKeyHoweverTheValuesSpread)
{
    std::mt19937 random(1);
    std::vector<Point3> positions;
    // X has 50 values and Z two, so ties abound, while Y runs from -8 to about 1e260, which
    // defeats any sort that divides the range evenly.
    for (int i = 0; i < 3000; ++i)
        positions.push_back({double(random() % 50), std::exp(random() % 600) - 9, -double(random() % 2)});

    for (const Axis axis : {kX, kY, kZ}) {
        auto points = numbered(positions);
        LinkedList<_LINEAS> edges;
        LinkedList<_TRIANGULOS> triangles;
        // An edge from a point to itself, and a triangle made of that edge three times, have the
        // point's own coordinate as key on every axis. One expected order therefore serves all
        // three lists.
        for (_PUNTOS& point : points) {
            _LINEAS* const edge =
                CMDT::IncluyeDato(edges, &point, &point, false, false, nullptr, point.numero);
            CMDT::IncluyeDato(triangles, edge, edge, edge)->numero = point.numero;
        }
        std::vector<int> expected = numbersOf(points);
        std::ranges::stable_sort(expected, {}, [&](int i) { return positions[i][axis]; });

        // The points go last: sorting them by X alters their X values, and edges and triangles,
        // which read them through pointers, would then meet no ties.
        ASSERT_TRUE(CMDT::Ordenar(edges, axis) && CMDT::Ordenar(triangles, axis) &&
                    CMDT::Ordenar(points, axis));
        EXPECT_EQ(numbersOf(edges), expected);
        EXPECT_EQ(numbersOf(triangles), expected);
        EXPECT_EQ(numbersOf(points), expected);
    }
}

TEST(TerrainOrder, SortsRefuseListsThatAreTooShort)
{
    CMDT model;
    model.puntos = numbered({{1, 1}});
    EXPECT_FALSE(CMDT::Ordenar(model.puntos, kX));
    EXPECT_FALSE(CMDT::Ordenar(model.lineas, kX));
    EXPECT_FALSE(CMDT::Ordenar(model.triangulos, kX));
    EXPECT_FALSE(CMDT::Ordenar(model.curvasNivel));
}

TEST(TerrainDuplicates, BreaklinePointsAreKeptByPreference)
{
    // Point 2 stands between the duplicates 1 and 3 in X, which end the list.
    const struct {
        bool firstOnBreakline, secondOnBreakline;
        std::vector<int> left;
    } cases[] = {{false, false, {0, 1, 2}},
                 {true, false, {0, 1, 2}},
                 {false, true, {0, 2, 3}},
                 {true, true, {0, 1, 2}}};
    for (const auto& c : cases) {
        CMDT model;
        model.puntos = numbered({{0, 0}, {5, 5}, {5.0002, 9}, {5.0005, 5.0005}});
        model.puntos.at(1)->rotura = c.firstOnBreakline;
        model.puntos.at(3)->rotura = c.secondOnBreakline;
        auto& segments = CMDT::IncluyeDato(model.lineasRotura, "wall", true, false)->inicio;
        if (c.secondOnBreakline)
            CMDT::IncluyeDato(segments, model.puntos.first(), model.puntos.last());

        EXPECT_EQ(CMDT::BorrarPuntosIguales(model.puntos, model.lineasRotura), 1);
        EXPECT_THAT(numbersOf(model.puntos), ElementsAreArray(c.left));
        // When both duplicates are on breaklines point 3 goes, and the segment that ended there
        // must now end at point 1, or it would point to a freed record.
        for (const _LINEAS& segment : segments)
            EXPECT_EQ(segment.p2->numero, c.firstOnBreakline ? 1 : 3);
    }
}

TEST(TerrainDuplicates, PolylinePointsAreComparedWithTheLastOneKept)
{
    auto points = numbered({{1, 1}, {1.0005, 1}, {1.0009, 1}, {1.0012, 1}, {1.0012, 2}, {1, 1}, {1, 1}});
    CMDT::BorrarPuntosIguales(points, 0.001);
    // 1.0005 and 1.0009 are within 0.001 of the kept 1 and go. 1.0012 stays, being 0.0012 from
    // that point though only 0.0003 from the dropped one. The sixth point repeats the first but
    // follows (1.0012, 2), so it stays and only the seventh goes.
    EXPECT_THAT(numbersOf(points), ElementsAre(0, 3, 4, 5));
}

#ifndef __SANITIZE_ADDRESS__ // The sanitizer ends a program that runs out of memory.
TEST(TerrainRecordsDeathTest, RunningOutOfMemoryIsReportedAndLosesNoPoint)
{
    const auto fillMemory = [] {
        rlim_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        // The limit is the address space in use now plus 20 MiB, so memory runs out soon whatever
        // the program has already mapped.
        const rlim_t bytes = pages * getpagesize() + (20 << 20);
        const rlimit limit{bytes, bytes};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            return false;

        CapturedCommandLine commandLine;
        CVoronoi model;
        int count = 0;
        // `count` grows only after a successful insertion, so comparing it with the size proves
        // that the failed one left the list whole.
        while (CMDT::IncluyeDato(model.puntos, count, count % 1000, 0.0))
            ++count;
        return commandLine.text == "\nfalta memoria" && model.EmpezarVoronoi() == 0 &&
               model.puntos.size() == count;
    };
    // The exit assertion runs the statement in a child process. The lowered hard limit would
    // otherwise stay in force for the tests that follow.
    EXPECT_EXIT(_exit(fillMemory() ? 0 : 1), testing::ExitedWithCode(0), "");
}
#endif

TEST(RecordArena, RecordsSurviveTheReleaseOfTheirNeighboursAcrossBlocks)
{
    constexpr std::size_t kSize = 72;
    std::vector<unsigned char*> records;
    const auto make = [&] {
        records.push_back(static_cast<unsigned char*>(RecordArena::allocate(kSize)));
        // The size is read after the push, so record i is filled with (i + 1) % 251, the value
        // checked at the end.
        std::memset(records.back(), int(records.size() % 251), kSize);
    };
    for (int i = 0; i < 100'000; ++i)
        make();
    for (int i = 1; i < 100'000; ++i) // Empties every block but the first, the one in use too.
        RecordArena::release(std::exchange(records[i], nullptr));
    // These go in behind the old entries, at 100,000 and up. Memory handed out twice would
    // overwrite a pattern and show in the check below.
    for (int i = 0; i < 100'000; ++i)
        make();

    // Entries 1 to 99,999 are null since their release and are skipped. Record 0 has lived through
    // both rounds.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i]) {
            ASSERT_EQ(std::count(records[i], records[i] + kSize, (i + 1) % 251), kSize) << i;
            RecordArena::release(records[i]);
        }
    }
}
