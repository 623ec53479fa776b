/*
 * Converts between degrees and transverse Mercator metres with truncated power series.
 * CambiarElipsoide() sets the ellipsoid constants and the meridian arc series that the conversions
 * read, and the constructor calls it first. Forward, the arc at the latitude is corrected by
 * powers of the distance from the central meridian. Backward, a search finds the footpoint
 * latitude whose arc equals the northing, and fromFootpoint() corrects from there.
 */
#include "core/geometry/CGeoUTM.h"

#include "core/geometry/FootpointSearch.h"
#include "platform/arx/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double factorEscala = 0.9996;
constexpr double kFalseEasting = 500000.0;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// The series count longitude in seconds of arc and turn them into radians with the sine of one second.
const double seno1 = std::sin(4.848136811e-06);
const double degreesPerRadian = 1.0 / (3600.0 * seno1);

double square(double value)
{
    return value * value;
}

double centralMeridian(int zone)
{
    // Zone 1 gives -177 and zone 31 gives 3, the middle of each 6-degree band.
    return 6.0 * zone - 183.0;
}

} // namespace

CGeoUTM::CGeoUTM(bool Hayford)
{
    CambiarElipsoide(Hayford);
    // Only the drawing globe reads this axis; the UTM conversions work from the major axis and the
    // flattening.
    if (!Hayford)
        semiejeMenor = 6356752.3142;
}

void CGeoUTM::CambiarElipsoide(bool Hayford)
{
    const double aplanamiento = Hayford ? 1.0 / 297.0 : 1.0 / 298.257223563;
    semiejeMayor = Hayford ? 6378388.0 : 6378137.0;
    semiejeMenor = Hayford ? 6356911.946 : 6356752.314;
    excentricidad = std::sqrt(aplanamiento * (2.0 - aplanamiento));
    excentricidad2 = std::sqrt(square(excentricidad) / (1.0 - square(excentricidad)));
    // Has to come last: arcSeries() reads the major axis and the eccentricity set above.
    serie = arcSeries();
}

std::int16_t CGeoUTM::DameHuso(double M)
{
    // Truncation goes toward zero, so the two hemispheres need different offsets: 3 gives 0 + 31 =
    // 31 and -3 gives 0 + 30 = 30. On a border, 6 gives 32 but -6 gives 29. The ends, 180 and
    // -180, come out as 61 and 0 and are pulled back to 60 and 1 below.
    const double zone = std::trunc(M / 6.0) + (M >= 0.0 ? 31.0 : 30.0);
    // fmax and fmin, unlike clamp, also turn a NaN into a zone.
    return static_cast<std::int16_t>(std::fmin(std::fmax(zone, 1.0), 60.0));
}

double CGeoUTM::scaledNormalRadius(double sinPhi) const
{
    return factorEscala * semiejeMayor / std::sqrt(1.0 - square(excentricidad * sinPhi));
}

CGeoUTM::ArcSeries CGeoUTM::arcSeries() const
{
    // The series stops at the third power of e2. The UTM scale factor is already in `scale`, so
    // the arcs come out as northings and must not be scaled again.
    const double e2 = square(excentricidad);
    const double e4 = e2 * e2;
    const double e6 = e4 * e2;
    return {
        .A = 1.0 + 3.0 / 4.0 * e2 + 45.0 / 64.0 * e4 + 175.0 / 256.0 * e6,
        .B = 3.0 / 4.0 * e2 + 15.0 / 16.0 * e4 + 525.0 / 512.0 * e6,
        .C = 15.0 / 64.0 * e4 + 105.0 / 256.0 * e6,
        .D = 35.0 / 512.0 * e6,
        .scale = factorEscala * semiejeMayor * (1.0 - e2),
    };
}

double CGeoUTM::Calcula_T1(double phi) const
{
    const auto [A, B, C, D, scale] = serie;
    // The double and triple angle formulas derive the other two sines from this one and a single
    // cosine.
    const double sin2 = std::sin(2.0 * phi);
    const double sin4 = 2.0 * sin2 * std::cos(2.0 * phi);
    const double sin6 = sin2 * (3.0 - 4.0 * sin2 * sin2);
    return scale * (A * phi - B / 2.0 * sin2 + C / 4.0 * sin4 - D / 6.0 * sin6);
}

std::pair<double, double> CGeoUTM::arcAndSlope(double phi, double sin2, double cos2) const
{
    // The arc has to stay the same formula as in Calcula_T1(), because encontrar_fi() uses both
    // for one root. The slope is its derivative term by term, which cancels the divisors 2, 4 and
    // 6.
    const auto [A, B, C, D, scale] = serie;
    const double sin4 = 2.0 * sin2 * cos2;
    const double sin6 = sin2 * (3.0 - 4.0 * sin2 * sin2);
    const double cos4 = 2.0 * cos2 * cos2 - 1.0;
    const double cos6 = cos2 * (4.0 * cos2 * cos2 - 3.0);
    return {scale * (A * phi - B / 2.0 * sin2 + C / 4.0 * sin4 - D / 6.0 * sin6),
            scale * (A - B * cos2 + C * cos4 - D * cos6)};
}

double CGeoUTM::encontrar_fi(double y) const
{
    // The bisection, whose answer is the one that counts, needs the arc only where the root of the arc leaves
    // a step in doubt, which is seldom.
    const std::optional<ArcRoot> root = findArcRootFromRectifying(
        y, y / (serie.scale * serie.A),
        [this](double phi, double sin2, double cos2) { return arcAndSlope(phi, sin2, cos2); });
    const FootpointResult found = bisectFootpoint(
        y, [this](double phi) { return Calcula_T1(phi); }, root);
    if (found.found)
        return found.phi;
    acutPrintf("\nError. Devuelvo Latitud = 0.000");
    acutPrintf("\nfabs(T1 - y)= %1.16lf en una latitud de %1.16lf", std::abs(found.difference), found.phi);
    acutPrintf("\n-------------------------------");
    // Callers get no failure flag: they carry on from latitude 0, and the messages are the only
    // sign.
    return 0.0;
}

void CGeoUTM::GeograficasUTM(double lat, double lon, double& x, double& y, std::int16_t& huso,
                             bool forzar) const
{
    // With `forzar` the zone is an input and must be set. A point at 6.5 degrees belongs to zone
    // 32, but forced into 31 it is measured 3.5 degrees east of the meridian at 3.
    if (!forzar)
        huso = DameHuso(lon);

    const double phi = lat * kRadiansPerDegree;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double nu = scaledNormalRadius(sinPhi);
    const double t = sinPhi / cosPhi;
    const double t2 = t * t;
    const double eta2 = square(excentricidad2 * cosPhi);

    // Both series are polynomials in the arc of the parallel from the central meridian.
    const double arc = (lon - centralMeridian(huso)) * 3600.0 * seno1 * cosPhi;
    const double arc2 = arc * arc;
    const double y4 = (5.0 - t2 + 9.0 * eta2 + 4.0 * eta2 * eta2) / 24.0;
    const double y6 = (61.0 - 58.0 * t2 + t2 * t2 + 270.0 * eta2 - 330.0 * t2 * eta2) / 720.0;
    const double x3 = (1.0 - t2 + eta2) / 6.0;
    const double x5 = (5.0 - 18.0 * t2 + t2 * t2 + 14.0 * eta2 - 58.0 * t2 * eta2) / 120.0;

    // On the central meridian `arc` is 0, which leaves y as the bare meridian arc and x as 500000.
    y = Calcula_T1(phi) + nu * t * arc2 * (0.5 + arc2 * (y4 + arc2 * y6));
    x = kFalseEasting + nu * arc * (1.0 + arc2 * (x3 + arc2 * x5));
}

void CGeoUTM::UTMGeograficas(double x, double y, std::int16_t huso, double& lat, double& lon) const
{
    const double phi = encontrar_fi(y);
    fromFootpoint(x, phi, std::sin(phi), std::cos(phi), huso, lat, lon);
}

void CGeoUTM::UTMGeograficas(const double* x, const double* y, std::size_t count, std::int16_t huso,
                             double* lat, double* lon) const
{
    // Fixed batches keep the scratch arrays on the stack, and the last one may be shorter: 100
    // points run as 64 and 36.
    constexpr std::size_t kBatch = 64;
    double phi[kBatch], sinPhi[kBatch], cosPhi[kBatch];
    for (std::size_t first = 0; first < count; first += kBatch) {
        const std::size_t n = std::min(kBatch, count - first);
        for (std::size_t i = 0; i < n; ++i)
            phi[i] = encontrar_fi(y[first + i]);
        for (std::size_t i = 0; i < n; ++i) {
            sinPhi[i] = std::sin(phi[i]);
            cosPhi[i] = std::cos(phi[i]);
        }
        for (std::size_t i = 0; i < n; ++i)
            fromFootpoint(x[first + i], phi[i], sinPhi[i], cosPhi[i], huso, lat[first + i], lon[first + i]);
    }
}

void CGeoUTM::fromFootpoint(double x, double phi, double sinPhi, double cosPhi, std::int16_t huso,
                            double& lat, double& lon) const
{
    const double t = sinPhi / cosPhi;
    const double t2 = t * t;
    const double t4 = t2 * t2;
    const double eta2 = square(excentricidad2 * cosPhi);
    const double eta4 = eta2 * eta2;

    // The easting offset in units of the scaled radius: 100 km at the equator is about 0.0157.
    const double arc = (x - kFalseEasting) / scaledNormalRadius(sinPhi);
    const double arc2 = arc * arc;
    const double lat2 = (1.0 + eta2) / 2.0;
    const double lat4 = (5.0 + 3.0 * t2 + 6.0 * eta2 - 6.0 * t2 * eta2 - 3.0 * eta4 - 9.0 * t2 * eta4) / 24.0;
    const double lat6 =
        (61.0 + 90.0 * t2 + 45.0 * t4 + 107.0 * eta2 - 162.0 * t2 * eta2 - 45.0 * t4 * eta2) / 720.0;
    const double lon3 = (1.0 + 2.0 * t2 + eta2) / 6.0;
    const double lon5 = (5.0 + 28.0 * t2 + 24.0 * t4 + 6.0 * eta2 + 8.0 * t2 * eta2) / 120.0;

    // Off the central meridian a point lies nearer the equator than its footpoint. `t` has the
    // sign of the hemisphere, so one subtraction serves both.
    lat = phi / kRadiansPerDegree - t * arc2 * (lat2 - arc2 * (lat4 - arc2 * lat6)) * degreesPerRadian;
    lon = centralMeridian(huso) + arc / cosPhi * (1.0 - arc2 * (lon3 - arc2 * lon5)) * degreesPerRadian;
}

void CGeoUTM::GeograficasElipsoide(double L, double M, double zeta, double& RX, double& RY, double& RZ) const
{
    const double phi = L * kRadiansPerDegree;
    // The negated longitude makes east run toward negative RX; longitude 0 lies on positive RY.
    const double lambda = -M * kRadiansPerDegree;
    // At 45 degrees the radius is midway between the two axes. The height is added along the line
    // from the centre.
    const double radius =
        semiejeMayor - std::abs(phi) * (semiejeMayor - semiejeMenor) * 2.0 / std::numbers::pi + zeta;
    RX = radius * std::cos(phi) * std::sin(lambda);
    RY = radius * std::cos(phi) * std::cos(lambda);
    RZ = radius * std::sin(phi);
}

void CGeoUTM::GeograficasElipsoide(double L, double M, double zeta, Point3& punto) const
{
    GeograficasElipsoide(L, M, zeta, punto[kX], punto[kY], punto[kZ]);
}
