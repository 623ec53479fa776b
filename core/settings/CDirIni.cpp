/*
 * Composes the program's paths from the base folders that KnownFolders and CDefectoMenu supply,
 * and looks up external programs in them. Nothing is cached: each call builds its path anew. The
 * install paths rest on programFiles32, while the settings, tiles and trails hang from the user's
 * own folders.
 */
#include "core/settings/CDirIni.h"

#include "core/language/LeeString.h"
#include "core/settings/CDefectoMenu.h"
#include "platform/base/NumberText.h"
#include "platform/base/Unicode.h"
#include "platform/win/KnownFolders.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <array>

namespace {

constexpr std::size_t kMaxMonthBytes = 19;

QString programFolderUnder(const QString& base)
{
    return QDir(base).filePath("Talvo/Caminova");
}

QString tileFolder(const QString& source)
{
    // For "SRTM1" the result is "Talvo/Caminova/Terrain/SRTM1" below the user's data folder.
    return QDir(programFolderUnder(KnownFolders::userData())).filePath("Terrain/" + source);
}

// The month must be from 1 to 12, as it indexes the array directly: 6 takes names[5], "Junio de".
// The Spanish text is what LeeString() is given, and the result is limited to 19 bytes of UTF-8,
// not 19 letters.
std::string monthName(int month)
{
    constexpr std::array names{"Enero de",      "Febrero de", "Marzo de",     "Abril de",
                               "Mayo de",       "Junio de",   "Julio de",     "Agosto de",
                               "Septiembre de", "Octubre de", "Noviembre de", "Diciembre de"};
    return std::string(cutText(toUtf8(LeeString(names[month - 1])), kMaxMonthBytes));
}

} // namespace

QString CDirIni::sharedInstallFolder()
{
    // Builds a CDefectoMenu for its folders alone. Its LeerFicheroDefecto() asks for
    // installDefaultsFile() and so comes back here; this cannot loop as long as the constructor
    // does not read the file.
    return QDir(CDefectoMenu().programFiles32).filePath("Talvo");
}

QString CDirIni::installDefaultsFile()
{
    return QDir(sharedInstallFolder()).filePath("rUvad.dft");
}

// The folder outranks the order of the names: with the names "a" and "b", a "b" in the shared
// install folder is chosen before an "a" on the PATH.
QString CDirIni::sharedProgram(const QStringList& names)
{
    // An empty list of folders stands for PATH.
    for (const QStringList& folders : {QStringList{sharedInstallFolder()}, QStringList{}}) {
        for (const QString& name : names) {
            if (const QString program = QStandardPaths::findExecutable(name, folders); !program.isEmpty())
                return program;
        }
    }
    return {};
}

QString CDirIni::programFolder()
{
    return programFolderUnder(CDefectoMenu().programFiles32);
}

QString CDirIni::languageFile()
{
    return QDir(programFolder()).filePath("Caminova.lng");
}

QString CDirIni::userProgramFolder()
{
    return programFolderUnder(KnownFolders::userConfig());
}

QString CDirIni::settingsFile()
{
    return QDir(userProgramFolder()).filePath("Caminova.dft");
}

QString CDirIni::srtm1Folder()
{
    return tileFolder("SRTM1");
}

QString CDirIni::srtm3Folder()
{
    return tileFolder("SRTM3");
}

QString CDirIni::dataFolder()
{
    return QDir(KnownFolders::documents()).filePath("Caminova");
}

QStringList CDirIni::spreadsheetFolderCandidates()
{
    const QDir root(KnownFolders::systemRoot());
    QStringList candidates;
    for (const char* folder : {"usr/bin", "usr/local/bin", "usr/lib/libreoffice/program"})
        candidates.append(root.filePath(folder) + '/');
    // Suites installed from their own packages rather than the system's, one folder for each version.
    const QDir opt(root.filePath("opt"));
    // Sorted as text, not by version number, so "libreoffice24.2" comes before "libreoffice7.6".
    // Without an "opt" folder the list is empty and the three fixed candidates remain.
    for (const QString& suite :
         opt.entryList({"libreoffice*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        candidates.append(opt.filePath(suite + "/program/"));
    return candidates;
}

bool CDirIni::holdsSpreadsheetProgram(const QString& folder)
{
    const QFileInfo program(QDir(folder), "localc");
    // isFile() follows a symbolic link, so a link to the program counts and a dangling one does
    // not.
    return program.isFile() && program.isExecutable();
}

QString CDirIni::FechaPrograma()
{
    const QFileInfo stamp(QDir(sharedInstallFolder()), "Actualizacion.txt");
    // The UTC date keeps the answer the same in every time zone. Without the stamp file the fixed
    // date is used.
    const QDate date = stamp.exists() ? stamp.lastModified().toUTC().date() : QDate(1964, 6, 2);
    return formatText("%d %s %d", date.day(), monthName(date.month()).c_str(), date.year());
}
