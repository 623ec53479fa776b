#pragma once

#include "platform/map/tiles/TileId.h"

#include <QString>

enum class TileScheme {
    Xyz,     ///< {z}, {x} and {y}, rows counted from the north
    Tms,     ///< the same with rows counted from the south
    Quadkey, ///< {q}: one digit from 0 to 3 for each zoom level
};

/// Where the spherical Web Mercator tiles of one map are.
struct MapProvider {
    QString name{};
    /// An http, https or file address with the placeholders of `scheme`, and {s} for a subdomain.
    QString urlTemplate{};
    TileScheme scheme = TileScheme::Xyz;
    /// One letter or digit for each subdomain.
    QString subdomains{};
    /// "png" or "jpg": names the cached files. Servers mix the two, so a tile is decoded by its content.
    QString format = "png";
    /// Beyond it the map enlarges the tiles of this level.
    int maxZoom = 19;

    /// Tiles stored as <folder>/<z>/<x>/<y>.png.
    static MapProvider localFolder(const QString& folder, int maxZoom);

    /// Why the provider cannot be used; empty when it can.
    QString problem() const;
    bool isLocal() const;
    QString tileUrl(TileId tile) const;

    bool operator==(const MapProvider&) const = default;
};
