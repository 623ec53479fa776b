#pragma once

#include "controls/PictureBox.h"

/// The picture control of the photo viewer: one picture box that fills it.
class ImagesViewer : public QWidget {
public:
    explicit ImagesViewer(QWidget* parent = nullptr);

    PictureBox* pictureBox1;
};
