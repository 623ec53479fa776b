#include "platform/arx/BlockRecord.h"

#include "platform/arx/DrawingDatabase.h"

BlockRecord::~BlockRecord() = default;

AcDbEntity* BlockRecord::appendEntity(std::unique_ptr<AcDbEntity> entity)
{
    AcDbEntity* const appended = entity.get();
    const ObjectId id = workingDatabase().addObject(std::move(entity));
    if (!id)
        return nullptr;
    entities_.push_back(id);
    return appended;
}
