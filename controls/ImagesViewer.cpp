/*
 * A layout without margins stretches the picture box over the widget, which takes no focus.
 */
#include "controls/ImagesViewer.h"

#include <QVBoxLayout>

ImagesViewer::ImagesViewer(QWidget* parent) : QWidget(parent), pictureBox1(new PictureBox(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pictureBox1);
    setFocusPolicy(Qt::NoFocus);
}
