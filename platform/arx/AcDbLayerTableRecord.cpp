/*
 * Keeps a layer's name and display properties and writes them as a record of the layer table. The
 * linetype is held as an id and turned into a name only on writing.
 */
#include "platform/arx/AcDbLayerTableRecord.h"

#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/OwnCopy.h"

#include <algorithm>

AcDbLayerTableRecord::AcDbLayerTableRecord(const QString& name) : name_(ownCopy(name)) {}

AcDbLayerTableRecord::~AcDbLayerTableRecord() = default;

bool AcDbLayerTableRecord::isForbiddenInName(QChar character)
{
    return character < u' ' || QStringView(u"<>/\\\":;?*|,=`").contains(character);
}

bool AcDbLayerTableRecord::isValidName(const QString& name)
{
    // The limit of 255 counts UTF-16 units, so a character outside the basic plane takes two.
    return !name.isEmpty() && name.size() <= 255 && std::ranges::none_of(name, isForbiddenInName);
}

void AcDbLayerTableRecord::setColorIndex(int index)
{
    // Colour 0 must not get in, because writeGroups() uses the sign of the colour to say that the
    // layer is off, and 0 has no sign.
    colorIndex_ = index >= 1 && index <= 255 ? index : kDefaultColor;
}

void AcDbLayerTableRecord::copyPropertiesOf(const AcDbLayerTableRecord& other)
{
    colorIndex_ = other.colorIndex_;
    linetype = other.linetype;
    off = other.off;
    frozen = other.frozen;
    frozenInNewViewports = other.frozenInNewViewports;
    locked = other.locked;
}

void AcDbLayerTableRecord::writeGroups(GroupWriter& out) const
{
    const auto& linetypes = workingDatabase().linetypeTable().entries();
    // An id that is not in the table falls back to CONTINUOUS below.
    const auto entry = std::ranges::find(linetypes, linetype, &SymbolTable::Entry::id);

    out.begin("LAYER");
    out.word(100, "AcDbSymbolTableRecord");
    out.word(100, "AcDbLayerTableRecord");
    out.text(2, name_);
    // Each bool is multiplied by its bit: frozen and locked give 1 + 4 = 5.
    out.integer(70, frozen * kFrozen | frozenInNewViewports * kFrozenInNewViewports | locked * kLocked);
    // A layer of colour 7 that is off is written as -7, which keeps its colour.
    out.integer(62, off ? -colorIndex_ : colorIndex_);
    out.text(6, entry != linetypes.end() ? entry->name : "CONTINUOUS");
}
