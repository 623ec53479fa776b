/*
 * Handles what entities share: layer, colour and the frame of their DXF output. The layer is kept
 * as an id and looked up at each use. writeGroups() writes the common groups first and then lets
 * the subclass add its geometry.
 */
#include "platform/arx/AcDbEntity.h"

#include "platform/arx/DrawingDatabase.h"

bool AcDbEntity::setLayer(const QString& name)
{
    const ObjectId found = workingDatabase().layerTable().find(name);
    if (found)
        layer_ = found;
    return static_cast<bool>(found);
}

const AcDbLayerTableRecord& AcDbEntity::layer() const
{
    return workingDatabase().layerOrDefault(layer_);
}

ObjectId AcDbEntity::layerId() const
{
    // Goes through layer(), so a null stored id still gives the id of the layer in effect.
    return layer().id();
}

bool AcDbEntity::setColorIndex(int index)
{
    // Checked before the cast to 16 bits, where 65537 would otherwise become 1.
    if (index < kColorByBlock || index > kColorByLayer)
        return false;
    colorIndex_ = static_cast<std::int16_t>(index);
    return true;
}

int AcDbEntity::shownColorIndex() const
{
    // Colour by block has no block to take it from here, so it shows as 7.
    constexpr int kOutsideAnyBlock = 7;
    if (colorIndex_ == kColorByLayer)
        return layer().colorIndex();
    return colorIndex_ == kColorByBlock ? kOutsideAnyBlock : colorIndex_;
}

bool AcDbEntity::erase()
{
    return workingDatabase().erase(id());
}

bool AcDbEntity::isKindOf(const ClassDescriptor*) const
{
    return false;
}

void AcDbEntity::writeGroups(GroupWriter& out) const
{
    writeCommonGroups(dxfType(), out);
    writeGeometry(out);
}

std::size_t AcDbEntity::partCount() const
{
    return 0;
}

void AcDbEntity::writePart(std::size_t, GroupWriter&) const {}

void AcDbEntity::writeCommonGroups(std::string_view type, GroupWriter& out) const
{
    out.begin(type);
    out.word(100, "AcDbEntity");
    out.text(8, layer().name());
    // A DXF reader takes a missing group 62 as colour by layer.
    if (colorIndex_ != kColorByLayer)
        out.integer(62, colorIndex_);
}
