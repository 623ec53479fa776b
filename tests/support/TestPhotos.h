#pragma once

// Photos that tests make, and their sizes as ImageMagick reads them.

#include <QColor>
#include <QSize>
#include <QString>

/// A JPEG picture of `size` in shades of one colour, padded with comments to exactly `bytes` bytes.
void writePhoto(const QString& path, qint64 bytes, QColor colour, QSize size = {320, 240});

/// Width and height as ImageMagick's identify reads them, through a copy of a plain name: identify, like the
/// converter, reads brackets in a name as its own syntax.
QSize identifiedSize(const QString& picture);
