/*
 * Compares TrackPointIndex with a plain walk of the points, on random trails made from fixed
 * seeds. randomEdit builds trails and query positions on a half-metre lattice, with each point in
 * metres and in degrees. walkNearest and walkNearestTrail work out the expected answers, and the
 * main test puts the same questions to an index over the trails and to one over bare positions.
 * Records are compared by address, so the trails have to outlive the comparisons. A second test
 * covers the box, points with no finite position and coordinates at the limits of double.
 */
#include "controls/TrackPointIndex.h"

#include "trail/CLibreriaSendaro.h"
#include "trail/TrailPoints.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using Coordinates = TrackPointIndex::Coordinates;

/// Trails and positions near them, many on a lattice, so that points coincide and lie equally far from a
/// position, as points of an edited trail and of the trail it was drawn from do.
struct RandomEdit {
    LinkedList<_RUTA> trails;
    std::vector<Point3> positions;
};

/// `spread` 0 puts every point at one place, a negative one on one line.
RandomEdit randomEdit(unsigned seed, int points, int spread, int queries)
{
    std::mt19937 random(seed);
    // Takes the remainder of the raw generator output, because mt19937 gives the same numbers with
    // each standard library while std::uniform_int_distribution may not. `below` must be positive,
    // since 0 would be a division by zero.
    const auto uniform = [&](int below) { return int(random() % unsigned(below)); };
    RandomEdit edit;
    const int trails = 2 + uniform(4);
    for (int t = 0; t < trails; ++t) {
        auto ruta = std::make_unique<_RUTA>();
        // The first trail is marked in each edit, the others with a chance of three in four, so
        // that the searches also meet unmarked trails they have to skip.
        ruta->marcada = t == 0 || uniform(4) != 0;
        edit.trails.append(std::move(ruta));
    }
    const auto lattice = [&](int i, int j) {
        return Point3{500'000.0 + 0.5 * i, 4'400'000.0 + 0.5 * j, 0.0};
    };
    const int extent = std::abs(spread);
    for (int i = 0; i < points; ++i) {
        _RUTA* ruta = edit.trails.at(uniform(trails));
        _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
        // With `extent` 0 there is nothing to draw from, and uniform must not be called. Spread 4
        // gives 16 nodes, while -200 gives i from 0 to 199 with j fixed at 0.
        const Point3 at = lattice(extent ? uniform(extent) : 0, spread > 0 ? uniform(spread) : 0);
        point->x = at[kX];
        point->y = at[kY];
        // The same points in degrees, so that both kinds of search see the same ties.
        point->longitud = -3.0 + (at[kX] - 500'000.0) * 1e-5;
        point->latitud = 40.0 + (at[kY] - 4'400'000.0) * 1e-5;
    }
    for (int q = 0; q < queries; ++q) {
        const int kind = uniform(4);
        if (kind == 0) {
            // mt19937 yields up to 4294967295, so these positions fall off the lattice, up to
            // about 4295 m east and 429 m north of its origin.
            edit.positions.push_back({500'000.0 + random() / 1e6, 4'400'000.0 + random() / 1e7, 0.0});
        } else {
            // On the lattice or halfway between its nodes, and at times far beyond the points.
            const int reach = kind == 3 ? 40 * (extent + 1) : extent + 2;
            // For spread 10 the usual reach is 12, which gives nodes -1 to 10, one step beyond the
            // points on either side. Kind 3 has a reach of 440 and gets as far as node 438, 219 m
            // out. The 0.25 added below is half a lattice step, where two neighbouring nodes are
            // equally far.
            const Point3 node = lattice(uniform(reach) - 1, uniform(reach) - 1);
            edit.positions.push_back({node[kX] + 0.25 * uniform(2), node[kY] + 0.25 * uniform(2), 0.0});
        }
    }
    return edit;
}

// Repeats the arithmetic of randomEdit, so that a position on a node gets exactly the degrees of a
// point there and a limit of 0 can still find it. X holds the longitude, Y the latitude.
Point3 inCoordinates(const Point3& utm, Coordinates coordinates)
{
    if (coordinates == Coordinates::Utm)
        return utm;
    return {-3.0 + (utm[kX] - 500'000.0) * 1e-5, 40.0 + (utm[kY] - 4'400'000.0) * 1e-5, 0.0};
}

// The walk and the tie test both measure with this function, so equal distances come out as
// identical doubles. Geographic distances are in degrees.
double distance(const Point3& position, const _TRACKPOINT& point, Coordinates coordinates)
{
    return CGeometria::distancia_reducida(
        position, coordinates == Coordinates::Utm ? planPosition(point) : geographicPosition(point));
}

/// The walk that the index stands in for.
_TRACKPOINT* walkNearest(const LinkedList<_RUTA>& trails, const Point3& position, Coordinates coordinates,
                         double limit)
{
    Nearest<_TRACKPOINT> nearest;
    for (_RUTA& ruta : trails) {
        if (!ruta.marcada)
            continue;
        for (_TRACKPOINT& point : ruta.trackPoints)
            nearest.offer(point, distance(position, point, coordinates));
    }
    // The limit is inclusive: with limit 0 a point exactly at the position is still found. Null
    // means that no marked trail has a point or that the nearest one is beyond the limit.
    return nearest.record && nearest.distance <= limit ? nearest.record : nullptr;
}

/// The walk's trail, where of equally near points one of `preferred` wins.
_RUTA* walkNearestTrail(const LinkedList<_RUTA>& trails, const Point3& position, Coordinates coordinates,
                        const _RUTA* preferred)
{
    _RUTA* first = CLibreriaSendaro::SeleccionarRutaSegunPunto(trails.first(), position,
                                                               coordinates == Coordinates::Utm);
    if (!first || !preferred || !preferred->marcada)
        return first;
    // 1e300 is in effect no limit. Dereferencing the result relies on `first` being null when no
    // marked trail has a point.
    const _TRACKPOINT* nearest = walkNearest(trails, position, coordinates, 1e300);
    const double best = distance(position, *nearest, coordinates);
    // Exact equality is needed: a tolerance would let the preferred trail win with a point that is
    // slightly farther away.
    const bool tie = std::ranges::any_of(preferred->trackPoints, [&](const _TRACKPOINT& point) {
        return distance(position, point, coordinates) == best;
    });
    return tie ? const_cast<_RUTA*>(preferred) : first;
}

TEST(TrackPointIndex, FindsWhatAWalkOfEveryPointFinds)
{
    // Covers an empty index, a single point, 300 points on one spot or one line, crowded nodes
    // (5000 points on 25) and a sparse lattice (5000 on 160000).
    const struct {
        int points;
        int spread;
        int queries;
    } cases[] = {
        {0, 10, 20},      {1, 10, 50},     {12, 4, 200},     {300, 30, 500}, {300, 0, 100},
        {300, -200, 500}, {5000, 60, 150}, {5000, 400, 150}, {5000, 5, 100},
    };
    const double limits[] = {0.0, 0.5, 1.0, 1e300};
    int decidedByPreference = 0;
    for (const auto& c : cases) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << c.points << " points spread over " << c.spread << ", seed " << seed);
            const RandomEdit edit = randomEdit(seed, c.points, c.spread, c.queries);
            for (const Coordinates coordinates : {Coordinates::Utm, Coordinates::Geographic}) {
                const TrackPointIndex index(edit.trails, coordinates);
                // The same trails known only by the positions of their points, as the commit knows its
                // new records.
                std::vector<std::vector<LatLng>> positions;
                std::vector<TrackPointIndex::Route> routes;
                for (_RUTA& ruta : edit.trails) {
                    if (!ruta.marcada)
                        continue;
                    std::vector<LatLng>& points = positions.emplace_back();
                    for (const _TRACKPOINT& point : ruta.trackPoints)
                        points.push_back({point.latitud, point.longitud});
                }
                // A second pass, after `positions` has stopped growing, so that no later
                // emplace_back moves a vector already handed to a route. `i` counts marked trails
                // only: with trails marked, unmarked, marked, the third one gets positions[1].
                for (std::size_t i = 0; _RUTA & ruta : edit.trails) {
                    if (ruta.marcada)
                        routes.push_back({&ruta, positions[i++]});
                }
                const TrackPointIndex byPositions(routes);
                for (const Point3& utm : edit.positions) {
                    const Point3 position = inCoordinates(utm, coordinates);
                    for (const double limit : limits) {
                        // A metre is 1e-5 degrees in these trails, so the lattice step of 0.5
                        // becomes 5e-6.
                        const double scaled = coordinates == Coordinates::Utm ? limit : limit * 1e-5;
                        ASSERT_EQ(index.nearest(position[kX], position[kY], scaled),
                                  walkNearest(edit.trails, position, coordinates, scaled))
                            << position[kX] << ", " << position[kY] << " within " << scaled;
                    }
                    // No preference, the first trail, which is marked, and the last, which may be
                    // unmarked and then has to be ignored.
                    const std::vector<const _RUTA*> preferences{nullptr, edit.trails.first(),
                                                                edit.trails.last()};
                    for (const _RUTA* preferred : preferences) {
                        const _RUTA* expected =
                            walkNearestTrail(edit.trails, position, coordinates, preferred);
                        ASSERT_EQ(index.nearestTrail(position[kX], position[kY], preferred), expected)
                            << position[kX] << ", " << position[kY];
                        // byPositions was built from degrees, so positions in metres cannot be put
                        // to it.
                        if (coordinates == Coordinates::Geographic) {
                            ASSERT_EQ(byPositions.nearestTrail(position[kX], position[kY], preferred),
                                      expected)
                                << position[kX] << ", " << position[kY];
                        }
                        // Counts the checks that the preference decided: the preferred trail is
                        // expected, and without it another trail would be.
                        decidedByPreference +=
                            preferred && expected == preferred &&
                            expected != walkNearestTrail(edit.trails, position, coordinates, nullptr);
                    }
                }
            }
        }
    }
    // The lattice gives ties, and some of them between trails.
    EXPECT_GT(decidedByPreference, 100);
}

TEST(TrackPointIndex, LeavesOutPointsOutsideItsBoxAndThoseWithoutAPosition)
{
    LinkedList<_RUTA> trails;
    _RUTA* ruta = trails.append(std::make_unique<_RUTA>());
    ruta->marcada = true;
    // The NaN and the infinite point stay in the trail at places 2 and 3, so at(1) is the point
    // with x 10. The index alone leaves them out.
    for (const double x : {0.0, 10.0, std::nan(""), std::numeric_limits<double>::infinity(), 20.0}) {
        _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
        point->x = x;
    }
    const TrackPointIndex all(trails, Coordinates::Utm);
    EXPECT_EQ(all.size(), 3);
    // The box runs from x 5 to 25 and so keeps 10 and 20. From x 0 the nearest of them is 10 away,
    // which a limit of 9 rules out.
    const TrackPointIndex boxed(trails, Coordinates::Utm, {5.0, -1.0, 25.0, 1.0});
    EXPECT_EQ(boxed.size(), 2);
    EXPECT_EQ(boxed.nearest(0.0, 0.0), ruta->trackPoints.at(1));
    EXPECT_EQ(boxed.nearest(0.0, 0.0, 9.0), nullptr);
    EXPECT_EQ(all.nearest(std::nan(""), 0.0), nullptr);

    // Points at the ends of the number range do not break the grid.
    ruta->trackPoints.at(2)->x = -std::numeric_limits<double>::max();
    ruta->trackPoints.at(3)->x = std::numeric_limits<double>::max();
    // The width of these points, max minus -max, overflows to infinity, yet a search from 11 still
    // has to find the point at 10.
    const TrackPointIndex wide(trails, Coordinates::Utm);
    EXPECT_EQ(wide.size(), 5);
    EXPECT_EQ(wide.nearest(11.0, 0.0), ruta->trackPoints.at(1));
    EXPECT_EQ(wide.nearestTrail(-50.0, 0.0), ruta);
}

} // namespace
