/*
 * Carries tiles from a request to memory through two queues. One thread reads the disk queue and
 * passes what it misses to the server queue, which several download threads share; both paths end
 * in settle(). One mutex guards the cache, the sets and the queues, and one condition variable
 * wakes the workers as well as wait(). Reading and downloading happen outside the lock.
 */
#include "platform/map/tiles/TileLoader.h"

namespace {
/// Zooming through five levels and back loads nothing twice.
constexpr qsizetype kViewsInMemory = 5;
} // namespace

TileLoader::TileLoader(const MapProvider& provider, const TileAccess& access, std::function<void()> onSettled)
    : source_(provider, access), onSettled_(std::move(onSettled))
{
    threads_.emplace_back([this](const std::stop_token& stop) { readTiles(stop); });
    // No download threads start when the server is not used. Each thread gets its own copy of the
    // options, since `access` is a reference that may be gone by the time it runs.
    for (int i = 0; source_.usesServer() && i < access.parallelRequests; ++i)
        threads_.emplace_back(
            [this, http = access.http](const std::stop_token& stop) { downloadTiles(stop, http); });
}

TileLoader::~TileLoader()
{
    // All at once: while one thread is being joined the others must not start new requests.
    for (std::jthread& thread : threads_)
        thread.request_stop();
}

void TileLoader::request(const std::vector<TileId>& tiles)
{
    const std::scoped_lock lock(mutex_);
    // Each image costs 1, so the limit counts tiles: a view of 40 raises it to 200. It never
    // shrinks, so a smaller view evicts nothing by itself.
    memory_.setMaxCost(std::max(memory_.maxCost(), kViewsInMemory * qsizetype(tiles.size())));

    wanted_.clear();
    for (const TileId tile : tiles) {
        // A failed tile is in memory as a null image, so it is not requested again until the cache
        // evicts it.
        if (memory_.object(tile))
            continue;
        wanted_.insert(tile);
        if (!started_.contains(tile)) {
            started_.insert(tile);
            diskQueue_.push_back(tile);
        }
    }
    changed_.notify_all();
}

std::optional<QImage> TileLoader::find(TileId tile)
{
    const std::scoped_lock lock(mutex_);
    const QImage* image = memory_.object(tile);
    return image ? std::optional(*image) : std::nullopt;
}

bool TileLoader::wait(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return wanted_.isEmpty(); });
}

void TileLoader::readTiles(const std::stop_token& stop)
{
    while (const auto tile = take(diskQueue_, stop)) {
        const QImage image = source_.read(*tile);
        if (image.isNull() && source_.usesServer())
            passToServer(*tile);
        else
            settle(*tile, image);
    }
}

void TileLoader::downloadTiles(const std::stop_token& stop, const HttpOptions& options)
{
    HttpClient client(options);
    // The client lives as long as the thread, so its connections serve one tile after another.
    while (const auto tile = take(serverQueue_, stop))
        settle(*tile, source_.download(*tile, client, stop));
}

/// Waits for the next tile of the queue that is still wanted; empty when the thread is to end.
std::optional<TileId> TileLoader::take(Queue& queue, const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    // The wait also returns true when a stop arrives while the queue still has tiles, hence the
    // second check.
    while (changed_.wait(lock, stop, [&] { return !queue.empty(); }) && !stop.stop_requested()) {
        const TileId tile = queue.front();
        queue.pop_front();
        if (wanted_.contains(tile))
            return tile;
        // Forgotten, so that a later request() can queue the tile again.
        started_.remove(tile);
    }
    return std::nullopt;
}

void TileLoader::passToServer(TileId tile)
{
    const std::scoped_lock lock(mutex_);
    serverQueue_.push_back(tile);
    changed_.notify_all();
}

void TileLoader::settle(TileId tile, const QImage& image)
{
    {
        const std::scoped_lock lock(mutex_);
        memory_.insert(tile, new QImage(image)); // the cache owns it
        wanted_.remove(tile);
        started_.remove(tile);
        changed_.notify_all();
    }
    // Called after the lock is released, so the callback may call find() or request() without a
    // deadlock.
    onSettled_();
}
