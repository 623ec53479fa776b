#include "platform/win/KnownFolders.h"

#include <QDir>
#include <QStandardPaths>

#include <dlfcn.h>

namespace {

QString findInstalledTree()
{
    Dl_info binary{};
    dladdr(reinterpret_cast<void*>(&findInstalledTree), &binary);
    const QDir folder(QFileInfo(QFile::decodeName(binary.dli_fname)).canonicalPath());
    return QDir::cleanPath(folder.filePath("../share/caminova"));
}

// Found while loading: the loader's name for the module may be relative to the working folder of that moment.
const QString installedTree = findInstalledTree();

} // namespace

QString KnownFolders::programFiles()
{
    for (const QString& folder : {qEnvironmentVariable("ProgramFiles"), programFilesX86()}) {
        if (!folder.isEmpty())
            return folder;
    }
    return installedTree;
}

QString KnownFolders::programFilesX86()
{
    return qEnvironmentVariable("ProgramFiles(x86)");
}

QString KnownFolders::programW6432()
{
    return qEnvironmentVariable("ProgramW6432");
}

QString KnownFolders::systemRoot()
{
    const QString drive = qEnvironmentVariable("SystemDrive");
    return drive.isEmpty() ? QStringLiteral("/") : drive;
}

QString KnownFolders::userConfig()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString KnownFolders::userData()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString KnownFolders::userCache()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

QString KnownFolders::documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
