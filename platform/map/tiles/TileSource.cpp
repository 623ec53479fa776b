/*
 * Fetches one tile from a local folder, the disk cache or the server, and passes the bytes through
 * decodeTile() in every case. A caller tries read() first and, if usesServer() allows it,
 * download(). The methods are const and change no member, so threads can share a source; the
 * addresses that failed are shared by the whole process and have a lock of their own.
 */
#include "platform/map/tiles/TileSource.h"

#include "platform/base/ByteWriter.h"
#include "platform/win/KnownFolders.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QSet>
#include <QUrl>

#include <mutex>

namespace {

/// A few bytes can claim to be a huge picture.
constexpr int kMaxTileSide = 1024;

class FailedAddresses {
public:
    void add(const QString& url)
    {
        const std::scoped_lock lock(mutex_);
        urls_.insert(url);
    }

    bool contains(const QString& url) const
    {
        const std::scoped_lock lock(mutex_);
        return urls_.contains(url);
    }

private:
    mutable std::mutex mutex_;
    QSet<QString> urls_;
};

FailedAddresses failedAddresses;

QImage decodeTile(QIODevice& device)
{
    // A tile missing from the disk ends here, as a null image.
    if (!device.open(QIODevice::ReadOnly))
        return {};
    // Naming the format keeps a server's bytes away from every other image plug-in.
    QImageReader reader(&device, device.peek(4) == "\x89PNG" ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead())
        return {};
    // The size comes from the header, before any pixels are decoded. A picture of 512 x 512
    // passes; 512 x 256 and 2048 x 2048 do not.
    const QSize size = reader.size();
    if (size.width() != size.height() || size.width() > kMaxTileSide)
        return {};
    const QImage image = reader.read();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

/// Named after the tiles' address, so that a provider pointed elsewhere does not show its former tiles.
QString cacheName(const MapProvider& provider)
{
    const QString sample = provider.tileUrl({1, 0, 0});
    const QByteArray hash = QCryptographicHash::hash(sample.toUtf8(), QCryptographicHash::Sha256);
    // The host makes the folder recognisable; the hash tells apart providers that share a host.
    return QUrl(sample).host() + '-' + hash.toHex().left(12);
}

} // namespace

QString TileAccess::userCacheFolder()
{
    return QDir(KnownFolders::userCache()).filePath("Talvo/Caminova/tiles");
}

// cacheName() must read the member, because the parameter has been moved from. This relies on
// provider_ being declared before cacheFolder_.
TileSource::TileSource(MapProvider provider, const TileAccess& access)
    : provider_(std::move(provider)), mode_(access.mode),
      cacheFolder_(QDir(access.cacheFolder).filePath(cacheName(provider_)))
{
}

QImage TileSource::read(TileId tile) const
{
    // The null image makes the loader turn to the server. A local provider ignores the mode.
    if (!provider_.isLocal() && mode_ == TileAccessMode::ServerOnly)
        return {};
    QFile file(provider_.isLocal() ? QUrl(provider_.tileUrl(tile)).toLocalFile() : cachePath(tile));
    return decodeTile(file);
}

bool TileSource::usesServer() const
{
    return !provider_.isLocal() && mode_ != TileAccessMode::CacheOnly;
}

QImage TileSource::download(TileId tile, HttpClient& client, const std::stop_token& stop) const
{
    const QString url = provider_.tileUrl(tile);
    if (failedAddresses.contains(url))
        return {};
    QByteArray bytes;
    // A cancelled request says nothing about the address, so it is not recorded as failed. After
    // other errors `bytes` is empty, decoding fails and the address is recorded below.
    if (client.get(url, bytes, stop).error == HttpError::Cancelled)
        return {};

    QBuffer buffer(&bytes);
    const QImage image = decodeTile(buffer);
    // The bytes are stored as received, and only once they have proved to be a tile.
    if (image.isNull())
        failedAddresses.add(url);
    else if (mode_ == TileAccessMode::ServerAndCache)
        store(tile, bytes);
    return image;
}

QString TileSource::cachePath(TileId tile) const
{
    // Zoom 3, column 5, row 2 and format "jpg" give "3/5/2.jpg" below the provider's folder.
    return QDir(cacheFolder_)
        .filePath(QString("%1/%2/%3.").arg(tile.zoom).arg(tile.x).arg(tile.y) + provider_.format);
}

void TileSource::store(TileId tile, const QByteArray& bytes) const
{
    const QString path = cachePath(tile);
    QDir().mkpath(QFileInfo(path).path());
    ByteWriter writer(path);
    writer.writeText({bytes.constData(), std::size_t(bytes.size())});
    // A cache that cannot be written costs only another download.
    std::ignore = writer.commit();
}
