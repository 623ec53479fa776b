#pragma once

#include "platform/arx/AcDbLayerTableRecord.h"
#include "platform/arx/BlockRecord.h"
#include "platform/arx/SymbolTable.h"

#include <optional>

class AcDbRasterImageDef;

/// The drawing of the current document. It owns its objects and lends them out as plain pointers, which need
/// no closing and are valid until the document is next unlocked.
///
/// Every change needs the document's lock (see DocumentLock). Without it nothing is changed, the call fails
/// and AcApDocManager reports the violation.
class DrawingDatabase {
public:
    Q_DISABLE_COPY_MOVE(DrawingDatabase)

    /// Null when the object is erased, of another class, or not of this drawing.
    template <class T>
    const T* openForRead(ObjectId id) const
    {
        return dynamic_cast<const T*>(find(id));
    }

    /// Null also for an entity on a locked layer.
    template <class T>
    T* openForWrite(ObjectId id)
    {
        return dynamic_cast<T*>(findForWrite(id));
    }

    /// Holds "*Model_Space" and an empty "*Paper_Space", as BlockRecord objects.
    const SymbolTable& blockTable() const { return blocks_; }
    /// AcDbLayerTableRecord objects; the first is always layer "0".
    const SymbolTable& layerTable() const { return layers_; }
    /// BYBLOCK, BYLAYER and CONTINUOUS.
    const SymbolTable& linetypeTable() const { return linetypes_; }
    /// AcDbRasterImageDef objects; null until the dictionary is created.
    const SymbolTable* imageDictionary() const { return images_ ? &*images_ : nullptr; }

    const BlockRecord& modelSpace() const { return *modelSpace_; }
    BlockRecord* openModelSpaceForWrite() { return openForWrite<BlockRecord>(modelSpace_->id()); }

    /// Calls `visit(const AcDbEntity&)` for the entities of model space, in drawing order.
    template <class Visit>
    void forEachEntity(Visit visit) const
    {
        for (const ObjectId id : modelSpace_->entities()) {
            if (const DrawingObject* object = find(id))
                visit(static_cast<const AcDbEntity&>(*object));
        }
    }

    /// The layer an entity shows on: layer "0" when `id` is no layer of this drawing.
    const AcDbLayerTableRecord& layerOrDefault(ObjectId id) const;

    /// Null when the name is taken or not valid.
    ObjectId addLayer(std::unique_ptr<AcDbLayerTableRecord> layer);

    bool createImageDictionary();
    /// Null when there is no dictionary, or the name is empty or taken.
    ObjectId addImageDefinition(const QString& name, std::unique_ptr<AcDbRasterImageDef> definition);

    /// For an object that no table lists, such as the reactor of an image.
    ObjectId addObject(std::unique_ptr<DrawingObject> object);

    /// Starts an empty drawing. Unlike erasing, this ends the life of every open object at once.
    bool clear();

    /// Differs after every change.
    std::uint64_t revision() const { return revision_; }

private:
    friend DrawingDatabase& workingDatabase();
    friend class AcApDocManager;
    friend class AcDbEntity;
    friend class AcDbRasterImage;

    DrawingDatabase();

    void fillTables();
    bool beginChange();
    ObjectId adopt(std::unique_ptr<DrawingObject> object);
    DrawingObject* find(ObjectId id) const;
    DrawingObject* findForWrite(ObjectId id);
    bool erase(ObjectId id);
    void freeErased();

    /// The object of an id is at its number less firstNumber_.
    std::vector<std::unique_ptr<DrawingObject>> objects_;
    std::uint32_t firstNumber_ = 1;
    std::vector<ObjectId> erased_;
    SymbolTable blocks_;
    SymbolTable layers_;
    SymbolTable linetypes_;
    std::optional<SymbolTable> images_;
    BlockRecord* modelSpace_ = nullptr;
    std::uint64_t revision_ = 0;
};

DrawingDatabase& workingDatabase();
