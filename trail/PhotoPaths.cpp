/*
 * Converts between photo and thumbnail paths by editing their text, consulting the disk only in
 * resolvePhotoPath, through which photoPathOf passes each path it rebuilds from a "_min." name.
 */
#include "trail/PhotoPaths.h"

#include <QDir>
#include <QFileInfo>

qsizetype lastSeparator(QStringView path)
{
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

QString thumbnailPathOf(const QString& photo)
{
    const qsizetype nameStart = lastSeparator(photo) + 1;
    // Reuses the path's own separator; a bare "b.jpg" becomes "min/b_min.jpg".
    const QChar separator = nameStart > 0 ? photo[nameStart - 1] : u'/';
    return photo.left(nameStart) + "min" + separator + QFileInfo(photo.mid(nameStart)).completeBaseName() +
           "_min.jpg";
}

bool photoPathOf(const QString& thumbnail, QString& photo)
{
    const qsizetype nameStart = lastSeparator(thumbnail) + 1;
    const qsizetype nameEnd = thumbnail.lastIndexOf("_min.");
    // Also catches a "_min." that occurs only in a folder name.
    if (nameEnd < nameStart) {
        photo = thumbnail;
        return false;
    }
    photo = thumbnail.left(nameEnd) + ".jpg";

    const QString folder = photo.left(nameStart).replace(u'\\', u'/');
    const bool inThumbnailFolder = folder.endsWith("/min/");
    // Drops "min/" but keeps the separator before it: "a/min/b.jpg" has nameStart 6, so four
    // characters go from index 2, leaving "a/b.jpg".
    if (inThumbnailFolder)
        photo.remove(nameStart - 4, 4);
    photo = resolvePhotoPath(photo);
    return inThumbnailFolder;
}

QString resolvePhotoPath(const QString& path)
{
    if (QFileInfo::exists(path))
        return path;
    const QFileInfo wanted(QString(path).replace(u'\\', u'/'));
    const QString stem = wanted.completeBaseName() + '.';
    for (const QString& name : wanted.dir().entryList(QDir::Files)) {
        // The stem must match exactly, so "b.JPG" serves for "b.jpg" but "B.jpg" does not.
        if (name.startsWith(stem) && name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return wanted.dir().filePath(name);
    }
    return path;
}
