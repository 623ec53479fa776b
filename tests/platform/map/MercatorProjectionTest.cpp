/*
 * Checks the conversion between coordinates and Web Mercator pixels in both directions. Tables of
 * fixed values cover rounding, limits and unusable input, and a run over many positions at each
 * zoom then checks that the two directions agree. Going to pixels rounds to the nearest one, while
 * going back gives the north-west corner of a pixel.
 */
#include "platform/map/projection/MercatorProjection.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

using Projection = MercatorProjection;

// At zoom 22 the map is 256 * 2^22 = 2^30 pixels wide, and pixels count from 0.
constexpr std::int64_t kLargestPixel = (1 << 30) - 1;

// Input out of range is moved to the nearest limit. Not-a-number ends up at the lower limit of
// each coordinate, the west edge and the southern one, hence 0, 511. Zoom -5 counts as 0, where
// the map has 256 pixels and its middle is 128; zoom 99 counts as 22.
TEST(MercatorProjection, GivesTheExactPixel)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        LatLng position;
        int zoom;
        MapPixel pixel;
    } cases[] = {
        {{0, 0}, 1, {256, 256}},
        {{0, 0}, 22, {1 << 29, 1 << 29}},
        // Half a pixel at zoom 1 is 0.3515625 degrees.
        {{0, 0.3515}, 1, {256, 256}},
        {{0, 0.3515625}, 1, {257, 256}},
        // PROJ's Web Mercator metres, scaled and rounded.
        {{40, -3}, 12, {515550, 396969}},
        {{-33.8688, 151.2093}, 15, {7717736, 5033939}},
        {{40.4168, -3.7038}, 22, {525823898, 404868465}},
        {{-54.8019, -68.303}, 22, {333149279, 733091984}},
        {{85, 179.999}, 22, {1073738841, 1758698}},
        // At the edges and beyond them.
        {{85.05112878, -180}, 22, {0, 0}},
        {{-85.05112878, 180}, 22, {kLargestPixel, kLargestPixel}},
        {{90, -200}, 1, {0, 0}},
        {{-100, 1e300}, 1, {511, 511}},
        {{nan, nan}, 1, {0, 511}},
        {{0, 0}, -5, {128, 128}},
        {{0, 0}, 99, {1 << 29, 1 << 29}},
    };
    for (const auto& [position, zoom, expected] : cases) {
        SCOPED_TRACE(testing::Message() << position.lat << ", " << position.lng << " at zoom " << zoom);
        const MapPixel pixel = Projection::FromLatLngToPixel(position, zoom);
        EXPECT_EQ(pixel.x, expected.x);
        EXPECT_EQ(pixel.y, expected.y);
    }
}

// Pixels outside the map are moved onto it first. At zoom 1 the column 2^40 becomes 511, the last
// one, whose west side is 180 - 360 / 512 = 179.296875 degrees.
TEST(MercatorProjection, GivesTheNorthWestCornerOfAPixel)
{
    const struct {
        MapPixel pixel;
        int zoom;
        LatLng position;
    } cases[] = {
        {{256, 256}, 1, {0, 0}},
        {{768, 256}, 2, {66.51326044311186, 90}},
        {{0, 0}, 22, {85.0511287798066, -180}},
        {{-7, -7}, 3, {85.0511287798066, -180}},
        {{1LL << 40, 256}, 1, {0, 179.296875}},
    };
    for (const auto& [pixel, zoom, expected] : cases) {
        SCOPED_TRACE(testing::Message() << pixel.x << ", " << pixel.y << " at zoom " << zoom);
        const LatLng position = Projection::FromPixelToLatLng(pixel, zoom);
        EXPECT_NEAR(position.lat, expected.lat, 1e-12);
        EXPECT_NEAR(position.lng, expected.lng, 1e-12);
    }
}

TEST(MercatorProjection, RoundTripsKeepThePixelAndStayWithinOneOfThePosition)
{
    // A fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int zoom = 1; zoom <= Projection::kMaxZoom; ++zoom) {
        const std::int64_t size = Projection::MapSize(zoom);
        // The two extreme corners are tested at each zoom, whatever the random numbers bring.
        std::vector<LatLng> positions{{85.05112878, -180}, {-85.05112878, 180}};
        while (positions.size() < 1000)
            positions.push_back({85.05 * unit(random), 180 * unit(random)});

        for (const LatLng position : positions) {
            const MapPixel pixel = Projection::FromLatLngToPixel(position, zoom);
            const LatLng back = Projection::FromPixelToLatLng(pixel, zoom);
            // Assertions stop at the first mismatch instead of reporting thousands.
            ASSERT_EQ(Projection::FromLatLngToPixel(back, zoom), pixel) << zoom;
            ASSERT_NEAR(back.lat, position.lat, 360.0 / double(size)) << zoom;
            // One pixel is allowed, not half, because of the east edge: at zoom 1 longitude 180
            // falls into pixel 511, which gives back 179.296875, a whole pixel of 0.703125 degrees
            // away. In latitude a pixel covers at most as many degrees as at the equator, so the
            // same bound holds.
            ASSERT_NEAR(back.lng, position.lng, 360.0 / double(size)) << zoom;
        }
    }
}

} // namespace
