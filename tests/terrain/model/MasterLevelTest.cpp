/*
 * Checks isMasterLevel against a table of heights, spacings and multiples.
 */
#include "terrain/model/MasterLevel.h"

#include <gtest/gtest.h>

TEST(MasterLevel, ComparesWithTheMultiplesOnBothSidesOfTheLevel)
{
    struct Case {
        double z;
        double equidistance;
        int masterEvery;
        bool master;
    };
    // With 20 x 5 the step is 100: 199.9999999 misses 200 by 1e-7 and counts, 100.000002 misses by
    // 2e-6 and does not. A zero equidistance or masterEvery gives false.
    const Case cases[] = {
        {0.0, 20.0, 5, true},          {100.0, 20.0, 5, true},        {200.0, 20.0, 5, true},
        {-100.0, 20.0, 5, true},       {-199.9999999, 20.0, 5, true}, {199.9999999, 20.0, 5, true},
        {120.0, 20.0, 5, false},       {-80.0, 20.0, 5, false},       {100.000002, 20.0, 5, false},
        {-25.0, 5.0, 5, true},         {24.9999995, 5.0, 5, true},    {-49.9999995, 5.0, 5, true},
        {105.0, 5.0, 5, false},        {100.0, 20.0, 0, false},       {100.0, 0.0, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isMasterLevel(c.z, c.equidistance, c.masterEvery), c.master)
            << c.z << " every " << c.masterEvery << " x " << c.equidistance;
}
