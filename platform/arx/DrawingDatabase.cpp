/*
 * Keeps the drawing's objects in one vector, where an id's number less firstNumber_ is the index,
 * while the symbol tables only map names to ids. Changes go through beginChange(), which demands
 * the lock and raises the revision. Erasing merely marks an object, so that lent pointers stay
 * valid; freeErased() later empties the slots but never removes them, which keeps the other ids in
 * place.
 */
#include "platform/arx/DrawingDatabase.h"

#include "platform/arx/AcApDocManager.h"
#include "platform/arx/AcDbRasterImageDef.h"

namespace {

/// Only solid lines are drawn, so a linetype is no more than its name in the table.
class LinetypeRecord : public DrawingObject {};

} // namespace

DrawingDatabase& workingDatabase()
{
    static DrawingDatabase database;
    return database;
}

DrawingDatabase::DrawingDatabase()
{
    fillTables();
}

void DrawingDatabase::fillTables()
{
    auto modelSpace = std::make_unique<BlockRecord>();
    // Taken before the move, which leaves the unique_ptr null.
    modelSpace_ = modelSpace.get();
    blocks_.add("*Model_Space", adopt(std::move(modelSpace)));
    blocks_.add("*Paper_Space", adopt(std::make_unique<BlockRecord>()));
    for (const char* name : {"BYBLOCK", "BYLAYER", "CONTINUOUS"})
        linetypes_.add(name, adopt(std::make_unique<LinetypeRecord>()));
    // Must be the first layer added, as layerOrDefault() falls back on the front entry.
    layers_.add("0", adopt(std::make_unique<AcDbLayerTableRecord>("0")));
}

const AcDbLayerTableRecord& DrawingDatabase::layerOrDefault(ObjectId id) const
{
    const auto* layer = openForRead<AcDbLayerTableRecord>(id);
    return layer ? *layer : static_cast<const AcDbLayerTableRecord&>(*find(layers_.entries().front().id));
}

ObjectId DrawingDatabase::addLayer(std::unique_ptr<AcDbLayerTableRecord> layer)
{
    const QString name = layer->name();
    // The lock is asked for last, so a refused name neither raises the revision nor reports a
    // violation.
    if (!AcDbLayerTableRecord::isValidName(name) || layers_.find(name) || !beginChange())
        return {};
    const ObjectId id = adopt(std::move(layer));
    layers_.add(name, id);
    return id;
}

bool DrawingDatabase::createImageDictionary()
{
    if (!beginChange())
        return false;
    // A second call keeps the existing images, yet still counts as a change.
    if (!images_)
        images_.emplace();
    return true;
}

ObjectId DrawingDatabase::addImageDefinition(const QString& name,
                                             std::unique_ptr<AcDbRasterImageDef> definition)
{
    if (!images_ || name.isEmpty() || images_->find(name) || !beginChange())
        return {};
    const ObjectId id = adopt(std::move(definition));
    images_->add(name, id);
    return id;
}

ObjectId DrawingDatabase::addObject(std::unique_ptr<DrawingObject> object)
{
    return beginChange() ? adopt(std::move(object)) : ObjectId{};
}

bool DrawingDatabase::clear()
{
    if (!beginChange())
        return false;
    // Moves past all numbers given so far. A new drawing fills numbers 1 to 6; cleared at once, it
    // continues with 7, and the old ids fall below firstNumber_ and open nothing.
    firstNumber_ += static_cast<std::uint32_t>(objects_.size());
    objects_.clear();
    // These ids belong to the numbers just retired and would index outside the new vector in
    // freeErased().
    erased_.clear();
    blocks_ = layers_ = linetypes_ = {};
    images_.reset();
    // Until this call modelSpace_ points to a destroyed record.
    fillTables();
    return true;
}

bool DrawingDatabase::beginChange()
{
    if (!documentManager().requireLock())
        return false;
    ++revision_;
    return true;
}

ObjectId DrawingDatabase::adopt(std::unique_ptr<DrawingObject> object)
{
    // The size before the insertion is the index of the new slot.
    object->id_ = {firstNumber_ + static_cast<std::uint32_t>(objects_.size())};
    return objects_.emplace_back(std::move(object))->id_;
}

DrawingObject* DrawingDatabase::find(ObjectId id) const
{
    // The first test keeps the unsigned subtraction in the second from wrapping around.
    if (id.number < firstNumber_ || id.number - firstNumber_ >= objects_.size())
        return nullptr;
    DrawingObject* object = objects_[id.number - firstNumber_].get();
    return object && !object->erased_ ? object : nullptr;
}

DrawingObject* DrawingDatabase::findForWrite(ObjectId id)
{
    DrawingObject* object = find(id);
    if (!object)
        return nullptr;
    // Every object is opened for writing in some walks over a whole drawing, where a dynamic_cast would cost
    // more than the rest of the opening.
    const auto* entity =
        object->kind_ == DrawingObject::Kind::Entity ? static_cast<const AcDbEntity*>(object) : nullptr;
    // The layer is checked before the change begins, so a locked entity leaves the revision alone.
    // Otherwise opening alone raises it, whether or not the caller then changes anything.
    if ((entity && entity->layer().locked) || !beginChange())
        return nullptr;
    return object;
}

bool DrawingDatabase::erase(ObjectId id)
{
    DrawingObject* object = find(id);
    // An object already erased is not found, so no id enters erased_ twice.
    if (!object || !beginChange())
        return false;
    object->erased_ = true;
    erased_.push_back(id);
    return true;
}

void DrawingDatabase::freeErased()
{
    if (erased_.empty())
        return;
    // Freed first, so that the sweep of model space after it knows the erased ones by their empty slots and
    // does not visit their memory a second time.
    for (const ObjectId id : erased_)
        objects_[id.number - firstNumber_].reset();
    erased_ = {};
    std::erase_if(modelSpace_->entities_, [this](ObjectId id) { return !find(id); });
}
