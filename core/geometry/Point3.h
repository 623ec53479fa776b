#pragma once

#include <array>

/// X (east), Y (north) and Z, in metres unless its holder says otherwise.
using Point3 = std::array<double, 3>;

/// Indexes into a Point3.
enum Axis : int { kX, kY, kZ };
