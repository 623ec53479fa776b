/*
 * Chooses the tiles that cover a view, draws them from the loader's images and can draw their
 * grid. The list of tiles is made first, at a level no finer than the view's, and painting then
 * looks each one up, falling back on its ancestors. Both steps place a tile through the same local
 * rectangle, so a coarser tile is simply a larger square.
 */
#include "platform/map/TilePainter.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kStandInLevels = 4;

int tileSide(int tileZoom, const MapView& view)
{
    // The tile must not be finer than the view, or the shift would be negative. A tile three
    // levels coarser has a side of 256 << 3 = 2048 pixels.
    return MercatorProjection::kTileSize << (view.zoom - tileZoom);
}

QRect localRect(TileId tile, const MapView& view)
{
    const int side = tileSide(tile.zoom, view);
    return {view.toLocal(MapPixel{std::int64_t{tile.x} * side, std::int64_t{tile.y} * side}),
            QSize(side, side)};
}

/// Draws the part `target` of a tile, which when enlarged can be millions of pixels wide.
void paintPart(QPainter& painter, const QImage& image, const QRect& whole, const QRect& target)
{
    // A 256 pixel image shown 1024 wide gives 0.25, so a target of 256 pixels reads 64 pixels of
    // the image.
    const double scale = double(image.width()) / whole.width();
    const QRectF source(QPointF(target.topLeft() - whole.topLeft()) * scale, QSizeF(target.size()) * scale);
    painter.drawImage(target, image, source);
}

} // namespace

std::vector<TileId> tilesOfView(const MapView& view, int maxZoom)
{
    const auto mapSize = int(MercatorProjection::MapSize(view.zoom));
    // Cutting at the edge of the world leaves no negative pixels, so the divisions below give
    // valid columns and rows.
    const QRect pixels =
        view.rect().translated(int(view.origin.x), int(view.origin.y)) & QRect(0, 0, mapSize, mapSize);
    if (pixels.isEmpty())
        return {};

    const int zoom = std::clamp(maxZoom, 0, view.zoom);
    const int side = tileSide(zoom, view);
    std::vector<TileId> tiles;
    for (int y = pixels.top() / side; y <= pixels.bottom() / side; ++y) {
        for (int x = pixels.left() / side; x <= pixels.right() / side; ++x)
            tiles.push_back({zoom, x, y});
    }
    std::ranges::sort(tiles, {}, [&](TileId tile) {
        return (localRect(tile, view).center() - view.middle()).manhattanLength();
    });
    return tiles;
}

void paintTiles(QPainter& painter, const MapView& view, const std::vector<TileId>& tiles, TileLoader& loader)
{
    for (const TileId tile : tiles) {
        TileId shown = tile;
        std::optional<QImage> image = loader.find(shown);
        // An image that is present but null also ends the search, and then nothing is drawn for
        // this tile.
        while (!image && shown.zoom > std::max(tile.zoom - kStandInLevels, 0)) {
            shown = shown.parent();
            image = loader.find(shown);
        }
        if (image && !image->isNull())
            paintPart(painter, *image, localRect(shown, view), localRect(tile, view) & view.rect());
    }
}

void paintTileGrid(QPainter& painter, const MapView& view)
{
    // A light line beside a dark one shows on any map.
    const QColor dark(0, 0, 0, 150);
    const QColor light(255, 255, 255, 150);
    // The grid follows the view's own zoom, so its squares stay 256 pixels wide even where
    // enlarged tiles are shown.
    for (const TileId tile : tilesOfView(view, view.zoom)) {
        const QRect box = localRect(tile, view);
        painter.fillRect(box.left(), box.top(), box.width(), 1, dark);
        painter.fillRect(box.left(), box.top(), 1, box.height(), dark);
        painter.fillRect(box.left(), box.bottom(), box.width(), 1, light);
        painter.fillRect(box.right(), box.top(), 1, box.height(), light);
    }
}
