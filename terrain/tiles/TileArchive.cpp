#include "terrain/tiles/TileArchive.h"

#include "core/settings/CDirIni.h"
#include "platform/base/ByteWriter.h"
#include "platform/win/ChildProcess.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString findSevenZip()
{
    // An empty list of folders stands for PATH.
    for (const QStringList& folders : {QStringList{CDirIni::sharedInstallFolder()}, QStringList{}}) {
        for (const char* name : {"7za", "7z"}) {
            if (const QString program = QStandardPaths::findExecutable(name, folders); !program.isEmpty())
                return program;
        }
    }
    return {};
}

} // namespace

bool unpackTile(const QString& archive, const QString& tilePath, qint64 size)
{
    // 7-Zip hands us the member through a pipe, so no name, link or size in the archive reaches the disk.
    const QStringList arguments{
        "e",
        "-so",
        "-tzip",
        "-ssc-",                                 // in either case,
        "-ir!" + QFileInfo(tilePath).fileName(), // in any folder of the archive
        QFileInfo(archive).absoluteFilePath(),
    };
    const std::optional<QByteArray> tile =
        ChildProcess::readOutput(findSevenZip(), arguments, size, kUnpackLimit);
    if (!tile || tile->size() != size)
        return false;

    ByteWriter writer(tilePath);
    writer.writeText({tile->constData(), static_cast<std::size_t>(size)});
    return writer.commit();
}
