#pragma once

#include "platform/arx/DrawingObject.h"
#include "platform/arx/GroupWriter.h"

class AcDbLayerTableRecord : public DrawingObject {
public:
    /// Bits of group 70.
    enum Flag { kFrozen = 1, kFrozenInNewViewports = 2, kLocked = 4 };

    explicit AcDbLayerTableRecord(const QString& name);
    ~AcDbLayerTableRecord() override;

    /// The characters that a DXF file cannot hold in the name of a layer.
    static bool isForbiddenInName(QChar character);
    static bool isValidName(const QString& name);

    const QString& name() const { return name_; }
    bool isVisible() const { return !off && !frozen; }

    int colorIndex() const { return colorIndex_; }
    /// A layer needs a real colour, 1 to 255; any other index gives the default, 7.
    void setColorIndex(int index);

    /// All but the name.
    void copyPropertiesOf(const AcDbLayerTableRecord& other);

    void writeGroups(GroupWriter& out) const;

    /// An entry of the linetype table; null stands for CONTINUOUS.
    ObjectId linetype;
    bool off = false;
    bool frozen = false;
    bool frozenInNewViewports = false;
    /// The entities of a locked layer do not open for writing.
    bool locked = false;

private:
    static constexpr int kDefaultColor = 7;

    QString name_;
    int colorIndex_ = kDefaultColor;
};
