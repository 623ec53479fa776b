#pragma once

#include <array>

/// A point or a vector of the drawing: X, Y and Z, or X and Y alone.
using CadPoint = std::array<double, 3>;
using CadPoint2 = std::array<double, 2>;
