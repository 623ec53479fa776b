/*
 * Ties the settings in memory to their file. The constructor fills in defaults and makes the
 * folders, LeerFicheroDefecto() replaces the fields with the stored ones, and the destructor
 * writes the fields back. Call LeerFicheroDefecto() soon after construction: an object destroyed
 * without it saves the defaults over the stored settings.
 */
#include "core/settings/CDefectoSendaro.h"

#include "core/settings/CDirIni.h"
#include "core/settings/SettingsLayout.h"
#include "platform/arx/CommandLine.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"

#include <QDir>

namespace {

constexpr std::int32_t kVersion = 0;

QString findSpreadsheetFolder()
{
    const QStringList candidates = CDirIni::spreadsheetFolderCandidates();
    const auto found = std::ranges::find_if(candidates, CDirIni::holdsSpreadsheetProgram);
    // last() needs a list that is not empty; spreadsheetFolderCandidates() ensures it with three
    // fixed folders. The fallback folder may hold no program.
    return found != candidates.end() ? *found : candidates.last();
}

} // namespace

CDefectoSendaro::CDefectoSendaro() : settingsFile_(CDirIni::settingsFile())
{
    const QDir data(CDirIni::dataFolder());
    dirDatos = data.path();
    dirImportar = data.filePath(LeeString("Files to import"));
    dirExportar = data.filePath(LeeString("Exported files"));
    dirFotos = data.filePath(LeeString("Photos"));
    dirImagenes = data.filePath(LeeString("Images"));
    dirSRTM1 = CDirIni::srtm1Folder();
    dirSRTM3 = CDirIni::srtm3Folder();
    dirExcel = findSpreadsheetFolder();
    // Comes last because it reads the folder fields set above.
    createFolders();
}

CDefectoSendaro::~CDefectoSendaro()
{
    saveReportingFailure();
}

bool CDefectoSendaro::LeerFicheroDefecto()
{
    QFile file(settingsFile_);
    ByteReader reader(file);
    std::int32_t version = 0;
    if (!file.open(QIODevice::ReadOnly) || !reader.read(version))
        return false;
    // Another version returns true before the block is read, so the defaults stay, and the next
    // save replaces that file with one of version 0.
    return version != kVersion || reader.read<StoredSettings>(*this);
}

bool CDefectoSendaro::EscribirFicheroDefecto() const
{
    ByteWriter writer(settingsFile_);
    // The version takes the first 4 bytes, which is why the offsets in SettingsLayout.h are
    // shifted by 4.
    writer.write(kVersion);
    writer.write<StoredSettings>(*this);
    return writer.commit();
}

bool CDefectoSendaro::saveReportingFailure() const
{
    if (EscribirFicheroDefecto())
        return true;
    acutPrintf("\n%s %s", qUtf8Printable(LeeString("The settings could not be saved in")),
               qUtf8Printable(settingsFile_));
    return false;
}

// A folder that cannot be made is passed over: whoever writes into it reports the failure.
void CDefectoSendaro::createFolders() const
{
    // The settings file lives in this folder, so it must exist before the first save.
    QDir().mkpath(CDirIni::userProgramFolder());
    // dirDatos is not listed: these four defaults lie below it, and mkpath() makes missing
    // parents.
    for (const SettingText* folder : {&dirImportar, &dirExportar, &dirFotos, &dirImagenes})
        QDir().mkpath(folder->toQString());
    QDir(dirSRTM1.toQString()).mkpath("zip");
    const QDir srtm3(dirSRTM3.toQString());
    // Each quadrant is made twice, for example "zip/N/E" and "N/E".
    for (const QString quadrant : {"N/E", "N/W", "S/E", "S/W"}) {
        srtm3.mkpath("zip/" + quadrant);
        srtm3.mkpath(quadrant);
    }
}
