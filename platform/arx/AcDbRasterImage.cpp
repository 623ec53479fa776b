/*
 * Places an image definition in the drawing as a parallelogram, spanned by two edge vectors from
 * an origin. Definition and reactor are held as ids and looked up in the database. createReactor()
 * works only after setImageDefId() has succeeded and the image itself has an id.
 */
#include "platform/arx/AcDbRasterImage.h"

#include "platform/arx/AcDbRasterImageDef.h"
#include "platform/arx/AcDbRasterImageDefReactor.h"
#include "platform/arx/DrawingDatabase.h"

#include <cmath>

namespace {

CadPoint sum(const CadPoint& a, const CadPoint& b)
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

CadPoint perPixel(const CadPoint& edge, int pixels)
{
    return {edge[0] / pixels, edge[1] / pixels, edge[2] / pixels};
}

} // namespace

bool AcDbRasterImage::setImageDefId(ObjectId id)
{
    const auto* found = workingDatabase().openForRead<AcDbRasterImageDef>(id);
    // An empty size is refused because writeGeometry() divides by the width and height.
    if (!found || found->size().isEmpty())
        return false;
    definition_ = id;
    return true;
}

const AcDbRasterImageDef* AcDbRasterImage::definition() const
{
    return workingDatabase().openForRead<AcDbRasterImageDef>(definition_);
}

bool AcDbRasterImage::setOrientation(const CadPoint& origin, const CadPoint& u, const CadPoint& v)
{
    // The length of the cross product of u and v is the area: edges (4,0,0) and (0,3,0) give 12,
    // parallel edges give 0. The test below refuses zero, infinite and NaN results before any
    // member changes.
    const double area =
        std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]);
    if (!std::isnormal(area))
        return false;
    origin_ = origin;
    u_ = u;
    v_ = v;
    return true;
}

bool AcDbRasterImage::createReactor()
{
    DrawingDatabase& database = workingDatabase();
    // Null when the image has no id yet, already has a reactor, or its definition does not open
    // for writing. Opening comes before addObject(), so a failure leaves no stray reactor behind.
    auto* shown = id() && !reactor_ ? database.openForWrite<AcDbRasterImageDef>(definition_) : nullptr;
    if (!shown)
        return false;
    reactor_ = database.addObject(std::make_unique<AcDbRasterImageDefReactor>(id()));
    shown->addPersistentReactor(reactor_);
    return true;
}

bool AcDbRasterImage::erase()
{
    // The reactor goes only once the image itself is erased; a refused erase keeps both.
    if (!AcDbEntity::erase())
        return false;
    workingDatabase().erase(reactor_);
    return true;
}

void AcDbRasterImage::trace(const PathReceiver& receive) const
{
    receive(std::array{origin_, sum(origin_, u_), sum(sum(origin_, u_), v_), sum(origin_, v_)}, true);
}

void AcDbRasterImage::writeGeometry(GroupWriter& out) const
{
    // Without a definition, 1 by 1 keeps the divisions below valid.
    const QSize size = definition() ? definition()->size() : QSize(1, 1);
    out.word(100, "AcDbRasterImage");
    out.integer(90, 0); // class version
    out.point(10, origin_);
    // An edge of 8 units over 4 pixels is written as a step of 2 per pixel.
    out.point(11, perPixel(u_, size.width()));
    out.point(12, perPixel(v_, size.height()));
    out.planPoint(13, {static_cast<double>(size.width()), static_cast<double>(size.height())});
    out.reference(340, definition_);
    out.integer(70, displayOptions);
    out.integer(280, 0);  // not clipped
    out.integer(281, 50); // brightness
    out.integer(282, 50); // contrast
    out.integer(283, 0);  // fade
    out.reference(360, reactor_);
    out.integer(71, 1); // the boundary is a rectangle, around the centres of the pixels
    out.integer(91, 2);
    // Pixel centres lie on whole numbers, so a width of 4 runs from -0.5 to 3.5.
    out.planPoint(14, {-0.5, -0.5});
    out.planPoint(14, {size.width() - 0.5, size.height() - 0.5});
}
