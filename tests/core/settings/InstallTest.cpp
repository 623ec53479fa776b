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
    QTemporaryDir root;
    ScopedVariable programFiles{"ProgramFiles", root.path()};
};

TEST(ProgramFiles, ComeFromTheEnvironmentOrTheInstalledTree)
{
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/caminova");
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
    EXPECT_FALSE(CDefectoMenu().LeerFicheroDefecto());

    const struct {
        int version, size;
        bool accepted;
    } cases[] = {{3, 25620, true}, {2, 25620, false}, {3, 25619, false}, {3, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << ", " << c.size);
        PackedBytes file(25620);
        file.i32(0, c.version).i32(25604, 5).i32(25608, 6).i32(25612, 7).i32(25616, 2);
        writeFile(root.filePath("Talvo/rUvad.dft"), file.bytes.left(c.size));
        CDefectoMenu menu;
        EXPECT_EQ(menu.LeerFicheroDefecto(), c.accepted);
        EXPECT_EQ(std::tuple(menu.quePrograma, menu.queProgramaKelvo, menu.queIdioma),
                  c.accepted ? std::tuple(5, 6, 2) : std::tuple(0, 0, 1));
    }
}

TEST_F(Install, ProgramDateIsTheUtcDayOfTheUpdateStamp)
{
    const LoadedLanguage language{{"Junio de", "June"}, {"Diciembre de", QString(10, u'ñ')}};
    EXPECT_EQ(CDirIni::FechaPrograma(), "2 June 1964");

    QFile stamp(root.filePath("Talvo/Actualizacion.txt"));
    writeFile(stamp.fileName(), {});
    ASSERT_TRUE(stamp.open(QIODevice::ReadWrite));
    stamp.setFileTime(QDateTime::fromString("2011-12-31T23:30:00Z", Qt::ISODate),
                      QFile::FileModificationTime);
    const ScopedVariable zone("TZ", "EAST-5");
    EXPECT_EQ(CDirIni::FechaPrograma(), "31 " + QString(9, u'ñ') + " 2011");
}

TEST_F(Install, SpreadsheetSearchTakesTheFirstHitOrTheLastCandidate)
{
    EXPECT_EQ(CDefectoSendaro().dirExcel, root.filePath("Microsoft Office/Office17/"));

    for (const QString folder :
         {"Microsoft Office/Office12/", "Microsoft Office/Office8/", "64/Microsoft Office/Office14/"})
        writeFile(root.filePath(folder + "Excel.exe"), {});
    const ScopedVariable programFiles64("ProgramW6432", root.filePath("64"));
    EXPECT_EQ(CDefectoSendaro().dirExcel, root.filePath("Microsoft Office/Office8/"));

    const ScopedVariable x86("ProgramFiles(x86)", root.path());
    EXPECT_EQ(CDefectoSendaro().dirExcel, root.filePath("64/Microsoft Office/Office14/"));
}

} // namespace
