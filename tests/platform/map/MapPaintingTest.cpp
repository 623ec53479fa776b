/*
 * Draws maps into images and checks single pixels or whole pictures. Tiles are written as files to
 * a folder whose provider the map then reads, while routes and markers go to the overlay. Most
 * expectations rest on strong plain colours, so a pixel tells which tile, line or marker is on
 * top. Tests of changes compare the map, which has drawn before, with a new one given the same
 * state.
 */
#include "tests/platform/map/MapFixture.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);

struct MapPaintingTest : MapFixture {
    /// Characters that mean something in an address or in a template.
    QString tileFolder = folder.filePath("tiles #1 {x} 50%");

    void writeTile(TileId tile, const QImage& image)
    {
        // arg applies to the literal alone and not to the joined path, so the percent sign in the
        // folder's name is never taken for a place marker.
        writeFile(tileFolder + QString("/%1/%2/%3.png").arg(tile.zoom).arg(tile.x).arg(tile.y),
                  encodeImage(image));
    }

    /// A spiral around the middle of the view that runs out of it on every side.
    std::shared_ptr<MapRoute> addSpiral(int count)
    {
        // part runs from 0 to just below 1 and sets both radius and angle: 60 radians make about
        // nine and a half turns, while the radius grows to 0.15 degrees of latitude and 0.2 of
        // longitude.
        std::vector<LatLng> points;
        for (int i = 0; i < count; ++i) {
            const double part = double(i) / count;
            points.push_back({40 + 0.15 * part * std::sin(60 * part), -3 + 0.2 * part * std::cos(60 * part)});
        }
        return overlay->Routes.emplace_back(std::make_shared<MapRoute>(points, "spiral", MapPen{kBlue, 5}));
    }

    /// What a map that has drawn nothing before shows.
    QImage freshPicture()
    {
        MapWidget fresh;
        fresh.SetProvider(map.Provider());
        fresh.resize(map.size());
        fresh.SetZoom(map.Zoom());
        fresh.SetPosition(map.Position());
        // Copies pointers, so both maps draw the same routes and markers, with all edits made so
        // far.
        fresh.Overlays = map.Overlays;
        return fresh.GrabImage();
    }
};

/// The largest difference in the red of two pictures; smoothed edges differ a little with where a line is
/// cut.
int largestDifference(const QImage& a, const QImage& b)
{
    // Walks over the first picture's size, so the second must be at least as large.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            largest = std::max(largest, std::abs(qRed(a.pixel(x, y)) - qRed(b.pixel(x, y))));
    }
    return largest;
}

TEST_F(MapPaintingTest, ShowsFileTilesARouteAndTheThreeMarkers)
{
    // Gives each of the twelve tiles its own colour: x % 4 and y % 3 do not repeat within the
    // ranges below. Tile 2014, 1551 gets red 190 + 2 * 15 = 220 and green 200.
    const auto tileColor = [](int x, int y) { return qRgb(190 + x % 4 * 15, 200 + y % 3 * 20, 190); };
    for (int x = 2012; x <= 2015; ++x) {
        for (int y = 1549; y <= 1551; ++y) {
            QImage tile = plainImage(tileColor(x, y));
            QPainter(&tile).drawText(tile.rect(), Qt::AlignCenter, QString("12 / %1 / %2").arg(x).arg(y));
            writeTile({12, x, y}, tile);
        }
    }
    map.SetProvider(MapProvider::localFolder(tileFolder, 19));

    const std::vector<LatLng> trail{
        {39.96, -3.09}, {40.02, -3.05}, {39.985, -3.01}, {40.04, -2.96}, {39.97, -2.91}};
    overlay->Routes.push_back(std::make_shared<MapRoute>(trail, "7", MapPen{kBlue, 3}));
    addMarker(MarkerKind::GreenPin, {120, 100}, "never shown");
    addMarker(MarkerKind::RedPin, {600, 20}, "7, 2 (0) ->  Fuente")->ToolTipShown = true;
    const auto cross = addMarker(MarkerKind::Cross, {330, 400}, "7 - 18250.125m z= 812.000m");
    cross->Pen = {kRed, 3};
    cross->ToolTipShown = true;

    const QImage picture = settledPicture();
    for (const LatLng vertex : trail)
        EXPECT_EQ(picture.pixel(map.FromLatLngToLocal(vertex)), kBlue);
    // Eight pixels above the marker's position, since the pin stands on its point.
    EXPECT_GT(picture.pixelColor(120, 92).green(), picture.pixelColor(120, 92).red() + 100);
    EXPECT_GT(picture.pixelColor(600, 12).red(), picture.pixelColor(600, 12).green() + 100);
    EXPECT_EQ(picture.pixel(330, 400), kRed);
    // The first pixel of tile 2014, 1551. One pixel up and left already belongs to tile 2013,
    // 1550, so an offset of a single pixel would show.
    const QPoint corner = map.View().toLocal(MapPixel{2014 * 256, 1551 * 256});
    EXPECT_EQ(picture.pixel(corner), tileColor(2014, 1551));
    EXPECT_EQ(picture.pixel(corner - QPoint(1, 1)), tileColor(2013, 1550));

    // The first marker has a tool tip text that must stay hidden until it is switched on; only
    // then may the picture change.
    overlay->Markers[0]->ToolTipShown = true;
    EXPECT_NE(map.GrabImage(), picture);
    overlay->Markers[0]->ToolTipShown = false;

    map.SetShowTileGridLines(true);
    const QImage withGrid = map.GrabImage();
    EXPECT_NE(withGrid.pixel(corner), picture.pixel(corner));
    // The grid line covers the tile's edge but not the pixel next to it, diagonally inside.
    EXPECT_EQ(withGrid.pixel(corner + QPoint(1, 1)), picture.pixel(corner + QPoint(1, 1)));
    EXPECT_TRUE(map.grab().save(artefactPath("map/widget.png")));
}

TEST_F(MapPaintingTest, EnlargesTheRightPartOfATileBeyondTheProvidersZoom)
{
    // The last tile of the world: blue with a red south-east quarter.
    for (const int providerZoom : {21, 17, 10, 1}) {
        SCOPED_TRACE(providerZoom);
        // Tile numbers at zoom z run from 0 to 2^z - 1, so at zoom 10 the last one is 1023.
        const int last = (1 << providerZoom) - 1;
        QImage tile = plainImage(kBlue);
        QPainter(&tile).fillRect(128, 128, 128, 128, kRed);
        writeTile({providerZoom, last, last}, tile);
        // The folder goes no deeper than this zoom, so at zoom 22 a part of its tile has to be
        // enlarged: each tile pixel covers 2 pixels from zoom 21 and 2^21 from zoom 1.
        map.SetProvider(MapProvider::localFolder(tileFolder, providerZoom));
        map.SetZoom(22);

        // Puts the given pixel of the last tile in the middle of the view and reads the colour
        // there. The points used are two pixels on either side of the border at 128, so a wrong
        // part or a shifted one gives the other colour.
        const auto colorAt = [&](int x, int y) {
            map.SetPosition(
                MercatorProjection::FromPixelToLatLng({last * 256LL + x, last * 256LL + y}, providerZoom));
            return settledPicture().pixel(map.View().middle());
        };
        EXPECT_EQ(colorAt(130, 130), kRed);
        EXPECT_EQ(colorAt(126, 130), kBlue);
        EXPECT_EQ(colorAt(130, 126), kBlue);
    }
}

TEST_F(MapPaintingTest, DrawsAtZoom22ASegmentWhoseEndsAreContinentsAway)
{
    map.SetZoom(22);
    // The world is 2^30 pixels wide at zoom 22, about 1,074 million, so ends this far from the
    // view are still on it. Lines of that length test the clipping and the precision of the
    // coordinates.
    const int far = 300'000'000;
    addRoute({{320 - far, 240 - far}, {320 + far, 240 + far}}, {kBlue, 3});
    addRoute({{-far, 50}, {far, 50}}, {kRed, 1});

    const QImage picture = map.GrabImage();
    for (const int y : {0, 240, 479}) {
        // The diagonal passes through 320, 240 with slope 1, so x is y + 80. Five pixels to the
        // right is about 3.5 from the line, beyond half of its width of 3.
        EXPECT_EQ(picture.pixel(80 + y, y), kBlue);
        EXPECT_EQ(picture.pixel(85 + y, y), emptyColor);
    }
    EXPECT_EQ(picture.pixel(600, 50), kRed);
    EXPECT_EQ(picture.pixel(600, 49), emptyColor);
    EXPECT_EQ(picture.pixel(600, 51), emptyColor);
}

TEST_F(MapPaintingTest, EveryVertexOfALongRouteLiesOnItsLineAtEveryZoom)
{
    const auto spiral = addSpiral(300'000);
    // A way out and back along one line, which a careless simplification drops.
    addRoute({{10, 470}, {300, 470}, {20, 470}}, {kBlue, 5});
    EXPECT_TRUE(map.GrabImage().save(artefactPath("map/long-route.png")));
    // The turning point is the only place where the route reaches this far, so it shows whether
    // that vertex was kept.
    EXPECT_EQ(map.GrabImage().pixel(300, 470), kBlue);

    // Centres on a vertex two thirds along the spiral, so that part of the route is still in view
    // at the closest zoom.
    map.SetPosition(spiral->Points()[200'000]);
    for (const int zoom : {1, 6, 11, 12, 17, 22}) {
        map.SetZoom(zoom);
        const QImage picture = map.GrabImage();
        const MapView view = map.View();
        for (const LatLng vertex : spiral->Points()) {
            if (const QPoint local = view.toLocal(vertex); view.rect().contains(local)) {
                // The line has no red. Allowing up to half leaves room for smoothed edges.
                ASSERT_LT(qRed(picture.pixel(local)), 128) << "zoom " << zoom;
            }
        }
    }
}

// The changes run in order on the same map, each starting from the state the one before has left,
// with a picture drawn in between. Anything the map keeps from that picture must be given up or
// adjusted.
TEST_F(MapPaintingTest, NoChangeLeavesAStalePictureOfALongRoute)
{
    const auto spiral = addSpiral(5000);
    const auto band = addRoute({{0, 0}, {600, 400}}, {kRed, 5});
    // Taken before the first picture and used again later. The spiral pointer keeps the route
    // alive even after it is removed from the overlay.
    std::vector<LatLng>& heldPoints = spiral->EditPoints();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"drag",
         [&] {
             // Moves the view by a little, 37 pixels right and 19 up from its middle at 320, 240,
             // so most of the earlier picture is still in view.
             map.SetPosition(map.FromLocalToLatLng({357, 221}));
         }},
        {"drag back",
         [&] {
             map.SetPosition(map.FromLocalToLatLng({200, 400}));
         }},
        {"short route", [&] { band->EditPoints()[1] = map.Position(); }},
        {"edit",
         [&] {
             spiral->EditPoints()[100] = map.FromLocalToLatLng({5, 5});
         }},
        {"edit through a held reference",
         [&] {
             // Nothing tells the route of a change made through the old reference, so the call
             // after it has to announce the change.
             heldPoints.resize(2500);
             map.UpdateRouteLocalPosition(*spiral);
         }},
        {"pen", [&] { spiral->Pen.width = 12; }},
        {"zoom", [&] { map.SetZoom(11); }},
        {"resize", [&] { map.resize(700, 500); }},
        {"removal", [&] { std::erase(overlay->Routes, spiral); }},
    };
    for (const auto& [name, change] : changes) {
        const QImage before = map.GrabImage();
        change();
        const QImage after = map.GrabImage();
        // Without this check a change that had no visible effect would pass the comparison below
        // unnoticed.
        EXPECT_NE(after, before) << name;
        EXPECT_LT(largestDifference(after, freshPicture()), 80) << name;
    }
}

TEST_F(MapPaintingTest, LaterOverlaysCoverEarlierOnes)
{
    // Routes with no point or a single one must not upset the drawing; neither has a line to show.
    addRoute({}, {kRed, 3});
    addRoute({{100, 100}}, {kRed, 3});
    addMarker(MarkerKind::Cross, {200, 100})->Pen = {kRed, 3};
    // addRoute adds to whatever overlay points to, so from here on routes go to the second one.
    // The map still holds the first.
    overlay = map.Overlays.emplace_back(std::make_shared<MapOverlay>("above"));
    addRoute({{100, 100}, {300, 100}}, {kBlue, 3});
    EXPECT_EQ(map.GrabImage().pixel(200, 100), kBlue);

    // The order in the list is the drawing order, so turning it round brings the red cross to the
    // top without any change to the routes or markers.
    std::ranges::reverse(map.Overlays);
    EXPECT_EQ(map.GrabImage().pixel(200, 100), kRed);
}

} // namespace
