/*
 * Checks that handing bisectFootpoint a root found beforehand leaves its result the same to the
 * bit. MeridianArc supplies the arc and its slope on two ellipsoids and counts its own
 * evaluations. For each northing the tests bisect without a root, look for one from a start on the
 * linear term of the series, bisect again with what was found and compare. The first test also
 * compares the work done, the second tries a root finder that is fed the sine and cosine of the
 * doubled latitude.
 */
#include "core/geometry/FootpointSearch.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <random>

namespace {

/// The meridian arc of UTM on an ellipsoid, written out here on its own.
struct MeridianArc {
    explicit MeridianArc(double a, double flattening)
    {
        // The squared eccentricity follows from the flattening: 1 / 298.257223563 gives about
        // 0.0066944. The coefficients below are series in it, cut off after its third power.
        const double e2 = flattening * (2 - flattening), e4 = e2 * e2, e6 = e4 * e2;
        A = 1 + 0.75 * e2 + 45.0 / 64 * e4 + 175.0 / 256 * e6;
        B = 0.75 * e2 + 15.0 / 16 * e4 + 525.0 / 512 * e6;
        C = 15.0 / 64 * e4 + 105.0 / 256 * e6;
        D = 35.0 / 512 * e6;
        scale = 0.9996 * a * (1 - e2);
    }

    double operator()(double phi) const
    {
        // Mutable, because the arcs are used through const references and still have to count.
        ++evaluations;
        return scale *
               (A * phi - B / 2 * std::sin(2 * phi) + C / 4 * std::sin(4 * phi) - D / 6 * std::sin(6 * phi));
    }

    std::pair<double, double> withSlope(double phi) const
    {
        // The slope is the series differentiated term by term: -B / 2 * sin(2 phi) becomes -B *
        // cos(2 phi). Value and slope together count as one evaluation.
        return {(*this)(phi),
                scale * (A - B * std::cos(2 * phi) + C * std::cos(4 * phi) - D * std::cos(6 * phi))};
    }

    double A, B, C, D, scale;
    mutable long evaluations = 0;
};

bool identical(double a, double b)
{
    // Comparing bytes tells 0.0 from -0.0 and lets a NaN equal a NaN of the same bits; == would do
    // the opposite in both cases.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(FootpointSearch, ARootChangesNothingButTheWork)
{
    for (const MeridianArc& arc :
         {MeridianArc(6378137.0, 1 / 298.257223563), MeridianArc(6378388.0, 1 / 297.0)}) {
        // The arc at 90 degrees, about 9,997,965 on the first ellipsoid, bounds the northings that
        // have a root; pole + 1, 2e7 and NAN below must yield none.
        const double pole = arc(std::numbers::pi / 2);
        std::vector<double> northings = {0.0, 1e-5, -1e-5, pole - 1e-5, -pole + 1e-5, pole + 1, 2e7, NAN};
        std::mt19937_64 random(3);
        for (int i = 0; i < 100'000; ++i) {
            northings.push_back(std::uniform_real_distribution(-pole, pole)(random));
            // Where a middle of the bisection, after some 20 to 40 halvings, lies within a hair of the
            // tolerance.
            const int halvings = 20 + int(random() % 21);
            // The top bits of the random number give a fraction k / 2^halvings of the range from
            // -90 to 90 degrees. With 20 halvings, k = 2^19 gives 0 degrees and the next k about
            // 0.00017.
            const double middle = std::ldexp(double(random() >> (64 - halvings)), -halvings) * 180.0 - 90.0;
            northings.push_back(arc(middle * std::numbers::pi / 180.0) +
                                std::uniform_real_distribution(-1.1e-4, 1.1e-4)(random));
        }

        long plainWork = 0, hintedWork = 0;
        for (const double y : northings) {
            arc.evaluations = 0;
            const FootpointResult plain = bisectFootpoint(y, arc);
            plainWork += arc.evaluations;
            // Reset before the root is sought, so that finding it counts towards the hinted work.
            arc.evaluations = 0;
            const std::optional<ArcRoot> root =
                findArcRoot(y, y / (arc.scale * arc.A), [&](double phi) { return arc.withSlope(phi); });
            const FootpointResult hinted = bisectFootpoint(y, arc, root);
            hintedWork += arc.evaluations;

            ASSERT_EQ(hinted.found, plain.found) << y;
            ASSERT_TRUE(identical(hinted.phi, plain.phi)) << y;
            if (!plain.found) {
                ASSERT_TRUE(identical(hinted.difference, plain.difference)) << y;
            }
            // A NaN compares false here, so no root is expected for it either.
            EXPECT_EQ(root.has_value(), std::abs(y) < pole) << y;
        }
        EXPECT_LT(hintedWork * 5, plainWork);
    }
}

TEST(FootpointSearch, TheRootFromTheRectifyingLatitudeChangesNothingButTheWork)
{
    for (const MeridianArc& arc :
         {MeridianArc(6378137.0, 1 / 298.257223563), MeridianArc(6378388.0, 1 / 297.0)}) {
        // The same series, from the sine and cosine of 2 phi.
        const auto fromDouble = [&](double phi, double sin2, double cos2) {
            // The angle sums spare further calls of sin and cos. At 45 degrees sin2 = 1 and cos2 =
            // 0, hence sin4 = 0, cos4 = -1 and sin6 = -1, the sine of 270 degrees.
            const double sin4 = 2 * sin2 * cos2, cos4 = 2 * cos2 * cos2 - 1;
            const double sin6 = sin2 * cos4 + cos2 * sin4, cos6 = cos2 * cos4 - sin2 * sin4;
            return std::pair(arc.scale *
                                 (arc.A * phi - arc.B / 2 * sin2 + arc.C / 4 * sin4 - arc.D / 6 * sin6),
                             arc.scale * (arc.A - arc.B * cos2 + arc.C * cos4 - arc.D * cos6));
        };
        const double pole = arc(std::numbers::pi / 2);
        std::vector<double> northings = {0.0, 1e-5, -1e-5, pole - 1e-5, -pole + 1e-5, pole + 1, -2e7, NAN};
        std::mt19937_64 random(5);
        for (int i = 0; i < 100'000; ++i) {
            northings.push_back(std::uniform_real_distribution(-pole, pole)(random));
            const int halvings = 20 + int(random() % 21);
            const double middle = std::ldexp(double(random() >> (64 - halvings)), -halvings) * 180.0 - 90.0;
            northings.push_back(arc(middle * std::numbers::pi / 180.0) +
                                std::uniform_real_distribution(-1.1e-4, 1.1e-4)(random));
        }

        int evaluations = 0;
        const auto counted = [&](double phi, double sin2, double cos2) {
            ++evaluations;
            return fromDouble(phi, sin2, cos2);
        };
        for (const double y : northings) {
            // The latitude that the linear term alone would give, without the sine terms.
            const double start = y / (arc.scale * arc.A);
            evaluations = 0;
            const std::optional<ArcRoot> root = findArcRootFromRectifying(y, start, counted);
            // Nearer to the poles than 1, and beyond them, the number of evaluations is left open.
            if (std::abs(y) < pole - 1) {
                EXPECT_EQ(evaluations, 2) << y;
            }
            const std::optional<ArcRoot> stepped =
                findArcRoot(y, start, [&](double phi) { return arc.withSlope(phi); });
            ASSERT_EQ(root.has_value(), stepped.has_value()) << y;
            if (root) {
                // The two finders may differ in the last bits of the root; the bisections below
                // must still agree exactly.
                EXPECT_NEAR(root->phi, stepped->phi, 1e-15) << y;
            }

            const FootpointResult plain = bisectFootpoint(y, arc);
            const FootpointResult hinted = bisectFootpoint(y, arc, root);
            ASSERT_EQ(hinted.found, plain.found) << y;
            ASSERT_TRUE(identical(hinted.phi, plain.phi)) << y;
            if (!plain.found) {
                ASSERT_TRUE(identical(hinted.difference, plain.difference)) << y;
            }
        }
    }
}
