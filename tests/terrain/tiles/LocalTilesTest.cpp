/*
 * Tests how CMalla loads height tiles that are already on disk. Tiles with computed heights are
 * written to the folders, loaded with LeerDatos, and compared by result code, file names and
 * samples. The replaced allocation operators let one test make a request of a chosen size fail.
 */
#include "platform/base/NumberText.h"
#include "tests/terrain/tiles/TileFixture.h"

#include <new>

namespace {
/// The size at which the allocations that may fail do fail.
std::size_t refusedSize = 0;
} // namespace

// Replaces the operator for the whole test program, but refuses only requests of exactly
// refusedSize bytes. Ordinary allocations that throw are untouched.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return size == refusedSize ? nullptr : operator new(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return size == refusedSize ? nullptr : operator new[](size);
}

namespace {

class LocalTiles : public TileFixture {
protected:
    void putTiles(const QStringList& names)
    {
        for (const QString& name : names)
            writeFile(srtm3.filePath(name), tileBytes(kSmall));
    }

    const _DEFECTODATOSTOPOGRAFICOS inside = box(-3.6, 42.2, -3.4, 42.4);
    const _DEFECTODATOSTOPOGRAFICOS globe = box(-180, -90, 180, 90);
};

TEST_F(LocalTiles, FullTilesAreReadSampleForSampleAndAsGdalReadsThem)
{
    const struct {
        int format, side;
        QString path;
    } cases[] = {{1, 1201, srtm3.filePath("N/W/N42W004.hgt")}, {2, 3601, srtm1.filePath("N42W004.hgt")}};
    for (const auto& [format, side, path] : cases) {
        writeFile(path, tileBytes(side));
        CMalla loader(format, true, 2, 3600.0 / (side - 1), side, side);
        _DEFECTODATOSTOPOGRAFICOS request = inside;
        request.formato = format;
        ASSERT_EQ(loader.LeerDatos(request, places, nullptr), 0);
        ASSERT_EQ(filesRead(loader), QStringList{"N42W004.hgt"});
        EXPECT_EQ(loader.CuantosPuntosTotal(), side * side);
        const _MGRID* patch = loader.primero();
        EXPECT_EQ(std::tuple(patch->xMin, patch->yMin, patch->xMax, patch->yMax), std::tuple(-4, 42, -3, 43));
        EXPECT_TRUE(holdsTile(patch, side));

        QString positions, heights;
        // Takes both edges and two unequal inner indices, so that swapped axes would show. Index
        // 1200 at 3 seconds lies a full degree from the corner. gdallocationinfo answers line by
        // line, so both texts must grow in the same order.
        for (const int i : {0, 1, 317, side - 1}) {
            for (const int j : {0, 1, 904, side - 1}) {
                positions += formatText("%.9f %.9f\n", patch->xMin + i * loader.intervalo / 3600,
                                        patch->yMin + j * loader.intervalo / 3600);
                heights += formatText("%.0f\n", CMalla::MPunto(patch, i, j).z);
            }
        }
        EXPECT_EQ(runTool("gdallocationinfo", {"-valonly", "-geoloc", path}, positions.toUtf8()),
                  heights.toUtf8());
    }
}

TEST_F(LocalTiles, DecimationCountsFromTheSouthWestCorner)
{
    // Surplus bytes at the end of a local file are tolerated.
    writeFile(srtm3.filePath("N/W/N42W004.hgt"), tileBytes(1201) + "ignored");
    // The side is 1200 / step + 1 in whole numbers: step 7 gives 171 + 1 = 172, and step 5000
    // leaves just the corner sample. A step of 0 counts as 1, and without decimation the step
    // asked for is ignored.
    const struct {
        bool decimate;
        int asked, step, side;
    } cases[] = {
        {false, 5, 1, 1201}, {true, 2, 2, 601}, {true, 7, 7, 172}, {true, 5000, 5000, 1}, {true, 0, 1, 1201}};
    CMalla loader(1, true, 2, 3.0, 1201, 1201);
    for (const auto& c : cases) {
        _DEFECTODATOSTOPOGRAFICOS request = inside;
        request.decimar = c.decimate;
        request.paso = c.asked;
        loader.LiberarMemoria();
        ASSERT_EQ(loader.LeerDatos(request, places, nullptr), 0);
        const _MGRID* patch = loader.primero();
        ASSERT_EQ(std::tuple(patch->paso, patch->nfilas, patch->ncolumnas),
                  std::tuple(c.step, c.side, c.side));
        EXPECT_TRUE(holdsTile(patch, 1201, c.step)) << c.asked;
    }
}

TEST_F(LocalTiles, QuadrantsAreScannedUntilOneIsMissingAndThenTheFolderItself)
{
    // Only four of these qualify for the first load: the others have a longer name, another
    // extension, a place outside the box, or lie in the folder itself, which is not scanned while
    // all quadrants exist.
    putTiles({"N/E/N01E001.hgt", "N/E/N01E002a.hgt", "N/E/N01E003.txt", "N/E/N50E050.hgt", "N/W/n01w001.HGT",
              "S/E/S01E001.hgt", "S/W/S01W001.hgt", "n01e001.hgt", "N02E002.hgt"});
    CMalla loader = smallLoader();
    ASSERT_EQ(loader.LeerDatos(box(-5, -5, 5, 5), places, nullptr), 0);
    EXPECT_EQ(filesRead(loader), QStringList({"N01E001.hgt", "n01w001.HGT", "S01E001.hgt", "S01W001.hgt"}));

    // The scan now stops after N/E and turns to the folder itself, so the southern tiles are left
    // out. n01e001.hgt stays out as well, its square having come from N/E.
    QDir(srtm3.filePath("N/W")).removeRecursively();
    loader.LiberarMemoria();
    ASSERT_EQ(loader.LeerDatos(box(-5, -5, 5, 5), places, nullptr), 0);
    EXPECT_EQ(filesRead(loader), QStringList({"N01E001.hgt", "N02E002.hgt"}));
}

TEST_F(LocalTiles, ABadTileStopsTheLoadAndKeepsTheEarlierPatches)
{
    putTiles({"N/E/N01E001.hgt", "S/W/S01W001.hgt"});
    const QString bad = srtm3.filePath("N/W/N01W001.hgt");
    CMalla loader = smallLoader();

    // One byte short gives 7. The load ends there, so S01W001 is not reached.
    writeFile(bad, tileBytes(kSmall).chopped(1));
    EXPECT_EQ(loader.LeerDatos(globe, places, nullptr), 7);
    EXPECT_EQ(filesRead(loader), QStringList{"N01E001.hgt"});

    // A link without a target is listed in the folder but cannot be opened, which gives 6.
    ASSERT_TRUE(QFile::remove(bad) && QFile::link(root.filePath("unplugged disk"), bad));
    EXPECT_EQ(loader.LeerDatos(globe, places, nullptr), 6);
    EXPECT_EQ(filesRead(loader), QStringList{"N01E001.hgt"});
}

TEST_F(LocalTiles, MissingFoldersMatterOnlyToFormatsWithTiles)
{
    for (const QString& folder : {root.filePath("missing"), QString()}) {
        places.dirSRTM3 = folder;
        EXPECT_EQ(smallLoader().LeerDatos(globe, places, nullptr), 2);
    }
    // Format 0 has no tiles, so empty folder names do not matter.
    EXPECT_EQ(CMalla(0, true, 2, 25.0, 0, 0).LeerDatos(globe, {}, nullptr), 0);

    const QString workingFolder = QDir::currentPath();
    // The temporary folder is deleted at the end of this statement, leaving the process in a
    // folder that no longer exists. A relative path cannot be resolved from there.
    QDir::setCurrent(QTemporaryDir().path());
    places.dirSRTM3 = u"relative";
    EXPECT_EQ(smallLoader().LeerDatos(globe, places, nullptr), 1);
    QDir::setCurrent(workingFolder);
}

TEST_F(LocalTiles, EachLackOfMemoryHasItsOwnResult)
{
    putTiles({"N/W/N42W004.hgt"});
    // For 11 samples a side these are the 242 raw bytes of the file, the patch header and the
    // array of samples.
    const std::pair<std::size_t, int> cases[] = {
        {2 * kSmall * kSmall, 3}, {sizeof(_MGRID), 4}, {sizeof(_MPUNTO) * kSmall * kSmall, 5}};
    for (const auto& [size, result] : cases) {
        CMalla loader = smallLoader();
        refusedSize = size;
        EXPECT_EQ(loader.LeerDatos(inside, places, nullptr), result);
        // Reset at once, before later code can ask for the same size.
        refusedSize = 0;
        EXPECT_EQ(loader.Cuantos(), 0);
    }
}

TEST_F(LocalTiles, ProgressListsNineFilesAtMostAndCountsEveryTenThousandSamples)
{
    for (int west = 0; west < 10; ++west)
        writeFile(srtm3.filePath(formatText("N/E/N00E%03d.hgt", west)), tileBytes(101));
    RecordedProgress progress;
    ASSERT_EQ(CMalla(1, true, 2, 36.0, 101, 101).LeerDatos(globe, places, &progress), 0);

    const QString header = "Leyendo los puntos de los ficheros:\n";
    const QString heading = header + "    Directorio " + srtm3.path() + '\n';
    // The header, the heading and one text for each of ten files. The tenth file starts the list
    // anew.
    ASSERT_EQ(progress.texts.size(), 12);
    EXPECT_EQ(progress.texts.first(3), QStringList({header, heading, heading + "    Fichero N00E000.hgt\n"}));
    EXPECT_EQ(progress.texts[10].count("    Fichero "), 9);
    EXPECT_EQ(progress.texts[11], heading + "    Fichero N00E009.hgt\n");
    // Each tile has 101 * 101 = 10201 samples, which gives one count when it starts and one more
    // on the way.
    ASSERT_EQ(progress.counts.size(), 20);
    EXPECT_EQ(progress.counts.first(3),
              QStringList({"1 ficheros leidos. 0 puntos leidos", "1 ficheros leidos. 10000 puntos leidos",
                           "2 ficheros leidos. 10201 puntos leidos"}));
}

} // namespace
