#pragma once

#include "platform/arx/ColorIndex.h"

/// The colour shown for each CAD colour index: the standard palette, but with 8 and 9 white.
inline constexpr std::array<IndexedColor, 256> defacadcol = [] {
    auto palette = kColorIndexPalette;
    palette[8] = palette[9] = {255, 255, 255};
    return palette;
}();
