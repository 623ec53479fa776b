#pragma once

#include "platform/arx/AcDbEntity.h"

#include <vector>

/// The one kind of hatch the host knows: the pattern "SOLID" in the normal style, level, not associative,
/// bounded by outer loops of straight segments.
class AcDbHatch : public AcDbEntity {
public:
    /// The corners of a polygon; it closes by itself.
    using Loop = std::vector<CadPoint2>;

    /// Whether a loop is large enough to be filled. A solid fill has no lines to compute.
    bool evaluateHatch() const;

    std::string_view dxfType() const override { return "HATCH"; }
    void trace(const PathReceiver& receive) const override;

    std::vector<Loop> loops;
    double elevation = 0.0;

protected:
    void writeGeometry(GroupWriter& out) const override;
};
