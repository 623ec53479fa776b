#pragma once

#include "core/geometry/Point3.h"

#include <cstddef>
#include <cstdint>
#include <utility>

/// Converts between degrees and UTM metres on WGS84 or International 1924.
/// Zones are plain 6-degree bands, and there is no false northing: south of the equator Y is negative.
class CGeoUTM {
public:
    explicit CGeoUTM(bool Hayford = false);

    /// Switches to International 1924 (true) or WGS84 (false).
    void CambiarElipsoide(bool Hayford);

    /// The zone, 1 to 60, of a longitude. A western border meridian belongs to the zone west of it.
    static std::int16_t DameHuso(double M);

    /// Converts in the zone `huso` when `forzar` is set, else in the point's own zone, which is written back.
    void GeograficasUTM(double lat, double lon, double& x, double& y, std::int16_t& huso, bool forzar) const;

    void UTMGeograficas(double x, double y, std::int16_t huso, double& lat, double& lon) const;

    /// The same for `count` points at once, to the same bits: each step is taken for all of them before the
    /// next, so that the processor overlaps the conversions instead of waiting on each one's long chain.
    void UTMGeograficas(const double* x, const double* y, std::size_t count, std::int16_t huso, double* lat,
                        double* lon) const;

    /// Places latitude L, longitude M and height `zeta` on the simple globe used for drawing, whose radius
    /// falls linearly from the equator to the poles.
    void GeograficasElipsoide(double L, double M, double zeta, double& RX, double& RY, double& RZ) const;
    void GeograficasElipsoide(double L, double M, double zeta, Point3& punto) const;

private:
    /// The meridian arc is scale * (A phi - B/2 sin 2phi + C/4 sin 4phi - D/6 sin 6phi).
    struct ArcSeries {
        double A, B, C, D, scale;
    };
    ArcSeries arcSeries() const;

    /// The northing of a latitude (radians) on the central meridian.
    double Calcula_T1(double phi) const;

    /// The same, and how fast it grows with the latitude (metres per radian), from the sine and cosine of
    /// 2 phi.
    std::pair<double, double> arcAndSlope(double phi, double sin2, double cos2) const;

    /// The footpoint latitude (radians) of a northing; 0, with a message, beyond the poles.
    double encontrar_fi(double y) const;

    /// The radius of curvature across the meridian, times the scale factor.
    double scaledNormalRadius(double sinPhi) const;

    /// The latitude and longitude of easting `x` from its footpoint latitude `phi` and its sine and cosine.
    void fromFootpoint(double x, double phi, double sinPhi, double cosPhi, std::int16_t huso, double& lat,
                       double& lon) const;

    double semiejeMayor = 0.0;
    double semiejeMenor = 0.0;
    double excentricidad = 0.0;
    double excentricidad2 = 0.0; ///< The second eccentricity, not a square.
    ArcSeries serie{};           ///< arcSeries() of the ellipsoid, kept for the conversions.
};
