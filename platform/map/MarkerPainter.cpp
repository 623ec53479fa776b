/*
 * Draws map markers, as pins or crosses, and their tooltips in the local pixels of one view. The
 * constructor makes both pin images, and painting a pin then only copies one into place. A
 * rectangle worked out from the marker's position and the view decides whether anything is drawn,
 * and where the marker and its tooltip go.
 */
#include "platform/map/MarkerPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Relative to the marked pixel.
constexpr QRect kPinArea(-10, -31, 21, 32);
constexpr QRect kCrossArea(-10, -10, 21, 21);

QImage pinImage(const QColor& color, qreal pixelRatio)
{
    QImage image(kPinArea.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);

    // The tip, 31.5 down the image, falls on the middle of the marked pixel. The head has radius
    // 9.5 and its centre is 21 above the tip, so the tangents touch it acos(9.5 / 21), about 63
    // degrees, from straight down: -90 + 63 gives the -27 below.
    const QRectF head(1, 1, kPinArea.width() - 2, kPinArea.width() - 2);
    QPainterPath outline({head.center().x(), kPinArea.height() - 0.5});
    outline.arcTo(head, -27, 234); // between the points where the lines from the tip touch the head
    outline.closeSubpath();

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color.darker(250));
    painter.setBrush(color);
    painter.drawPath(outline);
    painter.setBrush(Qt::white);
    painter.drawEllipse(head.center(), 3.5, 3.5);
    return image;
}

} // namespace

// Both references are kept, so the painter and the view must outlive this object.
MarkerPainter::MarkerPainter(QPainter& painter, const MapView& view)
    : painter_(painter), view_(view),
      greenPin_(pinImage({40, 180, 70}, painter.device()->devicePixelRatio())),
      redPin_(pinImage({225, 45, 40}, painter.device()->devicePixelRatio()))
{
}

QRect MarkerPainter::area(const MapMarker& marker, const MapView& view)
{
    return (marker.Kind == MarkerKind::Cross ? kCrossArea : kPinArea)
        .translated(view.toLocal(marker.Position));
}

void MarkerPainter::paint(const MapMarker& marker)
{
    const QRectF box = area(marker, view_);
    if (!box.intersects(view_.rect()))
        return;
    if (marker.Kind != MarkerKind::Cross) {
        painter_.drawImage(box.topLeft(), marker.Kind == MarkerKind::RedPin ? redPin_ : greenPin_);
        return;
    }
    // Taken from the QRectF, whose centre is at 0.5 in the marked pixel.
    const QPointF middle = box.center();
    painter_.setPen(marker.Pen.toQPen());
    painter_.drawLine(QLineF(box.left(), middle.y(), box.right(), middle.y()));
    painter_.drawLine(QLineF(middle.x(), box.top(), middle.x(), box.bottom()));
}

void MarkerPainter::paintToolTip(const MapMarker& marker)
{
    if (!marker.ToolTipShown || marker.ToolTipText.isEmpty())
        return;
    const QRect beside = area(marker, view_);
    if (!beside.intersects(view_.rect()))
        return;

    // Above and to the right of the marker, or on its other side where the view ends.
    QRect box(QPoint(), painter_.fontMetrics().size(0, marker.ToolTipText) + QSize(10, 4));
    box.moveBottomLeft(beside.topRight() + QPoint(2, -2));
    // A right edge of at least the width less one keeps the left edge from going below 0, even if
    // the box then covers the marker.
    if (box.right() >= view_.size.width())
        box.moveRight(std::max(beside.left() - 2, box.width() - 1));
    if (box.top() < 0)
        box.moveTop(beside.bottom() + 2);

    painter_.setPen(QColor(90, 90, 90));
    painter_.setBrush(QColor(255, 255, 235, 235));
    painter_.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter_.setPen(Qt::black);
    painter_.drawText(box, Qt::AlignCenter, marker.ToolTipText);
}
