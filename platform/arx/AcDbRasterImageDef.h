#pragma once

#include "platform/arx/DrawingObject.h"

#include <QSize>
#include <QString>

#include <vector>

class SymbolTable;

/// Links a picture file to the drawing; any number of AcDbRasterImage entities can show it.
class AcDbRasterImageDef : public DrawingObject {
public:
    AcDbRasterImageDef() = default;
    /// For a picture that need not be at hand, such as one named by a drawing from another machine.
    AcDbRasterImageDef(const QString& path, QSize size);
    ~AcDbRasterImageDef() override;

    /// Those of the working database.
    static const SymbolTable* imageDictionary();
    static bool createImageDictionary();

    /// Takes the absolute path and the size of a picture; false when the file is not one.
    bool setSourceFileName(const QString& path);
    const QString& sourceFileName() const { return path_; }
    /// In pixels.
    QSize size() const { return size_; }

    /// Whether the picture can be shown. The pixels themselves are read when a view needs them.
    bool load() const;

    void addPersistentReactor(ObjectId reactor) { reactors_.push_back(reactor); }
    /// Includes the ids of those erased with their images.
    const std::vector<ObjectId>& persistentReactors() const { return reactors_; }

private:
    QString path_;
    QSize size_{0, 0};
    std::vector<ObjectId> reactors_;
};
