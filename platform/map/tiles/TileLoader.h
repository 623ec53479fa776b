#pragma once

#include "platform/map/tiles/TileSource.h"

#include <QCache>
#include <QSet>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

/// Loads the tiles of one provider in the background and keeps those of the last few views in memory.
/// Destroying it abandons the requests under way at once.
class TileLoader {
public:
    /// `onSettled` is called on a background thread whenever a tile has arrived or has failed.
    TileLoader(const MapProvider& provider, const TileAccess& access, std::function<void()> onSettled);
    ~TileLoader();

    /// Names the tiles of the current view, most urgent first. Those of earlier views that still wait for
    /// their turn are dropped.
    void request(const std::vector<TileId>& tiles);

    /// Empty while the tile is not settled; a null image when it cannot be loaded.
    std::optional<QImage> find(TileId tile);

    /// Blocks until every requested tile is settled; false when the time runs out first.
    bool wait(std::chrono::milliseconds limit);

private:
    using Queue = std::deque<TileId>;

    void readTiles(const std::stop_token& stop);
    void downloadTiles(const std::stop_token& stop, const HttpOptions& options);
    std::optional<TileId> take(Queue& queue, const std::stop_token& stop);
    void passToServer(TileId tile);
    void settle(TileId tile, const QImage& image);

    const TileSource source_;
    const std::function<void()> onSettled_;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    QCache<TileId, QImage> memory_;
    QSet<TileId> wanted_;  ///< of the current view and not settled
    QSet<TileId> started_; ///< in a queue or with a thread
    // The disk has its own queue and thread, so that cached tiles never wait for a slow server.
    Queue diskQueue_;
    Queue serverQueue_;
    std::vector<std::jthread> threads_; // last: they end before what they use
};
