/*
 * Paints the elevation profile of small made-up trails and compares single pixels with positions
 * worked out separately. The fixture owns a library, settings and the graph widget; a test builds
 * a trail, adjusts the settings, grabs the painted widget as an image and asks for the mapping
 * expected from the same trail and settings. That mapping turns distance and elevation into the
 * pixels to look at. The image has to be painted with the settings the mapping is computed from,
 * so both are taken after the last change. Other tests check the way back from pixels to distance
 * and elevation, and the choice of the first level to label.
 */
#include "dialogs/CGraficoLongitudinal.h"

#include "core/settings/CDefectoSendaro.h"
#include "platform/base/NumberText.h"
#include "platform/win/Color.h"
#include "tests/support/TestSupport.h"
#include "trail/CLibreriaSendaro.h"

#include <QPainter>

#include <cmath>
#include <random>

namespace {

// Each part of the picture has its own colour, so a pixel tells what was painted last there.
// qRgb() sets the alpha to 255, as QImage::pixel() returns it for an RGB32 image, so the two
// compare directly.
constexpr QRgb kBackground = qRgb(0, 0, 0);
constexpr QRgb kGps = qRgb(0, 255, 0);
constexpr QRgb kModel = qRgb(0, 0, 255);
constexpr QRgb kWayPoints = qRgb(255, 255, 0);
constexpr QRgb kMarker = qRgb(255, 0, 255);
constexpr QRgb kLabels = qRgb(255, 255, 255);
constexpr QRgb kGrid = qRgb(90, 90, 90);

// A COLORREF holds red in its lowest byte, a QRgb holds blue there. Passing the number on
// unchanged would turn the yellow of kWayPoints into cyan.
COLORREF colourRef(QRgb colour)
{
    return toColorRef(QColor(colour));
}

/// The graph's mapping from distance and elevation to pixels, worked out here from its rules alone.
struct Mapping {
    // The margins `left` and `bottom` and the size are in pixels.
    int left, bottom, width, height;
    // `sx` and `sy` are pixels per metre across and up, `v` is their ratio sy / sx, and `zmin` is
    // the lowest elevation of the trail.
    double sx, sy, v, zmin;
    // Pixels by which the curve is lifted off the axis to centre it; 0 when it fills the height.
    int offset;

    int axisRow() const { return height - bottom; }
    // The top 17 rows stay free. In a graph 240 high with a bottom margin of 5 the axis is at row
    // 235 and 218 rows remain.
    int available() const { return height - bottom - 17; }
    // The elevation at the axis row, which lies below `zmin` as soon as the curve is lifted.
    double lowest() const { return zmin - offset / sy; }
    // Levels are measured from lowest(), not from `zmin`, because they may lie below the trail.
    // With sy 0.5 and offset 3, a level 3 m under `zmin` is trunc(1.5) = 1 row above the axis; the
    // formula of pixel() would give trunc(-1.5) + 3 = 2.
    int row(double z) const { return axisRow() - static_cast<int>(std::trunc((z - lowest()) * sy)); }
    QPoint pixel(double d, double z) const
    {
        return {left + static_cast<int>(std::trunc(d * sx)),
                axisRow() - (static_cast<int>(std::trunc((z - zmin) * sy)) + offset)};
    }
};

class ProfileGraphTest : public testing::Test {
protected:
    ProfileGraphTest()
    {
        graph.lib = &lib;
        graph.dft = &dft;
        graph.resize(600, 240);
        dft.perfilColorFondo = colourRef(kBackground);
        dft.perfilColorGPS = colourRef(kGps);
        dft.perfilColorMDT = colourRef(kModel);
        dft.perfilColorWayPoints = colourRef(kWayPoints);
        dft.perfilColorTexto = colourRef(kMarker);
        dft.perfilColorTextoEjes = colourRef(kLabels);
        dft.perfilColorRejilla = colourRef(kGrid);
        // With pens one pixel wide a way point's line fills a single column, which lets the tests
        // count lines by columns.
        dft.perfilAnchoGPS = dft.perfilAnchoMDT = dft.perfilAnchoWayPoints = 1;
    }

    /// Track points every 100 m eastwards with these GPS elevations; the model's lie `modelAbove` higher.
    _RUTA* trail(const std::vector<double>& elevations, double modelAbove = 40.0)
    {
        // Each call adds a further trail to the library and makes it the one the graph shows;
        // earlier ones stay in the library.
        _RUTA* ruta = lib.IncluyeDato(lib.rutas);
        double x = 0.0;
        for (const double z : elevations) {
            _TRACKPOINT* point = lib.IncluyeDato(ruta->trackPoints);
            point->x = x;
            point->y = 4'000'000.0;
            point->zGPS = z;
            point->zMDT = z + modelAbove;
            x += 100.0;
        }
        graph.ruta = ruta;
        return ruta;
    }

    _WAYPOINT* wayPointAt(_RUTA* ruta, int trackPoint)
    {
        _WAYPOINT* point = lib.IncluyeDato(ruta->wayPoints);
        point->x = ruta->trackPoints.at(trackPoint)->x;
        // Three metres off the track, so the way point does not coincide with a track point and
        // has to be placed by nearness.
        point->y = ruta->trackPoints.at(trackPoint)->y + 3.0;
        return point;
    }

    // Painting also updates values in the widget, such as `exageracion`, so tests read those after
    // this call.
    QImage paint() { return graph.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    /// From the lengths and elevations of the trail, the size of the graph and the settings.
    Mapping expectedMapping(double length, double zmin, double zmax) const
    {
        const QFontMetrics metrics(graph.font());
        Mapping m{};
        // With elevation texts on, the left margin depends on the font, so it is measured with the
        // graph's own font.
        m.left = dft.perfilTextosY ? metrics.horizontalAdvance("00000.0") + 5 : 5;
        m.bottom = dft.perfilTextosX ? metrics.height() + 5 : 5;
        m.width = graph.width();
        m.height = graph.height();
        m.zmin = zmin;
        // Five pixels stay free on the right. A left margin of 5 and a length of 400 m in a width
        // of 600 give 590 / 400 = 1.475 pixels per metre.
        m.sx = (m.width - m.left - 5) / length;
        m.v = dft.perfilEscalaVertical;
        m.sy = m.v * m.sx;
        const double range = zmax - zmin;
        // The wanted exaggeration is kept only if the curve fits. At 1.475 pixels per metre across
        // and v = 1, a range of 210 m needs 309 rows; with 218 available, sy becomes 218 / 210 =
        // 1.038 and v drops to 0.704.
        if (m.sy * range > m.available() || dft.perfilEscalaMaxima) {
            // A flat trail has no range to divide by, so a tenth of a metre stands in.
            m.sy = m.available() / (range == 0.0 ? 0.1 : range);
            m.v = m.sy / m.sx;
        }
        const int drawn = static_cast<int>(std::trunc(range * m.sy));
        // Half of the unused rows go below the curve. With v = 0.2 the same 210 m take 61 rows, so
        // the offset is (218 - 61) / 2 = 78. If rounding leaves a full-height curve one row short,
        // the integer division still gives 0.
        m.offset = drawn < m.available() ? (m.available() - drawn) / 2 : 0;
        return m;
    }

    // The graph holds pointers to `lib` and `dft`, so it is declared after them and destroyed
    // before them.
    CLibreriaSendaro lib;
    CDefectoSendaro dft;
    CGraficoLongitudinal graph;
};

/// The rows of one column where the image has a colour, from `first` to before `end`.
std::vector<int> rowsOf(const QImage& image, int column, QRgb colour, int first = 0, int end = -1)
{
    std::vector<int> rows;
    // Rows come out from top to bottom, which means from high to low elevation. A negative `end`
    // stands for the image's height.
    for (int y = first; y < (end < 0 ? image.height() : end); ++y) {
        if (image.pixel(column, y) == colour)
            rows.push_back(y);
    }
    return rows;
}

int countColumnsWith(const QImage& image, QRgb colour)
{
    int columns = 0;
    for (int x = 0; x < image.width(); ++x)
        columns += !rowsOf(image, x, colour).empty();
    return columns;
}

bool onlyBackground(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kBackground)
                return false;
        }
    }
    return true;
}

TEST_F(ProfileGraphTest, DrawsBothCurvesTheCrossAndOneLinePerWayPointOfARamp)
{
    _RUTA* ruta = trail({100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300});
    const std::array wayPoints = {3, 7};
    for (const int trackPoint : wayPoints)
        wayPointAt(ruta, trackPoint);
    graph.indiceResaltado = 5;
    // Without grid lines the pixels looked at belong to curves, way points, the cross or the axes.
    dft.perfilRejillaVertical = dft.perfilRejillaHorizontal = false;
    const QImage image = paint();
    // The highest elevation is the model's: 300 at the last point plus 40. Both curves share one
    // scale.
    const Mapping m = expectedMapping(1000.0, 100.0, 340.0);

    for (int i = 0; i <= 10; ++i) {
        const double d = 100.0 * i;
        const double z = 100.0 + 20.0 * i;
        const QPoint gps = m.pixel(d, z);
        const bool hasWayPoint = std::ranges::count(wayPoints, i) > 0;
        // The way point's line ends on the curve's own pixel and covers it.
        EXPECT_EQ(image.pixel(gps), hasWayPoint ? kWayPoints : kGps) << i;
        EXPECT_EQ(image.pixel(m.pixel(d, z + 40.0)), kModel) << i;
        if (hasWayPoint) {
            // From the X axis up to the GPS elevation, not on to the model's.
            EXPECT_EQ(rowsOf(image, gps.x(), kWayPoints).front(), gps.y()) << i;
            // One row above the axis, because the axis itself has the colour of kMarker.
            EXPECT_EQ(image.pixel(gps.x(), m.axisRow() - 1), kWayPoints) << i;
        }
    }
    EXPECT_EQ(countColumnsWith(image, kWayPoints), 2);

    // Point 5 lies at 500 m with 200 m by GPS and 240 m in the model, and both curves get a cross.
    for (const double z : {200.0, 240.0}) {
        const QPoint centre = m.pixel(500.0, z);
        const int r = dft.perfilRadioMarca;
        // The arms run diagonally; the pixel probed is one short of the radius, so 3 away from the
        // centre for a radius of 4.
        for (const QPoint corner : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
            EXPECT_EQ(image.pixel(centre + corner * (r - 1)), kMarker) << z;
    }
    EXPECT_EQ(image.pixel(m.left, 20), kMarker);
    EXPECT_EQ(image.pixel(m.width - 8, m.axisRow()), kMarker);
}

TEST_F(ProfileGraphTest, AWindingCurveCoversExactlyThePixelsOfItsTrackPoints)
{
    // Many points share a pixel, steps are uneven and the line is wide.
    std::mt19937 random(7);
    std::normal_distribution<double> rise(0.0, 3.0);
    std::uniform_real_distribution<double> walk(0.0, 2.0);
    std::vector<double> elevations{500.0};
    // Together with the starting value this makes 5001 points for fewer than 600 columns.
    for (int i = 0; i < 5000; ++i)
        elevations.push_back(elevations.back() + rise(random));
    _RUTA* ruta = trail(elevations);
    double east = 0.0;
    for (_TRACKPOINT& point : ruta->trackPoints) {
        // The assignments run from right to left: `east` grows first, then the point takes it.
        point.x = east += walk(random);
        point.y += walk(random);
    }
    // Without the model curve the scale depends on the GPS elevations alone, and without the mark
    // no cross covers the curve.
    dft.perfilVerMDT = false;
    dft.perfilAnchoGPS = 3;
    graph.verMarca = false;
    const QImage image = paint();

    const auto [lowest, highest] = std::ranges::minmax(elevations);
    const Mapping m = expectedMapping(CLibreriaSendaro::DameDatosRuta(ruta, TrailStatistic::Length, false),
                                      lowest, highest);
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(kBackground);
    {
        QPolygon curve;
        double along = 0.0;
        for (const _TRACKPOINT& point : ruta->trackPoints) {
            // The first point has no predecessor and stays at distance 0.
            if (point.anterior)
                along += std::hypot(point.x - point.anterior->x, point.y - point.anterior->y);
            curve << m.pixel(along, point.zGPS);
        }
        QPainter painter(&expected);
        // Width, caps and joins have to match the graph's pen, since they decide which pixels at
        // the bends are covered.
        painter.setPen(QPen(QColor(kGps), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(curve);
    }
    int differences = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Only "GPS colour or not" is compared, so axes, texts and grid do not count as
        // differences.
        for (int x = 0; x < image.width(); ++x)
            differences += (image.pixel(x, y) == kGps) != (expected.pixel(x, y) == kGps);
    }
    EXPECT_EQ(differences, 0);
}

TEST_F(ProfileGraphTest, ElevationTextsAndGridLinesStartAboveTheLowestElevationBelowZero)
{
    trail({-120, -60, 0, 40, 80}, 0.0);
    dft.perfilIntervaloTextosY = 50.0;
    dft.perfilPasoRejillaHorizontal = 25.0;
    const QImage image = paint();
    const Mapping m = expectedMapping(400.0, -120.0, 80.0);
    // The lists below begin at the literal -100, which is the first multiple of 50 shown only
    // while the lowest elevation lies between -150 and -100.
    ASSERT_LT(m.lowest(), -100.0);
    ASSERT_GT(m.lowest(), -150.0);

    // Every level has its tick, from the first above the lowest elevation shown.
    std::vector<int> levels;
    // The upper limit is the elevation at the top of the curve area, above the trail's 80 m by the
    // offset. Higher levels have smaller rows, so each goes to the front to match the order of
    // rowsOf().
    for (int level = -100; level < 80.0 + m.offset / m.sy; level += 50)
        levels.insert(levels.begin(), m.row(level));
    EXPECT_EQ(rowsOf(image, m.left - 3, kLabels, 17, m.axisRow()), levels);

    std::vector<int> lines;
    for (int level = -100; level < 80.0 + m.offset / m.sy; level += 25)
        lines.insert(lines.begin(), m.row(level));
    // Looked at two columns inside the axis, where the grid lines run but the ticks do not count.
    EXPECT_EQ(rowsOf(image, m.left + 2, kGrid, 17, m.axisRow()), lines);
}

TEST(ProfileGraph, TheFirstLevelLiesStrictlyAboveTheLowestElevation)
{
    // The cases fit floor(lowest / step) * step + step: -120 / 50 is -2.4, rounded down to -3, so
    // -150 + 50 = -100. Rounding towards zero would give -50 and miss a level. A lowest elevation
    // that is itself a level is left out: 100 gives 150.
    const struct {
        double lowest, step, first;
    } cases[] = {
        {100, 50, 150}, {-120, 50, -100}, {0, 50, 50}, {-100, 50, -50}, {99.9, 50, 100}, {-0.5, 0.25, -0.25},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CGraficoLongitudinal::firstLevelAbove(c.lowest, c.step), c.first) << c.lowest;
}

TEST_F(ProfileGraphTest, TheLargestScaleFillsTheHeightAndShowsItsExaggeration)
{
    trail({300, 420, 350, 510, 480});
    dft.perfilVerMDT = false;
    dft.perfilEscalaMaxima = true;
    const QImage image = paint();
    const Mapping m = expectedMapping(400.0, 300.0, 510.0);

    // The highest point belongs at row 17; truncating the product may put it at 18.
    EXPECT_NEAR(m.pixel(300.0, 510.0).y(), 17, 1);
    EXPECT_EQ(image.pixel(m.pixel(300.0, 510.0)), kGps);
    // This is the corner where both axes meet, so the curve has to be painted over them.
    EXPECT_EQ(image.pixel(m.pixel(0.0, 300.0)), kGps);
    EXPECT_EQ(m.pixel(0.0, 300.0).y(), m.axisRow());
    EXPECT_DOUBLE_EQ(graph.exageracion, m.v);

    // The text of V, as the painter writes it, stands at the top left.
    const QString text = formatText("V: %1.1lf", m.v);
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(kBackground);
    {
        QPainter painter(&expected);
        painter.setFont(graph.font());
        painter.setPen(QColor(kMarker));
        painter.drawText(QRect(3, 0, 200, 40), Qt::AlignLeft | Qt::AlignTop, text);
    }
    int inked = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 120; ++x) {
            // Only inked pixels are compared, so whatever else the graph paints in this corner
            // does not matter.
            if (expected.pixel(x, y) == kBackground)
                continue;
            ++inked;
            EXPECT_EQ(image.pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
        }
    }
    // An empty text would pass the loop without a single comparison.
    EXPECT_GT(inked, 20);
}

TEST_F(ProfileGraphTest, ASmallExaggerationIsCentredVertically)
{
    trail({300, 420, 350, 510, 480});
    dft.perfilVerMDT = false;
    dft.perfilEscalaMaxima = false;
    dft.perfilEscalaVertical = 0.2;
    const QImage image = paint();
    const Mapping m = expectedMapping(400.0, 300.0, 510.0);
    // Makes sure the curve really is small enough to be lifted; otherwise the centring below would
    // prove nothing.
    ASSERT_GT(m.offset, 20);

    const int top = m.pixel(300.0, 510.0).y();
    const int bottom = m.pixel(0.0, 300.0).y();
    EXPECT_EQ(image.pixel(m.pixel(300.0, 510.0)), kGps);
    EXPECT_EQ(image.pixel(m.pixel(0.0, 300.0)), kGps);
    // The gap above equals the gap below, give or take the row lost when an odd rest is halved.
    EXPECT_NEAR(top - 17, m.axisRow() - bottom, 1);
    EXPECT_DOUBLE_EQ(graph.exageracion, 0.2);
}

TEST_F(ProfileGraphTest, EqualElevationsAreShownOverATenthOfAMetre)
{
    trail({500, 500, 500});
    dft.perfilVerMDT = false;
    // A range of 0 draws 0 rows at either scale, so the line is centred both times; only the
    // elevations at the edges differ.
    for (const bool largest : {true, false}) {
        dft.perfilEscalaMaxima = largest;
        const QImage image = paint();
        const Mapping m = expectedMapping(200.0, 500.0, 500.0);
        EXPECT_EQ(image.pixel(m.pixel(100.0, 500.0)), kGps);
        EXPECT_NEAR(m.pixel(100.0, 500.0).y(), m.axisRow() - m.available() / 2, 1);
        double distance = 0.0, top = 0.0, bottom = 0.0;
        graph.DameCoordenadas(m.left, 17, distance, top);
        graph.DameCoordenadas(m.left, m.axisRow(), distance, bottom);
        if (largest) {
            // The whole height covers 0.1 m here, and the tolerance is what one row is worth.
            EXPECT_NEAR(top - bottom, 0.1, 0.1 / m.available());
        }
        EXPECT_NEAR((top + bottom) / 2, 500.0, 1.0 / m.sy);
    }
}

TEST_F(ProfileGraphTest, WithoutTwoTrackPointsOnlyTheBackgroundIsPainted)
{
    // A single point gives a length of 0, from which no horizontal scale can be computed; an empty
    // trail has no elevations either.
    for (const std::vector<double>& elevations : {std::vector<double>{250}, std::vector<double>{}}) {
        trail(elevations);
        EXPECT_TRUE(onlyBackground(paint())) << elevations.size();
    }
    graph.ruta = nullptr;
    EXPECT_TRUE(onlyBackground(paint()));
}

TEST_F(ProfileGraphTest, PixelsConvertBackToTheirDistanceAndElevationWithinAPixel)
{
    trail({-40, 15, 120, 60});
    // Painted for its effect on the widget; the image itself is dropped.
    paint();
    // The 160 is the model's highest point, 120 + 40.
    const Mapping m = expectedMapping(300.0, -40.0, 160.0);
    for (int x = m.left; x <= m.width - 5; x += 7) {
        for (int y = 17; y <= m.axisRow(); y += 5) {
            double distance = 0.0, elevation = 0.0;
            EXPECT_TRUE(graph.DameCoordenadas(x, y, distance, elevation));
            const QPoint back = m.pixel(distance, elevation);
            // Truncation on the way to pixels can move the result by one, hence the tolerance.
            EXPECT_NEAR(back.x(), x, 1) << x << ", " << y;
            EXPECT_NEAR(back.y(), y, 1) << x << ", " << y;
        }
    }
}

} // namespace
