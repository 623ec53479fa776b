#pragma once

#include <cstdint>

struct AcCmEntityColor {
    /// The colour index, 1 to 255, nearest to a colour; the lowest one when several are as near.
    static int lookUpACI(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
};
