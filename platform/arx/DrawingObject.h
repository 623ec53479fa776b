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
    DrawingObject() = default;

private:
    friend class DrawingDatabase;

    ObjectId id_;
    bool erased_ = false;
};
