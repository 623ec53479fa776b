#pragma once

#include "platform/arx/AcDbLayerTableRecord.h"
#include "platform/arx/AcDbRasterImageDef.h"

#include <QMap>

#include <memory>
#include <unordered_map>
#include <vector>

class AcDbEntity;
class AcDbRasterImage;

/// How many entities of each DXF type a file holds that the drawing cannot.
using SkippedEntities = QMap<QString, int>;

/// What a file holds, kept apart from the working database until all of it has been read.
struct ParsedDrawing {
    struct Entity {
        std::unique_ptr<AcDbEntity> entity;
        QString layer;
    };

    struct ImageDefinition {
        std::string_view handle;
        std::unique_ptr<AcDbRasterImageDef> definition;
    };

    std::vector<std::unique_ptr<AcDbLayerTableRecord>> layers;
    std::vector<Entity> entities;
    std::vector<ImageDefinition> imageDefinitions;
    /// The handle of each image's definition.
    std::unordered_map<const AcDbEntity*, std::string_view> definitionOfImage;
    /// The names that the dictionaries give to handles.
    std::unordered_map<std::string_view, QString> objectNames;
    bool hasImageDictionary = false;
    SkippedEntities skipped;

    /// Replaces the working database, giving up the objects.
    void install();

private:
    void installLayers();
    std::unordered_map<std::string_view, ObjectId> installImageDefinitions();
};
