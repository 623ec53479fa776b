#pragma once

#include "platform/map/tiles/MapProvider.h"

#include <QStringList>

#include <array>

/// The maps on offer. Settings files store an index into this table, so its order is fixed.
class MapProviderTable {
public:
    static constexpr int kCount = 17;
    static constexpr int kDefaultIndex = 2;

    /// The built-in providers.
    MapProviderTable();

    /// "MapProviders.json" in the per-user configuration folder.
    static QString userFile();

    /// Replaces the providers named in a JSON file, which need not exist:
    ///
    ///     { "YahooMapProvider": { "url": "https://{s}.example.org/{z}/{x}/{y}.png", "scheme": "xyz",
    ///                             "subdomains": "abc", "format": "png", "maxZoom": 19 } }
    ///
    /// Only "url" is needed; "scheme" is "xyz", "tms" or "quadkey". Returns a line for the user about each
    /// faulty entry, whose provider stays as it was.
    [[nodiscard]] QStringList readOverrides(const QString& path = userFile());

    /// The default provider for an index outside the table.
    const MapProvider& at(int index) const;

private:
    std::array<MapProvider, kCount> providers_;
};
