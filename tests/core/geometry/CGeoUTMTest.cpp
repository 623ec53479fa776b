/*
 * Checks the conversion between geographic and UTM coordinates on two ellipsoids, against PROJ's
 * cs2cs tool and by converting back. Northings south of the equator are negative, with no offset
 * added. Further tests cover zone numbers, a northing beyond the pole, the array form of the
 * inverse conversion, which has to match the single form bit for bit, and points in space.
 */
#include "core/geometry/CGeoUTM.h"
#include "platform/base/NumberText.h"
#include "tests/support/TestSupport.h"

#include <bit>
#include <cmath>
#include <vector>

namespace {

/// The same conversion by PROJ, whose northern zones have no false northing either.
std::pair<double, double> reference(double lat, double lon, int zone, bool hayford)
{
    const QString ellipsoid = hayford ? "+ellps=intl" : "+ellps=WGS84";
    // cs2cs takes the longitude first here. Both sides name the same ellipsoid, so no datum shift
    // enters the comparison.
    const QList<QByteArray> numbers = runTool("cs2cs",
                                              {"-f", "%.6f", "+proj=longlat", ellipsoid, "+to", "+proj=utm",
                                               formatText("+zone=%d", zone), ellipsoid},
                                              formatUtf8("%.12f %.12f\n", lon, lat).c_str())
                                          .simplified()
                                          .split(' ');
    // Without output from the tool, value() supplies empty texts and the result is 0, 0, which
    // fails the comparison in the caller.
    return {numbers.value(0).toDouble(), numbers.value(1).toDouble()};
}

} // namespace

TEST(CGeoUTM, Zones)
{
    // Apart from 0, a boundary goes to the zone farther from Greenwich: 6 to 32 and -6 to 29. The
    // ends are clamped, so 180 gives 60 and not 61, and NaN gives 1.
    const std::pair<double, int> cases[] = {{0, 31},     {3, 31},     {6, 32},   {-3, 30},
                                            {-6, 29},    {179.9, 60}, {180, 60}, {-180, 1},
                                            {-179.9, 1}, {1e300, 60}, {NAN, 1}};
    for (const auto& [longitude, zone] : cases)
        EXPECT_EQ(CGeoUTM::DameHuso(longitude), zone) << longitude;
}

TEST(CGeoUTM, AgreesWithProjAndComesBack)
{
    const struct {
        double lat, lon;
        std::int16_t zone;
        bool forced;
    } cases[] = {
        {40.4168, -3.7038, 30, false}, {0, 3, 31, false},
        {0.5, 5.99, 31, false},        {-33.9249, 18.4241, 34, false},
        {-54.8, -68.3, 19, false},     {27.9881, 86.925, 45, false},
        {64.1, -21.9, 27, false},      {78.2, 15.6, 33, false},
        {45, 0.01, 31, false},         {40, 1, 30, true},
        {-20, -6.5, 30, true},
    };
    for (const bool hayford : {false, true}) {
        const CGeoUTM utm(hayford);
        for (const auto& c : cases) {
            SCOPED_TRACE(formatUtf8("%g %g hayford=%d", c.lat, c.lon, hayford));
            double x = 0, y = 0, lat = 0, lon = 0;
            // Serves as input when the zone is forced: longitude 1 belongs to zone 31 but is
            // computed in 30, four degrees from the central meridian at -3. Otherwise the call
            // replaces it.
            std::int16_t zone = 30;
            utm.GeograficasUTM(c.lat, c.lon, x, y, zone, c.forced);
            EXPECT_EQ(zone, c.zone);

            const auto [expectedX, expectedY] = reference(c.lat, c.lon, c.zone, hayford);
            // The meridian arc stops at the sixth power of the eccentricity, which shows near the poles.
            EXPECT_LT(std::hypot(x - expectedX, y - expectedY), c.forced || c.lat > 65 ? 0.01 : 0.005);

            // Outside the zone the series keep about a centimetre, which is 1e-7 degrees.
            utm.UTMGeograficas(x, y, zone, lat, lon);
            // 1e-8 degrees of latitude is about a millimetre on the ground.
            EXPECT_NEAR(lat, c.lat, c.forced ? 1e-7 : 1e-8);
            EXPECT_NEAR(lon, c.lon, c.forced ? 1e-7 : 1e-8);
        }
    }
}

TEST(CGeoUTM, ANorthingBeyondThePoleIsReportedAndGivesTheEquator)
{
    const CapturedCommandLine commandLine;
    // Starting at 1 shows that the zero latitude is really written.
    double lat = 1, lon = 1;
    CGeoUTM().UTMGeograficas(500'000, 2e7, 30, lat, lon);
    EXPECT_EQ(lat, 0.0);
    // An easting of 500000 lies on the central meridian, which for zone 30 is 30 * 6 - 183 = -3.
    EXPECT_EQ(lon, -3.0);
    EXPECT_THAT(commandLine.text.toStdString(),
                testing::StartsWith("\nError. Devuelvo Latitud = 0.000\nfabs(T1 - y)= 10002035."));
}

TEST(CGeoUTM, ManyAtOnceGiveTheBitsOfOneByOne)
{
    // More than one batch and a part of another, from pole to pole, a northing beyond the pole among them.
    std::vector<double> x, y;
    for (int i = 0; i < 150; ++i) {
        x.push_back(166'000.0 + 4'567.89 * i);
        y.push_back(-9'990'000.0 + 133'333.3 * i + 1e-7 * i * i);
    }
    // Placed in the middle, so that the failing value has ordinary neighbours whose results it
    // must not disturb.
    y[77] = 2e7;
    const CapturedCommandLine commandLine;
    // Each of the two ellipsoids converts the northing beyond the pole once in bulk and once
    // singly, which makes the four reports counted at the end.
    for (const bool hayford : {false, true}) {
        const CGeoUTM utm(hayford);
        std::vector<double> lat(x.size()), lon(x.size());
        utm.UTMGeograficas(x.data(), y.data(), x.size(), 31, lat.data(), lon.data());
        for (std::size_t i = 0; i < x.size(); ++i) {
            double oneLat = 0, oneLon = 0;
            utm.UTMGeograficas(x[i], y[i], 31, oneLat, oneLon);
            // Compared as bits, since == would take 0.0 and -0.0 for the same.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(lat[i]), std::bit_cast<std::uint64_t>(oneLat)) << i;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(lon[i]), std::bit_cast<std::uint64_t>(oneLon)) << i;
        }
    }
    // The northing beyond the pole is reported each time it is converted.
    EXPECT_EQ(commandLine.text.count("Error. Devuelvo Latitud"), 4);
}

TEST(CGeoUTM, SimpleGlobe)
{
    CGeoUTM utm;
    Point3 p;
    // Longitude 90 falls on the negative x axis, at the equatorial radius plus the height: 6378137
    // + 100 = 6378237.
    utm.GeograficasElipsoide(0, 90, 100, p);
    EXPECT_THAT(p, testing::Pointwise(testing::DoubleNear(1e-6), Point3{-6378237.0, 0, 0}));
    // Switches the same object to the Hayford ellipsoid, whose polar radius of 6356911.946 plus
    // the height of 100 gives the z expected below.
    utm.CambiarElipsoide(true);
    utm.GeograficasElipsoide(-90, 0, 100, p);
    EXPECT_THAT(p, testing::Pointwise(testing::DoubleNear(1e-6), Point3{0, 0, -6357011.946}));
}
