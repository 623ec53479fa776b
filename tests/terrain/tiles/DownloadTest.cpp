/*
 * Tests how missing height tiles are fetched over HTTP, unpacked and loaded, against a server on
 * the loopback interface. The fixture points both tile URLs at that server and lists a single
 * tile; fetch() allows downloads in the request and runs the load. The tests then compare the
 * result code, the loaded patches, the files on disk, the requests made and the text on the
 * command line. The last test calls CInternet directly.
 */
#include "terrain/tiles/CInternet.h"
#include "terrain/tiles/TileArchive.h"
#include "terrain/tiles/TileSquare.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/terrain/tiles/TileFixture.h"

#include <QDirIterator>
#include <QElapsedTimer>

namespace {

using namespace std::chrono_literals;
using Delivery = HttpAnswer::Delivery;

/// A zip archive whose members have any name we like.
QByteArray zipOf(std::initializer_list<std::pair<QString, QByteArray>> members)
{
    const QTemporaryDir folder;
    QStringList arguments{"-c", R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
    for name, path in zip(sys.argv[2::2], sys.argv[3::2]):
        archive.writestr(name, open(path, "rb").read())
)",
                          folder.filePath("archive")};
    for (const auto& [name, content] : members) {
        // The name is appended before size() is read, so the contents go to files called 4, 6, 8
        // and so on. Member names travel only as arguments, which lets them hold paths that must
        // not be created here.
        arguments << name << folder.filePath(QString::number(arguments.size()));
        writeFile(arguments.last(), content);
    }
    runTool("/usr/bin/python3", arguments);
    return readFile(folder.filePath("archive"));
}

// Each test starts with N42W004 listed for SRTM3 and no tile on disk, so the default box of
// fetch(), which lies inside that square, needs exactly one download.
class Download : public TileFixture {
protected:
    Download()
    {
        places.urlSRTM1 = server.url("/terreno/srtm1");
        places.urlSRTM3 = server.url("/terreno/srtm3");
        listTiles("N42W004.hgt.zip\r\n");
    }

    void listTiles(const QByteArray& text, const QString& list = "SRTM3.TXT")
    {
        writeFile(install.filePath("Talvo/" + list), text);
    }

    // Lets a test pass a temporary loader. Inside, the parameter is an lvalue, so the call goes to
    // the overload below and does not recurse.
    int fetch(CMalla&& loader) { return fetch(loader); }
    int fetch(CMalla& loader, _DEFECTODATOSTOPOGRAFICOS request = box(-3.6, 42.2, -3.4, 42.4))
    {
        // The request must name the same format as the loader, or the two would speak of different
        // tile sets.
        request.formato = loader.formato;
        request.descargarParches = true;
        return loader.LeerDatos(request, places, &progress);
    }

    /// Every file in and around the tile folders, relative to the SRTM3 folder.
    QStringList filesWritten() const
    {
        QStringList files;
        // The walk starts at the root, above the tile folders, and includes hidden files and
        // broken links. A member unpacked outside its folder or a forgotten temporary file
        // therefore shows up in the comparison, as a path with "..".
        QDirIterator walk(root.path(), QDir::Files | QDir::Hidden | QDir::System,
                          QDirIterator::Subdirectories);
        while (walk.hasNext())
            files << srtm3.relativeFilePath(walk.next());
        files.sort();
        return files;
    }

    LoopbackHttpServer server;
    RecordedProgress progress;
    const QByteArray tile = tileBytes(kSmall);
    const QString archiveFile = "zip/N/W/N42W004.hgt.zip";
    const QString tileFile = "N/W/N42W004.hgt";
    // The messages of CInternet::GetFile end in this line.
    const QString rule = '\n' + QString(35, '-');
};

TEST_F(Download, TileListEndsAtItsLastCarriageReturnOrAShortLine)
{
    const QByteArray a = "N42W004.hgt.zip", b = "N43W004.hgt.zip";
    // A line of 7 characters ends the list and one of 8 does not; an empty first line ends it at
    // once. Text after the last carriage return is not counted, so a list with bare line feeds
    // holds nothing. The explicit length 6 keeps the zero byte in the second case.
    const struct {
        QByteArray text;
        bool hasA, hasB;
    } cases[] = {
        {a + "\r\n" + b + "\r\n", true, true},
        {a + QByteArray("\r\n\r\n\f\0", 6) + b + "\r", true, true},
        {a + "\r\n" + b, true, false},
        {a + "\r\n1234567\r\n" + b + "\r\n", true, false},
        {a.toLower() + "\r\n12345678\r\n" + b + "\r\n", false, true},
        {"\r\n" + a + "\r\n", false, false},
        {a + "\n" + b + "\n", false, false},
    };
    for (const auto& c : cases) {
        listTiles(c.text);
        const CMalla loader = smallLoader();
        EXPECT_EQ(std::pair(loader.ExisteArchivoInternet(a), loader.ExisteArchivoInternet(b)),
                  std::pair(c.hasA, c.hasB))
            << testing::PrintToString(c.text);
    }
    EXPECT_EQ(commandLine.text, "");

    // A missing list is no failure: the load returns 0 without the tile, and only the message
    // tells of it.
    QFile::remove(install.filePath("Talvo/SRTM3.TXT"));
    EXPECT_EQ(fetch(smallLoader()), 0);
    EXPECT_EQ(commandLine.text, "\nFile not found: " + install.filePath("Talvo/SRTM3.TXT"));
}

TEST_F(Download, ListedTilesThatAreMissingAreFetchedOnce)
{
    // The box below touches four squares. N00E005 is already on disk, N00E004 is not listed, and
    // S01E004 is listed only behind a path, which must not match. N10E005 is listed but outside
    // the box. That leaves S01E005 as the one tile to fetch.
    listTiles("N00E005.hgt.zip\r\nS01E005.hgt.zip\r\nN10E005.hgt.zip\r\n../S01E004.hgt.zip\r\n");
    const QByteArray full = tileBytes(1201);
    writeFile(srtm3.filePath("N/E/N00E005.hgt"), full);
    server.serveOthers({zipOf({{"S01E005.hgt", full}})});
    const _DEFECTODATOSTOPOGRAFICOS request = box(4.5, -0.5, 5.5, 0.5);
    CMalla loader(1, true, 2, 3.0, 1201, 1201);

    // box() does not ask for downloads, so this load must make do with the local tile and leave
    // the server alone.
    ASSERT_EQ(loader.LeerDatos(request, places, nullptr), 0);
    EXPECT_EQ(server.requests(), QStringList{});

    loader.LiberarMemoria();
    ASSERT_EQ(fetch(loader, request), 0);
    // A patch from a local scan carries the bare file name, a downloaded one its full path.
    ASSERT_EQ(filesRead(loader), QStringList({"N00E005.hgt", srtm3.filePath("S/E/S01E005.hgt")}));
    const _MGRID* patch = loader.primero()->siguiente;
    EXPECT_EQ(std::pair(patch->xMin, patch->yMin), std::pair(5.0, -1.0));
    EXPECT_TRUE(holdsTile(patch, 1201));
    EXPECT_EQ(filesWritten(), QStringList({"N/E/N00E005.hgt", "S/E/S01E005.hgt", "zip/S/E/S01E005.hgt.zip"}));
    EXPECT_EQ(progress.texts.last(), "Leyendo desde internet:\n    Directorio " + srtm3.path() +
                                         "\n    Fichero en Internet S01E005.hgt\n");

    // The unpacked tile is now found on disk, so the list of requests must not grow.
    loader.LiberarMemoria();
    ASSERT_EQ(fetch(loader, request), 0);
    EXPECT_EQ(loader.Cuantos(), 2);
    EXPECT_EQ(server.requests(), QStringList{"/terreno/srtm3/zip/S/E/S01E005.hgt.zip"});
}

TEST_F(Download, Srtm1HasItsOwnListAndNoQuadrants)
{
    listTiles("N42W004.hgt.zip\r\n", "SRTM1.TXT");
    // Emptying the SRTM3 list shows that the SRTM1 list alone decides here.
    listTiles("");
    server.serve("/terreno/srtm1/zip/N42W004.hgt.zip", {zipOf({{"N42W004.hgt", tile}})});
    EXPECT_EQ(fetch(smallLoader(kFormatSRTM1)), 0);
    EXPECT_EQ(filesWritten(), QStringList({"../SRTM1/N42W004.hgt", "../SRTM1/zip/N42W004.hgt.zip"}));
}

TEST_F(Download, OnlyATitleInCapitalsSparesTheFetch)
{
    writeFile(srtm3.filePath("N/W/n42w004.hgt"), tile);
    server.serveOthers({zipOf({{"N42W004.hgt", tile}})});
    CMalla loader = smallLoader();
    EXPECT_EQ(fetch(loader), 0);
    // The lower-case file is read, but it does not count as the listed tile, so the same square is
    // fetched and loaded a second time. This needs a file system that tells the two names apart.
    EXPECT_EQ(filesRead(loader), QStringList({"n42w004.hgt", srtm3.filePath(tileFile)}));
}

TEST_F(Download, ABoxEdgeAHairPastADegreeReadsAndFetchesTheSameTiles)
{
    const QStringList titles{"N41E003", "N41E004", "N42E003", "N42E004"};
    QString list;
    for (const QString& title : titles) {
        list += title + ".hgt.zip\r\n";
        server.serve("/terreno/srtm3/zip/N/E/" + title + ".hgt.zip", {zipOf({{title + ".hgt", tile}})});
    }
    listTiles(list.toLatin1());
    // A box reaching 0.00000005 degrees past a tile's west or south edge does not touch that tile,
    // while 0.0000002 degrees does. A south edge 0.00000005 degrees below 42 does still take in
    // the row of N41.
    const std::pair<_DEFECTODATOSTOPOGRAFICOS, QString> cases[] = {
        {box(3.5, 42.2, 4.00000005, 42.8), "N42E003"},
        {box(3.5, 42.2, 4.0000002, 42.8), "N42E003 N42E004"},
        {box(3.5, 41.5, 3.8, 42.00000005), "N41E003"},
        {box(3.5, 41.99999995, 3.8, 42.5), "N41E003 N42E003"},
    };
    // Squares are named from the patch corners, because file names differ between local and
    // downloaded patches.
    const auto squaresRead = [](const CMalla& loader) {
        QStringList read;
        for (const _MGRID* patch = loader.primero(); patch; patch = patch->siguiente)
            read << TileSquare{int(patch->xMin), int(patch->yMin)}.title();
        return read.join(' ');
    };
    for (const auto& [request, expected] : cases) {
        SCOPED_TRACE(qPrintable(expected));
        // All four tiles are offered each time, so the box alone decides what is read. They are
        // removed again before the second load, which would otherwise find them and fetch nothing.
        for (const QString& title : titles)
            writeFile(srtm3.filePath("N/E/" + title + ".hgt"), tile);
        CMalla loader = smallLoader();
        ASSERT_EQ(loader.LeerDatos(request, places, nullptr), 0);
        EXPECT_EQ(squaresRead(loader), expected) << "local";

        for (const QString& title : titles)
            srtm3.remove("N/E/" + title + ".hgt");
        loader.LiberarMemoria();
        ASSERT_EQ(fetch(loader, request), 0);
        EXPECT_EQ(squaresRead(loader), expected) << "fetched";
    }
}

TEST_F(Download, AFailedTransferEndsTheLoadAndLeavesNoFile)
{
    const QByteArray oversized(2'000'000, 'x');
    // The oversized body comes both with and without an announced length, so the limit has to hold
    // while the bytes arrive too. An empty reason means that only the common end of the message is
    // checked.
    const std::pair<HttpAnswer, const char*> cases[] = {
        {{"<html>Not found</html>", 404}, "HTTP status 404"},     {{oversized}, "too large"},
        {{oversized, 200, Delivery::WithoutLength}, "too large"}, {{tile, 200, Delivery::CutHalfway}, ""},
        {{tile, 200, Delivery::Never}, "does not answer"},
    };
    for (const auto& [answer, reason] : cases) {
        server.serveOthers(answer);
        commandLine.text.clear();
        EXPECT_EQ(fetch(smallLoader()), 20);
        EXPECT_THAT(toUtf8(commandLine.text),
                    testing::EndsWith(reason + std::string(" with the N42W004.hgt.zip file")));
        // Not even a partial archive may stay behind.
        EXPECT_EQ(filesWritten(), QStringList{}) << reason;
    }
}

TEST_F(Download, OnlyTheExpectedMemberOfTheExactSizeIsUnpacked)
{
    // A small tile has 11 * 11 samples of 2 bytes, 242 in all, and a member one byte shorter or
    // longer is refused with 6. Folder and case of the member's name do not matter, and the tile
    // is still written under its own title in capitals.
    const struct {
        const char* what;
        QByteArray archive;
        int result;
    } cases[] = {
        {"extra members",
         zipOf({{"../../../evil", "x"},
                {root.filePath("evil"), "x"},
                {"N42W003.hgt", tile},
                {"N42W004.hgt", tile}}),
         0},
        {"in a folder and in lower case", zipOf({{"../../tiles/n42w004.hgt", tile}}), 0},
        {"too short", zipOf({{"N42W004.hgt", tile.chopped(1)}}), 6},
        {"too long", zipOf({{"N42W004.hgt", tile + 'x'}}), 6},
        {"a bomb", zipOf({{"N42W004.hgt", QByteArray(20'000'000, '\0')}}), 6},
        {"another tile", zipOf({{"N42W003.hgt", tile}}), 6},
        {"no archive", tile, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.serveOthers({c.archive});
        CMalla loader = smallLoader();
        EXPECT_EQ(fetch(loader), c.result);
        EXPECT_EQ(loader.Cuantos(), c.result == 0 ? 1 : 0);
        // A refused archive stays in the zip folder, but no tile is written. The next round must
        // therefore fetch again and replace the archive left by this one.
        EXPECT_EQ(filesWritten(),
                  c.result == 0 ? QStringList({tileFile, archiveFile}) : QStringList{archiveFile});
        // With the tile still on disk, the next case would not fetch at all.
        srtm3.remove(tileFile);
    }
}

TEST_F(Download, SevenZipMayComeWithTheInstallation)
{
    server.serveOthers({zipOf({{"N42W004.hgt", tile}})});
    // Saved before PATH is replaced, since the script below needs it to find the real program.
    const QByteArray searchPath = qgetenv("PATH");
    const ScopedVariable emptySearchPath("PATH", root.path());
    EXPECT_EQ(fetch(smallLoader()), 6);

    const QString installed = install.filePath("Talvo/7za");
    writeFile(installed, "#!/bin/sh\nPATH='" + searchPath + "' exec 7za \"$@\"\n");
    // The script must be executable, and readable for the shell that runs it.
    QFile::setPermissions(installed, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(fetch(smallLoader()), 0);
}

TEST_F(Download, AHungSevenZipIsStoppedAtTheLimitAndWritesNothing)
{
    server.serveOthers({zipOf({{"N42W004.hgt", tile}})});
    const QString installed = install.filePath("Talvo/7za");
    // The script writes a few bytes before it hangs, so that partial output exists to be
    // discarded. Through exec, sleep takes the place of the shell, and stopping the one process
    // leaves no child behind.
    writeFile(installed, "#!/bin/sh\nprintf abc\nexec sleep 600\n");
    QFile::setPermissions(installed, QFile::ReadOwner | QFile::ExeOwner);

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(fetch(smallLoader()), 6);
    // The lower bound shows that the script really ran into the limit, the upper one that it was
    // stopped within a second of it.
    EXPECT_GE(clock.elapsed(), std::chrono::milliseconds(kUnpackLimit).count());
    EXPECT_LT(clock.elapsed(), std::chrono::milliseconds(kUnpackLimit + 1s).count());
    EXPECT_EQ(filesWritten(), QStringList{archiveFile});
}

TEST_F(Download, GetFileReportsEachChunkAndEachRefusal)
{
    const QByteArray body(600'000, 'x');
    server.serve("/files/a.zip", {body});
    const QString url = server.url("/files/"), path = root.filePath("a.zip");
    const auto get = [&](const QString& from, const QString& folder, bool overwrite) {
        // Cleared for each call, so every comparison sees the messages of one call only.
        commandLine.text.clear();
        return CInternet(1'000'000).GetFile(from, folder, "a.zip", overwrite);
    };
    // This content must outlive all four refusals, including those with overwriting allowed; only
    // the successful transfer replaces it.
    writeFile(path, "old");

    EXPECT_EQ(get(url, root.path(), false), 1);
    EXPECT_EQ(commandLine.text, '\n' + path + " ya existe en el directorio" + rule);
    EXPECT_EQ(get(url, root.filePath("missing"), true), 2);
    EXPECT_EQ(commandLine.text, "\nSe ha producido un error al intentar crear el archivo " +
                                    root.filePath("missing/a.zip") + rule);
    EXPECT_EQ(get("file:///etc/", root.path(), true), 3);
    EXPECT_EQ(commandLine.text, "");
    EXPECT_EQ(get(LoopbackHttpServer::refusingUrl() + '/', root.path(), true), 4);
    EXPECT_EQ(readFile(path), "old");

    EXPECT_EQ(get(url, root.path(), true), 0);
    // Progress is reported at 500000 bytes and again at the end, hence two messages for 600000
    // bytes.
    EXPECT_EQ(commandLine.text, "\nLeido 500000 bytes del archivo a.zip" + rule +
                                    "\nLeido 600000 bytes del archivo a.zip" + rule);
    EXPECT_TRUE(sameBytes(readFile(path), body));
    EXPECT_TRUE(server.lastRequestHead().contains("User-Agent: SRTM Session"));
}

} // namespace
