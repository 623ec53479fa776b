#pragma once

#include "platform/arx/AcDbEntity.h"

#include <memory>
#include <vector>

/// A record of the block table: entities in drawing order.
class BlockRecord : public DrawingObject {
public:
    ~BlockRecord() override;

    /// Hands the entity to the drawing and returns it, still open for writing. Null, and the entity is gone,
    /// when the document is not locked.
    template <class Entity>
    Entity* append(std::unique_ptr<Entity> entity)
    {
        return static_cast<Entity*>(appendEntity(std::move(entity)));
    }

    /// Entities may be erased during a walk: their ids stay, and open nothing, until the document is
    /// unlocked.
    const std::vector<ObjectId>& entities() const { return entities_; }

private:
    friend class DrawingDatabase;

    AcDbEntity* appendEntity(std::unique_ptr<AcDbEntity> entity);

    std::vector<ObjectId> entities_;
};
