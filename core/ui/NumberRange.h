#pragma once

#include <limits>

/// The values that a field accepts; by default every finite one.
struct NumberRange {
    double lowest = std::numeric_limits<double>::lowest();
    double highest = std::numeric_limits<double>::max();
    bool includesLowest = true;

    /// Both ends included.
    static constexpr NumberRange between(double lowest, double highest) { return {lowest, highest}; }

    /// Greater than 0 and at most `highest`.
    static constexpr NumberRange positive(double highest = std::numeric_limits<double>::max())
    {
        return {0.0, highest, false};
    }

    /// Asks whether the value is inside, never whether it is outside: that way NaN fails.
    constexpr bool contains(double value) const
    {
        return (includesLowest ? value >= lowest : value > lowest) && value <= highest;
    }
};
