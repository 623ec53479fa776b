#include "host/dxf/ParsedDrawing.h"

#include "platform/arx/AcApDocManager.h"
#include "platform/arx/AcDbRasterImage.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/base/Unicode.h"

namespace {

/// A file need not list the layers it uses.
void putOnLayer(AcDbEntity& entity, const QString& name)
{
    if (!entity.setLayer(name) && workingDatabase().addLayer(std::make_unique<AcDbLayerTableRecord>(name)))
        entity.setLayer(name);
}

} // namespace

void ParsedDrawing::install()
{
    const DocumentLock lock;
    workingDatabase().clear();
    installLayers();
    auto definitions = installImageDefinitions();

    BlockRecord* modelSpace = workingDatabase().openModelSpaceForWrite();
    for (auto& [entity, layer] : entities) {
        putOnLayer(*entity, layer);
        const auto link = definitionOfImage.find(entity.get());
        auto* image = link != definitionOfImage.end() ? static_cast<AcDbRasterImage*>(entity.get()) : nullptr;
        if (image && !image->setImageDefId(definitions[link->second])) {
            ++skipped["IMAGE"];
            continue;
        }
        modelSpace->append(std::move(entity));
        if (image)
            image->createReactor();
    }
}

void ParsedDrawing::installLayers()
{
    DrawingDatabase& database = workingDatabase();
    for (auto& layer : layers) {
        if (auto* existing =
                database.openForWrite<AcDbLayerTableRecord>(database.layerTable().find(layer->name())))
            existing->copyPropertiesOf(*layer);
        else
            database.addLayer(std::move(layer));
    }
}

std::unordered_map<std::string_view, ObjectId> ParsedDrawing::installImageDefinitions()
{
    if (hasImageDictionary || !imageDefinitions.empty())
        workingDatabase().createImageDictionary();
    std::unordered_map<std::string_view, ObjectId> ids;
    for (auto& [handle, definition] : imageDefinitions) {
        QString name = objectNames[handle];
        if (name.isEmpty() || workingDatabase().imageDictionary()->find(name))
            name += u'#' + fromUtf8(handle);
        ids[handle] = workingDatabase().addImageDefinition(name, std::move(definition));
    }
    return ids;
}
