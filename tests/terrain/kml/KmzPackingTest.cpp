/*
 * Packs exported documents into ".kmz" archives and checks the results with outside tools: Python
 * for the member names, GDAL for the features and PROJ for the coordinates. KmzPacking points the
 * ProgramFiles variable to an empty folder, so exports use the "zip" of the search path unless a
 * test calls installArchiver(). The remaining tests cover odd file names, older archives and
 * archivers that are absent or fail, where the previous archive must survive.
 */
#include "tests/core/settings/ScopedVariable.h"
#include "tests/terrain/kml/KmlFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

using testing::DoubleNear;
using testing::ElementsAre;

namespace {

QStringList membersOf(const QString& archive)
{
    // Python's own zip reader lists the members, so the check does not depend on the program that
    // packed them.
    const QByteArray names = runTool(
        "/usr/bin/python3",
        {"-c", "import sys, zipfile; print('\\n'.join(zipfile.ZipFile(sys.argv[1]).namelist()))", archive});
    return QString::fromUtf8(names).split('\n', Qt::SkipEmptyParts);
}

/// Longitude and latitude of a UTM position of zone 30, as PROJ converts it.
std::pair<double, double> projected(double x, double y, const char* ellipsoid)
{
    // Naming the same ellipsoid on both sides keeps a datum shift out of the conversion, leaving
    // the projection alone.
    const QString e = QString("+ellps=") + ellipsoid;
    const QStringList words =
        QString::fromUtf8(runTool("cs2cs",
                                  {"-f", "%.12f", "+proj=utm", "+zone=30", e, "+to", "+proj=longlat", e},
                                  QByteArray::number(x, 'f', 3) + ' ' + QByteArray::number(y, 'f', 3) + '\n'))
            .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    // If the tool printed nothing, value() gives an empty string and the result is 0, 0, which
    // fails the comparison instead of reading past the list.
    return {words.value(0).toDouble(), words.value(1).toDouble()};
}

class KmzPacking : public KmlExport {
protected:
    /// An archiver of the shared install folder.
    void installArchiver(const QByteArray& script)
    {
        const QString program = install.filePath("Talvo/zip");
        writeFile(program, script);
        // The script needs the read permission as well, because the shell named in its first line
        // opens it.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    }

    // Declared before the variable, which takes its path.
    QTemporaryDir install;
    const ScopedVariable programFiles{"ProgramFiles", install.path()};
};

} // namespace

TEST_F(KmzPacking, EachKmzHoldsOnlyItsDocumentAndIsReadByGdal)
{
    buildSmallModel();
    const struct {
        Form form;
        int elipsoide;
        int features;
        double x, y; ///< The first position, offsets included.
    } cases[] = {
        {Form::Contours, 0, 2, 440010 + 25, 4480010 - 10},
        {Form::Triangles, 0, 1, 440000 + 25, 4480000 - 10},
        {Form::Points, 1, 3, 440000 + 25, 4480000 - 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.form));
        model.configuracion.elipsoide = c.elipsoide;
        dft.crearKMLCurvado.sumaX = dft.crearKMLTriangulacion.sumaX = dft.crearKMLPuntos.sumaX = 25;
        dft.crearKMLCurvado.sumaY = dft.crearKMLTriangulacion.sumaY = dft.crearKMLPuntos.sumaY = -10;
        // The document must be deleted after packing, so the archive is the only entry expected in
        // the folder.
        dft.crearKMLCurvado.borrarKML = dft.crearKMLTriangulacion.borrarKML = dft.crearKMLPuntos.borrarKML =
            true;
        ASSERT_TRUE(write(c.form));
        EXPECT_EQ(filesIn(folder), QStringList{"terreno & co.kmz"});
        EXPECT_THAT(membersOf(kmz), ElementsAre("terreno & co.kml"));

        const QString features = QString::fromUtf8(runTool("ogrinfo", {"-ro", "-al", kmz}));
        EXPECT_EQ(features.count("OGRFeature("), c.features);
        // One or more brackets are accepted because a polygon opens with two and a point or line
        // with one. The captures are X and Y, here longitude and latitude.
        const QRegularExpressionMatch first =
            QRegularExpression("(?:POINT|LINESTRING|POLYGON) Z \\(+(\\S+) (\\S+) ").match(features);
        // "intl" is the International ellipsoid, the one the model uses when elipsoide is 1.
        const auto [longitude, latitude] = projected(c.x, c.y, c.elipsoide ? "intl" : "WGS84");
        // 1e-7 degrees is about one centimetre on the ground.
        EXPECT_THAT(first.captured(1).toDouble(), DoubleNear(longitude, 1e-7));
        EXPECT_THAT(first.captured(2).toDouble(), DoubleNear(latitude, 1e-7));
    }
}

TEST_F(KmzPacking, AReExportLeavesNoStaleMember)
{
    buildSmallModel();
    // The zip program adds to an archive that already exists, so packing straight into the old
    // file would keep this member.
    writeFile(folder.filePath("old.txt"), "stale");
    runTool("zip", {"-q", "-j", kmz, folder.filePath("old.txt")});
    ASSERT_THAT(membersOf(kmz), ElementsAre("old.txt"));

    EXPECT_TRUE(write(Form::Points));
    EXPECT_THAT(membersOf(kmz), ElementsAre("terreno & co.kml"));
}

TEST_F(KmzPacking, NamesReachTheArchiverAsTheyAre)
{
    buildSmallModel();
    // The name starts like an option and holds a wildcard. Expanded, "-r *.kml" would also match
    // the second document, "-r a.kml", and pack it too.
    const QString odd = folder.filePath("-r *.kmz");
    writeFile(folder.filePath("-r a.kml"), "another document");
    dft.crearKMLPuntos.fichero = odd;
    EXPECT_TRUE(write(Form::Points));
    EXPECT_THAT(membersOf(odd), ElementsAre("-r *.kml"));
    EXPECT_EQ(readFile(folder.filePath("-r a.kml")), "another document");
}

TEST_F(KmzPacking, WithoutAnArchiverTheDocumentAndTheOlderKmzStay)
{
    buildSmallModel();
    // The install folder holds no archiver either, so neither place offers one.
    const ScopedVariable emptySearchPath("PATH", install.path());
    writeFile(kmz, "older archive");
    dft.crearKMLPuntos.borrarKML = true;

    EXPECT_FALSE(write(Form::Points));
    EXPECT_EQ(commandLine.text, "\nerror= 2\n--------------");
    EXPECT_EQ(readFile(kmz), "older archive");
    // The document stays although its deletion was requested, since it is the only copy of the
    // export when packing fails.
    EXPECT_TRUE(readFile(kml).contains("<Point>"));
}

TEST_F(KmzPacking, AFailingArchiverLeavesTheOlderKmzAndNoLitter)
{
    buildSmallModel();
    installArchiver("#!/bin/sh\nexit 12\n");
    writeFile(kmz, "older archive");
    dft.crearKMLTriangulacion.borrarKML = true;

    EXPECT_FALSE(write(Form::Triangles));
    EXPECT_EQ(commandLine.text, "\nerror= 12\n--------------");
    EXPECT_EQ(readFile(kmz), "older archive");
    // The listing includes hidden folders, so it also proves that the temporary packing folder was
    // removed.
    EXPECT_EQ(filesIn(folder), QStringList({"terreno & co.kml", "terreno & co.kmz"}));
}

TEST_F(KmzPacking, TheInstalledArchiverComesFirst)
{
    buildSmallModel();
    // The script notes its arguments one per line and then hands over to the real program by its
    // full path, so the export still has to succeed.
    const QString arguments = install.filePath("arguments");
    installArchiver("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + arguments.toUtf8() + "'\nexec '" +
                    QStandardPaths::findExecutable("zip").toUtf8() + "' \"$@\"\n");

    EXPECT_TRUE(write(Form::Contours));
    const QStringList given = QString::fromUtf8(readFile(arguments)).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(given.size(), 6);
    // -j stores the document without its folder and -nw turns wildcards off, which the odd file
    // names depend on.
    EXPECT_EQ(given.first(4), QStringList({"-q", "-j", "-X", "-nw"}));
    // The archive is built under another name in a hidden folder next to the target, so a failure
    // cannot damage the older one.
    EXPECT_THAT(given[4].toStdString(), testing::MatchesRegex(folder.path().toStdString() +
                                                              "/\\.terreno & co\\.kmz\\.\\w+/packed\\.kmz"));
    EXPECT_EQ(given[5], kml);
    EXPECT_THAT(membersOf(kmz), ElementsAre("terreno & co.kml"));
}
