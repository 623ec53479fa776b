#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

/// A palette picture, at its size in pixels. It keeps the point where the left button last went down and
/// tells when it is clicked.
class CSeleccionarColor : public QWidget {
public:
    explicit CSeleccionarColor(QImage picture, QWidget* parent = nullptr);

    /// From the picture's top left corner.
    QPoint punto;

    std::function<void()> onClicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};
