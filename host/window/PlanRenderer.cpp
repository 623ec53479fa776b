/*
 * Draws the entities on visible layers of the working database into an image, through the
 * projection of the current view. Outlines become pixel segments that a batch collects by colour,
 * while hatches and pictures are painted directly; the batch is flushed before these so that
 * entities keep their drawing order. Pictures are read at a reduced size that suits the view and
 * are kept in a cache.
 */
#include "host/window/PlanRenderer.h"

#include "platform/arx/AcDbHatch.h"
#include "platform/arx/AcDbRasterImage.h"
#include "platform/arx/AcDbRasterImageDef.h"
#include "platform/arx/DrawingDatabase.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace {

QColor colorOf(int index)
{
    const IndexedColor& color = kColorIndexPalette[index];
    return {color.red, color.green, color.blue};
}

/// Collects the segments of neighbouring entities of one colour: a call to the painter costs more than a
/// line.
class LineBatch {
public:
    LineBatch(QPainter& painter, const QRectF& visible) : painter_(painter), visible_(visible) {}

    void setColorIndex(int index)
    {
        if (index == colorIndex_)
            return;
        // The collected lines belong to the old pen, so they must be drawn before it changes.
        // Width 0 makes the new pen one pixel wide under any transform.
        flush();
        colorIndex_ = index;
        painter_.setPen(QPen(colorOf(index), 0));
    }

    void addSegment(QPointF a, QPointF b)
    {
        // Drops a segment whose ends both lie beyond the same side. One that passes diagonally
        // outside a corner is kept, and the painter clips it.
        if (std::max(a.x(), b.x()) < visible_.left() || std::min(a.x(), b.x()) > visible_.right() ||
            std::max(a.y(), b.y()) < visible_.top() || std::min(a.y(), b.y()) > visible_.bottom()) {
            return;
        }
        lines_.emplace_back(a, b);
        if (lines_.size() == kCapacity)
            flush();
    }

    void addMark(QPointF at)
    {
        addSegment(at - QPointF(2, 0), at + QPointF(2, 0));
        addSegment(at - QPointF(0, 2), at + QPointF(0, 2));
    }

    void flush()
    {
        painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
        lines_.clear();
    }

private:
    static constexpr std::size_t kCapacity = 4096;

    QPainter& painter_;
    QRectF visible_;
    // Matches no palette entry, so the first colour set always reaches the pen.
    int colorIndex_ = -1;
    std::vector<QLineF> lines_;
};

// Each traced path becomes a subpath of one area. Painter paths fill by the odd-even rule unless
// told otherwise, so a loop inside another leaves a hole.
QPainterPath areaOf(const AcDbEntity& entity, const PlanProjection& projection)
{
    QPainterPath area;
    entity.trace([&](std::span<const CadPoint> points, bool) {
        QPolygonF polygon;
        for (const CadPoint& point : points)
            polygon.append(projection.toPixel(point));
        area.addPolygon(polygon);
    });
    return area;
}

} // namespace

void PlanRenderer::render(QImage& target)
{
    target.fill(kBackground);
    const QRectF visible({0, 0}, target.deviceIndependentSize());
    const PlanProjection projection(visible.size());
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    LineBatch batch(painter, visible);

    // A closed path of four points gives three segments and a fourth back to the first; a path of
    // one point becomes a small cross.
    const AcDbEntity::PathReceiver drawPath = [&](std::span<const CadPoint> points, bool closed) {
        if (points.empty())
            return;
        const QPointF first = projection.toPixel(points.front());
        QPointF previous = first;
        for (const CadPoint& point : points.subspan(1)) {
            const QPointF next = projection.toPixel(point);
            batch.addSegment(std::exchange(previous, next), next);
        }
        if (points.size() == 1)
            batch.addMark(first);
        else if (closed)
            batch.addSegment(previous, first);
    };
    workingDatabase().forEachEntity([&](const AcDbEntity& entity) {
        if (!entity.layer().isVisible())
            return;
        // This comes before the hatch branch, which takes its fill colour from the painter's pen.
        batch.setColorIndex(entity.shownColorIndex());
        if (entity.dxfType() == "HATCH") {
            batch.flush();
            painter.fillPath(areaOf(entity, projection), painter.pen().color());
        } else if (entity.dxfType() == "IMAGE") {
            batch.flush();
            drawPicture(painter, projection, static_cast<const AcDbRasterImage&>(entity));
        }
        entity.trace(drawPath);
    });
    batch.flush();
}

void PlanRenderer::drawPicture(QPainter& painter, const PlanProjection& projection,
                               const AcDbRasterImage& image)
{
    // These tests come before picture(), so an image that is switched off or out of view costs no
    // file access.
    if (!image.definition() || !(image.displayOptions & AcDbRasterImage::kShow) ||
        !areaOf(image, projection).boundingRect().intersects(painter.window())) {
        return;
    }
    // Edges are directions and not positions: they are scaled and turned over in y, but not
    // shifted by the centre as toPixel() would do.
    const auto inPixels = [&](const CadPoint& edge) {
        return QPointF(edge[0], -edge[1]) / projection.unitsPerPixel();
    };
    const QPointF u = inPixels(image.u());
    const QPointF v = inPixels(image.v());
    const double shownWidth = std::hypot(u.x(), u.y()) * painter.device()->devicePixelRatio();
    const QImage pixels = picture(*image.definition(), shownWidth);
    if (pixels.isNull())
        return;

    // The rows of a picture run down from its top left corner.
    const QPointF column = u / pixels.width();
    const QPointF row = -v / pixels.height();
    const QPointF corner = projection.toPixel(image.origin()) + v;
    // Takes picture pixel (0, 0) to the top left corner and (width, height) to corner + u - v, so
    // rotated and skewed images need no special case.
    painter.setTransform({column.x(), column.y(), row.x(), row.y(), corner.x(), corner.y()});
    painter.drawImage(0, 0, pixels);
    painter.resetTransform();
}

/// Reads no more pixels than are shown: a drawing can hold hundreds of photos.
QImage PlanRenderer::picture(const AcDbRasterImageDef& definition, double shownWidth)
{
    constexpr int kSmallestSide = 32;
    QSize size = definition.size();
    int halvings = 0;
    // Halves while the result is still at least as wide as shown. A picture of 4000 by 3000 shown
    // 900 wide goes to 2000 and then 1000; 500 would be too few, so it stops at two halvings.
    // Whole steps let nearby zooms share a cache entry.
    for (; size.width() / 2 >= shownWidth && std::min(size.width(), size.height()) >= 2 * kSmallestSide;
         ++halvings)
        size /= 2;

    const std::pair key(definition.id().number, halvings);
    if (const QImage* known = pictures_.object(key))
        return *known;
    QImageReader reader(definition.sourceFileName());
    if (halvings > 0)
        reader.setScaledSize(size);
    const QImage pixels = reader.read();
    // The cache owns this copy and may drop it at once if it costs too much, so the local image is
    // returned. A failed read is stored too, which spares another attempt at each rendering while
    // the entry lasts.
    pictures_.insert(key, new QImage(pixels), pixels.sizeInBytes() / 1024 + 1);
    return pixels;
}
