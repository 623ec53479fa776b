/*
 * Declares an entity that is a single public position, read anew for each outline or output, so it
 * may be changed at any time before.
 */
#pragma once

#include "platform/arx/AcDbEntity.h"

class AcDbPoint : public AcDbEntity {
public:
    explicit AcDbPoint(const CadPoint& at) : position(at) {}

    std::string_view dxfType() const override { return "POINT"; }
    void trace(const PathReceiver& receive) const override;

    CadPoint position;

protected:
    void writeGeometry(GroupWriter& out) const override;
};
