/*
 * Checks where an installed program looks for its files and what it falls back on. The Install
 * fixture points ProgramFiles at a temporary folder, and the spreadsheet tests do the same with
 * SystemDrive, so that files written there are what CDefectoMenu, CDirIni and CDefectoSendaro
 * find. The variables have to be set before those classes are asked, and ScopedVariable puts the
 * old values back.
 */
#include "core/settings/CDefectoMenu.h"
#include "core/settings/CDefectoSendaro.h"
#include "core/settings/CDirIni.h"
#include "tests/core/language/LoadedLanguage.h"
#include "tests/core/settings/ScopedVariable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

namespace {

class Install : public testing::Test {
protected:
    // Declared before the variable, whose initializer needs the path. On the way out the variable
    // is restored first and the folder removed after it.
    QTemporaryDir root;
    ScopedVariable programFiles{"ProgramFiles", root.path()};
};

TEST(ProgramFiles, ComeFromTheEnvironmentOrTheInstalledTree)
{
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/caminova");
    // The x86 folder decides if it is the only one set or equals the other but for case: "/pf"
    // with "/PF" gives "/PF" and a 64-bit system, while "/pf" with "/other" stays with "/pf". With
    // neither set, the tree beside the test program's folder is used.
    const struct {
        QString programFiles, x86, base;
        bool sistema64;
    } cases[] = {
        {"/pf", "", "/pf", false},  {"/pf", "/PF", "/PF", true}, {"/pf", "/other", "/pf", false},
        {"", "/x86", "/x86", true}, {"", "", installed, false},
    };
    for (const auto& c : cases) {
        const ScopedVariable first("ProgramFiles", c.programFiles), second("ProgramFiles(x86)", c.x86);
        EXPECT_EQ(CDefectoMenu().sistema64, c.sistema64) << qPrintable(c.base);
        EXPECT_EQ(CDirIni::languageFile(), c.base + "/Talvo/Caminova/Caminova.lng");
    }
}

TEST_F(Install, DefaultsComeOnlyFromACompleteFileOfVersion3)
{
    // No file has been written yet.
    EXPECT_FALSE(CDefectoMenu().LeerFicheroDefecto());

    const struct {
        int version, size;
        bool accepted;
    } cases[] = {{3, 25620, true}, {2, 25620, false}, {3, 25619, false}, {3, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << ", " << c.size);
        PackedBytes file(25620);
        // The last field starts at 25616 and fills the 4 bytes up to 25620, so a file one byte
        // shorter lacks part of the language. The case of 2 bytes cuts even the version.
        file.i32(0, c.version).i32(25604, 5).i32(25608, 6).i32(25612, 7).i32(25616, 2);
        writeFile(root.filePath("Talvo/rUvad.dft"), file.bytes.left(c.size));
        CDefectoMenu menu;
        EXPECT_EQ(menu.LeerFicheroDefecto(), c.accepted);
        // A refused file must leave the defaults 0, 0 and 1, with no field taken over from it.
        EXPECT_EQ(std::tuple(menu.quePrograma, menu.queProgramaKelvo, menu.queIdioma),
                  c.accepted ? std::tuple(5, 6, 2) : std::tuple(0, 0, 1));
    }
}

TEST_F(Install, ProgramDateIsTheUtcDayOfTheUpdateStamp)
{
    // The month is looked up under its Spanish name. The ten letters given for December come out
    // as nine below, so an overlong name is shortened.
    const LoadedLanguage language{{"Junio de", "June"}, {"Diciembre de", QString(10, u'ñ')}};
    // The date used as long as there is no stamp file.
    EXPECT_EQ(CDirIni::FechaPrograma(), "2 June 1964");

    QFile stamp(root.filePath("Talvo/Actualizacion.txt"));
    writeFile(stamp.fileName(), {});
    // QFile can set a file's time only while the file is open.
    ASSERT_TRUE(stamp.open(QIODevice::ReadWrite));
    stamp.setFileTime(QDateTime::fromString("2011-12-31T23:30:00Z", Qt::ISODate),
                      QFile::FileModificationTime);
    // In this zone, five hours ahead of UTC, the stamp already reads 04:30 on 1 January 2012. Only
    // a reading in UTC gives 31 December 2011.
    const ScopedVariable zone("TZ", "EAST-5");
    EXPECT_EQ(CDirIni::FechaPrograma(), "31 " + QString(9, u'ñ') + " 2011");
}

/// A stand-in for the spreadsheet program, which may be run.
void fakeSpreadsheetProgram(const QString& folder)
{
    const QString path = QDir(folder).filePath("localc");
    writeFile(path, "#!/bin/sh\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

TEST_F(Install, SpreadsheetFoldersAreTheSystemsThenEachSuiteUnderOpt)
{
    const ScopedVariable drive("SystemDrive", root.path());
    const QStringList fixed{root.filePath("usr/bin/"), root.filePath("usr/local/bin/"),
                            root.filePath("usr/lib/libreoffice/program/")};
    // Without an opt folder just the fixed folders are offered, whether they exist or not.
    EXPECT_EQ(CDirIni::spreadsheetFolderCandidates(), fixed);

    for (const char* folder : {"opt/libreoffice7.6", "opt/libreoffice24.2", "opt/other", "opt/libreoffice-x"})
        QDir(root.path()).mkpath(folder);
    writeFile(root.filePath("opt/libreofficeNotes.txt"), {});
    // The suites come in the order of their characters, '-' before '2' before '7', so 24.2
    // precedes 7.6. Neither "other" nor the plain file whose name starts with libreoffice may
    // appear.
    const QStringList suites{root.filePath("opt/libreoffice-x/program/"),
                             root.filePath("opt/libreoffice24.2/program/"),
                             root.filePath("opt/libreoffice7.6/program/")};
    EXPECT_EQ(CDirIni::spreadsheetFolderCandidates(), fixed + suites);
}

TEST_F(Install, OnlyAProgramThatMayBeRunIsTheSpreadsheet)
{
    const QDir tree(root.path());
    fakeSpreadsheetProgram(tree.filePath("runnable"));
    writeFile(tree.filePath("plain/localc"), "#!/bin/sh\n");
    // A folder usually has its execute bit set as well, so that bit alone must not make it a
    // program.
    tree.mkpath("folder/localc");
    tree.mkpath("linked");
    QFile::link(tree.filePath("runnable/localc"), tree.filePath("linked/localc"));

    const std::pair<const char*, bool> cases[] = {
        {"runnable", true}, {"runnable/", true}, {"linked", true},
        {"plain", false},   {"folder", false},   {"missing", false},
    };
    for (const auto& [folder, holds] : cases)
        EXPECT_EQ(CDirIni::holdsSpreadsheetProgram(tree.filePath(folder)), holds) << folder;
}

TEST_F(Install, SpreadsheetDefaultIsTheFirstHitOrTheLastCandidate)
{
    const ScopedVariable drive("SystemDrive", root.path());
    // No candidate holds the program, so the last of them is taken.
    EXPECT_EQ(CDefectoSendaro().dirExcel, root.filePath("usr/lib/libreoffice/program/"));

    // Both places now hold the program; the one under usr/local comes earlier in the list and
    // wins.
    fakeSpreadsheetProgram(root.filePath("opt/libreoffice7.6/program"));
    fakeSpreadsheetProgram(root.filePath("usr/local/bin"));
    EXPECT_EQ(CDefectoSendaro().dirExcel, root.filePath("usr/local/bin/"));
}

} // namespace
