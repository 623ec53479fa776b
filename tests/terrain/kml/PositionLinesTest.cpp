/*
 * Checks that PositionLines makes one text per point of a list and finds it again by the point's
 * address.
 */
#include "terrain/kml/PositionLines.h"
#include "terrain/model/CMDTVar.h"
#include "tests/support/TestSupport.h"

TEST(PositionLines, FindsTheLineOfEveryPointAndNoneOfAnotherList)
{
    LinkedList<_PUNTOS> points, others;
    for (int i = 0; i < 20'000; ++i)
        CMDTVar::IncluyeDato(points, i, -i, 0);
    // Has the same coordinates as point 1 of the first list, so a lookup by value would wrongly
    // find a text for it.
    CMDTVar::IncluyeDato(others, 1, -1, 0);
    int made = 0;
    const PositionLines lines(points, [&](std::string& text, const _PUNTOS& point) {
        ++made;
        text += std::to_string(int(point.punto[kX])) + "\r\n";
    });

    EXPECT_EQ(made, 20'000);
    int index = 0;
    for (const _PUNTOS& point : points)
        ASSERT_EQ(lines.find(&point), std::to_string(index++) + "\r\n");
    EXPECT_EQ(lines.find(others.first()), "");
    // With no points the empty function is never called.
    EXPECT_EQ(PositionLines({}, {}).find(others.first()), "");
}
