/*
 * Pins down the layout of the binary settings file and when it is read and written. The Settings
 * fixture moves HOME to a temporary folder. A CDefectoSendaro starts with defaults, takes over a
 * file only when LeerFicheroDefecto is called, and saves itself when it is destroyed, which is why
 * many tests put the object in a block of its own and look at the file after it. Files are built,
 * and compared, as bytes at fixed offsets through PackedBytes.
 */
#include "core/settings/CDefectoSendaro.h"
#include "tests/core/language/LoadedLanguage.h"
#include "tests/core/settings/ScopedVariable.h"

#include <QDir>

namespace {

// Size of a complete file in bytes; one byte less and the file is refused.
constexpr qsizetype kFileSize = 24156;

class Settings : public testing::Test {
protected:
    // Has to come before the other two members, since both are initialized from its path.
    QTemporaryDir home;
    ScopedVariable homeVariable{"HOME", home.path()};
    QString path = home.filePath(".config/Talvo/Caminova/Caminova.dft");
};

/// Values of every type and from every stretch of the file, none of them a default.
PackedBytes editedFields(PackedBytes file)
{
    // The parameter is a copy, so the caller's bytes stay as they are. Offsets written as sums are
    // a start plus a place within it: 6404 + 512 * 14 = 13572 is text 14 in a row of texts of 512
    // bytes each.
    file.wide(5744, u"/trails/Añisclo.trl").i32(5172, 35).i16(6260, -29).u8(6388 + 14, 1);
    file.wide(6404 + 512 * 14, u"812").i32(14084, 10).f64(5132, 12.5).i32(14148, 0x123456);
    file.wide(14746, u"SENDAS🥾").u8(15276, 1).i32(18504, 200).f64(19620, 75.0);
    file.i32(19628 + 528, 4).i32(20204 + 568, 3).f64(20796 + 1624, 2.5).u8(20796 + 1632, 0);
    file.f64(23004, -90.0).u8(24149, 0);
    return file;
}

TEST_F(Settings, AFreshStartSavesTheDefaultsAtTheirOffsets)
{
    {
        CDefectoSendaro settings;
        // Asking for a file that does not exist gives false and creates none. It is written at the
        // end of the block.
        EXPECT_FALSE(settings.LeerFicheroDefecto());
        EXPECT_FALSE(QFile::exists(path));
    }
    const QByteArray file = readFile(path);
    ASSERT_EQ(file.size(), kFileSize);

    PackedBytes expected(kFileSize);
    expected.wide(4, toView(home.filePath("Documents/Caminova")));
    expected.i32(5124, 1).f64(5132, 20.0).i32(5140, 5).f64(5148, 1000.0).i32(5156, 1000000).i32(5160, 10000);
    expected.i32(5168, 200).i32(5172, -1).i32(5176, 400).i32(5180, 400);
    expected.i32(6256, 400).i16(6260, 30).f64(6268, 50.0).i32(6380, 8).i32(6384, 255);
    // Four of the texts of 512 bytes start as "0" instead of empty; item 4 lies at 6404 + 2048 =
    // 8452.
    for (const int item : {4, 5, 8, 10})
        expected.wide(6404 + 512 * item, u"0");
    expected.i32(14084, 2)
        .f64(14092, -3.0)
        .f64(14100, 40.0)
        .i32(14116, 12)
        .i32(14124, 2)
        .i32(14128, 0x4080FF);
    expected.wide(14746, u"TRAILS").i32(15260, 1).u8(15264, 1).u8(15265, 1).f64(15284, 1.0);
    expected.i32(20140, 0xFAF5C0).i32(20144, 0xACF4F9).i32(20148, 127).i32(20152, 127).i32(20156, 1);
    expected.f64(20188, 1.0).u8(20196, 1);
    expected.i32(20716, 0x00FFFF).i32(20720, 0x004080).i32(20724, 127).i32(20728, 127).i32(20732, 1);
    expected.i32(20736, 3).u8(20741, 1).f64(20780, 1.0).u8(20788, 1);
    expected.i32(22340, 0xFF0000).i32(22344, 0x0000FF).i32(22348, 127).i32(22352, 255).f64(22356, 0.7);
    expected.f64(22364, 1.0).f64(22420, 1.0).u8(22428, 1).i32(22948, 200);
    expected.f64(24140, 100.0).u8(24148, 1).u8(24149, 1);

    // Start and end of the parts that are compared, the end excluded. Within them the bytes not
    // set above count too; a difference outside them goes unnoticed.
    const std::pair<int, int> stretches[] = {{0, 516},       {5124, 5184},   {6256, 6276},   {6380, 14132},
                                             {14746, 15292}, {19628, 21308}, {22332, 22952}, {24140, 24156}};
    for (const auto& [from, to] : stretches)
        EXPECT_TRUE(sameBytes(file.mid(from, to - from), expected.bytes.mid(from, to - from))) << from;
}

TEST_F(Settings, AFileIsReadIntoTheFieldsAndSavedUnchanged)
{
    PackedBytes file = editedFields(PackedBytes(kFileSize));
    // Bytes that belong to no setting but must survive reading and saving.
    file.i32(6352, 77); // Reserved.
    // Stray bytes go into a copy only: one at 5131, and some text inside the field that starts at
    // 14746, well behind the end of its own text. Saving has to drop them, so the file expected
    // below is the one without them.
    writeFile(path, PackedBytes(file).u8(5131, 0xCD).wide(15000, u"behind the end of a text").bytes);
    {
        CDefectoSendaro settings;
        ASSERT_TRUE(settings.LeerFicheroDefecto());
        EXPECT_EQ(settings.ficheroRutas, u"/trails/Añisclo.trl");
        EXPECT_TRUE(settings.dirDatos.empty());
        EXPECT_EQ(settings.ventanaPrincipal.top, 35);
        EXPECT_EQ(settings.husoImportacion, -29);
        EXPECT_TRUE(settings.cambiarCampo[BatchItem::TrackPointElevation]);
        EXPECT_EQ(settings.valorCampo[BatchItem::TrackPointElevation], u"812");
        EXPECT_EQ(settings.proveedorMapa, 10);
        EXPECT_EQ(settings.equidistancia, 12.5);
        // Colours take 4 bytes each from 14128 on, so number 5 is the value put at 14148.
        EXPECT_EQ(settings.coloresRuta[5], 0x123456u);
        EXPECT_EQ(settings.cadRutasCapa, u"SENDAS🥾");
        EXPECT_TRUE(settings.cadRutas3D);
        EXPECT_EQ(settings.cadDirectorasColor, 200);
        EXPECT_EQ(settings.tamanoZoomAutomatico, 75.0);
        EXPECT_EQ(settings.crearKMLTriangulacion.anchoLinea, 4);
        EXPECT_EQ(settings.crearKMLCurvado.saltarCurvas, 3);
        EXPECT_EQ(settings.crearKMLPuntos.escalaZ, 2.5);
        EXPECT_EQ(settings.kmlRumboResaltado, -90.0);
        EXPECT_FALSE(settings.perfilVerMDT);
        // Removed while the settings are still alive, so that the file read below can only be the
        // one they save at the end of the block.
        QFile::remove(path);
    }
    EXPECT_TRUE(sameBytes(readFile(path), file.bytes));
}

TEST_F(Settings, AnotherVersionOrAShortFileLeavesEveryDefault)
{
    ASSERT_TRUE(CDefectoSendaro().EscribirFicheroDefecto());
    const QByteArray defaults = readFile(path);

    // A complete file of another version gives true, yet its values are not used; a file that is
    // too short gives false. With 3 bytes not even the version is whole.
    const struct {
        int version;
        qsizetype size;
        bool result;
    } cases[] = {{1, kFileSize, true}, {0, kFileSize - 1, false}, {0, 100, false}, {0, 3, false}};
    for (const auto& c : cases) {
        writeFile(path, editedFields(PackedBytes(kFileSize)).i32(0, c.version).bytes.left(c.size));
        // The temporary object dies at the end of this statement and saves, so the defaults must
        // be back in the file for the next check.
        EXPECT_EQ(CDefectoSendaro().LeerFicheroDefecto(), c.result) << c.size;
        EXPECT_TRUE(sameBytes(readFile(path), defaults)) << c.size;
    }
}

TEST_F(Settings, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    const QByteArray old = editedFields(PackedBytes(kFileSize)).bytes;
    writeFile(path, old);
    const CapturedCommandLine commandLine;
    {
        // The limit is below the 24156 bytes of a file, so the save breaks off on the way.
        // Declared before the settings, it is still in force when they are destroyed and try to
        // save.
        const FileSizeLimit fullDisk(10000);
        const CDefectoSendaro settings;
    }
    EXPECT_EQ(commandLine.text, "\nThe settings could not be saved in " + path);
    // A save that wrote straight over the old file would have damaged it by now.
    EXPECT_TRUE(sameBytes(readFile(path), old));
}

TEST_F(Settings, FoldersAndLayersAreNamedInTheLanguageOfTheFirstStart)
{
    // Has to be there before the first settings object, which takes the documents folder from it.
    writeFile(home.filePath(".config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Mis documentos\"\n");
    const QDir data(home.filePath("Mis documentos/Caminova"));
    {
        // The language is declared first, so it outlasts the settings and still holds when they
        // are saved.
        const LoadedLanguage language{{"Images", "Imágenes"}, {"Photos", "Fotos"}, {"TRAILS", "RUTAS"}};
        const CDefectoSendaro settings;
    }
    // Names without a translation stay English; the list is sorted by name.
    EXPECT_EQ(data.entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"Exported files", "Files to import", "Fotos", "Imágenes"}));
    const QDir tiles(home.filePath(".local/share/Talvo/Caminova/Terrain"));
    for (const char* folder : {"SRTM1/zip", "SRTM3/zip/N/E", "SRTM3/zip/S/W", "SRTM3/N/W", "SRTM3/S/E"})
        EXPECT_TRUE(tiles.exists(folder)) << folder;

    CDefectoSendaro settings;
    // No language is loaded any more, so a new object starts with the English name. Reading the
    // file then brings back the one from the first start.
    EXPECT_EQ(settings.cadRutasCapa, u"TRAILS");
    ASSERT_TRUE(settings.LeerFicheroDefecto());
    EXPECT_EQ(settings.cadRutasCapa, u"RUTAS");
    EXPECT_EQ(settings.dirImagenes, data.filePath("Imágenes"));
    EXPECT_EQ(settings.dirSRTM3, tiles.filePath("SRTM3"));
}

} // namespace
