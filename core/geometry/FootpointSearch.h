#pragma once

// The search for the latitude whose meridian arc is a given northing, as CGeoUTM does it: a bisection over
// the latitude in degrees on [-90, 90] that stops at the first middle whose arc lies within 0.1 mm. Its
// result is part of every UTM to geographic conversion, so it is kept exactly; a root of the arc found
// beforehand only lets it skip evaluating the arc where the outcome of a step is certain.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

/// Where the meridian arc meets the northing, and how steeply it rises there (metres per radian).
struct ArcRoot {
    double phi;
    double slope;
};

struct FootpointResult {
    bool found;
    double phi;        ///< Radians: the result, or the last latitude tried.
    double difference; ///< The arc minus the northing at `phi`.
};

inline constexpr double kFootpointTolerance = 0.0001;

/// What the bisection below gives with a root, told from the root alone wherever that leaves no doubt.
///
/// Latitudes are taken as binary fractions of [-90, 90] degrees, 62 bits long: the bisection's middle at each
/// halving is then the cell of the root's leading bits followed by a single 1. A middle comes within 2^t
/// units of the root only where the root's bits from t up to just below the one that the middle decides are
/// all the opposite of that bit, so every halving before the lowest run of equal bits reaching down to bit t
/// goes the root's way, and the first middle within the tolerance is one of the few after it. Nothing when a
/// middle lies near the edge of the tolerance, where the arc itself must decide, or the root near a pole.
inline std::optional<FootpointResult> footpointNearRoot(const ArcRoot& root)
{
    constexpr double kMargin = 1e-6;
    constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
    constexpr int kBits = 62;
    constexpr std::uint64_t kAll = std::uint64_t{1} << kBits;
    constexpr double kUnitsPerRadian = double(kAll) / 180.0 / kRadiansPerDegree;
    // A unit is some 4e-12 m of arc. The root's position is rounded to some thousand units, and the margin is
    // some 2e5: a middle this much nearer the edge than the margin is left to the bisection.
    constexpr double kGuard = 2e4;
    // Deeper, a middle would no longer be exact in a double.
    constexpr int kDeepest = 45;
    static constexpr auto kWidths = [] {
        std::array<double, kDeepest + 1> widths{180.0};
        for (std::size_t i = 1; i < widths.size(); ++i)
            widths[i] = widths[i - 1] / 2.0;
        return widths;
    }();

    // Multiplications rather than the divisions of the bisection: the guard covers their rounding.
    const auto position = std::uint64_t(std::int64_t(root.phi * kUnitsPerRadian + double(kAll / 2)));
    const double unitsPerMetre = kUnitsPerRadian / root.slope;
    const double inside = (kFootpointTolerance - kMargin) * unitsPerMetre - kGuard;
    const double outside = (kFootpointTolerance + kMargin) * unitsPerMetre + kGuard;
    if (position == 0 || position >= kAll || !(inside > 0.0 && outside < double(std::uint64_t{1} << 40)))
        return std::nullopt;

    const int t = std::bit_width(std::uint64_t(outside));
    const std::uint64_t above = position >> t;
    const int run = std::min(std::countr_zero(above & 1 ? ~above : above), kBits - t);
    // A run up to the top leaves the halvings to go the root's way until the cells are 2^(t+1) units wide.
    for (int halving = kBits - 1 - t - (run < kBits - t ? run : 0); halving <= kDeepest; ++halving) {
        const std::uint64_t half = std::uint64_t{1} << (kBits - 1 - halving);
        const std::uint64_t offset = position & (2 * half - 1);
        const double distance = double(std::int64_t(offset >= half ? offset - half : half - offset));
        if (distance < inside) {
            // The same middle, and the same arithmetic on it, as the bisection's.
            const double width = kWidths[halving];
            const double low = -90.0 + double(std::int64_t(position >> (kBits - halving))) * width;
            const double phi = (low + (low + width)) / 2.0 * kRadiansPerDegree;
            return FootpointResult{true, phi, (phi - root.phi) * root.slope};
        }
        if (distance <= outside)
            return std::nullopt;
    }
    return std::nullopt;
}

/// `arc` maps a latitude in radians to its meridian arc, increasing from -90 to 90 degrees.
template <class Arc>
FootpointResult bisectFootpoint(double y, const Arc& arc, const std::optional<ArcRoot>& root = {})
{
    if (root) {
        if (const std::optional<FootpointResult> decided = footpointNearRoot(*root))
            return *decided;
    }
    // Far beyond the rounding of the arc and the error of the root, and far below the tolerance.
    constexpr double kMargin = 1e-6;
    constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

    double low = -90.0;
    double high = 90.0;
    int halving = 0;
    if (root) {
        // The first halvings only close in on the root, all of their middles far from it: the interval they
        // reach is the cell of 180 / 2^n degrees that holds the root, whose ends are exact in a double. So
        // they are taken at once, for as many as leave the root clear of the cell's ends.
        // Cells of some 1e-8 degrees, and a clearance of twice the 0.1 mm of arc within which a step is in
        // doubt.
        constexpr int kMostAtOnce = 34;
        constexpr double kClearance = 2e-9; // degrees
        const double degrees = root->phi / kRadiansPerDegree;
        double width = 180.0 / double(std::uint64_t{1} << kMostAtOnce);
        for (int n = kMostAtOnce; n > 0; --n, width *= 2.0) {
            const double cellLow = -90.0 + std::floor((degrees + 90.0) / width) * width;
            if (degrees - cellLow > kClearance && cellLow + width - degrees > kClearance) {
                low = cellLow;
                high = cellLow + width;
                halving = n;
                break;
            }
        }
    }
    double phi = 0.0;
    double difference = 0.0;
    // After this many halvings the interval is two neighbouring doubles and more would change nothing.
    for (; halving < 100; ++halving) {
        const double middle = (low + high) / 2.0;
        phi = middle * kRadiansPerDegree;
        if (root) {
            // The arc is all but straight over the few micrometres where the tolerance could be in doubt.
            const double estimate = (phi - root->phi) * root->slope;
            if (std::abs(estimate) < kFootpointTolerance - kMargin)
                return {true, phi, estimate};
            if (std::abs(estimate) > kFootpointTolerance + kMargin) {
                // Which way is as good as random, so it is chosen without a branch.
                const bool above = estimate > 0.0;
                high = above ? middle : high;
                low = above ? low : middle;
                continue;
            }
        }
        difference = arc(phi) - y;
        if (std::abs(difference) < kFootpointTolerance)
            return {true, phi, difference};
        (difference > 0.0 ? high : low) = middle;
    }
    return {false, phi, difference};
}

/// The arc bends so little that a step of Newton's method this small leaves an error of its square over a few
/// hundred: some 1e-15 radians, a nanometre of arc.
inline constexpr double kLastNewtonStep = 1e-6;

/// Newton's method from `start`; `arcAndSlope` gives the arc of a latitude and its derivative. Nothing when
/// it does not settle inside the poles, as for a northing beyond them: the bisection alone then decides.
template <class ArcAndSlope>
std::optional<ArcRoot> findArcRoot(double y, double start, const ArcAndSlope& arcAndSlope)
{
    constexpr int kMaxSteps = 8;
    double phi = start;
    for (int step = 0; step < kMaxSteps; ++step) {
        const auto [arc, slope] = arcAndSlope(phi);
        const double change = (arc - y) / slope;
        phi -= change;
        if (std::abs(change) < kLastNewtonStep)
            return std::abs(phi) < std::numbers::pi / 2.0 ? std::optional(ArcRoot{phi, slope}) : std::nullopt;
    }
    return std::nullopt;
}

/// findArcRoot for an arc that is a series in the sines of multiples of 2 phi, from the rectifying latitude
/// `start`: `arcAndSlope(phi, sin2phi, cos2phi)` gives the arc and its slope from the sine and cosine of
/// 2 phi. Newton's method settles from there in two steps, and the first is so short (some 0.0025 radians)
/// that the second turns the first's sine and cosine by it with a few terms of their series instead of
/// computing them anew. Their error stays near that of the sine itself, far below what the root may have.
template <class ArcAndSlope>
std::optional<ArcRoot> findArcRootFromRectifying(double y, double start, const ArcAndSlope& arcAndSlope)
{
    // Where the terms left out of the turn's series stay below 1e-18.
    constexpr double kShortStep = 0.004;
    const double sin2 = std::sin(2.0 * start);
    const double cos2 = std::cos(2.0 * start);
    const auto [arc, slope] = arcAndSlope(start, sin2, cos2);
    const double step = (arc - y) / slope;
    if (std::abs(step) < kShortStep) {
        const double phi = start - step;
        const double turn = -2.0 * step;
        const double turn2 = turn * turn;
        const double sinTurn = turn * (1.0 - turn2 * (1.0 / 6.0) * (1.0 - turn2 * (1.0 / 20.0)));
        const double cosTurn =
            1.0 - turn2 * 0.5 * (1.0 - turn2 * (1.0 / 12.0) * (1.0 - turn2 * (1.0 / 30.0)));
        const auto [nextArc, nextSlope] =
            arcAndSlope(phi, sin2 * cosTurn + cos2 * sinTurn, cos2 * cosTurn - sin2 * sinTurn);
        const double nextStep = (nextArc - y) / nextSlope;
        const double root = phi - nextStep;
        if (std::abs(nextStep) < kLastNewtonStep && std::abs(root) < std::numbers::pi / 2.0)
            return ArcRoot{root, nextSlope};
    }
    // Beyond the poles, or nearly: the steps as they come.
    return findArcRoot(
        y, start, [&](double phi) { return arcAndSlope(phi, std::sin(2.0 * phi), std::cos(2.0 * phi)); });
}
