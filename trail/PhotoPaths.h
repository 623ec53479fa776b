#pragma once

// A record holds a photo by the path of its thumbnail: "<folder>/min/<name>_min.jpg" stands for
// "<folder>/<name>.jpg". Trail files written on Windows hold paths with '\', so both separators are accepted.

#include <QString>

/// Where the thumbnail of a photo belongs.
QString thumbnailPathOf(const QString& photo);

/// The photo of a thumbnail. False when the path does not follow the naming rule; `photo` then holds as much
/// of the rule as could be applied.
bool photoPathOf(const QString& thumbnail, QString& photo);

/// The file on this machine that a stored path means, whichever its separators and the case of its
/// extension; the path as it is when there is none.
QString resolvePhotoPath(const QString& path);

/// The position of the last '/' or '\'; -1 without any.
qsizetype lastSeparator(QStringView path);
