/*
 * Checks chainage and azimuth along an alignment, the linking and sorting of profile points, and
 * two plane-geometry helpers. The inputs are small enough to follow by hand and sit on boundaries:
 * shared ends, repeated keys, points level with a vertex. valuesOf reduces a profile to one
 * coordinate per point, so one assertion covers both order and content.
 */
#include "platform/arx/ResultCodes.h"
#include "terrain/alignment/CPMath.h"
#include "terrain/alignment/CPerfill.h"
#include "terrain/alignment/libreria.h"
#include "tests/support/TestSupport.h"

using testing::ElementsAre;

namespace {

std::vector<double> valuesOf(const LinkedList<_PERFILL>& profile, Axis axis)
{
    std::vector<double> values;
    for (const _PERFILL& point : profile)
        values.push_back(point.punto[axis]);
    return values;
}

} // namespace

TEST(Alignment, ChainageComesFromTheFirstStraightThatHoldsThePoint)
{
    LinkedList<Planta> alignment;
    Planta* const east = alignment.append(std::make_unique<Planta>());
    east->puntoFinal = {10, 0};
    east->longitudElemento = -10;
    Planta* const north = alignment.append(std::make_unique<Planta>());
    north->puntoInicial = {10, 0};
    north->puntoFinal = {10, 5.0004};
    north->longitudElemento = 5.0004;
    north->azimutInicial = 7;
    // Lengths add as magnitudes, 10 + 5.0004, and the sum is rounded, since exactly 15.0 is
    // expected.
    EXPECT_EQ(libreria::Desarrollo(alignment), 15.0);

    const struct {
        Point3 point;
        bool found;
        double chainage, azimuth;
    } cases[] = {
        {{4, 0}, true, 4, 100}, {{10, 0}, true, 10, 100}, {{10, 2}, true, 12, 7}, {{4, 0.01}, false, -9, -9}};
    // (10, 0) ends the first straight and starts the second; the first wins, with azimuth 100.
    // (10, 2) gives 10 + 2 and the stored azimuth 7. A point 0.01 off the line is not found and
    // leaves both outputs at -9.
    for (const auto& c : cases) {
        double chainage = -9, azimuth = -9;
        EXPECT_EQ(libreria::NuevoPKYAzimutSegunCoordenadas(alignment, c.point, chainage, azimuth), c.found);
        EXPECT_EQ(chainage, c.chainage);
        EXPECT_EQ(azimuth, c.azimuth);
    }
}

TEST(ProfilePoints, AreLinkedBeforeTheGivenOneUnlessItEndsTheList)
{
    // The list grows as 1; 1 2; 1 3 2; 4 1 3 2; 4 1 3 2 5. At the last point false links after it
    // and true before it. A null position appends.
    LinkedList<_PERFILL> profile;
    CPerfill::IncluyeDato(profile, nullptr, true, {1}, 0);
    CPerfill::IncluyeDato(profile, profile.last(), false, {2}, 0);
    CPerfill::IncluyeDato(profile, profile.last(), true, {3}, 0);
    CPerfill::IncluyeDato(profile, profile.first(), false, {4}, 0);
    CPerfill::IncluyeDato(profile, nullptr, true, {5}, 0);
    EXPECT_THAT(valuesOf(profile, kX), ElementsAre(4, 1, 3, 2, 5));
}

TEST(ProfilePoints, SortIsStableAndCanDropRepeats)
{
    using Key = CPerfill::SortKey;
    // Equal chainages keep their insertion order, so 1 stays ahead of 3, and 3 is the one dropped.
    // By X, 5.0004 counts as a repeat of 5 and goes, while 5.0008 stays.
    const struct {
        Key key;
        bool dropRepeats;
        std::vector<double> z;
    } cases[] = {{Key::Chainage, false, {2, 1, 3, 1.004}},
                 {Key::Chainage, true, {2, 1, 1.004}},
                 {Key::Z, false, {1, 1.004, 2, 3}},
                 {Key::X, true, {2, 1, 3}}};
    for (const auto& c : cases) {
        LinkedList<_PERFILL> profile;
        EXPECT_EQ(CPerfill::OrdenarPERFILL(profile, c.dropRepeats, c.key), RTERROR);
        CPerfill::IncluyeDatoPERFILL(profile, {5, 0, 1}, 5);
        CPerfill::IncluyeDatoPERFILL(profile, {0, 0, 2}, 0);
        CPerfill::IncluyeDatoPERFILL(profile, {5.0008, 0, 3}, 5);
        CPerfill::IncluyeDatoPERFILL(profile, {5.0004, 9, 1.004}, 14);
        EXPECT_EQ(CPerfill::OrdenarPERFILL(profile, c.dropRepeats, c.key), RTNORM);
        EXPECT_EQ(valuesOf(profile, kZ), c.z);
    }
}

TEST(CPMath, PseudoAngleGrowsCounterClockwise)
{
    const Point3 directions[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (double expected = 0; const Point3& direction : directions)
        EXPECT_EQ(CPMath::Theta({}, direction), std::exchange(expected, expected + 45));
    // Coincident points have no direction; the result is 0.
    EXPECT_EQ(CPMath::Theta({3, 3}, {3, 3}), 0.0);
}

TEST(CPMath, PointInAConcavePolygonOfEitherTurn)
{
    // The notch reaches down to (2, 2), so at height 3 the polygon covers x from 0 to 1 and from 3
    // to 4. That puts 3.5 inside and 2 outside.
    std::vector<Point3> notched{{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};
    for (int turn = 0; turn < 2; ++turn, std::ranges::reverse(notched)) {
        EXPECT_TRUE(CPMath::EsInteriorPoligono(notched, 1, 2)) << "level with a vertex";
        EXPECT_TRUE(CPMath::EsInteriorPoligono(notched, 3.5, 3));
        EXPECT_FALSE(CPMath::EsInteriorPoligono(notched, 2, 3));
        EXPECT_FALSE(CPMath::EsInteriorPoligono(notched, -1, 2));
    }
}
