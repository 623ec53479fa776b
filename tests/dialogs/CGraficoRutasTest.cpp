// The capture of the map as a picture file, read back with ImageMagick's identify.

#include "dialogs/CGraficoRutas.h"

#include "core/settings/CDefectoSendaro.h"
#include "platform/map/MapWidget.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

/// Format, width and height as identify reads them.
QString identify(const QString& path)
{
    // An outside program reads the file, so format and size come from its content and not from its
    // name.
    return QString::fromUtf8(runTool("/usr/bin/identify", {"-format", "%m %w %h", path}));
}

// Captures a map of 320 x 200 pixels whose tile folder is empty. What the picture shows does not
// matter here; the tests look at names, formats, sizes and what is left on the disk.
class CaptureTest : public testing::Test {
protected:
    CaptureTest()
    {
        dft.dirImagenes = images.path();
        map.SetProvider(MapProvider::localFolder(tiles.path(), 19));
        map.SetPosition({40.0, -3.0});
        map.resize(320, 200);
        capture.mapa = &map;
    }

    /// Every file in a folder, so that a failed capture is seen to leave nothing behind.
    static QStringList filesIn(const QString& folder)
    {
        // Hidden files are listed too, so a temporary file whose name starts with a dot would be
        // noticed.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir tiles;
    QTemporaryDir images;
    CDefectoSendaro dft;
    MapWidget map;
    // Takes the address of `dft`, which is therefore declared before it.
    CGraficoRutas capture{&dft};
};

TEST_F(CaptureTest, WithoutANameItIsAJpegNamedAfterTheTrailFileInTheImagesFolder)
{
    // The folder part is dropped for both kinds of separator, and the trail's own suffix stays in
    // front of ".jpg". An empty trail name gives "NoName.jpg".
    const struct {
        const char* trailFile;
        const char* image;
    } cases[] = {
        {"Walk.trl", "Walk.trl.jpg"},
        {R"(C:\Trails\Walk.trl)", "Walk.trl.jpg"},
        {"/home/walker/Trails/Hill walk.trl", "Hill walk.trl.jpg"},
        {"", "NoName.jpg"},
    };
    for (const auto& [trailFile, image] : cases) {
        dft.ficheroRutas = QString(trailFile);
        const QString expected = QDir(images.path()).filePath(image);
        EXPECT_EQ(capture.defaultImagePath(), expected) << trailFile;
        ASSERT_TRUE(capture.grabarImagenDisco()) << trailFile;
        EXPECT_EQ(identify(expected), "JPEG 320 200") << trailFile;
        // The first two cases produce the same file name, so a picture left over from one would
        // make the next look saved.
        QFile::remove(expected);
    }
}

TEST_F(CaptureTest, TheFormatFollowsTheLastSuffixInAnyCase)
{
    // Only the last suffix decides: "map.jpg.png" becomes a PNG.
    const struct {
        const char* name;
        const char* format;
    } cases[] = {
        {"map.png", "PNG"},  {"map.PNG", "PNG"},     {"map.jpeg", "JPEG"},
        {"map.Jpg", "JPEG"}, {"map.jpg.png", "PNG"},
    };
    for (const auto& [name, format] : cases) {
        const QString path = QDir(images.path()).filePath(name);
        ASSERT_TRUE(capture.grabarImagenDisco(path)) << name;
        EXPECT_EQ(identify(path), QString("%1 320 200").arg(format)) << name;
    }
}

TEST_F(CaptureTest, AFailedCaptureSaysSoAndLeavesNoFileAndAnOlderOneAsItWas)
{
    const QTemporaryDir folder;
    // A plain file used as a folder: no path below it can be created.
    const QString notAFolder = folder.filePath("plain file");
    writeFile(notAFolder, "text");
    const QString readOnly = folder.filePath("read only");
    QDir().mkpath(readOnly);
    // The folder can be read and entered, but its owner may not create files in it.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    // Root writes into a read-only folder all the same.
    const bool readOnlyBites = geteuid() != 0;

    const QByteArray older = "an older capture";
    const struct {
        const char* what;
        QString path;
        bool olderFile;
        bool fullDisk;
    } cases[] = {
        {"a suffix without an encoder", folder.filePath("map.xyz"), true, false},
        {"no suffix", folder.filePath("map"), true, false},
        {"a folder that is a file", notAFolder + "/map.png", false, false},
        {"a read-only folder", readOnly + "/map.png", false, false},
        {"a full disk", folder.filePath("full.png"), true, true},
    };
    for (const auto& [what, path, olderFile, fullDisk] : cases) {
        // For root the permissions do not hold the write back, so this case could not fail as
        // expected.
        if (!readOnlyBites && QString(what) == "a read-only folder")
            continue;
        if (olderFile)
            writeFile(path, older);
        // Listed after the older file is written and before the capture. For the path below a
        // plain file the list is empty both times.
        const QStringList before = filesIn(QFileInfo(path).path());
        bool saved = true;
        {
            // A limit of 16 bytes stops a PNG almost at its start, which plays the full disk. The
            // block ends the limit before the files are listed and read again; the other cases get
            // 1 << 30 bytes, far more than a capture needs.
            const FileSizeLimit limit(fullDisk ? 16 : 1 << 30);
            saved = capture.grabarImagenDisco(path);
        }
        EXPECT_FALSE(saved) << what;
        EXPECT_EQ(filesIn(QFileInfo(path).path()), before) << what;
        if (olderFile) {
            // The older file must keep its bytes, so a failed capture may not have truncated it
            // first.
            EXPECT_EQ(readFile(path), older) << what;
        } else {
            EXPECT_FALSE(QFile::exists(path)) << what;
        }
    }
    // Gives the write permission back before the temporary folder is removed.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Nor is there anything to capture without a map.
    capture.mapa = nullptr;
    // The folder is writable and the suffix has an encoder, so the missing map is the one reason
    // left to fail.
    EXPECT_FALSE(capture.grabarImagenDisco(folder.filePath("nomap.png")));
    EXPECT_FALSE(QFile::exists(folder.filePath("nomap.png")));
}

} // namespace
