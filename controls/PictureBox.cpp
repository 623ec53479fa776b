/*
 * Holds one image and draws from it: Load() goes through setImage(), which stores the image and
 * asks for a repaint, and paintEvent() scales it anew at each painting.
 */
#include "controls/PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    QPalette azure = palette();
    azure.setColor(QPalette::Window, QColor(240, 255, 255));
    setPalette(azure);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setImage(const QImage& image)
{
    image_ = image;
    update();
}

bool PictureBox::Load(const QString& path)
{
    setImage(QImage(path));
    return !image_.isNull();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (image_.isNull())
        return;
    const QRect area = contentsRect();
    // A 400x200 image in a 100x100 area becomes 100x50; moveCenter() then leaves equal bands above
    // and below.
    const QSize size = image_.size().scaled(area.size(), Qt::KeepAspectRatio);
    QRect place(QPoint(), size);
    place.moveCenter(area.center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, image_);
}
