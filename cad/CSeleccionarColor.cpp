/*
 * Paints a fixed picture and reports left clicks on it. The press stores its point, and a release
 * inside the widget then runs the callback, which can read that point; the widget is exactly as
 * large as the picture.
 */
#include "cad/CSeleccionarColor.h"

#include <QMouseEvent>
#include <QPainter>

CSeleccionarColor::CSeleccionarColor(QImage picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture))
{
    setFixedSize(picture_.size());
}

void CSeleccionarColor::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, picture_);
}

void CSeleccionarColor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        punto = event->position().toPoint();
}

void CSeleccionarColor::mouseReleaseEvent(QMouseEvent* event)
{
    // A click ends where it began, as the press that started it did.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClicked)
        onClicked();
}
