#include "platform/arx/AcDbRasterImageDef.h"

#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/OwnCopy.h"
#include "platform/arx/PictureSize.h"

#include <QFileInfo>

AcDbRasterImageDef::AcDbRasterImageDef(const QString& path, QSize size) : path_(ownCopy(path)), size_(size) {}

AcDbRasterImageDef::~AcDbRasterImageDef() = default;

const SymbolTable* AcDbRasterImageDef::imageDictionary()
{
    return workingDatabase().imageDictionary();
}

bool AcDbRasterImageDef::createImageDictionary()
{
    return workingDatabase().createImageDictionary();
}

bool AcDbRasterImageDef::setSourceFileName(const QString& path)
{
    const QSize size = readPictureSize(path);
    if (size.isEmpty())
        return false;
    path_ = ownCopy(QFileInfo(path).absoluteFilePath());
    size_ = size;
    return true;
}

bool AcDbRasterImageDef::load() const
{
    return !readPictureSize(path_).isEmpty();
}
