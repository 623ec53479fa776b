/*
 * Sets up the map that the painting tests draw on and offers helpers that make images, routes and
 * markers. Routes and markers are given in pixels of the view and turned into coordinates when
 * they are added, so the map's size, zoom and position must be set before.
 */
#include "tests/platform/map/MapFixture.h"

#include <QBuffer>

QByteArray encodeImage(const QImage& image, const char* format)
{
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, format));
    return buffer.data();
}

QImage plainImage(QRgb color, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

MapFixture::MapFixture()
{
    map.SetProvider(MapProvider::localFolder(folder.filePath("empty"), 19));
    map.resize(640, 480);
    map.SetPosition({40, -3});
    map.Overlays.push_back(overlay);
    // Taken while the overlay is still empty, so this is the bare background that later pixels are
    // compared with.
    emptyColor = map.GrabImage().pixel(0, 0);
}

QImage MapFixture::settledPicture()
{
    EXPECT_TRUE(map.WaitForTiles(std::chrono::seconds(60)));
    return map.GrabImage();
}

std::shared_ptr<MapRoute> MapFixture::addRoute(const std::vector<QPoint>& points, MapPen pen)
{
    std::vector<LatLng> positions;
    for (const QPoint point : points)
        positions.push_back(map.FromLocalToLatLng(point));
    // The returned pointer shares the route with the overlay, so a test that edits it changes what
    // the map draws.
    return overlay->Routes.emplace_back(std::make_shared<MapRoute>(positions, "route", pen));
}

std::shared_ptr<MapMarker> MapFixture::addMarker(MarkerKind kind, QPoint local, const QString& toolTip)
{
    return overlay->Markers.emplace_back(
        std::make_shared<MapMarker>(MapMarker{kind, map.FromLocalToLatLng(local), toolTip}));
}
