/*
 * Tests the HTTP client against a local server that can redirect, fall silent, trickle or cut its
 * answers short. Most failures go through expectFailure(), which downloads over an existing file
 * and checks both the reported error and that the folder is unchanged. Successful transfers are
 * compared byte by byte. Limits of time and size are made small enough for a test to reach them
 * quickly.
 */
#include "platform/net/HttpClient.h"

#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestSupport.h"

#include <QDir>

#include <future>

using namespace std::chrono_literals;
using Delivery = HttpAnswer::Delivery;
using testing::ElementsAre;

namespace {

// The period of 251 does not divide the round sizes of chunks: 500,000 leaves a remainder of 8. A
// chunk that is lost, repeated or misplaced therefore shifts the pattern and shows up in the
// comparison.
QByteArray patternedBytes(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i % 251);
    return bytes;
}

struct HttpClientTest : testing::Test {
    LoopbackHttpServer server;
    QTemporaryDir folder;
    QString path = folder.filePath("tile.zip");

    /// A download over an existing file must fail with `expected` and change nothing in the folder.
    void expectFailure(const QString& url, const HttpOptions& options, HttpError expected)
    {
        SCOPED_TRACE(qPrintable(url));
        // Written anew for each call, so one test can check several failures in a row.
        writeFile(path, "old");
        const HttpResult result = HttpClient(options).download(url, path);
        EXPECT_EQ(result.error, expected) << qPrintable(result.message);
        EXPECT_FALSE(result.message.isEmpty());
        EXPECT_EQ(readFile(path), "old");
        // Hidden files are listed as well, so a partial download left under another name would be
        // noticed.
        EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("tile.zip"));
    }
};

TEST_F(HttpClientTest, DownloadsThroughARedirectInChunks)
{
    const QByteArray body = patternedBytes(1'200'000);
    // The server knows the encoded name while the client is given a plain space, so the client has
    // to encode it. The text "moved" must not end up in the file.
    server.serve("/old%20name", {.body = "moved", .status = 302, .location = "/tile.zip"});
    server.serve("/tile.zip", {body});
    writeFile(path, "old");

    std::vector<qint64> totals;
    // A body of exactly maxBytes is still allowed.
    HttpClient client({.userAgent = "Test agent", .maxBytes = body.size()});
    EXPECT_TRUE(
        client.download(server.url("/old name"), path, [&](qint64 total) { totals.push_back(total); }));

    EXPECT_TRUE(sameBytes(readFile(path), body));
    // Progress is told as the running total, after each 500,000 bytes and once more for the rest.
    EXPECT_THAT(totals, ElementsAre(500'000, 1'000'000, 1'200'000));
    EXPECT_TRUE(server.lastRequestHead().contains("User-Agent: Test agent\r\n"));
}

// The large body is one byte over the limit of 1000 and is refused whether or not its length was
// announced. A 206 is refused too, since a part could be mistaken for the whole file. Redirects
// may not lead to another kind of address such as file or ftp.
TEST_F(HttpClientTest, BadAnswersAreNotRepeatedAndLeaveTheOldFile)
{
    const QByteArray large = patternedBytes(1001);
    const struct {
        QString path;
        HttpAnswer answer;
        HttpError error;
    } cases[] = {
        {"/missing", {"error page", 404}, HttpError::BadStatus},
        {"/broken", {.status = 500}, HttpError::BadStatus},
        {"/partial", {"part", 206}, HttpError::BadStatus},
        {"/large", {large}, HttpError::TooLarge},
        {"/large-unannounced", {large, 200, Delivery::WithoutLength}, HttpError::TooLarge},
        {"/cut", {"0123456789", 200, Delivery::CutHalfway}, HttpError::Interrupted},
        {"/to-file", {.status = 302, .location = "file:///etc/passwd"}, HttpError::BadAddress},
        {"/to-ftp", {.status = 302, .location = "ftp://127.0.0.1:1/a"}, HttpError::BadAddress},
    };
    for (const auto& c : cases) {
        server.serve(c.path, c.answer);
        expectFailure(server.url(c.path), {.connectRetries = 1, .maxBytes = 1000}, c.error);
        // One retry is allowed, but for connecting; once the server has answered, the request must
        // not be sent again.
        EXPECT_EQ(server.requests().count(c.path), 1);
    }

    // A redirect to itself has to end by a limit on the number of redirects, here with the default
    // options.
    server.serve("/loop", {.status = 302, .location = "/loop"});
    expectFailure(server.url("/loop"), {}, HttpError::Interrupted);
}

TEST_F(HttpClientTest, RefusesAddressesItCannotUse)
{
    expectFailure("", {}, HttpError::BadAddress);
    expectFailure("file:///etc/passwd", {}, HttpError::BadAddress);
    // Nothing accepts the connection, so this fails even after the retry.
    expectFailure(LoopbackHttpServer::refusingUrl(), {.connectRetries = 1}, HttpError::Unreachable);

    // The environment's proxy is obeyed, which is also what keeps every test away from other hosts.
    expectFailure(server.url("/").replace("127.0.0.1", "localhost"), {}, HttpError::Unreachable);
}

// Silence, from the start or after half the body, is caught by the receive limit. A trickle keeps
// that one satisfied, so the limit on the whole transfer has to end it.
TEST_F(HttpClientTest, GivesUpOnSilentAndTricklingServers)
{
    const QByteArray body = patternedBytes(100'000);
    server.serve("/silent", {.delivery = Delivery::Never});
    server.serve("/stalls", {body, 200, Delivery::StallHalfway});
    server.serve("/trickles", {body, 200, Delivery::Trickle});

    expectFailure(server.url("/silent"), {.receiveTimeout = 100ms}, HttpError::TimedOut);
    expectFailure(server.url("/stalls"), {.receiveTimeout = 100ms}, HttpError::TimedOut);
    expectFailure(server.url("/trickles"), {.transferTimeout = 100ms}, HttpError::TimedOut);
}

TEST_F(HttpClientTest, TheReceiveLimitCountsSilenceNotTheWholeTransfer)
{
    const QByteArray sent = patternedBytes(75); // takes 1.5 s
    server.serve("/slow", {sent, 200, Delivery::Trickle});

    QByteArray body;
    // The whole answer takes longer than the limit of one second, but the pauses between its bytes
    // are much shorter.
    EXPECT_TRUE(HttpClient({.receiveTimeout = 1s}).get(server.url("/slow"), body));
    EXPECT_EQ(body, sent);
}

TEST_F(HttpClientTest, ReportsAFileThatCannotBeCreatedOrWritten)
{
    server.serve("/one-chunk", {patternedBytes(2000)});
    server.serve("/many-chunks", {patternedBytes(1'200'000)});

    // The missing folder is not created for the caller.
    EXPECT_EQ(HttpClient().download(server.url("/one-chunk"), folder.filePath("missing/tile.zip")).error,
              HttpError::CannotCreateFile);
    // Holds until the end of the test. The old file of three bytes still fits, while both bodies
    // exceed 1000 bytes: one arrives in a single chunk, the other fails with more data to come.
    const FileSizeLimit fullDisk(1000);
    expectFailure(server.url("/one-chunk"), {}, HttpError::CannotWriteFile);
    expectFailure(server.url("/many-chunks"), {}, HttpError::CannotWriteFile);
}

TEST_F(HttpClientTest, AnotherThreadCanCancelAndTheClientStaysUsable)
{
    server.serve("/stalls", {"0123456789", 200, Delivery::StallHalfway});
    server.serve("/good", {"good"});
    // With an hour's limit, cancelling is what ends the stalled transfer.
    HttpClient client({.receiveTimeout = 1h});
    QByteArray body;

    std::stop_source stop;
    auto result = std::async(std::launch::async,
                             [&] { return client.get(server.url("/stalls"), body, stop.get_token()); });
    // Waits until the request has reached the server, so that the stop hits a running transfer and
    // not one that has yet to begin.
    while (server.requests().isEmpty())
        std::this_thread::sleep_for(1ms);
    stop.request_stop();
    // get() also waits for the other thread, so body can be read here without a race.
    EXPECT_EQ(result.get().error, HttpError::Cancelled);
    EXPECT_EQ(body, "");

    EXPECT_TRUE(client.get(server.url("/good"), body));
    EXPECT_EQ(body, "good");
}

} // namespace
