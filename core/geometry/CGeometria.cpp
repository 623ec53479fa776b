/*
 * Computes distances, bearings in grads clockwise from the Y axis, heights on a plane, and where
 * lines and segments meet, without keeping any state. IntersectaTramo2D() has the most cases: it
 * sorts two segments into parallel to one axis, crossing, or oblique on one line, and hands each
 * case to its own helper. Intersections are found in X and Y and come out with Z at 0.
 */
#include "core/geometry/CGeometria.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace {

constexpr double kGradsPerRadian = 200.0 / std::numbers::pi;

/// The line a x + b y = c.
struct Line {
    double a, b, c;

    Line(const Point3& p, const Point3& q)
        : a(q[kY] - p[kY]), b(-(q[kX] - p[kX])), c(p[kX] * (q[kY] - p[kY]) - p[kY] * (q[kX] - p[kX]))
    {
    }
};

/// Where two lines meet; empty when their determinant is below `parallelLimit`.
std::optional<Point3> meet(const Line& l1, const Line& l2, double parallelLimit)
{
    // The coefficients are not normalised, so this is the product of both lengths and the sine of
    // the angle between them. The limit therefore depends on length: for two lines given by points
    // 1 apart, 0.001 means about 0.001 radians.
    const double determinant = l1.a * l2.b - l1.b * l2.a;
    if (std::abs(determinant) < parallelLimit)
        return std::nullopt;
    return Point3{(l1.c * l2.b - l1.b * l2.c) / determinant, (l1.a * l2.c - l1.c * l2.a) / determinant, 0.0};
}

/// Positive when (x, y) lies to the right of ab.
double cross(const Point3& a, const Point3& b, double x, double y)
{
    // This is twice the area of the triangle: from (0, 0) to (0, 10), the point (2, 5) gives 20.
    return (b[kY] - a[kY]) * (x - a[kX]) - (b[kX] - a[kX]) * (y - a[kY]);
}

// The comparison is strict, so a precision of 0 rejects even equal values.
bool near(double u, double v, double precision)
{
    return std::abs(u - v) < precision;
}

// Refers to the caller's points without copying them, so it must not outlive them or see them
// change.
struct Segment {
    const Point3& start;
    const Point3& end;
    EndRule rule;

    bool isInfinite() const { return rule == EndRule::InfiniteLine; }
    bool isConstantIn(Axis axis) const { return start[axis] == end[axis]; }
    double length() const { return CGeometria::distancia_reducida(start, end); }

    bool spans(double value, Axis axis) const
    {
        return std::min(start[axis], end[axis]) <= value && value <= std::max(start[axis], end[axis]);
    }

    /// The end that stands for this segment when it lies on an infinite line: its last point, unless that
    /// is one of the two points that define the line.
    const Point3& endAlong(const Segment& line, Axis axis, double precision) const
    {
        const bool definesLine =
            near(end[axis], line.start[axis], precision) || near(end[axis], line.end[axis], precision);
        return definesLine ? start : end;
    }

    /// Whether a point of the segment's line belongs to the segment under its end rule.
    bool holds(const Point3& p, double precision) const
    {
        if (isInfinite())
            return true;
        const auto hits = [&](const Point3& q) {
            return near(p[kX], q[kX], precision) && near(p[kY], q[kY], precision);
        };
        // Excluded ends are turned away first, because the distance test below would accept them.
        if (hits(start) && (rule == EndRule::BothExcluded || rule == EndRule::StartExcluded))
            return false;
        if (hits(end) && (rule == EndRule::BothExcluded || rule == EndRule::EndExcluded))
            return false;

        const double whole = length();
        const double toStart = CGeometria::distancia_reducida(start, p);
        const double toEnd = CGeometria::distancia_reducida(end, p);
        const double farther = std::max(toStart, toEnd);
        // Between the ends the two distances add up to the length. Past an end the sum would count
        // the overshoot twice, so the farther distance is used alone: with length 10 and precision
        // 0.1, a point 0.08 beyond gives 10.08 and is held, where the sum would give 10.16.
        return (farther > whole ? farther : toStart + toEnd) <= whole + precision;
    }
};

/// Two segments that both run exactly along one axis.
bool overlapAlongAxis(const Segment& ab, const Segment& cd, Axis along, Point3& out, double precision)
{
    const Axis across = along == kX ? kY : kX;
    if (ab.start[across] != cd.start[across])
        return false;

    // Of the end rules only InfiniteLine counts here. Otherwise the start of cd is preferred, then
    // its end; if neither lies in ab, an overlap means that cd contains ab, and ab's lower end is
    // taken. With ab from 0 to 10 and cd from 4 to 20 the result is 4.
    const double lowEnd = std::min(ab.start[along], ab.end[along]);
    if (ab.isInfinite())
        out[along] = cd.endAlong(ab, along, precision)[along];
    else if (cd.isInfinite())
        out[along] = ab.endAlong(cd, along, precision)[along];
    else if (ab.spans(cd.start[along], along))
        out[along] = cd.start[along];
    else if (ab.spans(cd.end[along], along))
        out[along] = cd.end[along];
    else if (cd.spans(lowEnd, along))
        out[along] = lowEnd;
    else
        return false;
    out[across] = cd.start[across];
    return true;
}

/// Two oblique segments on one line.
bool overlapOblique(const Segment& ab, const Segment& cd, Point3& out, double precision)
{
    if (ab.isInfinite() || cd.isInfinite()) {
        const Point3& end = ab.isInfinite() ? cd.endAlong(ab, kX, precision) : ab.endAlong(cd, kX, precision);
        out = {end[kX], end[kY], 0.0};
        return true;
    }

    const auto distance = CGeometria::distancia_reducida;
    const double lengthAB = ab.length();
    const double lengthBoth = lengthAB + cd.length();
    for (const auto& [tip, tail] : {std::pair{cd.start, cd.end}, std::pair{cd.end, cd.start}}) {
        // True when the segments touch at one end and lead away from each other. Measured along
        // the line, 0 to 10 and 10 to 25 touch at 10, and the far ends are 25 apart, the sum of
        // both lengths; that is not an overlap.
        const auto runsApartAt = [&](const Point3& joint, const Point3& farEnd) {
            return distance(joint, tip) < precision && near(distance(farEnd, tip), lengthAB, precision) &&
                   near(distance(farEnd, tail), lengthBoth, precision);
        };
        if (runsApartAt(ab.start, ab.end) || runsApartAt(ab.end, ab.start))
            return false;
        if (near(distance(ab.start, tip) + distance(ab.end, tip), lengthAB, precision)) {
            out = tip;
            return true;
        }
    }
    return false;
}

} // namespace

double CGeometria::distancia_geometrica(const Point3& p, const Point3& q)
{
    const double dx = q[kX] - p[kX];
    const double dy = q[kY] - p[kY];
    const double dz = q[kZ] - p[kZ];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double CGeometria::azimut(const Point3& p, const Point3& q)
{
    const bool westward = p[kX] > q[kX];
    // Equal Y would divide by zero below. Two identical points also end here and give 100.
    if (p[kY] == q[kY])
        return westward ? 300.0 : 100.0;

    // The arctangent covers only -100 to 100 grads, so the quadrant is put back afterwards: a step
    // of (-1, 1) gives -50 + 400 = 350, and (-1, -1) gives 50 + 200 = 250.
    double angle = std::atan((q[kX] - p[kX]) / (q[kY] - p[kY])) * kGradsPerRadian;
    if (p[kY] > q[kY])
        angle += 200.0;
    else if (westward)
        angle += 400.0;
    // Rounding just west of north would read as almost 400; it becomes 0.
    return angle >= 399.99999999 ? 0.0 : angle;
}

double CGeometria::distancia_a_recta(const Point3& a, const Point3& b, double x, double y)
{
    const double length = distancia_reducida(a, b);
    // The sign tells the side, positive to the right of ab. Identical points define no line and
    // give 0.
    return length == 0.0 ? 0.0 : cross(a, b, x, y) / length;
}

void CGeometria::coordenadas(Point3& out, const Point3& p, double distance, double azimuth)
{
    const double radians = azimuth / kGradsPerRadian;
    // The sign of the distance is ignored, and the Z of `out` is left as it was.
    out[kX] = p[kX] + std::abs(distance) * std::sin(radians);
    out[kY] = p[kY] + std::abs(distance) * std::cos(radians);
}

bool CGeometria::PerteneceARecta(const Point3& a, const Point3& b, const Point3& p, double precision)
{
    // The precision bounds the cross product, not the distance: with a and b 100 apart, 0.01 lets
    // the point lie less than 0.0001 off the line.
    return std::abs(cross(a, b, p[kX], p[kY])) < precision;
}

bool CGeometria::PerteneceATramo(const Point3& a, const Point3& b, const Point3& p, double precision)
{
    // When a equals b the cross product is 0 for every point, and the distances alone decide.
    return PerteneceARecta(a, b, p, precision) &&
           near(distancia_reducida(p, a) + distancia_reducida(p, b), distancia_reducida(a, b), precision);
}

int CGeometria::DameZPlano(const Point3& p1, const Point3& p2, const Point3& p3, Point3& p)
{
    // Relative to p1, or the millions of metres of a northing would swallow the triangle's own size.
    const Point3 u{p2[kX] - p1[kX], p2[kY] - p1[kY], p2[kZ] - p1[kZ]};
    const Point3 v{p3[kX] - p1[kX], p3[kY] - p1[kY], p3[kZ] - p1[kZ]};
    const double normalX = u[kY] * v[kZ] - u[kZ] * v[kY];
    const double normalY = u[kZ] * v[kX] - u[kX] * v[kZ];
    const double normalZ = u[kX] * v[kY] - u[kY] * v[kX];

    // Points in a line rarely give an exact zero: what is left is the rounding of the two products.
    const double roundingNoise = 1e-14 * (std::abs(u[kX] * v[kY]) + std::abs(u[kY] * v[kX]));
    if (std::abs(normalZ) <= roundingNoise)
        return RTERROR;

    // Solves the plane equation for Z. With corners (0, 0, 0), (10, 0, 5) and (0, 10, 0) the
    // normal is (-50, 0, 100), so the point (4, 3) gets 200 / 100 = 2.
    const double z = p1[kZ] - (normalX * (p[kX] - p1[kX]) + normalY * (p[kY] - p1[kY])) / normalZ;
    // NaN coordinates slip through the test above, since comparisons with NaN are false, and stop
    // here. On either error `p` keeps its old Z.
    if (!std::isfinite(z))
        return RTERROR;
    p[kZ] = z;
    return RTNORM;
}

bool CGeometria::Intersecta2D(const Point3& a, const Point3& b, const Point3& c, const Point3& d, Point3& out)
{
    const std::optional<Point3> crossing = meet(Line(a, b), Line(c, d), 0.001);
    out = crossing.value_or(Point3{});
    return crossing.has_value();
}

bool CGeometria::IntersectaTramo2D(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                                   Point3& out, EndRule ruleAB, EndRule ruleCD, double precision)
{
    const Segment ab{a, b, ruleAB};
    const Segment cd{c, d, ruleCD};
    // `out` is cleared before the segments are read, so it must not be one of the four points.
    out = {};

    if (ab.isConstantIn(kY) && cd.isConstantIn(kY))
        return overlapAlongAxis(ab, cd, kX, out, precision);
    if (ab.isConstantIn(kX) && cd.isConstantIn(kX))
        return overlapAlongAxis(ab, cd, kY, out, precision);

    // The limit is far below that of Intersecta2D() and lets short segments cross: two of length
    // 0.01 at right angles have a determinant of only 0.0001.
    if (const std::optional<Point3> crossing = meet(Line(a, b), Line(c, d), 1e-7)) {
        out = *crossing;
        // On false, `out` still holds the point where the two lines cross.
        return ab.holds(out, precision) && cd.holds(out, precision);
    }
    // The lines are parallel by now, so one point of cd is enough to tell whether they coincide.
    return std::abs(distancia_a_recta(a, b, c[kX], c[kY])) <= precision &&
           overlapOblique(ab, cd, out, precision);
}

bool CGeometria::MinMax(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4, Point3& min,
                        Point3& max, int cuantos)
{
    // Any other count leaves `min` and `max` untouched.
    if (cuantos < 2 || cuantos > 4)
        return true;
    for (const Axis axis : {kX, kY}) {
        const std::array values{p1[axis], p2[axis], p3[axis], p4[axis]};
        // Only the first `cuantos` values are compared, though all four points are read and must
        // exist.
        const auto [low, high] = std::minmax_element(values.begin(), values.begin() + cuantos);
        min[axis] = *low;
        max[axis] = *high;
    }
    return true;
}
