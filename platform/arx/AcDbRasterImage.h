#pragma once

#include "platform/arx/AcDbEntity.h"

class AcDbRasterImageDef;

/// A picture placed in the drawing.
class AcDbRasterImage : public AcDbEntity {
public:
    /// Bits of displayOptions.
    enum DisplayOption { kShow = 1, kShowUnaligned = 2, kTransparent = 8 };

    /// False unless the id is that of a definition with a picture.
    bool setImageDefId(ObjectId id);
    /// Null before setImageDefId().
    const AcDbRasterImageDef* definition() const;

    /// `u` is the whole bottom edge and `v` the whole left edge, both from the lower left corner `origin`.
    /// False when they span no area.
    bool setOrientation(const CadPoint& origin, const CadPoint& u, const CadPoint& v);
    const CadPoint& origin() const { return origin_; }
    const CadPoint& u() const { return u_; }
    const CadPoint& v() const { return v_; }

    /// Makes the image's AcDbRasterImageDefReactor and registers it with the definition. For an image that is
    /// in the drawing and has no reactor yet.
    bool createReactor();
    ObjectId reactorId() const { return reactor_; }

    bool erase() override;
    std::string_view dxfType() const override { return "IMAGE"; }
    void trace(const PathReceiver& receive) const override;

    int displayOptions = kShow | kShowUnaligned;

protected:
    void writeGeometry(GroupWriter& out) const override;

private:
    ObjectId definition_;
    ObjectId reactor_;
    CadPoint origin_{};
    CadPoint u_{1.0, 0.0, 0.0};
    CadPoint v_{0.0, 1.0, 0.0};
};
