#pragma once

#include <cstdint>
#include <string>

/// KML's "aabbggrr" of an opacity (0 to 255) and a colour 0x00BBGGRR. Each is masked to its range first, so
/// the text always has its eight digits.
std::string kmlColor(int opacity, std::uint32_t color);
