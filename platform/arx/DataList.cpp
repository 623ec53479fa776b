/*
 * Turns drawing objects into lists of DXF groups. An object describes itself through the
 * GroupWriter interface, and ListWriter collects each call as one DataItem. Entities are walked
 * with acdbEntNext() from name to name, layers with acdbTblNext(), which keeps its place between
 * calls. All of it only reads the working database, so none of it asks for the document's lock.
 */
#include "platform/arx/DataList.h"

#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/ResultCodes.h"
#include "platform/base/Unicode.h"

#include <algorithm>

namespace {

struct ListWriter : GroupWriter {
    DataList list;

    void begin(std::string_view type) override { word(0, type); }
    void word(int code, std::string_view value) override { text(code, fromUtf8(value)); }
    void text(int code, const QString& value) override { list.emplace_back(code, value); }
    void integer(int code, int value) override { list.emplace_back(code, value); }
    void real(int code, double value) override { list.emplace_back(code, value); }
    void point(int code, const CadPoint& value) override { list.emplace_back(code, value); }
    // Stored as a CadPoint with z 0, so findGroup<CadPoint>() finds plan points too.
    void planPoint(int code, const CadPoint2& value) override { point(code, {value[0], value[1], 0.0}); }
    void reference(int code, ObjectId value) override { list.emplace_back(code, value); }
};

const AcDbEntity* entityOf(ObjectId id)
{
    return workingDatabase().openForRead<AcDbEntity>(id);
}

} // namespace

DataList acdbEntGet(EntityName name)
{
    const AcDbEntity* entity = entityOf(acdbGetObjectId(name));
    if (!entity || name.part > entity->partCount())
        return {};
    ListWriter out;
    // Part 0 is the whole entity. The parts of a name count from 1, those of writePart() from 0.
    if (name.part == 0)
        entity->writeGroups(out);
    else
        entity->writePart(name.part - 1, out);
    // The list is a member of a local, which a plain return would copy.
    return std::move(out.list);
}

int acdbEntNext(EntityName name, EntityName& next)
{
    const AcDbEntity* entity = entityOf(acdbGetObjectId(name));
    if (entity && name.part < entity->partCount()) {
        next = {name.entity, name.part + 1};
        return RTNORM;
    }
    // Ids grow in drawing order.
    const std::vector<ObjectId>& ids = workingDatabase().modelSpace().entities();
    // The binary search needs ascending numbers. It also works for an erased entity's name, and
    // the null name, number 0, gives the first entity.
    const auto after = std::ranges::upper_bound(ids, name.entity, {}, &ObjectId::number);
    // Erased entities stay listed until freeErased(), so those that no longer open are passed
    // over.
    const auto found = std::find_if(after, ids.end(), entityOf);
    if (found == ids.end())
        return RTERROR;
    next = acdbGetAdsName(*found);
    return RTNORM;
}

DataList acdbTblNext(const QString& table, bool rewind)
{
    // One position serves every caller, so a second walk disturbs the first.
    static std::size_t position = 0;
    if (table.compare(u"LAYER", Qt::CaseInsensitive) != 0)
        return {};
    if (rewind)
        position = 0;
    const auto& layers = workingDatabase().layerTable().entries();
    if (position >= layers.size())
        return {};
    ListWriter out;
    workingDatabase().layerOrDefault(layers[position++].id).writeGroups(out);
    return std::move(out.list);
}

void acutRelRb(DataList& list)
{
    // Assigning a new list gives the storage back, where clear() would keep the capacity.
    list = DataList();
}
