#pragma once

#include "platform/map/MapView.h"
#include "platform/map/tiles/TileLoader.h"

class QPainter;

/// The tiles that cover a view, from its middle outward. They are of level `maxZoom` when the view is closer.
std::vector<TileId> tilesOfView(const MapView& view, int maxZoom);

/// Draws the tiles that the loader has. One still on its way is stood in for by an enlarged piece of a
/// coarser tile in memory; one that failed is left out.
void paintTiles(QPainter& painter, const MapView& view, const std::vector<TileId>& tiles, TileLoader& loader);

void paintTileGrid(QPainter& painter, const MapView& view);
