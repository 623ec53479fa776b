#pragma once

#include <QSize>
#include <QString>

/// The size in pixels of a JPEG, PNG, BMP or GIF picture, read from its header so that no graphics library is
/// needed. Empty when the file is none of these.
QSize readPictureSize(const QString& path);
