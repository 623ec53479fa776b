/*
 * Paints the plan from a stored image and turns mouse input into actions and view changes.
 * paintEvent() renders the image again when the projection, the drawing's revision or the size in
 * pixels has changed, then draws the rubber band over it, so the image never holds the band.
 * Clicks go to the prompt through onAction, while the wheel changes the current view directly.
 */
#include "host/window/PlanView.h"

#include "platform/arx/AcApDocManager.h"
#include "platform/arx/DrawingDatabase.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr double kPickReachInPixels = 5.0;
constexpr double kZoomPerWheelStep = 1.25;
} // namespace

PlanView::PlanView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held, and the rubber band would not
    // follow the cursor.
    setMouseTracking(true);
    setMinimumSize(200, 150);
}

void PlanView::setPrompt(const std::optional<Prompt>& prompt)
{
    prompt_ = prompt;
    setCursor(takesClick() ? Qt::CrossCursor : Qt::ArrowCursor);
    update();
}

void PlanView::paintEvent(QPaintEvent*)
{
    renderIfStale();
    QPainter painter(this);
    painter.drawImage(0, 0, rendered_);
    if (prompt_ && prompt_->base)
        drawRubberBand(painter);
}

void PlanView::mouseMoveEvent(QMouseEvent* event)
{
    cursor_ = event->position();
    if (prompt_ && prompt_->base)
        update();
}

void PlanView::mousePressEvent(QMouseEvent* event)
{
    cursor_ = event->position();
    const PlanProjection projection(size());
    // The reach is given in world units: at 0.2 units per pixel, 5 pixels make 1 unit.
    if (event->button() == Qt::LeftButton && takesClick())
        onAction(Click{projection.toWorld(cursor_), kPickReachInPixels * projection.unitsPerPixel()});
    else if (event->button() == Qt::RightButton && prompt_)
        onAction(QString());
}

void PlanView::wheelEvent(QWheelEvent* event)
{
    const double steps = event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    // One step forward gives 1 / 1.25 = 0.8: a corner 100 pixels from the cursor moves to 80, the
    // box shrinks and the point under the cursor stays in place.
    const double factor = std::pow(kZoomPerWheelStep, -steps);
    const PlanProjection projection(size());
    const auto zoomed = [&](QPointF corner) {
        return projection.toWorld(event->position() + (corner - event->position()) * factor);
    };
    zoomToBox(PlanBox::between(zoomed({0, 0}), zoomed(QPointF(width(), height()))));
}

void PlanView::renderIfStale()
{
    const PlanProjection projection(size());
    const std::uint64_t revision = workingDatabase().revision();
    const QSize pixels = size() * devicePixelRatio();
    // An empty renderedProjection_ equals no projection, so the first paint renders, and so does
    // the paint after a rendering made under a document lock.
    if (projection == renderedProjection_ && revision == renderedRevision_ && pixels == rendered_.size())
        return;
    rendered_ = QImage(pixels, QImage::Format_RGB32);
    rendered_.setDevicePixelRatio(devicePixelRatio());
    renderer_.render(rendered_);
    renderedRevision_ = revision;
    // Under the lock an open object can still change without a new revision.
    renderedProjection_ = documentManager().lockCount() == 0 ? std::optional(projection) : std::nullopt;
}

void PlanView::drawRubberBand(QPainter& painter) const
{
    const QPointF base = PlanProjection(size()).toPixel(*prompt_->base);
    painter.setPen(QPen(Qt::lightGray, 0));
    // The cursor may be left of or above the base, which would give the rectangle a negative size;
    // normalized() swaps the sides.
    if (prompt_->kind == Prompt::kCorner)
        painter.drawRect(QRectF(base, cursor_).normalized());
    else
        painter.drawLine(base, cursor_);
}
