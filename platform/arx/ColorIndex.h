#pragma once

#include <array>
#include <cstdint>

struct IndexedColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr bool operator==(const IndexedColor&) const = default;
};

/// Two colour indexes that name no colour: the entity shows that of its block or of its layer.
inline constexpr int kColorByBlock = 0;
inline constexpr int kColorByLayer = 256;

/// The standard palette of CAD colour indexes: 1 to 9 are the basic colours; 10 to 249 are 24 hues of ten
/// entries each, five ever darker shades at the even indexes and their pale forms at the odd ones; 250 to
/// 255 are greys. Entry 0 is black.
inline constexpr std::array<IndexedColor, 256> kColorIndexPalette = [] {
    std::array<IndexedColor, 256> palette{{{0, 0, 0},
                                           {255, 0, 0},
                                           {255, 255, 0},
                                           {0, 255, 0},
                                           {0, 255, 255},
                                           {0, 0, 255},
                                           {255, 0, 255},
                                           {255, 255, 255},
                                           {128, 128, 128},
                                           {192, 192, 192}}};

    // The share of red, in quarters, around the hue circle; green and blue follow a third of a turn later.
    constexpr int kQuarters[24] = {4, 4, 4, 4, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4};
    constexpr int kShadePercent[5] = {100, 65, 50, 30, 15};
    for (int index = 10; index < 250; ++index) {
        const auto channel = [&](int lag) {
            const int quarters = kQuarters[(index / 10 - 1 + 24 - lag) % 24];
            const int eighths = index % 2 ? 4 + quarters : 2 * quarters;
            return static_cast<std::uint8_t>(255 * kShadePercent[index % 10 / 2] * eighths / 800);
        };
        palette[index] = {channel(0), channel(8), channel(16)};
    }

    constexpr std::uint8_t kGreys[6] = {51, 91, 132, 173, 214, 255};
    for (int i = 0; i < 6; ++i)
        palette[250 + i] = {kGreys[i], kGreys[i], kGreys[i]};
    return palette;
}();
