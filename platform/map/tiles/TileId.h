#pragma once

#include <QHashFunctions>

/// A tile by column and row, counted from the north-west corner of the map.
struct TileId {
    int zoom = 0;
    int x = 0;
    int y = 0;

    /// The tile of the next smaller zoom level that covers this one.
    TileId parent() const { return {zoom - 1, x / 2, y / 2}; }

    bool operator==(const TileId&) const = default;
};

inline std::size_t qHash(TileId tile, std::size_t seed = 0)
{
    return qHashMulti(seed, tile.zoom, tile.x, tile.y);
}
