/*
 * Declares a straight segment between two public 3D points. Outline and output read them at each
 * call, so a moved end shows the next time.
 */
#pragma once

#include "platform/arx/AcDbEntity.h"

class AcDbLine : public AcDbEntity {
public:
    AcDbLine(const CadPoint& from, const CadPoint& to) : start(from), end(to) {}

    std::string_view dxfType() const override { return "LINE"; }
    void trace(const PathReceiver& receive) const override;

    CadPoint start;
    CadPoint end;

protected:
    void writeGeometry(GroupWriter& out) const override;
};
