/*
 * Finds the palette entry nearest to a colour by comparing squared RGB distances.
 */
#include "platform/arx/AcCmEntityColor.h"

#include "platform/arx/ColorIndex.h"

#include <algorithm>

int AcCmEntityColor::lookUpACI(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    const auto squaredDistance = [&](const IndexedColor& color) {
        const auto square = [](int value) { return value * value; };
        // The root is left out because it would not change which entry is nearest.
        return square(color.red - red) + square(color.green - green) + square(color.blue - blue);
    };
    // Entry 0 is skipped, as it is no real colour; min_element keeps the first of equal distances.
    const auto nearest = std::ranges::min_element(kColorIndexPalette.begin() + 1, kColorIndexPalette.end(),
                                                  {}, squaredDistance);
    return static_cast<int>(nearest - kColorIndexPalette.begin());
}
