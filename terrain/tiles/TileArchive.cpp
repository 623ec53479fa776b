#include "terrain/tiles/TileArchive.h"

#include "core/settings/CDirIni.h"
#include "platform/base/ByteWriter.h"
#include "platform/win/ChildProcess.h"

#include <QFileInfo>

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
        ChildProcess::readOutput(CDirIni::sharedProgram({"7za", "7z"}), arguments, size, kUnpackLimit);
    if (!tile || tile->size() != size)
        return false;

    ByteWriter writer(tilePath);
    writer.writeText({tile->constData(), static_cast<std::size_t>(size)});
    return writer.commit();
}
