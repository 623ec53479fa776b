#pragma once

#include "host/window/PlanRenderer.h"
#include "platform/arx/InputSource.h"

#include <QWidget>

/// Shows the current view of model space and turns clicks into points. The wheel zooms about the cursor.
class PlanView : public QWidget {
public:
    explicit PlanView(QWidget* parent = nullptr);

    /// The prompt that waits, for the cursor and the rubber band.
    void setPrompt(const std::optional<Prompt>& prompt);

    /// A left click while the prompt takes one; a right click stands for Enter.
    std::function<void(const UserAction&)> onAction;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool takesClick() const { return prompt_ && prompt_->kind != Prompt::kText; }
    void renderIfStale();
    void drawRubberBand(QPainter& painter) const;

    PlanRenderer renderer_;
    /// The drawing as last rendered, so that moving the cursor costs nothing however large it is.
    QImage rendered_;
    std::optional<PlanProjection> renderedProjection_;
    std::uint64_t renderedRevision_ = 0;
    std::optional<Prompt> prompt_;
    QPointF cursor_;
};
