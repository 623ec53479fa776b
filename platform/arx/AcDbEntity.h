#pragma once

#include "platform/arx/ColorIndex.h"
#include "platform/arx/DrawingObject.h"
#include "platform/arx/GroupWriter.h"

#include <functional>
#include <span>

class AcDbLayerTableRecord;
struct ClassDescriptor;

/// A drawing object that shows. A new one is on layer "0" and takes its layer's colour.
class AcDbEntity : public DrawingObject {
public:
    /// Takes one chain of straight segments; a single point is a dot.
    using PathReceiver = std::function<void(std::span<const CadPoint> points, bool closed)>;

    /// False, and the layer stays, when the drawing has no layer of that name.
    bool setLayer(const QString& name);
    const AcDbLayerTableRecord& layer() const;
    ObjectId layerId() const;

    int colorIndex() const { return colorIndex_; }
    /// False unless the index is kColorByBlock, 1 to 255, or kColorByLayer.
    bool setColorIndex(int index);
    /// The entry of the palette that the entity is drawn with.
    int shownColorIndex() const;

    /// For an entity that is open for writing. It stays readable through its pointer until the unlock.
    virtual bool erase();

    /// Whether the entity is of a class that a module registered in the class dictionary. False for null.
    virtual bool isKindOf(const ClassDescriptor* descriptor) const;

    /// The value of group 0.
    virtual std::string_view dxfType() const = 0;
    void writeGroups(GroupWriter& out) const;

    /// The sub-entities that follow the entity in a file and in acdbEntNext(), numbered from 0.
    virtual std::size_t partCount() const;
    virtual void writePart(std::size_t part, GroupWriter& out) const;

    /// The entity's outline, for drawing, measuring and picking it.
    virtual void trace(const PathReceiver& receive) const = 0;

protected:
    AcDbEntity() : DrawingObject(Kind::Entity) {}

    void writeCommonGroups(std::string_view type, GroupWriter& out) const;
    virtual void writeGeometry(GroupWriter& out) const = 0;

private:
    std::int16_t colorIndex_ = kColorByLayer;
    ObjectId layer_;
};
