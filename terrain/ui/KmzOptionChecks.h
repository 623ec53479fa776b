#pragma once

// What the three KMZ option dialogs refuse, and how they show numbers.

#include "core/ui/NumberRange.h"

#include <QString>

namespace KmzOptionChecks {

inline constexpr NumberRange kOpacities = NumberRange::between(0, 255);
inline constexpr NumberRange kWidths = NumberRange::between(1, 100);
inline constexpr NumberRange kScales = NumberRange::positive();

inline const QString kOpacityRefused = "The opacity may be between 0 and 255";
inline const QString kWidthRefused = "The width may be between 1 and 100";
inline const QString kScaleRefused = "The scale can't be 0.000";

/// Decimals of the numbers that are not counts.
inline constexpr int kDecimals = 3;

} // namespace KmzOptionChecks
