#pragma once

#include "platform/map/tiles/MapProvider.h"
#include "platform/net/HttpClient.h"

#include <QImage>

enum class TileAccessMode { ServerAndCache, CacheOnly, ServerOnly };

/// How the tiles of a server are fetched and kept. A local provider's are always read where they are.
struct TileAccess {
    TileAccessMode mode = TileAccessMode::ServerAndCache;
    QString cacheFolder = userCacheFolder();
    int parallelRequests = 4;
    HttpOptions http{.transferTimeout = std::chrono::seconds(30), .maxBytes = 2 * 1024 * 1024};

    static QString userCacheFolder();
};

/// Gets single tiles of one provider. The calls block, may be made from several threads at once, and give a
/// null image when there is no sound tile.
class TileSource {
public:
    TileSource(MapProvider provider, const TileAccess& access);

    /// From the provider's folder or the disk cache.
    QImage read(TileId tile) const;

    bool usesServer() const;
    /// From the server, filling the disk cache. An address that failed is not tried again by this process.
    QImage download(TileId tile, HttpClient& client, const std::stop_token& stop) const;

private:
    QString cachePath(TileId tile) const;
    void store(TileId tile, const QByteArray& bytes) const;

    MapProvider provider_;
    TileAccessMode mode_;
    QString cacheFolder_;
};
