#pragma once

#include "platform/arx/CadPoint.h"
#include "platform/arx/ObjectId.h"

#include <QString>

#include <string_view>

/// Takes the DXF groups with which an object describes itself, for a data list or for a file.
class GroupWriter {
public:
    virtual ~GroupWriter() = default;

    /// Starts an object with its group 0.
    virtual void begin(std::string_view type) = 0;
    /// A fixed ASCII word of the format.
    virtual void word(int code, std::string_view value) = 0;
    virtual void text(int code, const QString& value) = 0;
    virtual void integer(int code, int value) = 0;
    virtual void real(int code, double value) = 0;
    virtual void point(int code, const CadPoint& value) = 0;
    virtual void planPoint(int code, const CadPoint2& value) = 0;
    virtual void reference(int code, ObjectId value) = 0;
};
