/*
 * Runs a map widget against a local HTTP server and checks where its tiles come from: memory, the
 * disk cache or the server. Each test sets the server's answers, changes the access settings if
 * needed and calls restart(), which empties the memory so that the next picture has to use the
 * disk or the server. The outcome is read from the colours in the picture, the server's list of
 * requests and the files in the cache folder. That list keeps growing during a test, so an
 * unchanged count means that nothing was asked for.
 */
#include "tests/platform/map/MapFixture.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QDirIterator>
#include <QScreen>
#include <QTest>
#include <QUuid>

using namespace std::chrono_literals;
using Delivery = HttpAnswer::Delivery;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
// Four columns by three rows. At zoom 12 the middle is pixel 515550, 396969, so 700 by 480 pixels
// reach from 515200 to 515899 across and from 396729 to 397208 down; divided by 256 that is 2012
// to 2015 and 1549 to 1551.
constexpr int kTilesInView = 12;

/// The view holds columns 2012 to 2015 and rows 1549 to 1551; its middle is in tile 2013, 1550.
struct MapTilesTest : MapFixture {
    MapTilesTest()
    {
        map.resize(700, 480);
        access.cacheFolder = folder.filePath("cache");
        server.serveOthers({encodeImage(plainImage(kGreen))});
        map.SetProvider({"test", server.url(prefix + "{z}/{x}/{y}")});
        restart();
    }

    /// Applies `access` and forgets the tiles in memory.
    void restart() { map.SetTileAccess(access); }

    // The colour of the middle tile alone, which a test can serve separately through middleTile.
    QRgb middleColor() { return settledPicture().pixel(map.View().middle()); }

    // Searches subfolders and hidden files too, so the tests need not know the cache's layout and
    // a leftover temporary file would be counted.
    QStringList cachedFiles() const
    {
        QStringList files;
        for (QDirIterator file(access.cacheFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             file.hasNext();)
            files.append(file.next());
        return files;
    }

    LoopbackHttpServer server;
    // Tests edit these settings and then hand them to the map with restart().
    TileAccess access;
    // Failed addresses are remembered by the process, and a later test may be given the same port.
    QString prefix = '/' + QUuid::createUuid().toString(QUuid::Id128) + '/';
    // Built from prefix, so it has to be declared after it: members are initialised in the order
    // of declaration.
    QString middleTile = prefix + "12/2013/1550";
};

TEST_F(MapTilesTest, TheCacheFillsAndASecondViewMakesNoRequest)
{
    server.serve(middleTile, {encodeImage(plainImage(kYellow))});
    const QImage first = settledPicture();
    EXPECT_EQ(first.pixel(map.View().middle()), kYellow);
    EXPECT_EQ(first.pixel(699, 479), kGreen);
    EXPECT_THAT(server.requests(), SizeIs(kTilesInView));
    EXPECT_THAT(cachedFiles(), SizeIs(kTilesInView));

    restart();
    EXPECT_EQ(settledPicture(), first);
    EXPECT_THAT(server.requests(), SizeIs(kTilesInView));

    // Whichever file comes first will do: a cached tile that cannot be decoded is fetched again,
    // and just that one, which makes 13 requests.
    writeFile(cachedFiles().first(), "damaged");
    restart();
    EXPECT_EQ(settledPicture(), first);
    EXPECT_THAT(server.requests(), SizeIs(kTilesInView + 1));
}

// Both providers are called "test", so a cache that told tiles apart by provider name alone would
// show the green ones again.
TEST_F(MapTilesTest, AProviderPointedElsewhereDoesNotShowItsFormerTiles)
{
    EXPECT_EQ(middleColor(), kGreen);
    // A plain grey of 128 survives JPEG exactly, because its samples become zero after the
    // format's level shift. The picture is also larger than a 256 pixel tile and must still be
    // accepted.
    server.serveOthers({encodeImage(plainImage(qRgb(128, 128, 128), 512), "jpg")});
    map.SetProvider({"test", server.url(prefix + "other/{z}/{x}/{y}")});
    EXPECT_EQ(middleColor(), qRgb(128, 128, 128));
}

TEST_F(MapTilesTest, ABadTileStaysEmptyIsNotCachedAndIsNotAskedForAgain)
{
    const QByteArray good = encodeImage(plainImage(kYellow));
    // The 404 carries a good picture, so the status has to decide. The oversized body begins with
    // a good picture too and announces no length, so the limit must be applied while the bytes
    // arrive.
    const std::pair<QString, HttpAnswer> cases[] = {
        {"missing", {good, 404}},
        {"text", {"<html>Quota exceeded</html>"}},
        {"truncated", {good.first(good.size() / 2)}},
        {"other-format", {encodeImage(plainImage(kYellow), "ppm")}},
        {"oversized-body", {good + QByteArray(access.http.maxBytes, '\0'), 200, Delivery::WithoutLength}},
        {"oversized-picture", {encodeImage(plainImage(kYellow, 1025))}},
    };
    // So small a view lies wholly inside the middle tile, which makes one request per case the
    // right count.
    map.resize(20, 20);
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(qPrintable(name));
        server.serveOthers(answer);
        map.SetProvider({name, server.url(prefix + name + "/{z}/{x}/{y}")});
        EXPECT_EQ(middleColor(), emptyColor);
        // With the memory emptied, the second look would send another request if the failed
        // address were not remembered.
        restart();
        EXPECT_EQ(middleColor(), emptyColor);
        EXPECT_THAT(server.requests().filter(name), SizeIs(1));
        EXPECT_THAT(cachedFiles(), IsEmpty());
    }
}

TEST_F(MapTilesTest, CacheOnlyAsksNoServerAndServerOnlyUsesNoDisk)
{
    const auto colorIn = [&](TileAccessMode mode) {
        access.mode = mode;
        restart();
        return middleColor();
    };
    // A tile missing from the cache must not count as failed here, or the next mode would not
    // fetch it.
    EXPECT_EQ(colorIn(TileAccessMode::CacheOnly), emptyColor);
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(colorIn(TileAccessMode::ServerAndCache), kGreen);

    server.serveOthers({encodeImage(plainImage(kYellow))});
    // Yellow shows that the green tile on disk was not read, and the green that follows shows that
    // the yellow one was not written.
    EXPECT_EQ(colorIn(TileAccessMode::ServerOnly), kYellow);
    EXPECT_EQ(colorIn(TileAccessMode::CacheOnly), kGreen);
}

// A view of 1600 by 1000 pixels needs 7 or 8 columns and 4 or 5 rows, so 28 to 40 tiles a level.
// Five levels, at most 200 tiles, must fit in memory; after six further levels some tiles of zoom
// 8 must have been dropped. ServerOnly keeps the disk from hiding this.
TEST_F(MapTilesTest, MemoryHoldsFiveZoomLevelsButNotEverything)
{
    access.mode = TileAccessMode::ServerOnly;
    restart();
    map.resize(1600, 1000);
    const auto requestsAfterVisiting = [&](int from, int to) {
        for (int zoom = from; zoom <= to; ++zoom) {
            map.SetZoom(zoom);
            EXPECT_TRUE(map.WaitForTiles(60s));
        }
        return server.requests().size();
    };
    const qsizetype firstVisit = requestsAfterVisiting(8, 12);
    EXPECT_EQ(requestsAfterVisiting(8, 12), firstVisit);
    const qsizetype elsewhere = requestsAfterVisiting(13, 18);
    EXPECT_GT(requestsAfterVisiting(8, 8), elsewhere);
}

TEST_F(MapTilesTest, ASlowTileTimesOutAndIsLeftEmpty)
{
    server.serveOthers({encodeImage(plainImage(kGreen)), 200, Delivery::Trickle});
    // This limits the whole transfer, however steadily the bytes trickle in.
    access.http.transferTimeout = 100ms;
    restart();
    EXPECT_EQ(middleColor(), emptyColor);
    EXPECT_THAT(cachedFiles(), IsEmpty());
}

TEST_F(MapTilesTest, ASilentServerHoldsUpNeitherTheWidgetNorCachedTiles)
{
    EXPECT_EQ(middleColor(), kGreen);
    server.serveOthers({.delivery = Delivery::Never});
    // With an hour of patience no request ends by timeout during the test, so the silent ones keep
    // their places.
    access.http = {.receiveTimeout = 1h};
    restart();

    map.SetZoom(10);
    map.show();
    // The first picture took 12 requests; after that as many are sent as may run in parallel, and
    // the remaining tiles of zoom 10 wait.
    const int asked = kTilesInView + access.parallelRequests;
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() >= asked; }, 60'000));
    EXPECT_FALSE(map.WaitForTiles(50ms));
    map.SetZoom(12);
    // Cached tiles must load although all parallel requests are taken.
    EXPECT_EQ(middleColor(), kGreen);

    // While its own tiles are awaited, a closer view shows the coarser ones.
    map.SetZoom(13);
    EXPECT_EQ(map.GrabImage(), plainImage(kGreen, 700).copy(map.rect()));
    EXPECT_THAT(server.requests(), SizeIs(asked));

    // Requests that were abandoned did not fail.
    server.serveOthers({encodeImage(plainImage(kYellow))});
    restart();
    map.SetZoom(10);
    // Failed addresses are not asked for again, so tiles of zoom 10 would stay empty here if
    // giving them up had counted as a failure.
    EXPECT_EQ(settledPicture(), plainImage(kYellow, 700).copy(map.rect()));
}

TEST_F(MapTilesTest, TheWindowRepaintsItselfWhenTilesArrive)
{
    map.show();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Reads the real screen instead of rendering the widget, since rendering would paint
            // the new tiles even if the widget had not asked for a repaint.
            const QImage onScreen = map.screen()->grabWindow(map.winId()).toImage();
            return !onScreen.isNull() && onScreen.pixel(map.View().middle()) == kGreen;
        },
        60'000));
}

} // namespace
