#pragma once

#include "platform/arx/ObjectId.h"

/// Anything the drawing database can own.
///
/// Every derived class of the host defines a virtual function out of line. That keeps its virtual table in
/// the host's library, so that an object made by a module outlives the module.
class DrawingObject {
public:
    virtual ~DrawingObject();
    DrawingObject(const DrawingObject&) = delete;
    DrawingObject& operator=(const DrawingObject&) = delete;

    /// Null until the object is in the drawing.
    ObjectId id() const { return id_; }

protected:
    enum class Kind : std::uint8_t { Object, Entity };

    /// Only AcDbEntity passes Kind::Entity, so that the database tells an entity without a dynamic_cast.
    explicit DrawingObject(Kind kind = Kind::Object) : kind_(kind) {}

private:
    friend class DrawingDatabase;

    ObjectId id_;
    bool erased_ = false;
    Kind kind_;
};
