/*
 * Finds unused names by counting up from 1 until the folder or the image dictionary has no match.
 * Nothing is reserved, so a second call before the name is used gives the same one.
 */
#include "cad/ImageNames.h"

#include "platform/arx/AcDbRasterImageDef.h"
#include "platform/arx/SymbolTable.h"

#include <QDir>
#include <QFileInfo>

QString nuevoFicheroImagenMapa(const QString& folder, const QString& name, int zoom)
{
    const QDir dir(folder);
    for (int n = 1;; ++n) {
        const QString path = dir.filePath(QString("%1_Z%2_%3.jpg").arg(name).arg(zoom).arg(n));
        // A dangling link counts as taken too: saving through it would write where it points.
        if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
            return path;
    }
}

QString nombreDefinicionLibre(const QString& base)
{
    const SymbolTable* dictionary = AcDbRasterImageDef::imageDictionary();
    // Without a dictionary no name is taken, and base followed by 1 is returned.
    for (int n = 1;; ++n) {
        const QString name = base + QString::number(n);
        if (!dictionary || !dictionary->find(name))
            return name;
    }
}
