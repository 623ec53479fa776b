/*
 * Checks the binary trail file by comparing it with bytes assembled from golden records. A file
 * holds a version, a header and a trail count, then for each trail its record, its track points
 * and its way points, both lists preceded by their count. The reading tests write such bytes,
 * often altered or cut, and look at the result, the status and what the library then holds. The
 * rest cover saving and file permissions.
 */
#include "tests/trail/GoldenRecords.h"
#include "tests/trail/TrailTest.h"

#include <QFile>

#include <climits>
#include <random>
#include <unistd.h>

namespace {

QByteArray int32(int value)
{
    return PackedBytes(4).i32(0, value).bytes;
}

// One trail with one track point and one way point: 13464 + 4 + 216 + 4 + 6880 = 20568 bytes.
QByteArray trailBlock()
{
    return goldenTrail().bytes + int32(1) + goldenTrackPoint().bytes + int32(1) + goldenWayPoint().bytes;
}

// A negative count is written as it is but adds no trail blocks, because repeated() gives an empty
// array below 1.
QByteArray fileOf(int trails, int version = 0)
{
    return int32(version) + goldenHeader().bytes + int32(trails) + trailBlock().repeated(trails);
}

class TrailFile : public TrailTest {
protected:
    // Returns what the load returned; the reason is left in status, which keeps its value until
    // the next load.
    bool read(const QByteArray& content)
    {
        writeFile(path, content);
        return lib.LeerFicheroRutas(path, &status);
    }

    const QString path = folder.filePath("año.trl");
    TrailFileStatus status = TrailFileStatus::NoPath;
};

} // namespace

TEST_F(TrailFile, IsWrittenByteForByte)
{
    lib.configuracion = goldenHeader().record;
    ASSERT_TRUE(lib.EscribirFicheroRutas(path));
    EXPECT_EQ(readFile(path).size(), 552);

    // The empty library took 552 bytes; with this trail's block of 20568 the file must have 21120.
    _RUTA* ruta = addTrail({{}});
    *ruta *= goldenTrail().record;
    *ruta->trackPoints.first() *= goldenTrackPoint().record;
    *addWayPoint(ruta) *= goldenWayPoint().record;
    ASSERT_TRUE(lib.EscribirFicheroRutas(path));
    EXPECT_EQ(readFile(path).size(), 21120);
    EXPECT_TRUE(sameBytes(readFile(path), fileOf(1)));
}

TEST_F(TrailFile, AnyCurrentVersionIsReadAsStoredButDeselected)
{
    for (const int version : {0, 7}) {
        QByteArray content = fileOf(1, version);
        // Offsets add up the preceding records and counts: the track point starts at 552 + 13464 +
        // 4 = 14020, the way point at 14020 + 216 + 4 = 14240. The bytes set below must come back
        // cleared, or the comparisons with the golden records fail.
        constexpr int trail = 552, trackPoint = trail + 13464 + 4, wayPoint = trackPoint + 216 + 4;
        for (const int flag :
             {trail + 13440, trackPoint + 176, trackPoint + 177, wayPoint + 6840, wayPoint + 6841})
            content[flag] = 1;

        ASSERT_TRUE(read(content));
        EXPECT_EQ(status, TrailFileStatus::Loaded);
        ASSERT_EQ(lib.rutas.size(), 1);
        _RUTA& ruta = *lib.rutas.first();
        EXPECT_TRUE(lib.configuracion == goldenHeader().record);
        EXPECT_TRUE(ruta == goldenTrail().record);
        EXPECT_TRUE(*ruta.trackPoints.first() == goldenTrackPoint().record);
        EXPECT_TRUE(*ruta.wayPoints.first() == goldenWayPoint().record);
        // Ids read from the file count for new records, so the next point follows the stored id.
        EXPECT_EQ(lib.IncluyeDato(ruta.trackPoints)->id, goldenTrackPoint().record.id + 1);
    }
}

TEST_F(TrailFile, TheCallerCanTellWhyTheLibraryIsEmpty)
{
    addTrail();
    // An empty path leaves the library as it was, whereas the missing file below empties it.
    EXPECT_FALSE(lib.LeerFicheroRutas("", &status));
    EXPECT_EQ(status, TrailFileStatus::NoPath);
    EXPECT_EQ(lib.rutas.size(), 1);

    EXPECT_FALSE(lib.LeerFicheroRutas(path, &status));
    EXPECT_EQ(status, TrailFileStatus::NotFound);
    EXPECT_TRUE(lib.rutas.empty());

    EXPECT_FALSE(lib.LeerFicheroRutas(folder.path(), &status));
    EXPECT_EQ(status, TrailFileStatus::CannotOpen);

    // Must exist before the read, whose message it collects. An old version still returns true, so
    // only the status tells it from a normal load.
    const CapturedCommandLine commandLine;
    EXPECT_TRUE(read(fileOf(1, -1)));
    EXPECT_EQ(status, TrailFileStatus::OldVersion);
    EXPECT_EQ(commandLine.text, "\nThe version of the file \"trl\" is old");
    EXPECT_TRUE(lib.rutas.empty());

    EXPECT_TRUE(read(fileOf(-3)));
    EXPECT_EQ(status, TrailFileStatus::Loaded);
}

TEST_F(TrailFile, ACutFileKeepsTheRecordsBeforeTheCut)
{
    const qsizetype secondTrail = fileOf(1).size();
    // A record counts only when complete: one byte short of 13464 loses the second trail, exactly
    // 13464 keeps it without points, and 100 of a track point's 216 bytes add no point. The final
    // case cuts the way point, so the track point before it stays.
    const struct {
        qsizetype size;
        int trails, trackPointsOfLast;
    } cases[] = {{0, 0, 0},
                 {300, 0, 0},
                 {551, 0, 0},
                 {secondTrail + 13463, 1, 1},
                 {secondTrail + 13464, 2, 0},
                 {secondTrail + 13464 + 4 + 100, 2, 0},
                 {fileOf(2).size() - 1, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_FALSE(read(fileOf(2).left(c.size)));
        EXPECT_EQ(status, TrailFileStatus::Incomplete);
        ASSERT_EQ(lib.rutas.size(), c.trails);
        EXPECT_EQ(c.trails ? lib.rutas.last()->trackPoints.size() : 0, c.trackPointsOfLast);
    }
}

TEST_F(TrailFile, RandomContentIsSafeToReadAndToUse)
{
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(3);
    for (int round = 0; round < 50; ++round) {
        PackedBytes file(60'000);
        std::ranges::generate(file.bytes, [&] { return static_cast<char>(random()); });
        // Version 0 gets the reader past the version check, and the trail count promises far more
        // than 60,000 bytes can hold. Up to 49 track points fit, after which the way point count
        // is random.
        file.i32(0, 0).i32(548, INT_MAX).i32(552 + 13428, INT_MAX).i32(552 + 13464, round);
        read(file.bytes);

        for (_RUTA& ruta : lib.rutas) {
            lib.DameSiguienteAnteriorFoto(&ruta, nullptr, true);
            lib.BorrarFoto(&ruta, nullptr);
            lib.DameDatosRuta(&ruta, TrailStatistic::DurationHours, false);
            EXPECT_TRUE(lib.ExportarFicheroGPX(&ruta, folder.filePath("out.gpx")));
        }
        lib.IncluyeDato(lib.rutas);
    }
}

TEST_F(TrailFile, AReadOnlyFileOpens)
{
    writeFile(path, fileOf(1));
    // Opening must ask for reading only, as write access would be refused. The group permissions
    // here and on the folder serve the root case below, where the user changes but the group does
    // not.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
    QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ExeGroup);
    // Root may write to any file, so it reads this one as another user of its group.
    const bool wasRoot = seteuid(65534) == 0;
    EXPECT_TRUE(lib.LeerFicheroRutas(path));
    // Root's identity has to be restored, or whatever follows in this process would run as the
    // other user.
    EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
}

TEST_F(TrailFile, AFailedSaveKeepsThePreviousFile)
{
    ASSERT_TRUE(read(fileOf(1)));
    addTrail();
    {
        // Two trails need 21120 + 13472 = 34592 bytes, so the save breaks off after it has begun
        // writing. The limit ends with this block, before the file is read again.
        const FileSizeLimit fullDisk(30'000);
        EXPECT_FALSE(lib.EscribirFicheroRutas(path));
    }
    EXPECT_TRUE(sameBytes(readFile(path), fileOf(1)));
}
